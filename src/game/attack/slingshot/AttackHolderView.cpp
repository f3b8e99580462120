/*
 * Turns pulls on the sling and taps on target buttons into shots. Both end in AttackTarget, which
 * lays the flight clip along the path and starts Fly, whose timers send the launched and landed
 * events to the window. From a shot until the reset signal, `_launched` holds further shots back,
 * though the sling can still be pulled. Pointer and scene positions are in canvas points while
 * aiming works in units of the camera's world, so values pass through ToWorld and ToCanvas between
 * the two.
 */
#include "game/attack/slingshot/AttackHolderView.h"

#include "engine/animation/Animator.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/LineRenderer.h"
#include "engine/widgets/Button.h"
#include "game/altbuilding/decor/DecorViewGroupLoader.h"
#include "game/attack/VictimProvider.h"
#include "game/attack/screen/AltAttackWindow.h"
#include "ui/audio/AudioController.h"
#include "ui/windows/WiredWindow.h"

#include <algorithm>
#include <cmath>
#include <limits>

REGISTER_COMPONENT(AttackHolderView);

namespace {

constexpr float RadiansToDegrees = 57.29578f;

Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}

Vec3 Flat(Vec2 point) {
    return {point.X, point.Y, 0};
}

} // namespace

// Records the resting places and scales before any pull or shot changes them; later moves are
// offsets from these. Point 1 of each sling line is the end tied to the pouch, and a line with
// fewer points is left alone by MovePouch. If the flight clip isn't found, its length counts as
// one second.
void AttackHolderView::OnCreated() {
    _signals->Subscribe<ResetAltAttackLaunchSignal>(this, [this] { Reset(); });
    const auto& left = _slingLeft->Positions();
    const auto& right = _slingRight->Positions();
    _leftStart = left.size() > 1 ? left[1] : Vec3{};
    _rightStart = right.size() > 1 ? right[1] : Vec3{};
    _markerStart = _targetedEffect->WorldPosition();
    _pouchStart = _bombHolder->LocalPosition();
    _defaultScale = _container->Scale();
    _ballerScale = _baller->Scale();
    _launchStartPosition = {LaunchZone().X, LaunchZone().Y, 0};
    _flyAnimationLength = _launcher->FindClipLength(FlyClip).value_or(1.f);
}

// Shows the sling with its ball in the pouch and no aim. `_launched` is left as it is, so coming
// back into view doesn't arm the sling; that takes the reset signal.
void AttackHolderView::OnEnable() {
    UIView::OnEnable();
    _bomb->SetActive(true);
    _launcher->Object().SetActive(false);
    ShowAim(false);
}

void AttackHolderView::OnDisable() {
    // A ball in flight lands nowhere once the screen has gone. A window over the screen, such as the victim's info,
    // only hides the sling: the ball flies on and lands, or the shot would be lost with the sling left waiting for it.
    const auto* window = Object().GetComponentInParent<BaseWindowSimple>();
    if (!window || !window->IsActive())
        StopFlight();
    // A pull cut short by hiding is dropped: a release that follows finds no drag and fires
    // nothing.
    _holding = _isDragging = false;
}

void AttackHolderView::OnDestroy() {
    StopFlight();
}

// Cancelling makes Fly return after its current wait without sending its next event. With no
// flight kept, this does nothing.
void AttackHolderView::StopFlight() {
    if (_flight)
        _flight->Cancel();
    _flight.reset();
}

// The buttons are bound from the list that was just rebuilt, so the order matters.
void AttackHolderView::Render() {
    RebuildTargets();
    BindTargetButtons();
}

// The list is emptied first, so until the location's decor has loaded there are no targets: the
// buttons hide, and a pull aims freely. A slot with neither a marker nor a picture is left out, so
// there can be fewer targets than slots.
void AttackHolderView::RebuildTargets() {
    _targetPositions.clear();
    if (!State.Location || !State.Location->AltAttackWindow)
        return;
    const AltStaticDecorGroupViewNew* group = State.Location->AltAttackWindow->DecorGroupView();
    if (!group)
        return;
    const auto& slots = State.Location->TargetableSlotIds;
    std::vector<TargetData> markers = group->GetTargetPositions();
    for (const StringHash& slot : slots) {
        const auto marker = std::ranges::find(markers, slot, &TargetData::Slot);
        if (marker != markers.end())
            _targetPositions.push_back(*marker);
        else if (const SceneObject* decor = group->GetDecorTransform(slot))
            // A room without markers is aimed at the middle of the slot's picture.
            _targetPositions.push_back({slot, Flat(decor->WorldRect().Center())});
    }
}

