#pragma once

#include "engine/ui/Stage.h"
#include "shell/sections/SectionWindow.h"
#include "ui/windows/ISectionScreens.h"
#include "ui/windows/SectionsState.h"
#include "ui/windows/WiredController.h"

class AudioController;
class MainMechanicService;
class UiOrchestrator;
struct SetHudVisibilitySignal;
struct SpinnerSwitched;
struct SwipeService;

/// Decides on which section a drag ends, and publishes how far the sections have moved.
/// To change section, call `UiOrchestrator::GoToSection`.
class SectionController final : public WiredController<SectionWindowViewData>, public ISectionScreens {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::Sections; }
    /// `None` outside the five sections.
    UiBlueprintType ScreenAtIndex(int index) const override;
    float GetHorizontalNormalizedPosition(int pos) const { return static_cast<float>(pos) / (SectionCount - 1); }
    /// Has the sections look for their windows again.
    void Refresh();
    void OnWindowMade(SceneObject& root) override;

    void OnUpdate() override;
    void UnbindWindow() override;

private:
    enum class Side { Same = 0, Left = -1, Right = 1 };
    using PointerUpEventData = SectionScrollView::PointerUpEventData;

    /// The sections that the scroll positions 0 to 1 span, so that position k shows section k.
    static constexpr int SectionCount = 2;

    void OnWindowBound() override;
    void CheckIndex();
    /// What the window shows of the sections, which rests while a window covers it.
    SceneObject* Content();
    void PushState();

    void OnPointerDown();
    void OnDrag(const PointerUpEventData& drag);
    void PublishShares(double scroll);
    void OnPointerUp(const PointerUpEventData& drag);
    Side WhichSide(const PointerUpEventData& drag) const;
    void OnScrollDone();
    void OnScrollFailed();

    void MovingBetweenSections(const GoingToSectionSignal& signal);
    void OnSpinnerSwitched(const SpinnerSwitched& signal);
    void OnHudVisibilityChanged(const SetHudVisibilitySignal& signal);

    Inject<SectionsState> _sectionsState;
    Inject<UiOrchestrator> _orchestrator;
    Inject<Stage> _stage;
    Inject<AudioController> _audioController;
    Inject<SwipeService> _swipeService;
    Inject<MainMechanicService> _mainMechanicService;

    SectionWindowViewData _state;
    Ref<SceneObject> _content;
    /// The window that `_stateSink` was cast from.
    Ref<AWiredWindow> _stateWindow;
    ISetState<SectionWindowViewData>* _stateSink = nullptr;
    int _currentIndex = -1;
    double _previousScroll = 0;
};
