/*
 * Runs the tiered travel window from opening to reward. BuildPage fills _state from the event
 * service, ShowPage hands it to the window, and the themed view reports its animation back through
 * TierReached and ProgressAnimDone. Those reports choose the next step: a new page that starts
 * after the last completed tier, or the reward popup. When opened with claim data, the window
 * takes the interaction lock in OnOpen and TryShowRewardPopup releases it; CLOSE does nothing
 * while the lock is held.
 */
#include "events/travel/TieredTravelEventController.h"

#include "assets/holders/CataloguedSpriteAtlasRefHolder.h"
#include "core/extensions/NumberExtensions.h"
#include "data/Library.h"
#include "data/configs/ConfigManifestService.h"
#include "engine/scene/Templates.h"
#include "events/core/EventData.h"
#include "events/core/EventService.h"
#include "events/core/EventState.h"
#include "events/other/TravelEventData.h"
#include "events/rewards/EventRewardController.h"
#include "events/travel/TieredTravelBar.h"
#include "shell/mechanic/MainMechanicService.h"
#include "shell/popups/InfoMsngrService.h"
#include "ui/localization/Localization.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

#include <algorithm>

REGISTER_SERVICE(TieredTravelEventController);
// With back and outside taps switched off, the player leaves through CLOSE, where ClosePopup can
// refuse while the lock is held.
REGISTER_WINDOW_KIND(TieredTravelEvent, {.PopupRank = 122, .BackCloses = false, .TapOutsideCloses = false});
REGISTER_COMPONENT(TieredTravelEventWindow);

namespace {

/// The tiered travel events' pictures load once the server has listed one.
void ListTieredTravelAtlases(const Library& library, std::vector<StringHash>& keys) {
    using enum TlEventType;
    for (const auto& event : library.GetAll<EventData>())
        if (event->Type == TieredTravel1 || event->Type == TieredTravel2 || event->Type == TieredTravel3 ||
            event->Type == TieredTravel4) {
            // One key covers all four types, so the first match ends the search and the key is
            // added once.
            keys.emplace_back("tiered_travel");
            return;
        }
}

} // namespace

REGISTER_CATALOGUED_ATLASES(&ListTieredTravelAtlases);

namespace {

std::string_view ThemeOf(TlEventType type) {
    switch (type) {
    case TlEventType::TieredTravel1: return "Blueprints/Windows/EventMain/TieredTravel/TieredTravel1";
    case TlEventType::TieredTravel2: return "Blueprints/Windows/EventMain/TieredTravel/TieredTravel2";
    case TlEventType::TieredTravel3: return "Blueprints/Windows/EventMain/TieredTravel/TieredTravel3";
    case TlEventType::TieredTravel4: return "Blueprints/Windows/EventMain/TieredTravel/TieredTravel4";
    default: return "";
    }
}

/// Where the bar starts on a new page, by the tiers of it already completed.
float StartOf(int completed) {
    // Two completed tiers start the bar at 0.42 and four at 1; a count outside 0 to 4 starts it
    // empty.
    return completed >= 0 && completed <= 4 ? TieredTravelBar::GetAllTierProgressAmount(completed, false) : 0;
}

} // namespace

// The theme is rebuilt only when the event type changes, so later pages of the same event reuse
// the view. _visual points into the theme and is therefore cleared along with it. The type is
// recorded even if no template loads; _visual then stays empty and the page is not passed on.
void TieredTravelEventWindow::SetState(const ViewData& state) {
    if (state.Type != _type) {
        if (_themeVisualsView)
            _themeVisualsView->Destroy();
        _themeVisualsView = {};
        _visual = {};
        _type = state.Type;
        const std::string_view path = ThemeOf(state.Type);
        if (!path.empty() && _templates->TryLoad(path)) {
            SceneObject& theme = _templates->Instantiate(path, *_targetParent);
            _themeVisualsView = theme;
            _visual = theme.GetComponent<TieredTravelVisualView>();
            InitializeChildren();
        }
    }
    if (_visual)
        _visual->SetState(state.EventData);
}

// Both fields are reset first, so a second opening doesn't inherit the type or the lock of the one
// before. The pointer form of any_cast gives null on a mismatch, so other parameters leave the
// type at None and OnOpen looks for an event itself.
void TieredTravelEventController::Open(const std::any& parameters) {
    _eventType = TlEventType::None;
    _needLocking = false;
    if (const auto* type = std::any_cast<TlEventType>(&parameters))
        _eventType = *type;
    else if (const auto* claim = std::any_cast<TieredTravelClaimData>(&parameters)) {
        _eventType = claim->Type;
        _needLocking = true;
    }
    WiredController::Open(parameters);
}

