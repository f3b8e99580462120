/*
 * Turns the JSON record of the running tutorial subtask into the view data of the tutorial window.
 * On each update UpdateState resets _state, FillState fills the parts the record names, and
 * SetState hands the result to the window. Presses travel the other way: the window's events
 * arrive at the handlers of OnWindowBound and leave as PressedButtonSignal with the callback named
 * in the script. Animation signals set a flag that SetPointer reads to keep the hand away
 * meanwhile.
 */
#include "game/tutorial/scripted/window/TutorialController.h"

#include "data/Library.h"
#include "data/profile/BuildingEventCache.h"
#include "economy/signals/TutorialSignals.h"
#include "engine/di/SignalBus.h"
#include "game/tutorial/scripted/Tutorial.h"
#include "shell/animations/AllScreenAnimationsController.h"
#include "shell/events/IEventQueries.h"
#include "shell/mechanic/MainMechanicService.h"
#include "ui/anim/AnimationSignals.h"
#include "ui/localization/Localization.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(TutorialController);
REGISTER_WINDOW_KIND(Tutorial, {.ScreenPiece = true});

namespace {

/// The text of a key of the text table; nothing for a key without one.
std::string Translated(const Json& key) {
    const auto text = Localization::Instance().Find(key.ToPlainText());
    return std::string(text.value_or(""));
}

/// A rectangle of the script: "x", "y", "width", "height", the anchors and "rotation".
ObjectPosition RectOf(const Json& rect, float x, float y, float scale) {
    // A missing size or rotation becomes 0 and a missing anchor 0.5, the middle of the parent. The
    // position comes from the caller instead of the record, because SetPointer corrects x and y
    // first.
    const auto number = [&rect](std::string_view key, float fallback) { return rect[key].TryFloat(fallback); };
    return {.Position = {x, y},
            .Size = {number("width", 0), number("height", 0)},
            .AnchorMin = {number("anchorMinX", 0.5f), number("anchorMinY", 0.5f)},
            .AnchorMax = {number("anchorMaxX", 0.5f), number("anchorMaxY", 0.5f)},
            .Pivot = {0, 0},
            .Rotation = {0, 0, number("rotation", 0)},
            .Scale = {scale, scale, scale}};
}

ObjectPosition RectOf(const Json& rect, float scale) {
    return RectOf(rect, rect["x"].TryFloat(), rect["y"].TryFloat(), scale);
}

// The presence of "order" alone turns the sorting override on, so an explicit order of 0 still
// counts as an override.
TutorialGrayViewData GrayOf(const Json& gray) {
    return {.Disabled = false,
            .Order = gray["order"].TryInt(),
            .InputBlock = gray["blockInput"].TryBool(),
            .OverrideSorting = gray.Has("order"),
            .HighlightSpinner = gray["spinner"].TryBool()};
}

TutorialHighlightViewData PlacedOf(const Json& rect) {
    return {.Disabled = false,
            .Position = RectOf(rect, 0),
            .Order = rect["order"].TryInt(),
            .OverrideSorting = rect.Has("order")};
}

} // namespace

void TutorialController::Initialize() {
    _signal->Subscribe<SpinAnimationSignal>(this, &TutorialController::OnSpinAnimationChanged);
    _signal->Subscribe<CustomAnimationDoneSignal>(this, &TutorialController::OnCustomAnimationDone);
}

// The flag is only stored here. SetPointer applies it on the next update, and it falls either with
// a signal whose Started is false or with CustomAnimationDoneSignal.
void TutorialController::OnSpinAnimationChanged(const SpinAnimationSignal& signal) {
    _animationPlaying = signal.Started;
}

void TutorialController::OnWindowBound() {
    // A button without a callback in the script reports nothing, since an empty name would tell
    // the listeners of PressedButtonSignal nothing.
    const auto press = [this](const std::string& callback) {
        if (!callback.empty())
            _signal->Fire(PressedButtonSignal{callback});
    };
    On<TutorialPopupViewData>("TUTORIAL_POPUP_BUTTON", [press](const auto& popup) { press(popup.Callback); });
    On<TutorialAutospinViewData>("TUTORIAL_AUTOSPIN_BUTTON", [press](const auto& popup) { press(popup.Callback); });
    On("TUTORIAL_TOL_BUTTON", [press] { press("TutorialNextStep"); });
    // A newly bound window gets the last built state at once and need not wait for the next
    // update.
    SetState(_state);
}

void TutorialController::UpdateState() {
    // This must run before _state is reset below, because it compares the shade built by the
    // previous update with the last one announced. Listeners therefore hear of a change once, one
    // update after it was built, and not on every frame.
    if (_state.GraySpinnerData.Disabled != _grayoutDisabled) {
        _grayoutDisabled = _state.GraySpinnerData.Disabled;
        _signal->Fire(TutorialGrayoutChanged{!_grayoutDisabled});
    }
    // Starting from defaults hides each part that the record no longer mentions. With no object in
    // SubData the whole overlay goes blank.
    _state = {};
    if (const TutorialViewData& request = _tutorial->ViewData; request.SubData.IsObject())
        FillState(request.SubData);
    SetState(_state);
}

