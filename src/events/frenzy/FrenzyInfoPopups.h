/*
 * Builds the info popups of the three frenzies from one controller base, one window template and
 * two views. Each concrete controller hands its event type, text keys and blueprint type to
 * FrenzyInfoPopupController, which keeps the texts beside the current FrenzyInfoPopupViewData. The
 * window's SetState splits that data: the event type and time left go to one view, the texts to
 * the other. OnUpdate runs SetViews each time, so the popup's data is refreshed while it runs and
 * not just when it opens.
 */
#pragma once

#include "data/kinds/TlEventType.h"
#include "ui/views/UIView.h"
#include "ui/windows/WiredController.h"

class Button;
class EventService;
class Label;
class MainMechanicService;

struct PelicanPostEventViewData {
    TlEventType Type = TlEventType::None;
    std::string EndsIn;

    // Compares every field by value; a field added to the struct joins the comparison without
    // further work.
    bool operator==(const PelicanPostEventViewData&) const = default;
};

/// The time left, and the button that sends "GOT IT".
class PelicanPostEventView : public UIView<PelicanPostEventViewData> {
public:
    static constexpr const char* EventGotItPressed = "GOT IT";

private:
    void OnCreated() override;
    void Render() override;

    Child<Button> _button{"GotIt"};
    Child<Label> _timer{"Timer"};
};

struct PelicanPostEventTextViewData {
    std::string Title;
    std::string UpToText;
    std::string SpinToWinText;
    std::string HigherBetsText;
    std::string GetPoppingText;

    bool operator==(const PelicanPostEventTextViewData&) const = default;
};

class PelicanPostEventTextView : public UIView<PelicanPostEventTextViewData> {
    void Render() override;

    Child<Label> _title{"Title"};
    Child<Label> _upToText{"UpTo"};
    Child<Label> _spinToWinText{"SpinToWin"};
    Child<Label> _higherBetsText{"HigherBets"};
    Child<Label> _getPoppinText{"GetPoppin"};
};

/// A part of the balloons' popup that only its template needs.
class AirBalloonsEventView : public Component {};

struct FrenzyInfoPopupViewData {
    PelicanPostEventViewData EventData;
    PelicanPostEventTextViewData EventTextData;
};

/// The three info popups share their views.
template <class TController>
class FrenzyInfoPopupWindow : public WiredWindow<TController, FrenzyInfoPopupViewData> {
    // Both halves are passed on with each call, so the caller hands over a complete state even
    // when only the time left has changed.
    void SetState(const FrenzyInfoPopupViewData& state) override {
        _eventView->SetState(state.EventData);
        _textView->SetState(state.EventTextData);
    }

    Child<PelicanPostEventView> _eventView;
    Child<PelicanPostEventTextView> _textView;
};

/// What a frenzy's info popup says of its event, and how long it still runs.
struct FrenzyInfoTexts {
    // The controllers below fill this struct by position. The four strings share a type, so
    // reordering them here would compile and silently swap texts.
    TlEventType Type;
    const char* TitleKey;
    // A colour tag rather than a text key: the pelican post passes the hex colour 42C6F8 in angle
    // brackets.
    const char* SecondColor;
    const char* SpinKey;
    const char* BetsKey;
};

/// Explains a frenzy and shows its time left; an event that must close closes it as it opens.
class FrenzyInfoPopupController : public WiredController<FrenzyInfoPopupViewData> {
public:
    void ClosePopup() { Dismiss(); }

protected:
    explicit FrenzyInfoPopupController(FrenzyInfoTexts texts) : _texts(texts) {}

    void OnWindowBound() override;
    void OnOpen() override;
    void OnUpdate() override { SetViews(); }
    void OnClose() override;

private:
    void SetTextViews();
    void SetViews();

    // Set once by the concrete controller. The strings are held as bare pointers, which works
    // because the controllers pass literals.
    const FrenzyInfoTexts _texts;
    FrenzyInfoPopupViewData _state;
    Inject<EventService> _eventService;
    Inject<MainMechanicService> _mainMechanicService;
};

class PelicanPostEventController final : public FrenzyInfoPopupController {
public:
    PelicanPostEventController()
        : FrenzyInfoPopupController(
              {TlEventType::PelicanPost, "PelicanPost", "<#42C6F8>", "FrenzySpinToWin", "FrenzyHigherBets"}) {}
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::PelicanPostEvent; }
};

class AirplanesEventPanelController final : public FrenzyInfoPopupController {
public:
    AirplanesEventPanelController()
        : FrenzyInfoPopupController({TlEventType::Airplanes, "MissingAirplanes", "<#FFBB8D>", "AirplanesEventSpinToWin",
                                     "AirplanesEventHigherBets"}) {}
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::AirplanesEventPanel; }
};

class AirBalloonsEventController final : public FrenzyInfoPopupController {
public:
    AirBalloonsEventController()
        : FrenzyInfoPopupController({TlEventType::AirBalloons, "AirBalloons", "<#FFF353>", "AirBalloonsSpinToWin",
                                     "AirBalloonsHigherBets"}) {}
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::AirBalloonsEventPanel; }
};

// Each window adds only its controller type to the template, so a change to FrenzyInfoPopupWindow
// reaches all three popups.
class PelicanPostEventWindow final : public FrenzyInfoPopupWindow<PelicanPostEventController> {};
class AirplanesEventPanelWindow final : public FrenzyInfoPopupWindow<AirplanesEventPanelController> {};
class AirBalloonsEventWindow final : public FrenzyInfoPopupWindow<AirBalloonsEventController> {};
