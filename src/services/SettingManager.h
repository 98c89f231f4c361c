#pragma once
#include <functional>
#include <string>

#include "core/WindowBehaviour.h"
#include "platform/DeploymentSettings.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/SingleInstance.h"

namespace UniversalPlugins::CommonToolComponents {

// The settings window: sound, music, reminder and reduced-motion switches (saved at once), the language picker,
// the maker's pages, the rate-us entry and the privacy-options button.
class SettingManager : public Engine::SingleInstance<SettingManager, Quillon::Lustra::WindowBehaviour> {
public:
    Engine::GameObject* BtnUmp = nullptr;
    Engine::Image *soundBtn = nullptr, *musicBtn = nullptr, *noticeBtn = nullptr, *motionBtn = nullptr;
    Engine::SpriteRef soundon, soundoff, musicon, musicoff, noticeon, noticeoff, motionon, motionoff;

    // The deployment's web addresses: more_games, facebook, twitter, tiktok.
    Engine::DeploymentSettings deployment;
    // Filled by the features that own them; the rate-us entry is shown only when one is set.
    std::function<void()> CancelPendingReminders;
    std::function<void()> ShowRateUs;
    std::function<void()> ResetConsentAndAsk;
    Engine::GameObject* RateBtn = nullptr;
    Engine::GameObject* ShareBtn = nullptr;  // shares the invitation where the platform has a share sheet

    void Start() override;
    void UIShow();
    void UIHide();
    void BtnSound();
    void BtnMusic();
    void BtnNotice();
    // Reduced motion: the board keeps still (no shakes, bursts or vibration); what the game decides is the same.
    void BtnMotion();
    static bool MotionReduced();
    void More();
    void Facebook();
    void Twitter();
    void Tiktok();
    void OpenRate();
    void OpenTrans();
    void OpenUmp();
    void ShowUmpBtn();
    void HideUmpBtn();
    void SetMusicBtn();
    void SetSoundBtn();
    void SetNoticeBtn();
    void SetMotionBtn();

private:
    void OpenAddress(const std::string& key) const;
};

}  // namespace UniversalPlugins::CommonToolComponents

namespace Quillon::Lustra {
using UniversalPlugins::CommonToolComponents::SettingManager;
}
