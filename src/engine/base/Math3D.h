#pragma once

#include "engine/base/Math.h"

#include <array>
#include <optional>

constexpr Vec3 operator-(Vec3 v) {
    return {-v.X, -v.Y, -v.Z};
}
constexpr float Dot(Vec3 a, Vec3 b) {
    return a.X * b.X + a.Y * b.Y + a.Z * b.Z;
}
constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}
/// The zero vector stays as it is.
inline Vec3 Normalized(Vec3 v) {
    const float length = v.Length();
    return length > 0 ? v * (1 / length) : v;
}

struct Vec4 {
    float X = 0, Y = 0, Z = 0, W = 0;

    bool operator==(const Vec4&) const = default;
    constexpr Vec3 XYZ() const { return {X, Y, Z}; }
};

/// A projective map of a plane, acting on the column (x, y, 1); the result is divided by its last row.
struct Projective {
    std::array<std::array<float, 3>, 3> M{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

    /// The divisor at a point: for a plane seen by a camera, the depth of the point ahead of it.
    constexpr float W(Vec2 p) const { return M[2][0] * p.X + M[2][1] * p.Y + M[2][2]; }
    constexpr Vec2 operator*(Vec2 p) const {
        const float w = W(p);
        return Vec2{M[0][0] * p.X + M[0][1] * p.Y + M[0][2], M[1][0] * p.X + M[1][1] * p.Y + M[1][2]} / w;
    }
    /// The affine map that matches this one around `p`, where the divisor is positive.
    Affine Tangent(Vec2 p) const;
};

/// A transformation of space in homogeneous coordinates, acting on columns: `M[row][column]`.
///
/// Space is left-handed, as the canvas is with depth: x to the right, y up and z away from the viewer.
struct Mat4 {
    std::array<std::array<float, 4>, 4> M{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

    bool operator==(const Mat4&) const = default;

    static Mat4 Translation(Vec3 offset);
    static Mat4 Scaling(Vec3 factors);
    /// Euler angles in degrees, applied about z first, then x, then y: z turns x toward y (anticlockwise on the
    /// canvas, as a 2D rotation), x turns y toward z and y turns z toward x.
    static Mat4 Rotation(Vec3 degrees);
    /// Scales, then turns, then moves.
    static Mat4 Placement(Vec3 position, Vec3 degrees, Vec3 scale);

    Mat4 operator*(const Mat4& inner) const;
    Vec4 operator*(Vec4 v) const;
    /// Points and directions of an affine transformation, which leaves w alone.
    Vec3 Point(Vec3 p) const { return (*this * Vec4{p.X, p.Y, p.Z, 1}).XYZ(); }
    Vec3 Direction(Vec3 d) const { return (*this * Vec4{d.X, d.Y, d.Z, 0}).XYZ(); }
    Vec3 Origin() const { return {M[0][3], M[1][3], M[2][3]}; }
    /// None for a transformation that flattens space.
    std::optional<Mat4> Inverse() const;
    /// What this does to the plane z = 0 of its own space, ignoring the depth that it gives the points.
    Projective PlaneMap() const;
};

struct Ray {
    Vec3 Origin;
    Vec3 Direction;

    constexpr Vec3 At(float distance) const { return Origin + Direction * distance; }
};

/// The points p for which Dot(Normal, p) equals Offset.
struct Plane {
    Vec3 Normal{0, 0, 1};
    float Offset = 0;

    static Plane Through(Vec3 point, Vec3 normal) { return {normal, Dot(normal, point)}; }
    /// How far along the ray it meets the plane, if it does so ahead of its origin.
    std::optional<float> Intersect(const Ray& ray) const;
};
