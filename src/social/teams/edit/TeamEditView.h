#pragma once

#include "social/teams/edit/TeamBadgeView.h"
#include "ui/views/ObjectUIView.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/widgets/DisplayViews.h"
#include "ui/widgets/PlaceholderViews.h"

class Label;

/// The form of a team's name, description, badge, region, join type and ticket requirement: the create tab of the
/// teams screen fills it to found a team, and the my-team window to edit one.
struct TeamEditViewData : ObjectViewData {
    TeamBadgeViewData TeamBadgeViewData;
    SimpleUiInputViewData NameInputData;
    SimpleUiInputViewData DescriptionInputData;
    SimpleUiPlusMinusButtonViewData TypeSelectionData;
    SimpleUiPlusMinusButtonViewData RequiredTicketsSelectionData;
    SimpleUiButtonViewData SaveButtonData;
    SimpleUiButtonViewData BadgeButtonData;
    EmptyViewViewData PriceRowData;
    std::string CreatePrice;
    EmptyViewViewData ButtonSaveModeData;
    EmptyViewViewData ButtonCreateModeData;
    std::shared_ptr<ObjectViewData> BigLoaderViewData = std::make_shared<ObjectViewData>();
    SimpleUiButtonViewData RegionButtonData;
    EmptyViewViewData RegionTextNoButtonViewData;
    std::string ChosenRegionText;
    /// Shows what only editing has, or else what only creating has.
    bool Editing = false;
    /// The create button looks ready, or refused.
    bool CreateButtonBackgroundOk = false;
};

class TeamEditView final : public ObjectUIView<TeamEditViewData> {
    void Render() override;

    Child<TeamBadgeView> _badge;
    Child<SimpleUiInput> _nameInput{"NameInput"};
    Child<SimpleUiInput> _descriptionInput{"DescriptionInput"};
    Child<Label> _teamName{"TeamName"};
    Child<SimpleUiPlusMinusButton> _type{"TypeSelection"};
    Child<SimpleUiPlusMinusButton> _tickets{"TicketsSelection"};
    Child<SimpleUiButton> _save{"Save"};
    Child<SimpleUiButton> _create{"Create"};
    Child<SimpleUiButton> _badgeButton{"BadgeButton"};
    Child<EmptyView> _priceRow{"PriceRow"};
    Child<Label> _price{"CreatePrice"};
    Child<EmptyView> _saveMode{"SaveMode"};
    Child<EmptyView> _createMode{"CreateMode"};
    Child<LoaderView> _bigLoader{"BigLoader"};
    Child<SimpleUiButton> _regionButton{"RegionButton"};
    Child<Label> _regionButtonText{"RegionButtonText"};
    /// Asks for a region while none is chosen.
    Child<SceneObject> _regionPlaceholder{"RegionPlaceholder"};
    Child<EmptyView> _regionText{"RegionTextNoButton"};
    Child<Label> _regionLabel{"RegionLabel"};
    Child<SceneObject> _editingOnly{"EditingOnly"};
    Child<SceneObject> _creatingOnly{"CreatingOnly"};
    Child<SceneObject> _createOk{"CreateOk"};
    Child<SceneObject> _createError{"CreateError"};
};
