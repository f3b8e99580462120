#pragma once

#include "engine/scene/Child.h"
#include "shell/sidepanel/SideBadges.h"
#include "ui/windows/WiredWindow.h"

class SidePanelController;

/// The places of the badges that the features add, by column and from the top, and how far the right column moves to
/// make room for what a feature shows beside it.
struct SidePanelViewData {
    std::vector<SideBadgePlace> Places;
    Vec2 RightColumnShift{};
};

/// Four columns of badges beside the main screen. A badge is made when its slot is first shown, and those that show
/// keep the order in which they were added.
class SidePanelWindow final : public WiredWindow<SidePanelController, SidePanelViewData> {
public:
    /// The width of a part of a badge, by its path under the badges, or 0 while none shows.
    float PartWidth(std::string_view path) const;
    /// For the bot: a press on the badge that a feature named for `target` (the first slot of an offer type, "Simple",
    /// "Tiered", "Newbie" or their numbers, while that slot is not hidden; the board game's, "BoardGame" or 55) once
    /// its object has been made; otherwise an idle action.
    std::unique_ptr<IAutomationAction> GetAction(std::string_view target) override;

private:
    struct Column {
        Child<SceneObject> Parent;
        std::vector<std::shared_ptr<IOrderView>> Views;
        /// How far the column was pushed down below controls that reach over its top, and where that left it.
        float PushedBy = 0;
        Vec2 PushedTo;
    };

    void SetState(const ViewData& state) override;
    void Update() override;

    Column& ColumnOf(SideColumn column);
    static void ReorderGroup(const Column& column);
    /// Shrinks a column from its top, as little as it takes to end above the controls of the screens beside it.
    void FitAboveFloors(Column& column) const;

    Inject<SideBadges> _badges;

    Column _leftTop{Child<SceneObject>("PanelLeftTop")};
    Column _leftBot{Child<SceneObject>("PanelLeftTop/PanelLeftBot")};
    Column _right{Child<SceneObject>("PanelRightTop")};
    Column _buildingEvents{Child<SceneObject>("PanelBuildSection")};
    std::vector<SideBadgePress> _presses;
    /// What the columns were last looked at over, and whether a badge was placed then.
    uint64_t _placesSeen = 0;
    size_t _viewsSeen = 0;
    bool _placed = false;
};
