// The balance tables as the game reads them: rows, columns, numbers and stone lists in any shape.
#include <string>

#include "core/ConfigManager.h"
#include "core/TableFormat.h"
#include "fuzz/FuzzTargets.h"

namespace LustraFuzz {

int BalanceTable(const uint8_t* data, size_t size) {
    using namespace Quillon::Lustra;
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const auto row : TableFormat::SplitLines(text))
        for (const auto cell : TableFormat::SplitColumns(row)) {
            const int32_t value = TableFormat::ParseInt(cell);
            Check(TableFormat::ParseInt(std::to_string(value)) == value, "a parsed cell reads back as itself", text);
            TableFormat::ParseStoneList(cell);
        }
    // The same text as each of the three tables.
    ConfigManager config;
    config.JewelDataText = text;
    config.BonusDataText = text;
    config.BuffDataText = text;
    config.InitJewelData();
    config.InitBonusData();
    config.InitBuffData();
    for (const auto& row : config.JewelDataList)
        for (int k = -1; k <= 7; ++k) row.Stone(k);
    return 0;
}

}  // namespace LustraFuzz
