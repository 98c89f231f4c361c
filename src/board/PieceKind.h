#pragma once
#include <cstdint>

#include "platform/GameObject.h"

namespace Quillon::Lustra {

// The kinds of pooled object: each goes back to its own pool.
enum class PieceKind : std::uint8_t { None, Effect, Box, Jewel, CoinText };

inline void SetKind(Engine::GameObject& object, PieceKind kind) { object.tag = static_cast<std::uint8_t>(kind); }
inline PieceKind KindOf(const Engine::GameObject& object) { return static_cast<PieceKind>(object.tag); }

}  // namespace Quillon::Lustra
