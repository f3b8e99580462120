/*
 * Runs the information window of the travel events, from choosing a theme to filling its labels
 * and bar. Open stores the event type, OnOpen builds the state through SetStates, and the window
 * passes that state to the themed view it created. OnUpdate then sends the same state again with a
 * fresh countdown. _eventProgressDatas outlives a single opening and supplies the position from
 * which the bar starts next time.
 */
#include "events/travel/VillageDoneEventController.h"

#include "core/extensions/DateTimeExtensions.h"
#include "engine/base/Log.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/widgets/Button.h"
#include "events/core/EventService.h"
#include "events/core/EventSettings.h"
#include "events/core/EventState.h"
#include "events/core/views/ProgressBarView.h"
#include "events/other/TravelEventData.h"
#include "net/Countdown.h"
#include "shell/mechanic/MainMechanicService.h"
#include "ui/events/UIViewExtensions.h"
#include "ui/localization/Localization.h"
#include "ui/windows/WindowKinds.h"

#include <array>

REGISTER_SERVICE(VillageDoneEventController);
REGISTER_WINDOW_KIND(VillageDoneEvent, {.PopupRank = 53});
REGISTER_COMPONENT(VillageDoneEventView);
REGISTER_COMPONENT(VillageDoneEventWindow);

namespace {

using enum TlEventType;

// Only these types get an entry in _eventProgressDatas, and SetStates returns early for a type
// without one. A new travel event also needs a case in TravelThemeOf and in TitleOf.
constexpr std::array VillageDoneEvents{SuperTraveler, TravelMaster, FunTraveler, TravelTime,
                                       TravelAlt1,    TravelAlt2,   TravelAlt3,  TravelAlt4};

std::string_view TravelThemeOf(TlEventType type) {
    switch (type) {
    case TravelMaster: return "Blueprints/Windows/EventMain/Travel/TravelMaster";
    case FunTraveler: return "Blueprints/Windows/EventMain/Travel/FunTraveler";
    case TravelTime: return "Blueprints/Windows/EventMain/Travel/TravelTime";
    case SuperTraveler: return "Blueprints/Windows/EventMain/Travel/SuperTravelerEvent";
    case TravelAlt1: return "Blueprints/Windows/EventMain/Travel/TravelAlt1";
    case TravelAlt2: return "Blueprints/Windows/EventMain/Travel/TravelAlt2";
    case TravelAlt3: return "Blueprints/Windows/EventMain/Travel/TravelAlt3";
    case TravelAlt4: return "Blueprints/Windows/EventMain/Travel/TravelAlt4";
    default: return "";
    }
}

std::string TravelTimeLeft(EventService& events, TlEventType type) {
    return Localize("EndsIn", DateTimeExtensions::ToShortTimeString(Countdown::Left(events.GetEventEnd(type))));
}

} // namespace

void VillageDoneEventView::DoSetUp(IUIWindow&) {
    // The button sends the event that OnWindowBound ties to ClosePopup.
    UIViewExtensions::TrySubscribe(_button.Get(), EventGotItPressed);
}

void VillageDoneEventView::Render() {
    _title->SetText(State.Title);
    _subTitle->SetText(State.Subtitle);
    _timer->SetText(State.EndsIn);
    _smallBackground->SetColor(State.SmallBackgroundColor);
    _progressBar->SetState(State.ProgressData);
}

void VillageDoneEventWindow::SetState(const ViewData& state) {
    // The flag is set before the load is attempted, so a missing theme is tried once and not on
    // every state. _eventView then stays null and later states are ignored.
    if (!std::exchange(_tried, true)) {
        const std::string_view path = TravelThemeOf(state.Type);
        if (path.empty() || !_templates->TryLoad(path))
            return;
        SceneObject& theme = _templates->Instantiate(path, *_targetParent);
        _eventView = theme.GetComponent<VillageDoneEventView>();
        InitializeChildren();
    }
    if (_eventView)
        _eventView->SetState(state.EventData);
}

std::string VillageDoneEventController::TitleOf(TlEventType type) {
    // Puts the two words on separate lines in different colors. TravelTime gives the localized
    // "Task", a line break, then the localized "Solver" with an exclamation mark.
    const auto two = [](const char* first, const char* second, bool exclaim) {
        return "<#FFFFD1>" + Localize(first) + "<br><#FFFE09>" + Localize(second) + (exclaim ? "!" : "");
    };
    switch (type) {
    case TravelMaster: return two("Task", "Expert", false);
    case FunTraveler: return two("Top", "Director", false);
    case TravelTime: return two("Task", "Solver", true);
    case TravelAlt1: return two("Master", "Achiever", true);
    case TravelAlt2: return two("Task", "InTime", false);
    case TravelAlt3: return two("ILove", "Tasking", true);
    case TravelAlt4: return two("Go", "Getter", false);
    case SuperTraveler: return Localize("SuperTravelerColor", "<#ACFF70>", "<#FFFFFF>");
    default: return "";
    }
}

