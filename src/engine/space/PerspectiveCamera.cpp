/*
 * Converts between viewport points and positions in a space, and finds the graphics under a
 * viewport point. Enabling looks up the space and enlists the camera with it; the geometry then
 * follows from the object's placement there, the field of view and the output's size. The
 * projection and the rays share that size and its aspect, so they agree on what lies where.
 * Outside a space the object's local matrix is used, and a raycast finds nothing.
 */
#include "engine/space/PerspectiveCamera.h"

#include "engine/base/Format.h"
#include "engine/base/Markup.h"
#include "engine/scene/SceneObject.h"
#include "engine/space/Space.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

REGISTER_COMPONENT(PerspectiveCamera);

void PerspectiveCamera::Configure(const Markup& markup) {
    markup.Read("resolution", _resolution);
    markup.Read("background", _background);
    // The setters clamp what the markup gives: a `fov` of 200 becomes 179.
    SetFieldOfView(markup.Get("fov", _fieldOfView));
    SetClipping(markup.Get("near", _near), markup.Get("far", _far));
    if (_resolution.X < 1 || _resolution.Y < 1)
        markup.Fail("needs a resolution of at least a pixel each way");
}

void PerspectiveCamera::SetClipping(float near, float far) {
    _near = std::max(near, 1e-4f);
    // At least twice `near`, so the range is never empty: 5 and 6 become 5 and 10.
    _far = std::max(far, _near * 2);
}

void PerspectiveCamera::OnEnable() {
    _space = Space::Of(Object());
    if (Space* space = _space.Get())
        space->Enlist(*this);
}

void PerspectiveCamera::OnDisable() {
    if (Space* space = _space.Get())
        space->Withdraw(*this);
    _space = nullptr;
}

const std::shared_ptr<Texture>& PerspectiveCamera::Output() {
    if (!_output)
        _output = Texture::Blank(static_cast<int>(_resolution.X), static_cast<int>(_resolution.Y));
    return _output;
}

// A texture already present wins over the configured resolution, so the aspect follows what is
// really filmed into.
Vec2 PerspectiveCamera::OutputSize() const {
    return _output ? Vec2{static_cast<float>(_output->Width()), static_cast<float>(_output->Height())} : _resolution;
}

float PerspectiveCamera::Aspect() const {
    const Vec2 size = OutputSize();
    return size.X / std::max(size.Y, 1.f);
}

Mat4 PerspectiveCamera::ViewMatrix() const {
    const Space* space = _space.Get();
    const Mat4 placement = space ? space->MatrixOf(Object()) : Object().LocalMatrix();
    return placement.Inverse().value_or(Mat4());
}

Mat4 PerspectiveCamera::Projection() const {
    const Vec2 size = OutputSize();
    const float focal = 1 / std::tan(Radians(_fieldOfView) / 2);
    Mat4 m;
    // The picture's centre is multiplied by z here, and the division by w = z makes it a plain
    // offset again. With 512 by 512 pixels and 60 degrees `focal` is about 1.732, so (1, 0, 2)
    // lands at x = (443.4 + 512) / 2 = 477.7 and y = 256. The y row is negated because pixels
    // count downward.
    m.M[0] = {size.X / 2 * focal / Aspect(), 0, size.X / 2, 0};
    m.M[1] = {0, -size.Y / 2 * focal, size.Y / 2, 0};
    m.M[2] = {0, 0, 1, 0};
    m.M[3] = {0, 0, 1, 0};
    return m;
}

Ray PerspectiveCamera::RayThrough(Vec2 viewportPoint) const {
    const float spread = std::tan(Radians(_fieldOfView) / 2);
    const Vec3 ahead{(viewportPoint.X * 2 - 1) * spread * Aspect(), (viewportPoint.Y * 2 - 1) * spread, 1};
    const Space* space = _space.Get();
    const Mat4 placement = space ? space->MatrixOf(Object()) : Object().LocalMatrix();
    return {placement.Origin(), placement.Direction(ahead)};
}

std::optional<Vec2> PerspectiveCamera::ViewportPoint(Vec3 spacePoint) const {
    const Vec3 seen = ViewMatrix().Point(spacePoint);
    // Dividing by a w of zero has no result, and by a negative one it would mirror points behind
    // the camera into the picture.
    if (seen.Z <= 0)
        return std::nullopt;
    const Vec4 pixel = Projection() * Vec4{seen.X, seen.Y, seen.Z, 1};
    const Vec2 size = OutputSize();
    return Vec2{pixel.X / pixel.W / size.X, 1 - pixel.Y / pixel.W / size.Y};
}

std::optional<Vec3> PerspectiveCamera::PointOnPlane(Vec2 viewportPoint, const Plane& plane) const {
    const Ray ray = RayThrough(viewportPoint);
    if (const std::optional<float> distance = plane.Intersect(ray))
        return ray.At(*distance);
    return std::nullopt;
}

std::vector<SpaceHit> PerspectiveCamera::Raycast(Vec2 viewportPoint) {
    std::vector<SpaceHit> hits;
    const Space* space = _space.Get();
    if (!space)
        return hits;
    const float spread = std::tan(Radians(_fieldOfView) / 2);
    const Vec3 ahead{(viewportPoint.X * 2 - 1) * spread * Aspect(), (viewportPoint.Y * 2 - 1) * spread, 1};
    const Mat4 placement = space->MatrixOf(Object());
    _targets.Clear();
    _targets.AddSpace(space->Object(), placement.Inverse().value_or(Mat4()));
    const std::span<const DrawList::Entry> entries = _targets.Sorted();
    // Front to back, so that of two hits as near the one drawn over comes first.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (!entry->Drawn->IsRaycastTarget() || !entry->State.BlocksRaycasts)
            continue;
        const std::optional<Mat4> toLocal = _targets.Placement(*entry).Inverse();
        if (!toLocal)
            continue;
        // The ray from the camera's origin is (ahead * depth) in its own space: find where it crosses z = 0.
        const Vec3 origin = toLocal->Point({}), direction = toLocal->Direction(ahead);
        if (std::abs(direction.Z) < 1e-9f)
            continue;
        // `ahead` has z = 1, so this factor is itself the depth to compare with `_near` and
        // `_far`: from z = -8, approaching by 2 per unit, it is 4.
        const float depth = -origin.Z / direction.Z;
        const Vec3 local = origin + direction * depth;
        if (depth >= _near && depth <= _far && entry->Drawn->Object().LocalRect().Contains(local.XY()))
            hits.push_back({entry->Drawn, placement.Point(ahead * depth), depth});
    }
    // Must be stable, or hits of equal depth would lose the front-to-back order of the loop.
    std::ranges::stable_sort(hits, {}, &SpaceHit::Depth);
    return hits;
}
