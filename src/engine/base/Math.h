#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

struct Vec2 {
    float X = 0, Y = 0;

    bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-X, -Y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {X + other.X, Y + other.Y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {X - other.X, Y - other.Y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {X * other.X, Y * other.Y}; }
    constexpr Vec2 operator*(float factor) const { return {X * factor, Y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {X / divisor, Y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr float& operator[](int axis) { return axis == 0 ? X : Y; }
    constexpr float operator[](int axis) const { return axis == 0 ? X : Y; }
    float Length() const { return std::sqrt(X * X + Y * Y); }
};

struct Vec3 {
    float X = 0, Y = 0, Z = 0;

    bool operator==(const Vec3&) const = default;
    constexpr Vec3 operator+(Vec3 other) const { return {X + other.X, Y + other.Y, Z + other.Z}; }
    constexpr Vec3 operator-(Vec3 other) const { return {X - other.X, Y - other.Y, Z - other.Z}; }
    constexpr Vec3 operator*(float factor) const { return {X * factor, Y * factor, Z * factor}; }
    constexpr Vec2 XY() const { return {X, Y}; }
    float Length() const { return std::sqrt(X * X + Y * Y + Z * Z); }
};

/// Distances from the four edges of a rectangle.
struct Insets {
    float Left = 0, Top = 0, Right = 0, Bottom = 0;

    bool operator==(const Insets&) const = default;
};

/// An axis-aligned rectangle; y points up, so `Min` is the bottom left corner.
struct Rect {
    Vec2 Min, Max;

    bool operator==(const Rect&) const = default;
    constexpr Vec2 Size() const { return Max - Min; }
    constexpr float Width() const { return Max.X - Min.X; }
    constexpr float Height() const { return Max.Y - Min.Y; }
    constexpr Vec2 Center() const { return (Min + Max) * 0.5f; }
    constexpr bool IsEmpty() const { return Max.X <= Min.X || Max.Y <= Min.Y; }
    constexpr bool Contains(Vec2 p) const { return p.X >= Min.X && p.X < Max.X && p.Y >= Min.Y && p.Y < Max.Y; }
    /// Edges that only touch do not overlap.
    constexpr bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    constexpr Rect Intersection(const Rect& other) const {
        return {{std::max(Min.X, other.Min.X), std::max(Min.Y, other.Min.Y)},
                {std::min(Max.X, other.Max.X), std::min(Max.Y, other.Max.Y)}};
    }
    constexpr Rect Inset(Insets by) const { return {Min + Vec2{by.Left, by.Bottom}, Max - Vec2{by.Right, by.Top}}; }
    constexpr Rect Including(Vec2 p) const {
        return {{std::min(Min.X, p.X), std::min(Min.Y, p.Y)}, {std::max(Max.X, p.X), std::max(Max.Y, p.Y)}};
    }
};

/// Channels run from 0 to 1, and alpha is straight. The default is opaque white.
struct Color {
    float R = 1, G = 1, B = 1, A = 1;

    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }

    bool operator==(const Color&) const = default;
    constexpr Color operator*(Color other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
};

/// A 2D transformation: where the two unit vectors and the origin end up.
struct Affine {
    Vec2 AxisX{1, 0}, AxisY{0, 1}, Origin;

    bool operator==(const Affine&) const = default;
    constexpr Vec2 Direction(Vec2 v) const { return AxisX * v.X + AxisY * v.Y; }
    constexpr Vec2 operator*(Vec2 point) const { return Direction(point) + Origin; }
    constexpr Affine operator*(const Affine& inner) const {
        return {Direction(inner.AxisX), Direction(inner.AxisY), *this * inner.Origin};
    }
    /// The smallest rectangle around the transformed one.
    constexpr Rect Bounds(const Rect& rect) const {
        const Vec2 first = *this * rect.Min;
        return Rect{first, first}
            .Including(*this * rect.Max)
            .Including(*this * Vec2{rect.Min.X, rect.Max.Y})
            .Including(*this * Vec2{rect.Max.X, rect.Min.Y});
    }
    constexpr float Determinant() const { return AxisX.X * AxisY.Y - AxisX.Y * AxisY.X; }
    /// A transformation that flattens the plane has no inverse; it then answers a plain move back.
    constexpr Affine Inverse() const {
        const float determinant = Determinant();
        if (determinant == 0)
            return {.Origin = -Origin};
        Affine inverse{Vec2{AxisY.Y, -AxisX.Y} / determinant, Vec2{-AxisY.X, AxisX.X} / determinant};
        inverse.Origin = -inverse.Direction(Origin);
        return inverse;
    }
};

/// The screen in canvas units. World space is screen space, with its origin at the bottom left.
inline constexpr Vec2 CanvasSize{1080, 1920};

constexpr float Radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}
constexpr float Degrees(float radians) {
    return radians * 180 / std::numbers::pi_v<float>;
}
constexpr float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

constexpr float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}
constexpr Vec2 LerpUnclamped(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * t;
}
constexpr Vec3 LerpUnclamped(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * t;
}
constexpr Color LerpUnclamped(Color from, Color to, float t) {
    return {LerpUnclamped(from.R, to.R, t), LerpUnclamped(from.G, to.G, t), LerpUnclamped(from.B, to.B, t),
            LerpUnclamped(from.A, to.A, t)};
}

/// Interpolates with `t` held between 0 and 1.
template <class T>
constexpr auto Lerp(T from, T to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, from 0 to 1.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

constexpr float MoveTowards(float current, float target, float step) {
    return current < target ? std::min(current + step, target) : std::max(current - step, target);
}

/// One step of a critically damped approach that takes about `smoothTime` seconds. `velocity` is its memory.
inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float seconds) {
    const float rate = 2 / std::max(smoothTime, 0.0001f);
    const float gap = current - target;
    const float drive = (velocity + rate * gap) * seconds;
    const float decay = std::exp(-rate * seconds);
    velocity = (velocity - rate * drive) * decay;
    return target + (gap + drive) * decay;
}
