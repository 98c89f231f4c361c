/*
 * Decides whether a daily reward is due and which cell pays it. `InitDailyReward` comes first: it
 * reads the last claim and today's date, settles a broken streak and fills the cells, and `UIShow`
 * then opens the window if a claim is due. A press goes through `BtnReward` to the cell, which
 * calls back into `GetReward` here to store the claim before it pays.
 */
#include "services/DailyRewardManager.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

#include "core/GameDataManager.h"
#include "platform/Log.h"
#include "services/DailyRewardItem.h"

namespace Quillon::Lustra {

namespace {

constexpr int32_t kWeek = 7;

// A whole decimal number, or 0 for anything else.
int32_t NumberOf(std::string_view text) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end must be reached too, so "12a" gives 0 and not 12; a number too large for 32 bits
    // also gives 0.
    return error == std::errc{} && end == text.data() + text.size() ? value : 0;
}

}  // namespace

// The saved text holds month and day, the year is a field of its own: "3_14" gives month 3 and day
// 14. Text that is empty or does not have exactly one underscore leaves all three at 0, the same
// as no earlier claim.
void DailyRewardManager::FindLastTime() {
    const GameDataManager& data = *GameDataManager::instance;
    const std::string_view text = data.dailyRewardTime;
    lastMonth = lastDay = lastYear = 0;
    if (text.empty()) return;
    const size_t cut = text.find('_');
    if (cut == std::string_view::npos || text.find('_', cut + 1) != std::string_view::npos) return;
    lastMonth = NumberOf(text.substr(0, cut));
    lastDay = NumberOf(text.substr(cut + 1));
    lastYear = data.dailyRewardYear;
}

DailyStreak::Claim DailyRewardManager::LastClaim() const { return {lastYear, lastMonth, lastDay}; }
// LocalDate is filled month first, while the claim above is filled year first; swapping the orders
// would compile and compare the wrong numbers.
Engine::LocalDate DailyRewardManager::Today() const { return {currMonth, currDay, currYear}; }

void DailyRewardManager::InitDailyReward() {
    FindLastTime();
    const Engine::LocalDate today = Engine::DateOf(GameDataManager::instance->GetCurrentTime());
    currDay = today.day;
    currMonth = today.month;
    currYear = today.year;
    CanRewardDay();  // a broken streak is settled before the cells show it
    for (size_t i = 0; i < itemsList.size(); ++i) itemsList[i]->SetCellInfo(static_cast<int>(i));
    // After a full week the eighth cell takes the place of the seventh, so only one of the two is
    // shown.
    const bool fullWeek = AlreadyGetReward() == kWeek;
    rewardCell7->gameObject().SetActive(!fullWeek);
    rewardCell8->gameObject().SetActive(fullWeek);
    rewardCell8->SetCellInfo(static_cast<int>(rewards.size()) - 1);
    // This has to follow `SetCellInfo`, which covers a cell whose index is below the streak,
    // whereas this cell can be claimed again and again.
    rewardCell8->HideCover();
}

// More than a question: it also sets a broken streak back to 0. The answer depends only on the
// dates and is taken first, so the reset does not change it. A count of 0 returns early, as there
// is no streak to break. The reset is not saved here.
bool DailyRewardManager::CanRewardDay() {
    const bool result = !DailyStreak::ClaimedToday(LastClaim(), Today());
    GameDataManager& data = *GameDataManager::instance;
    if (data.dailyRewardCount == 0) return result;
    if (!DailyStreak::Continues(LastClaim(), Today())) {
        data.dailyRewardCount = 0;
        Engine::Log::Info("daily reward: the streak broke, it starts again at the first day");
    }
    return result;
}

void DailyRewardManager::UIShow() {
    if (GameDataManager::instance->guide != 5 || !CanRewardDay()) return;
    // Opening the window arms the claim button again for one press.
    claimed = false;
    ShowWindow();
}

void DailyRewardManager::BtnReward() {
    // A second press before the window is gone ends here, so one opening pays at most once.
    if (claimed) return;
    claimed = true;
    // The count of claimed days is also the index of the next cell: after 3 claims `itemsList[3]`,
    // the fourth cell, pays. It is read before the claim, which raises it.
    const int32_t count = AlreadyGetReward();
    DailyRewardItem& cell = count == kWeek ? *rewardCell8 : *itemsList.at(static_cast<size_t>(count));
    cell.GetReward();
    UIHide();
}

void DailyRewardManager::UIHide() { HideWindow(); }

// A streak past a full week stays at 7: every further day pays the last cell.
void DailyRewardManager::GetReward() {
    GameDataManager& data = *GameDataManager::instance;
    // The last claim is updated in memory along with the saved data, so `CanRewardDay` knows of it
    // without reading the text again. The date is the one `InitDailyReward` took, not a fresh
    // reading of the clock.
    lastYear = currYear;
    lastMonth = currMonth;
    lastDay = currDay;
    data.dailyRewardTime = std::to_string(currMonth) + "_" + std::to_string(currDay);
    data.dailyRewardYear = currYear;
    data.dailyRewardCount = std::min(AlreadyGetReward() + 1, kWeek);
    data.SaveDailyReward();
}

// Clamping keeps a stored count usable as a cell index: -1 becomes 0 and 12 becomes 7.
int32_t DailyRewardManager::AlreadyGetReward() const {
    return std::clamp(GameDataManager::instance->dailyRewardCount, 0, kWeek);
}

}  // namespace Quillon::Lustra
