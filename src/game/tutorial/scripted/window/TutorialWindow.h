/*
 * Defines the tutorial overlay's window and the record that feeds it, with one field for each
 * part. The controller fills the record and SetState distributes it, so a new part needs a field,
 * a child and a line in SetState.
 */
#pragma once

#include "game/tutorial/scripted/window/TutorialViews.h"
#include "ui/windows/WiredWindow.h"

// Only declared here, because TutorialController.h itself includes this header.
class TutorialController;

/// Every part starts out hidden.
struct TutorialWindowViewData {
    TutorialPopupViewData TutorialPopupData;
    TutorialTolPopupViewData TutorialTolPopupData;
    TutorialWelcomeViewData TutorialWelcomeData;
    TutorialAutospinViewData AutospinData;
    TutorialGrayViewData GraySpinnerData;
    TutorialGrayViewData GrayDealerData;
    TutorialGrayViewData GrayRaidDealerData;
    // The controller enables at most one of the two pointer records, depending on "ignoreSafe" in
    // the script.
    TutorialPointerViewData PointerSafeData;
    TutorialPointerViewData PointerData;
    TutorialHighlightViewData HighlightData;
    TutorialArrowViewData ArrowData;
};

/// The overlay of the scripted tutorials, over every screen.
class TutorialWindow final : public WiredWindow<TutorialController, TutorialWindowViewData> {
public:
    void SetState(const ViewData& state) override;
    /// Presses the button of the dialog that shows.
    std::unique_ptr<IAutomationAction> GetAction(std::string_view target) override;

private:
    Child<TutorialPopupView> _tutorialPopup;
    Child<TutorialTolPopupView> _tutorialTolPopup;
    Child<TutorialWelcomeView> _tutorialWelcome;
    Child<TutorialAutospinView> _tutorialAutospin;
    // The three shades share one view type, so explicit names tell their objects apart; the same
    // goes for the two pointers below.
    Child<TutorialGrayView> _tutorialGraySpinner{"GraySpinner"};
    Child<TutorialGrayView> _tutorialGrayDealer{"GrayDealer"};
    Child<TutorialGrayView> _tutorialGrayRaidDealer{"GrayRaidDealer"};
    Child<TutorialPointerView> _tutorialPointerSafe{"Safe/Pointer"};
    Child<TutorialPointerView> _tutorialPointer{"Plain/Pointer"};
    Child<TutorialHighlightView> _tutorialHighlight;
    Child<TutorialArrowView> _tutorialArrow;
};
