#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Child.h"
#include "engine/scene/Component.h"
#include "ui/views/UIView.h"

#include <functional>

class Animator;
class LineRenderer;

/// One string of the slingshot: the end that follows the pouch moves by `Offset`.
struct AttackStringViewData {
    AttackStringViewData() = default;
    AttackStringViewData(Vec2 offset, bool disabled) : Disabled(disabled), Offset(offset), IsSet(true) {}

    bool Disabled = false;
    Vec2 Offset;
    bool IsSet = false;

    bool operator==(const AttackStringViewData&) const = default;
};

class AttackStringView final : public UIView<AttackStringViewData> {
    void OnCreated() override;
    void Render() override;

    Child<LineRenderer> _line;
    Vec3 _start;
};

/// Tells when the ball's flight has left its start and reached its end, for whoever wants to hear it.
class CannonballFlyState final : public Component {
public:
    std::function<void()> OnCannonballLaunched;
    std::function<void()> OnCannonballLanded;

private:
    void OnCreated() override;

    Child<Animator> _animator;
};
