/*
 * Builds, combines and inverts 4x4 transformations that act on column vectors, reduces them to
 * maps of a flat plane, and meets rays with planes. The builders start from a default matrix and
 * write just the entries that differ, so they rely on that default being the identity. In a
 * product the right-hand matrix acts first. Inversion and ray hits answer nothing where no usable
 * result exists, so callers must check.
 */
#include "engine/base/Math3D.h"

Affine Projective::Tangent(Vec2 p) const {
    const float w = W(p);
    const Vec2 at = *this * p;
    // The derivative of (a / w) is (a' - at * w') / w.
    const Vec2 alongX = (Vec2{M[0][0], M[1][0]} - at * M[2][0]) / w;
    const Vec2 alongY = (Vec2{M[0][1], M[1][1]} - at * M[2][1]) / w;
    // The origin is chosen so that the result takes `p` exactly to `at`.
    return {alongX, alongY, at - alongX * p.X - alongY * p.Y};
}

Mat4 Mat4::Translation(Vec3 offset) {
    Mat4 m;
    m.M[0][3] = offset.X, m.M[1][3] = offset.Y, m.M[2][3] = offset.Z;
    return m;
}

Mat4 Mat4::Scaling(Vec3 factors) {
    Mat4 m;
    m.M[0][0] = factors.X, m.M[1][1] = factors.Y, m.M[2][2] = factors.Z;
    return m;
}

// A point is turned about z first, then x, then y.
Mat4 Mat4::Rotation(Vec3 degrees) {
    const float cx = std::cos(Radians(degrees.X)), sx = std::sin(Radians(degrees.X));
    const float cy = std::cos(Radians(degrees.Y)), sy = std::sin(Radians(degrees.Y));
    const float cz = std::cos(Radians(degrees.Z)), sz = std::sin(Radians(degrees.Z));
    // The product of the turns about y, x and z, in that order from the left.
    Mat4 m;
    m.M[0] = {cy * cz + sy * sx * sz, -cy * sz + sy * sx * cz, sy * cx, 0};
    m.M[1] = {cx * sz, cx * cz, -sx, 0};
    m.M[2] = {-sy * cz + cy * sx * sz, sy * sz + cy * sx * cz, cy * cx, 0};
    return m;
}

// Equals translation * rotation * scaling without the two products: scaling the columns makes the
// scale act before the turn. Unturned, with scale 2 and position x = 10, a point at x = 1 lands at
// 12.
Mat4 Mat4::Placement(Vec3 position, Vec3 degrees, Vec3 scale) {
    Mat4 m = degrees == Vec3{} ? Mat4() : Rotation(degrees);
    for (int row = 0; row < 3; ++row) {
        m.M[row][0] *= scale.X, m.M[row][1] *= scale.Y, m.M[row][2] *= scale.Z;
        m.M[row][3] = row == 0 ? position.X : row == 1 ? position.Y : position.Z;
    }
    return m;
}

Mat4 Mat4::operator*(const Mat4& inner) const {
    Mat4 product;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            product.M[row][column] = M[row][0] * inner.M[0][column] + M[row][1] * inner.M[1][column] +
                                     M[row][2] * inner.M[2][column] + M[row][3] * inner.M[3][column];
    return product;
}

Vec4 Mat4::operator*(Vec4 v) const {
    const auto row = [&](int r) { return M[r][0] * v.X + M[r][1] * v.Y + M[r][2] * v.Z + M[r][3] * v.W; };
    return {row(0), row(1), row(2), row(3)};
}

std::optional<Mat4> Mat4::Inverse() const {
    // Gauss-Jordan elimination with partial pivoting, in double precision.
    std::array<std::array<double, 8>, 4> a{};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            a[row][column] = M[row][column];
            a[row][column + 4] = row == column ? 1 : 0;
        }
    for (int column = 0; column < 4; ++column) {
        int pivot = column;
        for (int row = column + 1; row < 4; ++row)
            if (std::abs(a[row][column]) > std::abs(a[pivot][column]))
                pivot = row;
        // The limit is absolute, so a matrix with extremely small entries counts as singular too.
        if (std::abs(a[pivot][column]) < 1e-12)
            return std::nullopt;
        std::swap(a[pivot], a[column]);
        const double divisor = a[column][column];
        for (double& value : a[column])
            value /= divisor;
        for (int row = 0; row < 4; ++row) {
            if (row == column || a[row][column] == 0)
                continue;
            // Copied first, since the loop overwrites `a[row][column]` on its way.
            const double factor = a[row][column];
            for (int k = 0; k < 8; ++k)
                a[row][k] -= factor * a[column][k];
        }
    }
    Mat4 inverse;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            inverse.M[row][column] = static_cast<float>(a[row][column + 4]);
    return inverse;
}

// Drops the row and column of z: inputs lie at z = 0, where that column adds nothing, and the
// resulting depth is discarded.
Projective Mat4::PlaneMap() const {
    Projective p;
    constexpr int Rows[] = {0, 1, 3}, Columns[] = {0, 1, 3};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            p.M[row][column] = M[Rows[row]][Columns[column]];
    return p;
}

// The distance counts lengths of `ray.Direction`: with normal (0, 0, 1), offset 5, origin z 1 and
// direction z 2 it is (5 - 1) / 2 = 2. A ray within the plane counts as parallel and gives
// nothing.
std::optional<float> Plane::Intersect(const Ray& ray) const {
    const float along = Dot(Normal, ray.Direction);
    if (std::abs(along) < 1e-9f)
        return std::nullopt;
    const float distance = (Offset - Dot(Normal, ray.Origin)) / along;
    if (distance < 0)
        return std::nullopt;
    return distance;
}