// The type selects at most one dialog, while the shades, pointer, arrow and highlight depend only
// on whether their key is present. They can therefore accompany a dialog of any type, or appear
// without one.
void TutorialController::FillState(const Json& subData) {
    const TutorialType type = _tutorial->ViewData.Type;
    if (type == TutorialType::WELCOME)
        _state.TutorialWelcomeData = {false, Translated(subData["title"]), Translated(subData["subtitle"])};
    if (type == TutorialType::POPUP) {
        TutorialPopupViewData& popup = _state.TutorialPopupData;
        popup = {.Disabled = false, .Title = Translated(subData["title"]), .HasPosition = subData.Has("info")};
        // Without "info" the icon keeps its default of true, and the view leaves the popup where
        // it was, as HasPosition is false.
        if (const Json& info = subData["info"]; popup.HasPosition) {
            popup.IconActive = info["icon"].TryBool(true);
            popup.Position = RectOf(info, 1);
        }
        popup.Button = subData.Has("button");
        popup.Callback = subData["button"]["callback"].ToPlainText();
    }
    if (type == TutorialType::TOLPOPUP) {
        const std::string text = Translated(subData["title"]);
        // An empty or untranslated title disables this popup, unlike the other dialogs, which are
        // enabled by their type alone.
        _state.TutorialTolPopupData = {text.empty(), text};
        if (const Json* bottom = subData.Find("bottom"))
            _state.TutorialTolPopupData.Bottom = bottom->TryFloat();
        // The button is shown unless the script turns it off, whereas POPUP and AUTOSPIN need a
        // "button" key to show theirs.
        _state.TutorialTolPopupData.Button = subData["button"].TryBool(true);
    }
    if (type == TutorialType::AUTOSPIN) {
        _state.AutospinData = {.Disabled = false,
                               .Title = Translated(subData["title"]),
                               .SubTitle = Translated(subData["subtitle"]),
                               .Button = subData.Has("button"),
                               .Callback = subData["button"]["callback"].ToPlainText(),
                               .MechanicType = _mainMechanicService->GetMechanic()};
    }
    if (const Json* gray = subData.Find("grayoutSpinner"))
        _state.GraySpinnerData = GrayOf(*gray);
    if (const Json* gray = subData.Find("grayoutDealer"))
        _state.GrayDealerData = GrayOf(*gray);
    if (const Json* gray = subData.Find("grayoutRaidDealer"))
        _state.GrayRaidDealerData = GrayOf(*gray);
    if (const Json* pointer = subData.Find("pointer"))
        SetPointer(*pointer);
    if (const Json* arrow = subData.Find("arrow"))
        _state.ArrowData = PlacedOf(*arrow);
    if (const Json* highlight = subData.Find("highlight"))
        _state.HighlightData = PlacedOf(*highlight);
}

// Builds the hand's record in _pointerView, overwriting each of its fields, so nothing is left
// from the previous update. The result goes to just one of the two pointer parts, chosen by
// "ignoreSafe"; the other stays disabled from the reset in UpdateState.
void TutorialController::SetPointer(const Json& pointer) {
    _pointerView.Disabled = _animationPlaying;
    float x = pointer["x"].TryFloat();
    float y = pointer["y"].TryFloat();
    if (_events->IsEventActive(TlEventType::Building)) {
        const auto cache = _data->Get<BuildingEventCache>();
        // During the building event the hand waits until the cached data exists and has
        // TutorialShown set. Only then can "buildEventY" replace the ordinary y.
        if (!cache || !cache->TutorialShown)
            _pointerView.Disabled = true;
        else if (pointer.Has("buildEventY"))
            y = pointer["buildEventY"].TryFloat();
    }
    if (_tutorial->NeedAdjustments()) {
        const float adjustment = pointer["adjustment"].TryFloat();
        // The adjustment pushes the hand away from the centre on either side. With an adjustment
        // of 20, an x of 100 becomes 120 and -100 becomes -120; an x of 0 takes the second branch
        // and becomes -20.
        x = x > 0 ? x + adjustment : x - adjustment;
    }
    _pointerView.Position = RectOf(pointer, x, y, 0);
    _pointerView.OverrideSorting = pointer.Has("order");
    _pointerView.Order = pointer["order"].TryInt();
    _pointerView.Button = pointer.Has("button");
    _pointerView.ButtonCallback = pointer["button"]["callback"].ToPlainText();
    _pointerView.Time = pointer["time"].TryFloat();
    _pointerView.Animation = pointer["animation"].ToPlainText();
    (pointer["ignoreSafe"].TryBool() ? _state.PointerData : _state.PointerSafeData) = _pointerView;
}

// A POPUP counts only if its script has a button, because without one there is nothing to press.
// The other two types count whatever their record holds.
bool TutorialController::CanAutomate(IAutomationStrategy& strategy) {
    const TutorialViewData& request = _tutorial->ViewData;
    return IsOpen() && ((request.Type == TutorialType::POPUP && request.SubData.Has("button")) ||
                        request.Type == TutorialType::AUTOSPIN || request.Type == TutorialType::TOLPOPUP);
}

std::unique_ptr<IAutomationAction> TutorialController::Automate(IAutomationStrategy& strategy) {
    return WindowAs<TutorialWindow>().GetAction({});
}
