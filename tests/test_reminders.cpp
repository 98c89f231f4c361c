// Reminders: eight set on every leave in the player's language, cancelled on return, none with the switch off.
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "app/Driver.h"
#include "platform/sqlite/SqliteReminders.h"

using namespace LustraTest;
using namespace Quillon::Lustra;

namespace {

// Reads back the pending reminders after the game is left, resumed, quit and started again.
// Pause(true) stands for a leave and Pause(false) for the return, and Pending asks the current
// game's reminder store for its whole list. A full set is eight, so a count of eight after a
// second leave means the first set was replaced, not added to.
class Reminders : public GameHarness {
protected:
    std::vector<Engine::Sqlite::SqliteReminders::Pending> Pending() { return game->reminders().All(); }
};

}  // namespace

TEST_F(Reminders, EachLeaveReplacesTheSetTimedFromTheLastLeave) {
    rt().Pause(true);
    Advance(30);
    // Read just before the second leave. A reminder left from the first, 30 seconds earlier, would
    // sit at 4470 instead of 4500, far outside the 0.01 tolerance.
    const double second = rt().clock.LocalSeconds();
    rt().Pause(true);
    const auto pending = Pending();
    ASSERT_EQ(pending.size(), 8u);
    const double delays[] = {4500, 20000, 40000, 86400, 150000, 259200, 300000, 604800};  // soonest first
    for (size_t i = 0; i < pending.size(); ++i) {
        EXPECT_NEAR(pending[i].time - second, delays[i], 0.01) << i;
        EXPECT_EQ(pending[i].title, "Your jewels are waiting!");
        EXPECT_EQ(pending[i].channel, "my_channel");
    }
    EXPECT_EQ(pending[0].text, "Your jewels have piled up coins. Come back and collect them!");
    EXPECT_EQ(pending[7].text, "A week without sparkle? New jewels are waiting for you!");
    rt().Pause(false);
    EXPECT_TRUE(Pending().empty()) << "coming back cancels them";
}

TEST_F(Reminders, TheSwitchOffSchedulesAndCancelsNothing) {
    rt().Pause(true);
    // Shows that a leave does set reminders while the switch is on, so the empty lists below are
    // the switch's doing.
    ASSERT_EQ(Pending().size(), 8u);
    rt().Pause(false);
    ASSERT_TRUE(Press("SettingManager.UIShow"));
    Advance(1);
    rt().Pause(true);
    ASSERT_TRUE(Press("SettingManager.BtnNotice"));  // turned off while reminders are pending: they go
    EXPECT_TRUE(Pending().empty());
    rt().Pause(true);
    game->runtime().Quit();
    EXPECT_TRUE(Pending().empty()) << "neither a leave nor the quit sets any";
}

TEST_F(Reminders, TheQuitSetsThemAndTheNextStartClearsThem) {
    game->runtime().Quit();
    EXPECT_EQ(Pending().size(), 8u);
    Start();
    Advance(0.1);
    EXPECT_TRUE(Pending().empty());
}

TEST_F(Reminders, TheDriverListsThemInThePlayersLanguageAndKeepsTheFirstLanguageOfTheRun) {
    const std::string listed = Run("lang german\npause\nreminders\nresume\nreminders\n");
    std::istringstream lines(listed);
    std::vector<std::string> rows;
    for (std::string line; std::getline(lines, line);) rows.push_back(line);
    // Eight rows, not sixteen: the second listing comes after the resume and adds nothing.
    ASSERT_EQ(rows.size(), 8u) << listed;
    // A row is time, title and text parted by tabs; the title is what lies between the first tab
    // and the last.
    const std::string title = rows[0].substr(rows[0].find('\t') + 1, rows[0].rfind('\t') - rows[0].find('\t') - 1);
    EXPECT_NE(title, "Your jewels are waiting!") << rows[0];
    // The clock is read after the script, so this holds only while its commands let no whole
    // second pass.
    EXPECT_EQ(std::stoll(rows[0].substr(0, rows[0].find('\t'))),
              static_cast<long long>(rt().clock.LocalSeconds()) + 4500);
    const std::string again = Run("lang english\npause\nreminders\n");
    EXPECT_NE(again.find(title), std::string::npos) << "the texts of this run stay in its first language";
}