void AttackHolderView::BindTargetButtons() {
    size_t index = 0;
    for (SceneObject* child : _targetButtons->Children()) {
        auto* button = child->GetComponent<Button>();
        if (!button)
            continue;
        // Renders repeat, and without this removal handlers for earlier targets would pile up on
        // the button.
        button->Clicked.Remove(this);
        if (index < _targetPositions.size()) {
            // The handler holds a copy, because OnDrag sorts the list and Render rebuilds it; an
            // index kept here could later mean another slot.
            const TargetData target = _targetPositions[index];
            button->Clicked.Add(this, [this, target] { OnTargetButton(target.Slot, target.Position); });
            child->SetWorldPosition({target.Position.X, target.Position.Y, child->WorldPosition().Z});
            child->SetActive(true);
        } else {
            child->SetActive(false);
        }
        // Children without a button aren't counted. With three targets and five buttons the last
        // two hide; targets beyond the number of buttons can be reached only by pulling.
        ++index;
    }
}

// The pull is measured from where the finger went down, not from the pouch. While a ball is out
// the marker stays hidden, but `_holding` is noted so that Reset can show it.
void AttackHolderView::OnPointerDown(const PointerEvent& event) {
    _holding = true;
    _clickStartPosition = ToWorld(Flat(event.Position));
    _targetedEffect->SetWorldPosition(_markerStart);
    if (!_launched)
        _targetedEffect->SetActive(true);
}

void AttackHolderView::OnDrag(const PointerEvent& event) {
    if (!_isDragging) {
        _aimLine->Object().SetActive(true);
        _isDragging = true;
    }
    const Vec3 point = ToWorld(Flat(event.Position));
    // ToWorld divided by 70, so the pull is multiplied back: 35 points of finger travel are 0.5
    // units and move the pouch by 35 points.
    MovePouch(Vec2{point.X - _clickStartPosition.X, point.Y - _clickStartPosition.Y} * PointsPerWorldUnit);
    const Vec3 zone = LaunchZone();
    // The aim runs opposite to the pull, twice as far sideways and four times as far in height. A
    // pull of 35 points left and 70 down is (-0.5, -1) units, so the aim lies 1 to the right of
    // the launch zone and 4 above it.
    const Vec3 aim = zone + Vec3{2 * (_clickStartPosition.X - point.X), 4 * (_clickStartPosition.Y - point.Y),
                                 static_cast<float>(_offset)};
    if (!_targetPositions.empty()) {
        // This reorders the member list itself, leaving the target nearest to the aim in front.
        std::ranges::sort(_targetPositions, {},
                          [&](const TargetData& target) { return (ToWorld(target.Position) - aim).Length(); });
        const TargetData& nearest = _targetPositions.front();
        const Vec3 target = ToWorld(nearest.Position);
        _launchEndPosition = {target.X, target.Y, zone.Z};
        // While the same slot stays nearest, the curve already set is kept.
        if (nearest.Slot != _targetSlot) {
            _targetSlot = nearest.Slot;
            // The line lies in its own object's space.
            const Affine toLine = _aimLine->Object().LocalToWorld().Inverse();
            // The curve is worked out in world units, then each vertex goes to canvas points and
            // from there into the line's own space.
            std::vector<Vec3> curve = AimingCurve(zone, target, _vertexCount);
            for (Vec3& vertex : curve) {
                const Vec3 canvas = ToCanvas(vertex);
                vertex = Flat(toLine * Vec2{canvas.X, canvas.Y});
            }
            _aimLine->SetPositions(std::move(curve));
        }
        // The marker stands on the canvas, so it takes the target's position unconverted.
        _targetedEffect->SetWorldPosition(nearest.Position);
    } else {
        _launchEndPosition = aim;
    }
    _audio->PlaySound("SlingshotSound");
}

