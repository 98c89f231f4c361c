// The record of the sound effects heard keeps only the latest ones, so a long session does not grow it; each
// kind of effect plays on a voice of its own.
#include <algorithm>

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

// A celebration keeps playing while a full board pays: coin payouts restart only their own voice.
TEST_F(SoundRecord, CoinPayoutsNeverCutACelebration) {
    SoundManager& sound = *SoundManager::instance;
    const Engine::Headless::HeadlessAudio& audio = game->recordedAudio();
    const struct {
        void (SoundManager::*play)();
        Engine::AudioSource* SoundManager::*voice;
        const char* clip;
    } celebrations[] = {{&SoundManager::PlayMergeSound, &SoundManager::mergeSource, "merge"},
                        {&SoundManager::PlayUnlockSound, &SoundManager::unlockSource, "unlock"},
                        {&SoundManager::PlayLevelUpSound, &SoundManager::levelUpSource, "levelup"}};
    for (int slot = 0; slot < 4; ++slot) Place(3, slot);
    for (const auto& c : celebrations) {
        (sound.*c.play)();
        const auto before = sound.played.size();
        Advance(1);  // the jewels pay several times within the celebration's length
        ASSERT_GT(std::count(sound.played.begin() + static_cast<long>(before), sound.played.end(), "PlayGetCoinSound"),
                  1);
        EXPECT_EQ(audio.Current((sound.*c.voice)->voice()), c.clip) << "cut by a coin payout";
        EXPECT_EQ(audio.Current(sound.coinSource->voice()), "coin_get");
    }
    sound.PlayButtonSound();
    EXPECT_EQ(audio.Current(sound.levelUpSource->voice()), "levelup") << "nor by a click";
}
