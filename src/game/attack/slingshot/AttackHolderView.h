#pragma once

#include "engine/async/Async.h"
#include "engine/async/Wait.h"
#include "engine/input/PointerHandlers.h"
#include "game/altbuilding/decor/AltStaticDecorGroupViewNew.h"
#include "ui/views/UIView.h"

#include <array>
#include <optional>

class Animator;
class AudioController;
class LineRenderer;
class SceneObject;
struct VictimLocation;

/// What the slingshot aims at: the shown location's targetable slots, and whether the shield catches the ball.
struct AttackHolderViewData {
    bool Shielded = false;
    std::shared_ptr<const VictimLocation> Location;
    bool Disabled = false;

    bool operator==(const AttackHolderViewData&) const = default;
};

/// Fired at every shot; the building tutorial waits for the first.
struct AttackShootSignal {};
/// The attack screen arms the slingshot again for the next ball.
struct ResetAltAttackLaunchSignal {};

/// The slingshot at the bottom of the attack screen. Pull back and let go, and the ball flies to the targetable slot
/// nearest to where the pull points; or tap a slot's target. The window hears "CB_LAUNCHED" as the ball leaves, and
/// "CB_LANDED" with the slot once the flight clip has played. The slingshot never decides what a shot does.
class AttackHolderView final : public UIView<AttackHolderViewData>,
                               public IPointerDownHandler,
                               public IDragHandler,
                               public IPointerUpHandler {
public:
    static constexpr const char* EventLanded = "CB_LANDED";
    static constexpr const char* EventLaunched = "CB_LAUNCHED";
    static constexpr const char* FlyClip = "Flyv3_Low";
    static constexpr float LaunchDelay = 0.2f;
    /// The screen's camera sees this many points of the canvas to a unit of its world, which is centred on the
    /// screen. Aiming works in that world, and a pull is scaled back into points for the pouch.
    static constexpr float PointsPerWorldUnit = 70;

    void OnPointerDown(const PointerEvent& event) override;
    bool WantsDrag(const PointerEvent& event) const override { return true; }
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    /// A tap on the target button of one slot.
    void OnTargetButton(StringHash slot, Vec3 position);

    bool Launched() const { return _launched; }
    float FlyLength() const { return _flyAnimationLength; }
    const std::vector<TargetData>& Targets() const { return _targetPositions; }
    /// The aiming curve, from its end back to its start.
    static std::vector<Vec3> AimingCurve(Vec3 start, Vec3 end, float vertexCount);
    /// How much the flight path stretches to cover `dir`, from its four corners in the world at its set-up scale:
    /// bottom left, top left, top right and bottom right. 0 when the corners say nothing.
    static float Stretch(Vec3 dir, const std::array<Vec3, 4>& corners);
    /// A point of the canvas in the camera's world, and back.
    Vec3 ToWorld(Vec3 canvas) const;
    Vec3 ToCanvas(Vec3 world) const;

private:
    void OnCreated() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Render() override;
    void RebuildTargets();
    void BindTargetButtons();
    void Reset();
    void StopFlight();
    void AttackTarget(Vec3 start, Vec3 end);
    Async<> Fly(CancellationToken token, StringHash slot);
    /// Its screen is closing, or closed: the ball in the air has nobody left to tell.
    bool ScreenClosing() const;
    void Dispatch(const char* subtype, std::any data) const;
    void ShowAim(bool shown) const;
    void MovePouch(Vec2 pull) const;
    /// In the camera's world.
    Vec3 LaunchZone() const;
    std::array<Vec3, 4> WorldCorners(const SceneObject& object) const;
    Vec2 CameraCentre() const;

    Inject<AudioController> _audio;
    Inject<class SignalBus> _signals;

    Child<SceneObject> _bombHolder{"Pouch"};
    Child<LineRenderer> _slingLeft{"SlingLeft"};
    Child<LineRenderer> _slingRight{"SlingRight"};
    Child<SceneObject> _bomb{"Bomb"};
    Child<SceneObject> _launchZone{"LaunchZone"};
    Child<LineRenderer> _aimLine{"AimLine"};
    Child<Animator> _launcher{"Launcher"};
    Child<SceneObject> _container{"Launcher/Container"};
    Child<SceneObject> _baller{"Launcher/Container/Ball"};
    Child<SceneObject> _targetedEffect{"TargetMarker"};
    Child<SceneObject> _targetButtons{"TargetButtons"};

    float _vertexCount = 12;
    int _offset = 40;

    Vec3 _launchStartPosition;
    Vec3 _launchEndPosition;
    Vec3 _clickStartPosition;
    Vec3 _pouchStart;
    Vec3 _leftStart;
    Vec3 _rightStart;
    Vec3 _markerStart;
    Vec3 _defaultScale{1, 1, 1};
    Vec3 _ballerScale{1, 1, 1};
    StringHash _targetSlot;
    float _flyAnimationLength = 1;
    bool _launched = false;
    bool _holding = false;
    bool _isDragging = false;
    std::vector<TargetData> _targetPositions;
    /// The flight's two timers end with the window, not with the sling hidden under another window.
    std::optional<CancellationSource> _flight;
};
