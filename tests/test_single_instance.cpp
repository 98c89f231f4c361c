// Each manager is reached through its class's instance while its game runs, and through nothing once it ends.
#include "GameHarness.h"
#include "board/BoardObjectManager.h"
#include "core/ConfigManager.h"
#include "economy/MainUIManager.h"
#include "economy/SpeedX2Dialog.h"
#include "services/SoundManager.h"

using namespace LustraTest;
using namespace Quillon::Lustra;

namespace {

// The harness's running game is destroyed halfway through the test, and one list of static
// pointers is read on both sides of that point.
class SingleInstances : public GameHarness {};

TEST_F(SingleInstances, AnEndedGameLeavesNoInstanceBehind) {
    // A function, not a stored list, because the pointers must be read afresh: a vector filled
    // once would still hold the old addresses after the reset.
    const auto live = [] {
        return std::vector<const void*>{GameDataManager::instance,
                                        PillowsManager::instance,
                                        BoardObjectManager::instance,
                                        ConfigManager::instance,
                                        MainUIManager::instance,
                                        SpeedX2Dialog::instance,
                                        UniversalPlugins::CommonToolComponents::SoundManager::instance};
    };
    for (const void* instance : live()) EXPECT_NE(instance, nullptr);
    // From here on the old addresses may only be compared, not followed.
    game.reset();
    for (const void* instance : live()) EXPECT_EQ(instance, nullptr);
}

}  // namespace
