/*
 * Shows an event's payment in a layout that fits its theme, keeping the layouts it has made for
 * reuse. Each new state is first offered to the existing layouts, and a template is instantiated
 * only when none has the theme. The layouts that don't match receive the disabled state.
 * Automation then presses the button of a layout that is active.
 */
#include "events/rewards/EventRewardWindow.h"

#include "engine/scene/Templates.h"
#include "engine/widgets/Button.h"
#include "ui/automation/AutomationActions.h"
#include "ui/views/WindowElements.h"

REGISTER_COMPONENT(EventRewardWindow);

std::string EventRewardWindow::GetBlueprintPath(TlEventType type) {
    using enum TlEventType;
    constexpr std::string_view Folder = "Blueprints/Windows/EventRewards/";
    switch (type) {
    case Attack:
    case Raid:
    case TravelMaster:
    case SunnyDays:
    case MusicNights:
    case SportEvent:
    case MotorEvent:
    case FunTraveler:
    case TravelTime:
    case NewYears:
    case Christmas:
    case Build:
    case NewbieFestival:
    case SuperTraveler:
    case SuperAttack:
    case SuperRaid:
    case SuperAttackRaid:
    case TravelAlt1:
    case TravelAlt2:
    case TravelAlt3:
    case TravelAlt4:
    case WalkOfFame:
    case CelebrityMansions:
    case PaparazziFinds:
    case TieredTravel1:
    case TieredTravel2:
    case TieredTravel3:
    // The template's name is the type's own text here, so renaming either one without the other
    // breaks the path.
    case TieredTravel4: return std::string(Folder) + ToString(type);
    case LargeCoin: return std::string(Folder) + "LargeCoinReward";
    case SmallCoin: return std::string(Folder) + "SmallCoinReward";
    case AttackMania:
    case CandyRush:
    case CoolFrenzy:
    case DreamVacation:
    case GemCollector:
    case RoadTrip:
    case RockNRoll:
    // These eight types share a template but not an instance, since the window remembers layouts
    // by theme.
    case TripShot: return std::string(Folder) + "GenericFestival";
    default: return std::string(Folder) + "EventRewardDefault";
    }
}

bool EventRewardWindow::CheckIfExistsAndSetState(const ViewData& state) {
    // Entries whose view is gone are dropped before the loop calls each view. A theme that lost
    // its view then counts as not made, and SetState builds it again.
    std::erase_if(_viewObjects, [](const ContentView& content) { return !content.View; });
    bool matched = false;
    for (ContentView& content : _viewObjects) {
        // Of two layouts of one theme, only the first is used.
        const bool shows = content.Theme == state.ThemeType && !matched;
        content.View->SetState(shows ? state.RewardViewData : _disabledState);
        matched |= shows;
    }
    return matched;
}

void EventRewardWindow::SetState(const ViewData& state) {
    // A failed search has already given every existing layout the disabled state, so the one made
    // below is the only one to get the reward data.
    if (CheckIfExistsAndSetState(state))
        return;
    SceneObject& made = _diContainer->Instantiate(GetBlueprintPath(state.ThemeType), *PanelParent);
    auto* view = made.GetComponentInChildren<UIView<EventRewardViewDataBase>>();
    // A template without the expected view stops here, before an entry is stored that later states
    // would rely on.
    if (!view)
        throw std::runtime_error("An event reward layout without its view: " + GetBlueprintPath(state.ThemeType));
    SetUpElements(made, *this);
    _viewObjects.push_back({view, state.ThemeType});
    view->SetState(state.RewardViewData);
}

std::unique_ptr<IAutomationAction> EventRewardWindow::GetAction(std::string_view) {
    for (const ContentView& content : _viewObjects) {
        // Hidden layouts stay in the list, so they are skipped to keep automation from pressing
        // their buttons. With no active button the action is to idle.
        if (!content.View || !content.View->Object().IsActiveSelf())
            continue;
        if (auto* button = content.View->Object().GetComponentInChildren<Button>())
            return std::make_unique<PressOnProp>(button->Object());
    }
    return std::make_unique<IdleAction>();
}