void VillageDoneEventController::Open(const std::any& parameters) {
    // The pointer form of any_cast yields null for an empty or differently typed parameter instead
    // of throwing, and the type then becomes None. It is stored before the base class goes on with
    // opening, since OnOpen reads it.
    const auto* type = std::any_cast<TlEventType>(&parameters);
    _eventType = type ? *type : TlEventType::None;
    WiredController::Open(parameters);
}

void VillageDoneEventController::OnWindowBound() {
    On(VillageDoneEventView::EventGotItPressed, &VillageDoneEventController::ClosePopup);
    On("CLOSE", &VillageDoneEventController::ClosePopup);
    _state = {};
    // try_emplace leaves existing entries alone, so binding again keeps the progress that was last
    // shown. A first binding records the current progress, so the bar starts there and not at
    // zero.
    for (const TlEventType type : VillageDoneEvents)
        _eventProgressDatas.try_emplace(
            type, ProgressData{_eventService->GetEventProgress(type), _eventService->GetEventStage(type)});
}

void VillageDoneEventController::OnOpen() {
    if (_eventService->CheckIfShouldClose(_eventType))
        Dismiss();
    // Assigning a whole new state clears the texts and rewards of the event shown before.
    _state = {.Type = _eventType};
    SetStates();
}

void VillageDoneEventController::SetStates() {
    const auto found = _eventProgressDatas.find(_eventType);
    if (found == _eventProgressDatas.end())
        return;
    // A reference into the map, so the values written at the end are kept for the next opening.
    ProgressData& shown = found->second;
    const int max = _eventService->GetMaxProgress(_eventType);
    const int progress = _eventService->GetEventProgress(_eventType);
    const int stage = _eventService->GetEventStage(_eventType);
    // The old position belongs to another bar once the stage has advanced or the progress has
    // dropped. If 7 was shown and the next stage stands at 3, the bar runs from 0 to 3 instead of
    // back from 7. In the same stage at 9, it runs from 7 to 9.
    if (stage > shown.LastStage || shown.DisplayProgress > progress)
        shown.DisplayProgress = 0;

    VillageDoneEventViewData& data = _state.EventData;
    data.ProgressData = {.ProgressView = {.DisplayProgress = shown.DisplayProgress,
                                          .CurrentProgress = progress,
                                          .MaxProgress = max,
                                          .UseOffset = false}};
    const auto state = _eventService->GetEventState(_eventType);
    // Without a saved state the row for village level 0 is used. If no row is found, the subtitle
    // stays empty and the rest is still filled in.
    const auto row = _eventService->GetTravelEventData(_eventType, state ? state->VillageLvl : 0);
    if (!row)
        Log::Warning("Travel event data not found! Need to fix it!");
    else if (row->MaxTier > 0)
        data.Subtitle = Localize("CompleteAnyVillage", stage + 1, row->MaxTier, max);
    else
        data.Subtitle = Localize("CompleteAnyVillageUnlimited", max);
    data.EndsIn = TravelTimeLeft(*_eventService, _eventType);
    data.Type = _eventType;
    if (const EventDescription* description = _eventService->GetDescriptionByType(_eventType))
        data.SmallBackgroundColor = description->AdditionalSettings.SmallerBackgroundColor;
    data.Title = TitleOf(_eventType);

    std::vector<PlayerCurrency> rewards;
    _eventService->GetRewardList(_eventType, rewards);
    // An event without rewards closes the window before any state is sent, and the progress is not
    // recorded as shown.
    if (rewards.empty()) {
        Dismiss();
        return;
    }
    EventService::SetEventProgressRewardView(data.ProgressData, rewards);
    SetState(_state);
    // Has to come after DisplayProgress was copied into the view data. Written earlier, the bar
    // would start and end at the same number.
    shown.DisplayProgress = progress;
    shown.LastStage = stage;
}

void VillageDoneEventController::OnUpdate() {
    if (_eventType == TlEventType::None)
        return;
    // Only the countdown is renewed. The bar's start and end stay as SetStates left them.
    _state.EventData.EndsIn = TravelTimeLeft(*_eventService, _eventType);
    SetState(_state);
}

void VillageDoneEventController::OnClose() {
    _mainMechanic->CheckPopupsAndTryAutoSpin();
}
