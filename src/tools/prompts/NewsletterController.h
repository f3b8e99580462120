/*
 * Declares the newsletter prompt: its ticket thresholds, the state its window shows, and the
 * controller and window that share that state. Event names in the state tie the input and the
 * button to the controller's handlers.
 */
#pragma once

#include "ui/widgets/ButtonViews.h"
#include "ui/widgets/DisplayViews.h"
#include "ui/widgets/PlaceholderViews.h"
#include "ui/windows/WiredController.h"

class AlertController;
class Library;
class MainMechanicService;
class UiOrchestrator;

struct NewsletterControllerSettings {
    /// Ticket counts.
    std::vector<int> PromptAt{60, 140};
};

struct NewsletterWindowViewData {
    SimpleUiInputViewData EmailInData;
    SimpleUiButtonViewData SubmitButtonData;
    // True means disabled: the error stays hidden until a submit fails.
    EmptyViewViewData ErrorData{true};
};

/// Asks for an address for the newsletter, and keeps it in the profile.
class NewsletterController final : public WiredController<NewsletterWindowViewData> {
public:
    using Settings = NewsletterControllerSettings;

    static constexpr const char* EventEmailChanged = "EMAIL CHANGED";
    static constexpr const char* EventSubmitClicked = "SUBMIT";

    /// Opens the window if the player's tickets have passed a new threshold.
    bool TryOpenNewsletter();

private:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::Newsletter; }
    void OnWindowBound() override;
    void OnOpen() override;
    // Sends the state to the window each frame, which is why the event handlers change `_state`
    // and do not call `SetState` themselves.
    void OnUpdate() override { SetState(_state); }
    void OnClose() override;

    void InputChanged(const std::string& text);
    void OnSubmit();

    Inject<Library> _data;
    Inject<Settings> _settings;
    Inject<UiOrchestrator> _ui;
    Inject<MainMechanicService> _mainMechanic;
    Inject<AlertController> _alerts;
    // Puts the event names into the widgets' data. `OnWindowBound` listens for the same constants,
    // so both ends have to use them.
    NewsletterWindowViewData _state{.EmailInData{EventEmailChanged}, .SubmitButtonData{EventSubmitClicked}};
};

class NewsletterWindow final : public WiredWindow<NewsletterController, NewsletterWindowViewData> {
    void SetState(const ViewData& state) override;

    // The strings name child objects of the window's template, so renaming one there means
    // changing it here.
    Child<SimpleUiInput> _email{"Email"};
    Child<SimpleUiButton> _submit{"Submit"};
    Child<EmptyView> _error{"Error"};
};