void TieredTravelEventController::OnWindowBound() {
    On("CLOSE", &TieredTravelEventController::ClosePopup);
    On(TieredTravelVisualView::TierReached, &TieredTravelEventController::OnTierReached);
    On(TieredTravelVisualView::ProgressAnimDone, &TieredTravelEventController::OnProgressAnimationDone);
}

void TieredTravelEventController::OnOpen() {
    if (_eventType != TlEventType::None && _needLocking)
        _mutex->Acquire(LockName, 30);
    if (_eventType == TlEventType::None)
        _eventType = _eventService->TryFetchFirstEventOfDescriptor(TlEventDescriptor::TieredTravelEvent)
                         .value_or(TlEventType::None);
    if (_eventService->CheckIfShouldClose(_eventType))
        Dismiss();
    const auto state = _eventService->GetEventState(_eventType);
    BuildPage(state ? state->Stage : 0, std::nullopt);
    ShowPage();
}

// Rebuilds the page data that starts from `tier`. Without lastCompleted, on opening, completion
// follows the event's stage; with it, on a page change, completion follows that tier alone, so the
// bar can run through the newer ones and OnTierReached can mark them in turn.
void TieredTravelEventController::BuildPage(int tier, std::optional<int> lastCompleted) {
    const auto state = _eventService->GetEventState(_eventType);
    const int stage = state ? state->Stage : 0;
    const int chapter = state ? state->VillageLvl : 0;
    // Adding the total for the current stage puts progress on the same cumulative scale as the
    // goals below.
    const int progress =
        _eventService->GetEventProgress(_eventType) + _eventService->GetTieredTravelTotalAmount(_eventType, stage);
    std::vector<TieredRewardData> page;
    _eventService->GetTieredTravelCurrentTiers(_eventType, tier, page, ShownTiers);
    // Highest tier first: OnTierReached relies on this order to find a row from the view's count.
    std::ranges::sort(page, [](const TieredRewardData& a, const TieredRewardData& b) { return a.ID > b.ID; });

    TieredTravelVisualViewData& data = _state.EventData;
    // Read before the assignment below replaces the whole struct, so the version keeps rising from
    // page to page.
    const int version = data.Version + 1;
    data = {.Type = _eventType, .TimeEnd = _eventService->GetEventEnd(_eventType), .Version = version};
    _state.Type = _eventType;
    const int count = static_cast<int>(page.size());
    std::vector<int> goals;
    int completed = 0;
    for (int position = 0; position < count; ++position) {
        const TieredRewardData& row = page[position];
        // A tier's own goal is added to the total before it: 30 for the earlier tiers and a goal
        // of 20 give 50.
        const int goal = _eventService->GetTieredTravelTotalAmount(_eventType, row.ID - 1) + row.Goal;
        std::vector<PlayerCurrency> rewards;
        _eventService->GetTieredTravelTierRewards(_eventType, row.ID - 1, chapter, rewards);
        auto tierView = std::make_shared<TieredTravelTierViewData>();
        tierView->Tier = row.ID;
        tierView->Goal = goal;
        tierView->Completed = lastCompleted ? row.ID <= *lastCompleted : stage >= row.ID;
        tierView->Rewards = CreateRewardList(rewards, false);
        tierView->AnimType = TierAnimType::Show;
        // The lowest tier, last in the list, appears first: of four rows it waits 0.1 and the
        // highest 0.4.
        tierView->ShowDelay = static_cast<float>(count - position) * 0.1f;
        // Counts the rows already done when the page appears. After tier 4, a page of tiers 3 to 6
        // has two, so the bar starts at 0.42.
        completed += lastCompleted && row.ID <= *lastCompleted;
        data.Tiers.push_back(std::move(tierView));
        goals.push_back(goal);
    }
    const int largest = goals.empty() ? 0 : *std::ranges::max_element(goals);
    // On a page change the bar stops at the last goal shown: with goals 50, 60 and 70 and progress
    // 90 it uses 70, which is the third mark, 0.71.
    const int shown = lastCompleted ? std::min(progress, largest) : progress;
    data.AllTierProgress = TieredTravelBar::Position(goals, shown);
    data.TotalAmount = std::min(progress, largest);
    data.TierThresholds = TieredTravelBar::SetTierThresholds(count);
    if (lastCompleted) {
        data.TiersCompleted = completed;
        data.AllTierStartProgress = StartOf(completed);
        data.TotalAmountStart = _lastTierGoal;
    }
}