// A press without a drag fires nothing here. After a drag the aim and the pouch go back to rest
// even while a ball is out; only the shot is held back.
void AttackHolderView::OnPointerUp(const PointerEvent&) {
    if (!_isDragging)
        return;
    _holding = _isDragging = false;
    ShowAim(false);
    MovePouch({});
    if (!_launched)
        AttackTarget(_launchStartPosition, _launchEndPosition);
}

// The slot is set before the shot because AttackTarget hands `_targetSlot` to the flight. The
// position arrives in canvas points and is converted here, unlike the end of a pull.
void AttackHolderView::OnTargetButton(StringHash slot, Vec3 position) {
    if (_launched)
        return;
    _targetSlot = slot;
    AttackTarget(_launchStartPosition, ToWorld(position));
}

// Divides the wanted distance by the path's diagonal on each axis and takes the larger ratio.
// Corners (0, 4) and (1, 0) give a span of (-1, 4); for a direction of (0.5, 6) the ratios are
// -0.5 and 1.5, so the result is 1.5. If neither ratio is a positive finite number, the result is
// 0 and AttackTarget leaves the scale alone.
float AttackHolderView::Stretch(Vec3 dir, const std::array<Vec3, 4>& corners) {
    const Vec3 span = corners[0] - corners[2];
    // A path seen edge on says nothing along that axis.
    const float alongX = span.X != 0 ? dir.X / span.X : -std::numeric_limits<float>::infinity();
    const float alongY = span.Y != 0 ? dir.Y / span.Y : -std::numeric_limits<float>::infinity();
    const float k = std::max(alongX, alongY);
    return std::isfinite(k) && k > 0 ? k : 0;
}

// A quadratic Bézier curve whose control point lies at X 0, the middle of the screen, halfway up.
// From (0, -4) to (2, 4) the control is (0, 0), and t = 0.5 gives (0.5, 0). Each point goes in at
// the front, which puts the end first.
std::vector<Vec3> AttackHolderView::AimingCurve(Vec3 start, Vec3 end, float vertexCount) {
    const Vec3 control{0, (end.Y + start.Y) / 2, (end.Z + start.Z) / 2};
    std::vector<Vec3> points;
    const float step = 1 / vertexCount;
    for (float t = 0; t <= 1; t += step) {
        Vec3 point = Lerp(Lerp(start, control, t), Lerp(control, end, t), t);
        point.Z = 0;
        points.insert(points.begin(), point);
    }
    return points;
}

void AttackHolderView::AttackTarget(Vec3 start, Vec3 end) {
    const Vec3 dir = end - start;
    SceneObject& container = *_container;
    // The last shot's stretch and turn are cleared first, since the corners measured below would
    // otherwise include them. A shielded shot keeps this plain pose.
    container.SetScale({1, 1, 1});
    container.SetRotation({0, 0, -90});
    _baller->SetScale({1, 1, 1});
    // A target on the launch point itself has no direction to turn to.
    if (!State.Shielded && (dir.X != 0 || dir.Y != 0)) {
        // Straight up gives 270, the same turn as the -90 above; a direction of (3, 3) gives -45 +
        // 270 = 225. The turn has to come before the corners are measured.
        container.SetRotation({0, 0, std::atan(dir.X / dir.Y) * -RadiansToDegrees + 270});
        // Stretched to the target, with the ball kept at its size.
        if (const float k = Stretch(dir, WorldCorners(container)); k > 0) {
            // The ball is a child of the container and would stretch with it: a factor of 2
            // doubles the container and halves the ball's own scale.
            container.SetScale(_defaultScale * k);
            _baller->SetScale(_ballerScale * (1 / k));
        }
    }
    _audio->StopSound("SlingshotSound");
    _audio->PlaySound("BombFlying");
    _signals->Fire(AttackShootSignal{});
    _launcher->Object().SetActive(true);
    _launcher->SetInteger("Height", 0);
    _launcher->SetBool("Net", State.Shielded);
    _launcher->SetBool("Side", false);
    _launcher->SetTrigger("Fly");
    _bomb->SetActive(false);
    StopFlight();
    _flight.emplace();
    // The slot is passed by value, so pulling at another target during the flight doesn't change
    // where this ball lands.
    Fly(_flight->Token(), _targetSlot);
    _launched = true;
}

