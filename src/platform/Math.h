#pragma once
#include <cmath>

namespace Engine {

struct Vec2 {
    float x = 0, y = 0;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    bool operator==(const Vec3&) const = default;
};

// Straight-line distance in the board plane (z ignored), as every drop rule measures it.
inline float Distance2D(const Vec3& a, const Vec3& b) { return std::hypot(a.x - b.x, a.y - b.y); }

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

// Lands exactly on b at t = 1 (a + (b - a) rounds and can miss it: 3.3 to 0.9 would end on 0.89999986).
inline float Lerp(float a, float b, float t) { return t >= 1 ? b : a + (b - a) * t; }

}  // namespace Engine
