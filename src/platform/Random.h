#pragma once
#include <random>

namespace Engine {

// Seedable uniform random numbers for the game.
class Random {
public:
    void Seed(unsigned seed) { engine.seed(seed); }
    // A whole number in [min, maxExclusive).
    int Range(int min, int maxExclusive) {
        if (maxExclusive <= min) return min;
        return std::uniform_int_distribution<int>(min, maxExclusive - 1)(engine);
    }
    // A number in [min, max].
    float Range(float min, float max) { return std::uniform_real_distribution<float>(min, max)(engine); }

private:
    std::mt19937 engine{12345};
};

}  // namespace Engine
