/*
 * Declares a countdown to the end of the shields and a button animation. The first redraws from
 * the clock in Update, the second picks its animator machine whenever it renders.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Child.h"
#include "engine/system/DateTime.h"
#include "engine/ui/Label.h"
#include "ui/views/RefreshUIView.h"
#include "ui/views/UIView.h"

struct ShieldsViewData : ObjectViewData {
    DateTime ExpireAt;
};

/// The time that the shields still hold. Its button sends "ADD_SHIELDS".
class ShieldsView final : public RefreshUIView<ShieldsViewData> {
    void OnCreated() override;
    void Update() override;
    // Nothing to draw here: the text depends on the clock and is written by Update.
    void Render() override {}

    Child<Label> _count;
    // The second last seen with a state, so that the label is set once per second at most.
    int64_t _lastSecond = 0;
};

struct ShieldButtonAnimationViewData {
    bool PlayAnimation = false;

    bool operator==(const ShieldButtonAnimationViewData&) const = default;
};

/// Switches its animator between two machines: `boring="Float" notice="Pulse"`.
class ShieldButtonAnimationView final : public UIView<ShieldButtonAnimationViewData> {
    void Configure(const Markup& markup) override;
    void Render() override { _animator->SetMachine(State.PlayAnimation ? _noticeAnimation : _boringAnimation); }

    Child<Animator> _animator;
    std::string _boringAnimation = "Float";
    std::string _noticeAnimation = "Pulse";
};
