// The record of the sound effects heard keeps only the latest ones, so a long session does not grow it.
#include "GameHarness.h"
#include "services/SoundManager.h"

using namespace LustraTest;
using UniversalPlugins::CommonToolComponents::SoundManager;

class SoundRecord : public GameHarness {};

TEST_F(SoundRecord, KeepsTheLatestEffectsInOrder) {
    SoundManager& sound = *SoundManager::instance;
    for (size_t i = 0; i < 3 * SoundManager::kPlayedKept; ++i) sound.PlayButtonSound();
    sound.PlayMergeSound();
    sound.PlayUnlockSound();
    ASSERT_EQ(sound.played.size(), SoundManager::kPlayedKept);
    EXPECT_EQ(sound.played[sound.played.size() - 2], "PlayMergeSound");
    EXPECT_EQ(sound.played.back(), "PlayUnlockSound");
    EXPECT_EQ(sound.played.front(), "PlayButtonSound");
}