void TieredTravelEventController::ShowPage() {
    SetState(_state);
}

void TieredTravelEventController::OnTierReached(const int& reached) {
    auto& tiers = _state.EventData.Tiers;
    const int count = static_cast<int>(tiers.size());
    // `reached` counts from the lowest tier, starting at 1, while the rows run from the highest: 1
    // of 4 is row 3. The check below drops counts that match no row.
    const int position = count - reached;
    if (position < 0 || position >= count)
        return;
    TieredTravelTierViewData& tier = *tiers[position];
    if (!tier.Completed) {
        tier.Completed = true;
        tier.AnimType = TierAnimType::Completed;
        // The row is changed in place and announced through Dirtied, without sending the whole
        // page again.
        tier.Dirtied.Invoke();
    }
    if (reached != count)
        return;
    // Both are stored before ChangePage, because its delayed callback passes the tier to
    // BuildPage, which takes the goal as the new starting amount.
    _lastCompletedTier = tier.Tier;
    _lastTierGoal = tier.Goal;
    std::vector<TieredRewardData> all;
    _eventService->GetTieredTravelEventAllTiers(_eventType, all);
    // Tier IDs are taken to run from 1, so the number of tiers is also the last ID: with 12 tiers,
    // finishing 8 turns the page and finishing 12 goes to the reward.
    if (static_cast<int>(all.size()) > _lastCompletedTier)
        ChangePage();
    else
        TryShowRewardPopup();
}

void TieredTravelEventController::OnProgressAnimationDone(const int& reached) {
    // A full page is left to OnTierReached, which either turns the page or shows the reward;
    // handling it here as well would release the lock during a page change.
    if (reached < static_cast<int>(_state.EventData.Tiers.size()))
        TryShowRewardPopup();
}

void TieredTravelEventController::ChangePage() {
    // Ending an earlier sequence keeps two page changes from overlapping. The old rows get 0.75 to
    // hide before BuildPage replaces them.
    _pageChange.Kill();
    _pageChange = Tween(this)
                      .AppendInterval(0.5f)
                      .AppendCallback([this] {
                          for (const auto& tier : _state.EventData.Tiers) {
                              tier->AnimType = TierAnimType::Hide;
                              tier->Dirtied.Invoke();
                          }
                      })
                      .AppendInterval(0.75f)
                      .AppendCallback([this] {
                          BuildPage(_lastCompletedTier, _lastCompletedTier);
                          ShowPage();
                      });
}

void TieredTravelEventController::TryShowRewardPopup() {
    // The release comes first and doesn't depend on a reward, so the window can be closed again
    // even when none is due.
    if (_mutex->IsLocked())
        _mutex->Release();
    if (_eventService->IsEventActive(_eventType) && _eventService->CheckIfNextStageAndReward(_eventType))
        _rewards->ShowReward(_eventType);
}

void TieredTravelEventController::ClosePopup() {
    if (!_mutex->IsLocked())
        Dismiss();
}

void TieredTravelEventController::OnClose() {
    // The sequence's callbacks use this controller, so a page change still waiting must not run
    // after closing.
    _pageChange.Kill();
    if (_manifest->InGroup(ConfigManifestService::BOARD_GAME))
        _popups->CheckAdditionalPopups();
    else
        _mainMechanic->CheckPopupsAndTryAutoSpin();
}

std::vector<TournamentRewardItemViewData>
TieredTravelEventController::CreateRewardList(const std::vector<PlayerCurrency>& currencies, bool useColor) {
    using enum CurrencyType;
    std::vector<TournamentRewardItemViewData> rows;
    for (const PlayerCurrency& currency : currencies) {
        std::string value;
        switch (currency.Type) {
        case Coins: value = NumberExtensions::ShortForm(currency.Count, NumberExtensions::Suffixes::Localized()); break;
        case Energy:
        case HardCurrency:
        case TeamToken:
        case Rolls: value = NumberExtensions::PrettyString(currency.Count, 1000); break;
        case ShieldMinutes: value = Localization::Instance().GetShortestLocalizedAmount(currency); break;
        case ChestBronze:
        case ChestSilver:
        // Chests keep an empty value but still get a row with their icon, whereas the default case
        // skips the currency altogether.
        case ChestGold: break;
        case ToolBoxRegular: value = "x" + NumberExtensions::PrettyString(currency.Count, 1000); break;
        default: continue;
        }
        rows.push_back({.Value = std::move(value),
                        .Icon = RewardIconData(currency.Type),
                        .Color = Color::Hex(0xffffff),
                        .UseColor = useColor,
                        .Disabled = false});
    }
    return rows;
}
