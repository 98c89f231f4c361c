/*
 * Turns the jewel, bonus and buff text tables into lists of records. Each table is read in two
 * passes: the first goes through the rows and puts the cell holding a list of numbers in
 * TmpDataList, the second parses those cells. TmpDataList is shared by all three tables, so each
 * one clears it before starting and must finish with it before the next begins. For jewels and
 * buffs, a cell and its record are paired by index alone.
 */
#include "core/ConfigManager.h"

#include "core/TableFormat.h"

namespace Quillon::Lustra {

namespace {

using TableFormat::ParseInt;

// Every row after the header line, in file order (empty pieces included; each table skips them).
std::vector<std::string_view> CandidateRows(const std::string& text) {
    // The pieces are views into `text`, which has to stay alive and unchanged while the rows are
    // read.
    auto lines = TableFormat::SplitLines(text);
    if (!lines.empty()) lines.erase(lines.begin());
    return lines;
}

template <class Record>
void FillStones(Record& record, const std::vector<int32_t>& stones) {
    int32_t* const fields[] = {&record.stone0, &record.stone1, &record.stone2, &record.stone3,
                               &record.stone4, &record.stone5, &record.stone6};
    // A list shorter than seven leaves the remaining fields as they were, and numbers past the
    // seventh are ignored.
    for (size_t k = 0; k < 7 && k < stones.size(); ++k) *fields[k] = stones[k];
}

template <class Record>
int32_t StoneOf(const Record& r, int kind) {
    const int32_t values[] = {r.stone0, r.stone1, r.stone2, r.stone3, r.stone4, r.stone5, r.stone6};
    // A kind outside 0 to 6 reads as 0, so callers need no range check of their own.
    return kind >= 0 && kind < 7 ? values[kind] : 0;
}

int32_t Column(const std::vector<std::string_view>& columns, size_t index) {
    return index < columns.size() ? ParseInt(columns[index]) : 0;
}

}  // namespace

int32_t JewelData::Stone(int kind) const { return StoneOf(*this, kind); }
int32_t BuffData::Stone(int kind) const { return StoneOf(*this, kind); }

void ConfigManager::Awake() {
    // Runs even when DoRead is off; in that case the tables are simply not read.
    SingleInstance::Awake();
    if (!DoRead) return;
    if (JewelDataText) InitJewelData();
    if (BonusDataText) InitBonusData();
    if (BuffDataText) InitBuffData();
}

void ConfigManager::InitJewelData() {
    TmpDataList.clear();
    JewelDataList.clear();
    for (const auto row : CandidateRows(*JewelDataText)) CreateNewLevel(row);
    SetStoneDataToJewelDataList();
}

void ConfigManager::CreateNewLevel(std::string_view row) {
    if (row.empty()) return;
    const auto columns = TableFormat::SplitColumns(row);
    // A short row is dropped before anything is pushed, so the two lists stay in step. Later rows
    // then move up: without the row for level 4, index 3 holds level 5, while SellConfirm looks
    // rows up by level minus one.
    if (columns.size() < 7) return;
    JewelData data;
    data.level = ParseInt(columns[0]);
    data.earnings = static_cast<double>(TableFormat::ParseWide(columns[1]));
    data.jewelImg = std::string(columns[2]);
    data.shareImg = std::string(columns[3]);
    // Exactly one cell is pushed for each record added below; an exit between the two pushes would
    // give later jewels the wrong stones.
    TmpDataList.emplace_back(columns[4]);
    data.coinsCost = static_cast<double>(TableFormat::ParseWide(columns[5]));
    data.ticketsCost = ParseInt(columns[6]);
    // Rows of 7 to 9 columns read their missing numbers as 0.
    data.extraExp = Column(columns, 7);
    data.extraTicketsCost = Column(columns, 8);
    data.extraStonesCost = Column(columns, 9);
    JewelDataList.push_back(std::move(data));
}

void ConfigManager::SetStoneDataToJewelDataList() {
    for (size_t i = 0; i < TmpDataList.size() && i < JewelDataList.size(); ++i)
        FillStones(JewelDataList[i], TableFormat::ParseStoneList(TmpDataList[i]));
}

void ConfigManager::InitBonusData() {
    TmpDataList.clear();
    LevelUpBonusList.clear();
    for (const auto row : CandidateRows(*BonusDataText)) {
        if (row.empty()) continue;
        const auto columns = TableFormat::SplitColumns(row);
        // A row without a second column grants nothing rather than reading past its end.
        TmpDataList.emplace_back(columns.size() > 1 ? columns[1] : std::string_view());
    }
    for (const auto& entry : TmpDataList) {
        const auto numbers = TableFormat::ParseWideList(entry);
        // Missing numbers read as 0, so a list of just 2 and 5 gives a third value of 0.
        const auto at = [&](size_t i) { return i < numbers.size() ? numbers[i] : 0; };
        // Slots and tickets stay 32-bit: a number beyond it reads as 0, as in every other 32-bit cell.
        const auto narrow = [&](size_t i) {
            // The range is checked before the cast, which would otherwise change the number:
            // 3000000000 does not fit in 32 bits and gives 0 here, yet is kept as the third value,
            // which becomes a double.
            return at(i) >= INT32_MIN && at(i) <= INT32_MAX ? static_cast<int32_t>(at(i)) : 0;
        };
        LevelUpBonusList.push_back({narrow(0), narrow(1), static_cast<double>(at(2))});
    }
}

void ConfigManager::InitBuffData() {
    TmpDataList.clear();
    BuffList.clear();
    for (const auto row : CandidateRows(*BuffDataText)) CreateBuffLevel(row);
    SetStoneCostDataToBuffList();
}

void ConfigManager::CreateBuffLevel(std::string_view row) {
    if (row.empty()) return;
    const auto columns = TableFormat::SplitColumns(row);
    // Column 0 is not read, but it still counts towards the five a row needs. As with jewels, a
    // short row is dropped before either list grows.
    if (columns.size() < 5) return;
    BuffData data;
    data.name = std::string(columns[1]);
    data.buffImg = std::string(columns[2]);
    data.buff = TableFormat::ParseWide(columns[3]);
    TmpDataList.emplace_back(columns[4]);
    BuffList.push_back(std::move(data));
}

void ConfigManager::SetStoneCostDataToBuffList() {
    // Runs after all rows are in, when cell i and buff i come from the same row.
    for (size_t i = 0; i < TmpDataList.size() && i < BuffList.size(); ++i)
        FillStones(BuffList[i], TableFormat::ParseStoneList(TmpDataList[i]));
}

}  // namespace Quillon::Lustra
