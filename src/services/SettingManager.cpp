/*
 * Each switch keeps its state in the stored settings, not in a field: a press reads the stored
 * value to pick the new state and swaps the sprite, and Start draws all four from the same values.
 * Sound and music go through their managers, while the reminder and motion switches write their
 * settings here. Rating, consent and cancelling reminders are reached through optional callbacks,
 * so each is checked before it is called.
 */
#include "services/SettingManager.h"

#include "core/StoredKeys.h"
#include "platform/AddressOpener.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Services.h"
#include "services/MusicManager.h"
#include "services/SoundManager.h"
#include "services/TransManager.h"

namespace UniversalPlugins::CommonToolComponents {

namespace {

namespace Keys = Quillon::Lustra::StoredKeys;

bool IsOn(Keys::IntKey key) { return Keys::ReadInt(key) == 1; }

void ShowSwitch(Engine::Image& image, Keys::IntKey key, const Engine::SpriteRef& on, const Engine::SpriteRef& off) {
    image.sprite = IsOn(key) ? on : off;
}

}  // namespace

void SettingManager::Start() {
    SetMusicBtn();
    SetSoundBtn();
    SetNoticeBtn();
    SetMotionBtn();
}

void SettingManager::UIShow() {
    // An empty std::function converts to false, so the entry is hidden at each opening until a
    // callback is set.
    if (RateBtn) RateBtn->SetActive(static_cast<bool>(ShowRateUs));
    if (ShareBtn) ShareBtn->SetActive(Engine::Runtime::Get().services.share != nullptr);
    ShowWindow();
}

void SettingManager::UIHide() { HideWindow(); }

void SettingManager::BtnSound() {
    if (IsOn(Keys::Sound)) {
        SoundManager::instance->Mute();
        soundBtn->sprite = soundoff;
    } else {
        SoundManager::instance->UnMute();
        soundBtn->sprite = soundon;
    }
    SoundManager::instance->PlayButtonSound();
}

void SettingManager::BtnMusic() {
    // MusicManager's Mute and UnMute store 0 and 1 themselves, so the next press reads the new
    // state.
    if (IsOn(Keys::Music)) {
        MusicManager::instance->Mute();
        musicBtn->sprite = musicoff;
    } else {
        MusicManager::instance->UnMute();
        musicBtn->sprite = musicon;
    }
    SoundManager::instance->PlayButtonSound();
}

// Reminders already scheduled go at once; new ones wait until the game is next left.
void SettingManager::BtnNotice() {
    if (IsOn(Keys::Notice)) {
        noticeBtn->sprite = noticeoff;
        Keys::WriteInt(Keys::Notice, 0);
        // Must happen here: with Notice at 0, Notification no longer cancels anything when the
        // game comes back.
        if (CancelPendingReminders) CancelPendingReminders();
    } else {
        noticeBtn->sprite = noticeon;
        Keys::WriteInt(Keys::Notice, 1);
    }
}

// The switch shows motion: on while the board moves, off once reduced.
void SettingManager::BtnMotion() {
    // A stored 1 means reduced, so a press at 1 writes 0 and the sprite becomes motionon.
    Keys::WriteInt(Keys::ReduceMotion, MotionReduced() ? 0 : 1);
    SetMotionBtn();
    SoundManager::instance->PlayButtonSound();
}

bool SettingManager::MotionReduced() { return Keys::ReadInt(Keys::ReduceMotion) == 1; }

void SettingManager::OpenAddress(const std::string& key) const {
    const std::string address = deployment.Get(key);
    Engine::AddressOpener* opener = Engine::Runtime::Get().services.addresses;
    // A platform without an opener and an address that fails to open end alike, with a warning in
    // the log.
    if (!opener || !opener->Open(address)) Engine::Log::Warning("cannot open the page " + key + ": " + address);
}

void SettingManager::More() { OpenAddress("more_games"); }
void SettingManager::Facebook() { OpenAddress("facebook"); }
void SettingManager::Twitter() { OpenAddress("twitter"); }
void SettingManager::Tiktok() { OpenAddress("tiktok"); }

void SettingManager::OpenRate() {
    UIHide();
    if (ShowRateUs) ShowRateUs();
}

void SettingManager::OpenTrans() {
    UIHide();
    TransManager::instance->UIShow();
}

void SettingManager::OpenUmp() {
    if (ResetConsentAndAsk) ResetConsentAndAsk();
}

void SettingManager::ShowUmpBtn() { BtnUmp->SetActive(true); }
void SettingManager::HideUmpBtn() { BtnUmp->SetActive(false); }

void SettingManager::SetMusicBtn() { ShowSwitch(*musicBtn, Keys::Music, musicon, musicoff); }
void SettingManager::SetSoundBtn() { ShowSwitch(*soundBtn, Keys::Sound, soundon, soundoff); }
void SettingManager::SetNoticeBtn() { ShowSwitch(*noticeBtn, Keys::Notice, noticeon, noticeoff); }
// ShowSwitch would draw this one the wrong way round, as a stored 1 means motion is off.
void SettingManager::SetMotionBtn() { motionBtn->sprite = MotionReduced() ? motionoff : motionon; }

}  // namespace UniversalPlugins::CommonToolComponents
