/*
 * Runs the four windows around the pyramid's missions: the completed mission's box, the board of
 * all boxes, the contents of one box, and the help. Each controller fills a view data struct and
 * passes it to its window, which hands the parts on to its child views. A tap on a board box
 * travels as a PyramidMissionPrize from the box's view through the board's controller and the
 * orchestrator to the prize controller. Mission numbers, rewards and multipliers come from
 * PyramidService, and claiming goes back to it.
 */
#include "events/pyramid/PyramidMissionWindows.h"

#include "core/extensions/NumberExtensions.h"
#include "engine/base/Format.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/pyramid/PyramidService.h"
#include "events/pyramid/PyramidViews.h"
#include "net/telemetry/EventQueue.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/events/UIViewExtensions.h"
#include "ui/localization/Localization.h"
#include "ui/widgets/TouchViews.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

#include <algorithm>
#include <cmath>

REGISTER_SERVICE(PyramidMissionRewardController);
REGISTER_SERVICE(PyramidMissionBoardController);
REGISTER_SERVICE(PyramidMissionPrizeController);
REGISTER_SERVICE(PyramidTutorialController);
REGISTER_WINDOW_KIND(PyramidMissionBoard, {.PopupRank = 91});
REGISTER_WINDOW_KIND(PyramidMissionPrize, {.SubPopup = true});
// With both the back and the outside tap turned off, the window is left through "CLAIM PRIZE",
// whose handler dismisses it.
REGISTER_WINDOW_KIND(PyramidMissionReward, {.PopupRank = 92, .BackCloses = false, .TapOutsideCloses = false});
REGISTER_WINDOW_KIND(PyramidTutorial, {.PopupRank = 94});
REGISTER_COMPONENT(PyramidMissionRewardWindow);
REGISTER_COMPONENT(PyramidMissionPrizeView);
REGISTER_COMPONENT(PyramidMissionPrizeGroup);
REGISTER_COMPONENT(PyramidMissionBoardWindow);
REGISTER_COMPONENT(PyramidMissionPrizeWindow);
REGISTER_COMPONENT(PyramidTutorialMultiplierItem);
REGISTER_COMPONENT(PyramidTutorialMultiplierGroup);
REGISTER_COMPONENT(PyramidTutorialWindow);

namespace {

// The number is held to 1 to 10, so later missions share the last box: mission 12, opened, gives
// "pyramid/box_open_10", and mission 0, closed, gives "pyramid/box_closed_1".
std::string BoxSprite(int missionId, bool open) {
    return Format("pyramid/box_{}{}", open ? "open_" : "closed_", std::clamp(missionId, 1, 10));
}

} // namespace

std::vector<TournamentRewardItemViewData> PyramidRewardItems(const std::vector<PlayerCurrency>& items,
                                                             bool useShortName) {
    const Localization& texts = Localization::Instance();
    std::vector<TournamentRewardItemViewData> rows;
    for (const PlayerCurrency& item : items)
        rows.push_back({.Value = useShortName ? texts.GetShortLocalizedAmount(item) : texts.GetLocalizedText(item),
                        .Icon = RewardIconData(item.Type)});
    return rows;
}

// The mission reward

void PyramidMissionRewardWindow::SetState(const ViewData& state) {
    _box->SetSpriteNamed(BoxSprite(state.MissionId, state.Claim));
    _closed->SetActive(!state.Claim);
    _opened->SetActive(state.Claim);
    _rewards->SetState(state.RewardGroupData);
}

void PyramidMissionRewardController::OnWindowBound() {
    On("OPEN PRIZE", [this] {
        // Opening only changes the picture; nothing is paid until Claim runs.
        _state.Claim = true;
        SetState(_state);
    });
    On("CLAIM PRIZE", &PyramidMissionRewardController::Claim);
}

void PyramidMissionRewardController::OnOpen() {
    const int mission = _pyramid->GetCurrentMissionStage();
    // Assigning a whole new state also sets Claim back to false, so a box opened for an earlier
    // mission starts closed again. A mission without a reward leaves the list of items empty.
    _state = {.MissionId = mission};
    if (const auto reward = _pyramid->GetPyramidReward(mission))
        _state.RewardGroupData = PyramidRewardItems(*reward, false);
    SetState(_state);
    _events->Enqueue("pyramid_mission_completed");
}

