#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/SingleInstance.h"

namespace Quillon::Lustra {

// The coin columns (earnings, prices, bonus coins) are read as 64-bit whole numbers, since earnings double with every
// level up to the top, and held as coins are, in doubles (the tables' amounts are ones a double holds exactly).
struct JewelData {
    int32_t level = 0;
    double earnings = 0;
    std::string jewelImg;
    std::string shareImg;
    double coinsCost = 0;
    int32_t ticketsCost = 0;
    int32_t stone0 = 0, stone1 = 0, stone2 = 0, stone3 = 0, stone4 = 0, stone5 = 0, stone6 = 0;
    int32_t extraExp = 0;
    int32_t extraTicketsCost = 0;
    int32_t extraStonesCost = 0;
    int32_t Stone(int kind) const;
};

struct BonusData {
    int32_t pillow = 0;
    int32_t tickets = 0;
    double coins = 0;
};

// The buff column is 64-bit as the coin columns are: the treasures' multipliers compound past what 32 bits hold.
struct BuffData {
    std::string name;  // the table's own name, for a treasure the language tables do not name
    std::string buffImg;
    int64_t buff = 0;
    int32_t stone0 = 0, stone1 = 0, stone2 = 0, stone3 = 0, stone4 = 0, stone5 = 0, stone6 = 0;
    int32_t Stone(int kind) const;
};

// The three balance tables, parsed once when the scene creates this object and never changed after.
class ConfigManager : public Engine::SingleInstance<ConfigManager> {
public:
    std::optional<std::string> JewelDataText;
    std::optional<std::string> BonusDataText;
    std::optional<std::string> BuffDataText;
    bool DoRead = true;
    std::vector<std::string> TmpDataList;
    std::vector<JewelData> JewelDataList;
    std::vector<BonusData> LevelUpBonusList;
    std::vector<BuffData> BuffList;

    void Awake() override;
    void InitJewelData();
    void InitBonusData();
    void InitBuffData();

private:
    void CreateNewLevel(std::string_view row);
    void SetStoneDataToJewelDataList();
    void CreateBuffLevel(std::string_view row);
    void SetStoneCostDataToBuffList();
};

}  // namespace Quillon::Lustra
