/*
 * Carries column visibility and scroll state from the controller to the scene. The controller
 * writes into a shared slot and invokes its `Dirtied`; the window ties that slot to the scroll
 * view, which then switches and moves the columns.
 */
#pragma once

#include "engine/scene/Child.h"
#include "ui/views/SharedViewData.h"
#include "ui/views/SpawnableView.h"
#include "ui/windows/SectionsState.h"
#include "ui/windows/WiredWindow.h"

class SidePanelTransformationController;

namespace PanelActivity {
// Each column has a bit of its own, so they combine and clear freely. `All` is -1, with every bit
// set: clearing 2, 4, 8 and 16 from it still leaves `BuildSection`.
enum : int { None = 0, RightTop = 2, RightBot = 4, LeftTop = 8, LeftBot = 16, BuildSection = 32, All = -1 };
}

struct SidePanelScrollViewData {
    /// `PanelActivity` flags.
    int Activity = PanelActivity::None;
    SectionScrollState State;
    bool BoardGameSection = false;

    bool operator==(const SidePanelScrollViewData& other) const {
        return Activity == other.Activity && State == other.State;
    }
};

/// Switches the side panel's columns, and slides the upper left one along with the sections.
class SidePanelScrollView final : public UIView<SidePanelScrollViewData> {
    void Render() override;

    // The columns are siblings of this view's object, hence the leading "..", while the position
    // markers below are its children.
    OptionalChild<SceneObject> _panelRightTop{"../PanelRightTop"};
    OptionalChild<SceneObject> _panelRightBot{"../PanelRightBot"};
    OptionalChild<SceneObject> _panelLeftTop{"../PanelLeftTop"};
    // Nested in the upper left column, so it moves with that one and can't show while that one is
    // inactive.
    OptionalChild<SceneObject> _panelLeftBot{"../PanelLeftTop/PanelLeftBot"};
    OptionalChild<SceneObject> _panelBuildSection{"../PanelBuildSection"};
    Child<SceneObject> _buildLeftPosition{"BuildLeftPosition"};
    Child<SceneObject> _leftPanelBoardGamePos{"LeftPanelBoardGamePos"};
    Child<SceneObject> _nonBuildLeftPosition{"NonBuildLeftPosition"};
};

struct SidePanelTransformationViewData {
    SharedViewData<ViewDataWrapper<SidePanelScrollViewData>> ScrollView;
};

class SidePanelTransformationWindow final
    : public WiredWindow<SidePanelTransformationController, SidePanelTransformationViewData> {
    void SetState(const ViewData& state) override { _binding.emplace(*_scrollView, state.ScrollView); }

    Child<SidePanelScrollView> _scrollView;
    // Empty until the first `SetState`; a later one destroys the old binding before making the
    // new.
    std::optional<WrappedView<SidePanelScrollViewData>> _binding;
};
