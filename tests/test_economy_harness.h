#pragma once
// A whole game past its loading window, with the economy's windows and buttons at hand.
#include "GameHarness.h"
#include "economy/MainUIManager.h"

namespace LustraTest {

class Economy : public GameHarness {
protected:
    void SetUp() override {
        GameHarness::SetUp();
        Advance(0.5);  // the loading window has closed
    }
    Quillon::Lustra::MainUIManager& ui() { return *Quillon::Lustra::MainUIManager::instance; }
    void GrowTo(int slots) {
        while (data().pillows < slots) ui().BtnTest();
        ui().BtnCtrl();
    }
    static bool Shown(const Engine::GameObject* o) { return o && o->activeInHierarchy(); }
};

}  // namespace LustraTest