// The two waits add up to the clip's length: for a clip of 1 s the launch is told at 0.2 s and the
// landing 0.8 s later. A clip shorter than the launch delay lands right after the launch. The
// token and the window are checked after each wait, before anything is sent; a flight that stops
// early leaves the ball hidden until OnEnable shows it.
Async<> AttackHolderView::Fly(CancellationToken token, StringHash slot) {
    co_await Delay(LaunchDelay, token);
    if (token.IsCanceled() || ScreenClosing())
        co_return;
    Dispatch(EventLaunched, {});
    co_await Delay(std::max(_flyAnimationLength - LaunchDelay, 0.f), token);
    if (token.IsCanceled() || ScreenClosing())
        co_return;
    Dispatch(EventLanded, slot);
    _launcher->Object().SetActive(false);
    _bomb->SetActive(true);
}

// A finger may still be down from before the reset. Its marker comes back, and the line too if it
// was dragging, so the pull can go on and fire.
void AttackHolderView::Reset() {
    _launched = false;
    if (_holding) {
        _aimLine->Object().SetActive(_isDragging);
        _targetedEffect->SetActive(true);
    }
}

bool AttackHolderView::ScreenClosing() const {
    // The screen keeps its object active once closed, so its closing is asked of the window itself.
    for (const SceneObject* object = &Object(); object; object = object->Parent())
        if (const auto* window = object->GetComponent<AWiredWindow>())
            return !window->IsActive() || window->IsClosing();
    return false;
}

void AttackHolderView::Dispatch(const char* subtype, std::any data) const {
    DispatchToWindow(Object(), subtype, std::move(data));
}

void AttackHolderView::ShowAim(bool shown) const {
    _aimLine->Object().SetActive(shown);
    _targetedEffect->SetActive(shown);
}

// The pull counts from the resting places, not from the last position, so an empty pull puts the
// pouch and both strings back.
void AttackHolderView::MovePouch(Vec2 pull) const {
    const Vec3 offset{pull.X, pull.Y, 0};
    _bombHolder->SetLocalPosition(_pouchStart + offset);
    if (_slingLeft->Positions().size() > 1)
        _slingLeft->SetPosition(1, _leftStart + offset);
    if (_slingRight->Positions().size() > 1)
        _slingRight->SetPosition(1, _rightStart + offset);
}

Vec3 AttackHolderView::LaunchZone() const {
    return ToWorld(_launchZone->WorldPosition());
}

Vec2 AttackHolderView::CameraCentre() const {
    const SceneObject* screen = &Object();
    while (screen->Parent())
        screen = screen->Parent();
    return screen->WorldRect().Center();
}

// With the screen's centre at (540, 960), the canvas point (610, 820) becomes (1, -2).
Vec3 AttackHolderView::ToWorld(Vec3 canvas) const {
    const Vec2 centre = CameraCentre();
    return {(canvas.X - centre.X) / PointsPerWorldUnit, (canvas.Y - centre.Y) / PointsPerWorldUnit,
            canvas.Z / PointsPerWorldUnit};
}

Vec3 AttackHolderView::ToCanvas(Vec3 world) const {
    const Vec2 centre = CameraCentre();
    return {world.X * PointsPerWorldUnit + centre.X, world.Y * PointsPerWorldUnit + centre.Y,
            world.Z * PointsPerWorldUnit};
}

// Stretch relies on this order, in which corners 0 and 2 lie opposite each other. The object's own
// transform leads to canvas points, hence ToWorld.
std::array<Vec3, 4> AttackHolderView::WorldCorners(const SceneObject& object) const {
    const Rect rect = object.LocalRect();
    const Affine& toCanvas = object.LocalToWorld();
    std::array<Vec3, 4> corners;
    const Vec2 local[] = {rect.Min, {rect.Min.X, rect.Max.Y}, rect.Max, {rect.Max.X, rect.Min.Y}};
    for (size_t corner = 0; corner < corners.size(); ++corner)
        corners[corner] = ToWorld(Flat(toCanvas * local[corner]));
    return corners;
}
