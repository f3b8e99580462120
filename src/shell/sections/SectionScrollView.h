#pragma once

#include "shell/sections/SectionAnimation.h"
#include "ui/views/UIView.h"

class IScreenTutorial;
class InteractionMutex;
class SignalBus;

struct SectionScrollViewData {
    int CurrentPosition = 0;
    int SectionCount = 0;
    bool PointerDown = false;
    /// Makes the data differ, so that a failed scroll is tried again.
    bool ForceScroll = false;
    bool BlockScroll = false;

    bool operator==(const SectionScrollViewData&) const = default;
};

/// Reports the player's drags of the sections to the window, and slides to the section that it is given.
class SectionScrollView final : public UIView<SectionScrollViewData>,
                                public IPotentialDragHandler,
                                public IBeginDragHandler,
                                public IEndDragHandler {
public:
    /// The data of "ON DRAG" and "POINTER UP".
    struct PointerUpEventData {
        /// Of the content, in canvas units a second.
        float Velocity = 0;
        float NormalizedScrollOffset = 0;
    };

private:
    void OnCreated() override;
    void Update() override;
    void Render() override;

    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void CheckIfLocked();
    void ReportPosition(std::string_view subtype, float velocity);

    Inject<InteractionMutex> _mutex;
    Inject<SignalBus> _signal;
    Inject<IScreenTutorial> _tutorial;
    Child<ScrollView> _rect;
    Child<SectionAnimation> _tween;
    float _lastVelocityX = 0;
};
