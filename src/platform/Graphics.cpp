/*
 * Runs a short particle effect on the CPU. Play rearms the emission clock and counter, and
 * Advance, called with each time step, ages and moves the live particles, drops the expired ones,
 * then emits what the elapsed time calls for. Once emission ends, further Advance calls are still
 * needed to let the remaining particles die out.
 */
#include "platform/Graphics.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {
// A small private generator, so effects never disturb the game's own random sequence.
float NextUnit(unsigned& state) {
    // The unsigned product wraps by definition; the low eight bits are dropped because they repeat
    // soonest in this kind of generator.
    state = state * 1664525u + 1013904223u;
    return static_cast<float>((state >> 8) & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}
}  // namespace

void ParticleSystem::Play() {
    playing = true;
    elapsed = 0;
    emitted = 0;
    particles.clear();
}

void ParticleSystem::Stop() {
    playing = false;
    particles.clear();
}

void ParticleSystem::Advance(double dt) {
    for (auto& p : particles) {
        p.age += static_cast<float>(dt);
        p.velocity.y -= gravity * static_cast<float>(dt);
        p.offset = p.offset + p.velocity * static_cast<float>(dt);
        p.rotation += p.spin * static_cast<float>(dt);
    }
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.life; });
    if (!playing) return;
    elapsed += dt;
    // Emit the burst spread over the first fifth of the emission window.
    const double window = duration * 0.2;
    // With 12 particles and a 0.12 s window, 0.035 s gives 3.5, so 4 are due. A step that jumps
    // past the window still emits the full burst.
    const int due =
        window <= 0 ? burstCount : std::min(burstCount, static_cast<int>(std::ceil(burstCount * elapsed / window)));
    for (; emitted < due; ++emitted) {
        const float angle = NextUnit(seed) * 2 * std::numbers::pi_v<float>;
        const float v = speed * (0.4f + 0.6f * NextUnit(seed));
        Particle p;
        p.velocity = {std::cos(angle) * v, std::sin(angle) * v, 0};
        p.life = lifetime * (0.6f + 0.4f * NextUnit(seed));
        p.size = startSize * (0.6f + 0.8f * NextUnit(seed));
        p.spin = (NextUnit(seed) - 0.5f) * 360;
        particles.push_back(p);
    }
    if (elapsed >= duration) {
        if (loop) {
            elapsed = 0;
            emitted = 0;
        } else {
            playing = false;
        }
    }
}

}  // namespace Engine
