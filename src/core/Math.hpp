// Small value types shared by the engine and the game: points, rectangles, tints.
#pragma once

#include <algorithm>

namespace zorva {

struct Vec2 {
    float x = 0, y = 0;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    bool operator==(const Vec2&) const = default;
};

// A tint: red, green, blue and opacity, each 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }

    // Tints count as equal when the squared distance of their components is below 1e-10.
    friend bool operator==(const Color& p, const Color& q) {
        float dr = p.r - q.r, dg = p.g - q.g, db = p.b - q.b, da = p.a - q.a;
        return dr * dr + dg * dg + db * db + da * da < 1e-10f;
    }

    // Per-component a + (b - a) * t, with t held to 0..1.
    static Color Lerp(const Color& p, const Color& q, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t,
                p.a + (q.a - p.a) * t};
    }
};

// An axis-aligned box given by its centre and full size.
struct Box {
    Vec2 center, size;
    bool Contains(Vec2 p) const {
        return p.x >= center.x - size.x / 2 && p.x <= center.x + size.x / 2 &&
               p.y >= center.y - size.y / 2 && p.y <= center.y + size.y / 2;
    }
};

}  // namespace zorva
