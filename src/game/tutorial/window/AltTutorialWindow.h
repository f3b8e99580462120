/*
 * Gathers the state of all the tutorial's parts in one struct and declares the window that spreads
 * it over them. The controller is the window's counterpart and holds such a struct; SetState then
 * passes each member to the view that matches it. For the bot, GetActionFor turns a step type into
 * a move, with ControlFor finding what to press.
 */
#pragma once

#include "game/tutorial/window/AltTutorialDialogViews.h"
#include "game/tutorial/window/AltTutorialOverlayViews.h"
#include "ui/views/SharedViewData.h"
#include "ui/widgets/PlaceholderViews.h"
#include "ui/windows/WiredWindow.h"

class AltTutorialController;
enum class TutorialStepType;

/// Every part starts out hidden.
struct AltTutorialViewData {
    SharedViewData<ObjectViewData> TutorialWrapper;
    SharedViewData<AltTutorialNameSelectViewData> NameSelectData;
    AltTutorialPopupViewData TutorialPopupData;
    // The pointer, the shade and the blocker exist twice, once under "Plain" and once under
    // "Safe", each with a state of its own.
    AltTutorialPointerViewData PointerData, PointerSafeData;
    AltTutorialGrayHighlightViewData GrayHighlightData, GrayHighlightSafeData;
    AltTutorialSortedViewData HighlightData;
    AltTutorialSortedViewData BlockInputData, BlockInputSafeData;
    AltTutorialAutoSpinViewData AutoSpinPopupData;
    AltTutorialRewardViewData RewardPopupData;
};

class AltTutorialWindow final : public WiredWindow<AltTutorialController, AltTutorialViewData> {
public:
    void SetState(const ViewData& state) override;
    /// The bot's move in a step of that type.
    std::unique_ptr<IAutomationAction> GetActionFor(TutorialStepType type);

private:
    // Null when the step type has no control to press.
    SceneObject* ControlFor(TutorialStepType type);

    Child<EmptyObjectView> _wrapper{"Overlay"};
    Child<AltTutorialPopupView> _popup;
    Child<AltTutorialPointerView> _pointer{"Plain/Pointer"};
    Child<AltTutorialPointerView> _pointerSafe{"Safe/Pointer"};
    Child<AltTutorialGrayHighlightView> _grayout{"Plain/Grayout"};
    Child<AltTutorialGrayHighlightView> _grayoutSafe{"Safe/Grayout"};
    Child<AltTutorialInputBlockerView> _blocker{"Plain/Blocker"};
    Child<AltTutorialInputBlockerView> _blockerSafe{"Safe/Blocker"};
    // The frame has no twin under "Safe".
    Child<AltTutorialHighlightView> _highlight;
    Child<AltTutorialAutoSpinView> _autoSpin;
    Child<AltTutorialNameSelectView> _nameSelect;
    Child<AltTutorialRewardView> _reward;
};
