#pragma once
#include <cstdint>

#include "core/WindowBehaviour.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/Routine.h"
#include "platform/SingleInstance.h"
#include "platform/Tween.h"

namespace Quillon::Lustra {

// The mission reward dialog: it pays a claim's rubies, counts them up on its bar and, while a video is ready,
// offers to double them.
class MissionRewardAnime : public Engine::SingleInstance<MissionRewardAnime, WindowBehaviour> {
public:
    int32_t rewardNum = 0;
    Engine::GameObject* videoZone = nullptr;
    Engine::GameObject* btnZone = nullptr;
    Engine::GameObject* videoBtn = nullptr;       // in btnZone, shown only when a video can be watched
    Engine::GameObject* closeBtn = nullptr;       // in btnZone, under the video button or alone in the middle
    float closeUnderVideoY = 0, closeAloneY = 0;  // the close button's two places in btnZone
    Engine::GameObject* title = nullptr;
    Engine::GameObject* detailTxt1 = nullptr;
    Engine::GameObject* detailTxt2 = nullptr;
    Engine::GameObject* detailTxt3 = nullptr;
    Engine::GameObject* detailTxt4 = nullptr;
    Engine::GameObject* coinImg = nullptr;
    Engine::GameObject* lightImg = nullptr;
    Engine::Slider* mainSlider = nullptr;
    Engine::Text* sliderTxt = nullptr;
    Engine::Text* paidTxt = nullptr;  // under the bar: the rubies paid so far, with their unit
    int32_t addNum = 0;
    int32_t addCount = 0;
    int32_t gotNum = 0;

    // The reward shows arriving on the rubies counter this long after the dialog opens.
    static constexpr double kPaySeconds = 1.1;

    // Pays `rewardNum` at once, stored with the claim that opened the dialog, and presents it.
    void StartAnime();
    void UIShow(int Num);
    void BtnShowVideo();
    // The watched video's reward: the rubies once more, at most once a claim.
    void GetVideoReward();
    void UIHide();

private:
    bool offerVideo = false;
    bool videoPaid = false;

    void Pay(double showAfter);
    void SetBar(int32_t total);
    void ShowPaid(int32_t rubies);
    void Step(int32_t total);
    Engine::Routine Present();
    Engine::Routine VideoAnimeStart();
    static Engine::Tween& Pop(Engine::GameObject& line, float to);
    Engine::GameObject& Timer() const { return *UIObj; }
};

}  // namespace Quillon::Lustra