void PyramidMissionRewardController::Claim() {
    // The button may be pressed again while the window leaves: a mission is claimed only while it is complete.
    if (_pyramid->IsMissionComplete()) {
        // The service moves on to the next mission before the signal goes out, so listeners that
        // ask for the current stage get the new one. The move also sets the progress to zero,
        // which is what normally makes a second press fail the check above.
        _pyramid->ClaimMissionAndSetNext();
        _signals->Fire(PyramidMissionClaimed{});
    }
    Dismiss();
}

// The mission board

void PyramidMissionPrizeView::OnCreated() {
    // The callback reads State at the moment of the press, so it sends the reward last given to
    // this view. The std::any has to hold a PyramidMissionPrize, the type the board's handler is
    // registered for.
    UIViewExtensions::TrySubscribe(Object().GetComponentInChildren<ButtonDelegate>(),
                                   PyramidPrizeButtonView::EventPressed, [this] { return std::any(State.RewardData); });
}

void PyramidMissionPrizeView::Render() {
    _box->SetSpriteNamed(BoxSprite(State.RewardData.MissionId, State.Completed));
    _closedPath->SetActive(!State.Completed && State.HasPath);
    _openPath->SetActive(State.Completed && State.HasPath);
}

void PyramidMissionBoardWindow::SetState(const ViewData& state) {
    _prizes->SetState(state.PrizeDatas);
    _grandPrize->SetState(state.RewardDatas);
}

void PyramidMissionBoardController::OnWindowBound() {
    On("CLOSE", &PyramidMissionBoardController::Dismiss);
    On<PyramidMissionPrize>(PyramidPrizeButtonView::EventPressed, [this](const PyramidMissionPrize& prize) {
        _orchestrator->Open(UiBlueprintType::PyramidMissionPrize, prize);
    });
}

void PyramidMissionBoardController::OnOpen() {
    std::vector<PyramidMissionConfig> missions;
    // GetMissions appends to the vector, so it has to start empty.
    _pyramid->GetMissions(missions);
    const int current = _pyramid->GetCurrentMissionStage();
    _state = {};
    // Missions below the current one count as completed, and the last of the list has no path
    // onward. With missions 1, 2, 3 and stage 2, box 1 is open with a path, box 2 closed with a
    // path, box 3 closed without; the reversal below then puts them in the order 3, 2, 1. A
    // mission without a reward gets no box.
    for (size_t i = 0; i < missions.size(); ++i) {
        const int id = missions[i].MissionIndex;
        const auto reward = _pyramid->GetPyramidReward(id);
        if (!reward)
            continue;
        _state.PrizeDatas.push_back(
            {.RewardData = {id, *reward}, .Completed = id < current, .HasPath = i + 1 < missions.size()});
    }
    // The grand prize is the reward of the last mission in the list, taken before the boxes are
    // reversed and written with short amounts.
    if (!missions.empty())
        if (const auto grand = _pyramid->GetPyramidReward(missions.back().MissionIndex))
            _state.RewardDatas = PyramidRewardItems(*grand, true);
    // The board climbs from the first mission at the bottom.
    std::ranges::reverse(_state.PrizeDatas);
    SetState(_state);
}

// A mission's prize

void PyramidMissionPrizeWindow::SetState(const ViewData& state) {
    _rewards->SetState(state.RewardDatas);
}

void PyramidMissionPrizeController::Open(const std::any& parameters) {
    // The pointer form of any_cast gives null instead of throwing when the parameter is empty or
    // of another type. OnOpen then dismisses the window by way of _hasReward.
    const auto* prize = std::any_cast<PyramidMissionPrize>(&parameters);
    _hasReward = prize != nullptr;
    if (prize) {
        // Compared before _reward is overwritten. When the same box is opened twice in a row,
        // OnOpen keeps the rows it built the first time.
        _sameReward = *prize == _reward;
        _reward = *prize;
    }
    // The fields above have to be set first, since OnOpen decides by them what to show.
    WiredController::Open(parameters);
}

