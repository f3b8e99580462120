/*
 * Pairs a controller with the window it drives: the controller builds the view data, and the
 * window passes each half on to its own child widget.
 */
#pragma once

#include "ui/widgets/ButtonViews.h"
#include "ui/widgets/DisplayViews.h"
#include "ui/windows/WiredController.h"

class InteractionMutex;
class PairtileViewService;
class UiOrchestrator;

struct BuildTokenInfoViewData {
    SimpleUiButtonViewData PlayButtonData;
    SimpleUiTextViewData LevelData;
};

/// Says that tokens are won in levels, and offers the next.
class BuildTokenInfoController final : public WiredController<BuildTokenInfoViewData> {
    // The button's view data carries this name and OnWindowBound listens for it, so both must use
    // this constant or presses go unheard.
    static constexpr const char* EventPlay = "PLAY_BUTTON";

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::BuildTokenInfo; }
    void OnWindowBound() override;
    void OnOpen() override;
    void OnPlayPressed();

    Inject<PairtileViewService> _levels;
    Inject<InteractionMutex> _mutex;
    Inject<UiOrchestrator> _orchestrator;
};

class BuildTokenInfoWindow final : public WiredWindow<BuildTokenInfoController, BuildTokenInfoViewData> {
    void SetState(const ViewData& state) override;

    Child<SimpleUiButton> _play{"Play"};
    Child<SimpleUiText> _level{"Level"};
};
