/*
 * Declares a popup that sets an old fame title and icon against the new ones, with a line of
 * flavor text and a button. The controller takes a `FameLevelUpData`, turns its two levels into
 * view data and passes that to the window, which hands it on to its main view. Both view data
 * structs compare by value.
 */
#pragma once

#include "assets/game/SpriteSheetAddress.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/windows/WiredController.h"

class FameService;
class Image;
class InfoMsngrService;
class Label;
class SpriteSheetResourceLoader;
class UiOrchestrator;

struct FameLevelUpMainViewData {
    std::string PreviousTitle;
    std::string CurrentTitle;
    std::string FlavorText;
    SpriteSheetAddress PreviousIcon;
    SpriteSheetAddress CurrentIcon;
    // Carries the same text as `FameLevelUpController::CloseEvent`, which is what the controller
    // listens for. Change both together, or the button no longer reaches `ClosePopup`.
    SimpleUiButtonViewData ButtonData{"CLOSE_LEVELUP", false};

    // Compares every field, so a field added later takes part without further work, provided its
    // type can be compared too.
    bool operator==(const FameLevelUpMainViewData&) const = default;
};

class FameLevelUpMainView final : public UIView<FameLevelUpMainViewData> {
public:
    // Gives automation the object to press. It is a reference to the view's own child, so it must
    // not outlive the view.
    SceneObject& Button() const { return _button->Object(); }

private:
    void Render() override;

    Child<Label> _previousTitle{"PreviousTitle"};
    Child<Label> _currentTitle{"CurrentTitle"};
    Child<Label> _flavor{"FlavorText"};
    Child<Image> _previousIcon{"PreviousIcon"};
    Child<Image> _currentIcon{"CurrentIcon"};
    Child<SimpleUiButton> _button{"Continue"};
    Inject<SpriteSheetResourceLoader> _sprites;
};

struct FameLevelUpWindowViewData {
    FameLevelUpMainViewData DataView;

    bool operator==(const FameLevelUpWindowViewData&) const = default;
};

class FameLevelUpWindow final : public WiredWindow<class FameLevelUpController, FameLevelUpWindowViewData> {
public:
    void SetState(const ViewData& state) override;
    std::unique_ptr<IAutomationAction> GetAction(std::string_view name) override;

private:
    Child<FameLevelUpMainView> _main;
};

/// A new fame level, from one title to the next. It closes by itself after a few seconds. Nothing in the game asks
/// for it: the popup chain's `TryShowFameLevelUp` answers no.
class FameLevelUpController final : public WiredController<FameLevelUpWindowViewData> {
public:
    static constexpr float AUTO_OPEN_DELAY = 3.0f;
    static constexpr const char* CloseEvent = "CLOSE_LEVELUP";

    // The payload that `Open` expects inside its `std::any`. Anything else, even a pointer to this
    // type, is treated as no data.
    struct FameLevelUpData {
        int PreviousLevel = 0;
        int CurrentLevel = 0;
    };

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::FameLevelUp; }
    bool TryShowFameLevelUp() const { return false; }
    void Open(const std::any& parameters) override;
    void OnUpdate() override;
    // The strategy plays no part in the answer: an open popup can always be automated.
    bool CanAutomate(IAutomationStrategy& strategy) override { return IsOpen(); }
    std::unique_ptr<IAutomationAction> Automate(IAutomationStrategy& strategy) override;

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;
    void ClosePopup();

    Inject<UiOrchestrator> _orchestrator;
    Inject<FameService> _fame;
    Inject<InfoMsngrService> _infoMessenger;
    // Starts as already run out, which does no harm while the popup is closed, because `OnUpdate`
    // also asks `IsOpen`.
    float autoOpenTimer = 0;
    bool openedOnce = false;
    FameLevelUpData _data;
    FameLevelUpWindowViewData _state;
};
