#pragma once
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/SingleInstance.h"

namespace Quillon::Lustra {

class Jewel;
class GiftBox;
class Pillow;
class BoardShake;
class CoinPop;

// Makes pieces and effects from the pools, or from their templates when a pool is empty.
class BoardObjectManager : public Engine::SingleInstance<BoardObjectManager> {
public:
    Engine::GameObject* PSHolder = nullptr;
    std::string CoinPS;  // effect templates, by name
    std::string TicketPS;
    std::vector<std::string> BoxPS;    // by box tier
    std::vector<std::string> JewelPS;  // element 0: the merge burst
    std::string BoxObj;
    std::string JewelObj;
    std::string AddCoinAni;
    std::string MergePS;               // the burst about a jewel a merge has made
    CoinPop* coinPop = nullptr;        // the coin that pops out of it
    BoardShake* boardShake = nullptr;  // on the board
    static constexpr int kMergeBuzzMilliseconds = 25;

    Jewel& SpawnAJewel(int jewelLevel, Pillow& trayCell, bool scaleUp);
    Jewel& GetJewelFromPool(int jewelLevel);
    GiftBox& SpawnABox(int jewelLevel, Pillow& trayCell);
    void ShowCoinEffect(Engine::Vec3 at);
    void ShowTicketEffect(float x, float y);
    void ShowLustraEffect(Engine::Vec3 at);
    void ShowOpenBoxEffect(Engine::Vec3 at, int tier);
    // What a merge shows on the jewel it made once the pair has met (`earnings`: what that jewel pays a pulse).
    void CelebrateMerge(Engine::Vec3 at, double earnings);
    Engine::GameObject& GetPSFromPool(const std::string& name, int level);
    void PlayAddCoinsAni(Engine::Vec3 at, double amount);
    Engine::SpriteRef GetSprite(const std::string& name) const;
    void GetImg(Engine::Image& image, const std::string& name) const;

private:
    Engine::GameObject& TakeOrBuild(Engine::GameObject* pool, const std::string& templateName);
    void PlayEffect(const std::string& name, int level, Engine::Vec3 at);
};

}  // namespace Quillon::Lustra