void PyramidMissionPrizeController::OnWindowBound() {
    On("CLOSE", &PyramidMissionPrizeController::Dismiss);
}

void PyramidMissionPrizeController::OnOpen() {
    if (!_hasReward)
        return Dismiss();
    if (!_sameReward)
        _state.RewardDatas = PyramidRewardItems(_reward.Items, false);
    SetState(_state);
}

// The help

void PyramidTutorialMultiplierItem::Render() {
    _amount->SetText(State.MultiplierAmount);
    _info->SetText(State.AdditionalInfo);
    _info->Object().SetActive(!State.AdditionalInfo.empty());
    // Icons beyond the row's symbols are hidden: a row of two Mummy symbols fills Icon0 and Icon1
    // and switches Icon2 off. Symbols past the third would not be drawn.
    for (size_t i = 0; i < _icons.size(); ++i) {
        const bool shown = i < State.IconGroupData.size();
        _icons[i]->Object().SetActive(shown);
        if (shown)
            _icons[i]->SetSpriteNamed(PyramidSymbolSprite(State.IconGroupData[i]));
    }
}

void PyramidTutorialWindow::SetState(const ViewData& state) {
    _items->SetState(state.ItemGroupData);
    _betInfo->SetActive(state.Page == 0);
    _wheelInfo->SetActive(state.Page == 1);
    _previous->SetActive(state.Page == 1);
    _next->SetActive(state.Page == 0);
}

void PyramidTutorialController::Initialize() {
    using enum SpinResultType;
    const PyramidSpinRewards& pay = _pyramid->GetRewardMultipliers();
    const auto amount = [](double multiplier) {
        std::string text = Format("{}", multiplier);
        return "x" + text;
    };
    // The rows are built once and keep this order on the page. A row with an empty second text has
    // its info label hidden by the item's Render. OnOpen sends the same state each time, page
    // included.
    _state.ItemGroupData = {
        {amount(pay.Mummy3), "", {Mummy, Mummy, Mummy}},
        {amount(pay.Cleo3), "", {Cleo, Cleo, Cleo}},
        {amount(pay.Mummy2), Localize("AnyAmount", 2), {Mummy, Mummy}},
        {amount(pay.Mummy1), Localize("AnyAmount", 1), {Mummy}},
        {amount(pay.Spades3), "", {Spade, Spade, Spade}},
        {amount(pay.Hearts3), "", {Heart, Heart, Heart}},
        {amount(pay.Diamonds3), "", {Diamond, Diamond, Diamond}},
        {amount(pay.DiamondHeartSpade), "", {Diamond, Heart, Spade}},
    };
}

// The pages do not wrap: a left swipe on page 1 or a right swipe on page 0 returns without
// touching the window. The arrow buttons take the same way.
void PyramidTutorialController::Swipe(bool left) {
    if (left && _state.Page == 0)
        _state.Page = 1;
    else if (!left && _state.Page == 1)
        _state.Page = 0;
    else
        return;
    SetState(_state);
}

void PyramidTutorialController::OnWindowBound() {
    On("CLOSE", &PyramidTutorialController::Dismiss);
    On("PREVIOUS PRESSED", [this] { Swipe(false); });
    On("NEXT PRESSED", [this] { Swipe(true); });
    // The swipe area under the pages tells of its swipes on the signal bus.
    _signal->Subscribe<SwipeSignal>(this, [this](const SwipeSignal& swipe) {
        // The bus may carry swipes of other areas, so the name is checked. The direction is
        // checked too because Swipe knows only left or not left: an upward swipe would otherwise
        // turn back to the first page.
        if (IsOpen() && swipe.CallbackName == SwipeEvent &&
            (swipe.Direction == SwipeDirection::Left || swipe.Direction == SwipeDirection::Right))
            Swipe(swipe.Direction == SwipeDirection::Left);
    });
}

void PyramidTutorialController::UnbindWindow() {
    WiredController::UnbindWindow();
    // Pairs with the subscription in OnWindowBound, whose callback holds this controller.
    _signal->Unsubscribe<SwipeSignal>(this);
}

void PyramidTutorialController::OnOpen() {
    SetState(_state);
}
