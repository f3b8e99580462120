/*
 * Builds the village map and, when opened with a target, plays its unlocking step by step.
 * MapController turns the player's village level and the village rows into view data and a queue
 * of steps. It fires the front step as a signal; the MapItemView with the matching identifier
 * plays it and sends a done event through the window, which brings the controller back for the
 * next one. An empty queue ends the run by releasing the mutex and calling back; a timeout does
 * the same for a run that scrolls.
 */
#include "game/village/map/MapController.h"

#include "core/threading/AsyncProcessor.h"
#include "data/Library.h"
#include "data/profile/Upgrades.h"
#include "data/records/MapConstData.h"
#include "data/settings/GameSettingsSettings.h"
#include "engine/animation/Animator.h"
#include "engine/async/Time.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/widgets/ScrollView.h"
#include "ui/localization/Localization.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

#include <algorithm>

REGISTER_SERVICE(MapController);
REGISTER_WINDOW_KIND(Map, {.PopupRank = 34, .BackCloses = false, .TapOutsideCloses = false});
REGISTER_COMPONENT(MapWindow);
REGISTER_COMPONENT(MapItemView);
REGISTER_COMPONENT(MapGroupView);
REGISTER_COMPONENT(MapBlockerView);

namespace {

constexpr const char* MutexName = "Village-map-animation";

} // namespace

// UpdateState reads _animationData on opening, so it is set before the base Open. The pointer form
// of any_cast gives null for another type or an empty any, and the map then opens without an
// unlocking or a lock.
void MapController::Open(const std::any& parameters) {
    _animationData = nullptr;
    if (const auto* animation = std::any_cast<std::shared_ptr<AnimationData>>(&parameters); animation && *animation) {
        _animationData = *animation;
        _mutex->Acquire(MutexName, 30);
    }
    WiredControllerBase::Open(parameters);
}

void MapController::OnWindowBound() {
    On("CLOSE", &MapController::Dismiss);
    On(MapItemView::EventAnimationDone, &MapController::StartAnimation);
}

void MapController::UpdateState() {
    const auto upgrades = _library->Get<Upgrades>();
    const int village = upgrades ? upgrades->VillageLevel : 0;
    const int count = _settings->LevelCount;
    _state.MapData.clear();
    _animationViews.clear();
    std::vector<std::shared_ptr<MapConstData>> rows;
    for (const auto& row : _library->GetAll<MapConstData>())
        rows.push_back(row);

    const bool list = village < count;
    if (list) {
        for (int index = 0; index < count; ++index) {
            // The table may hold fewer villages than the game counts; such a village keeps its number alone.
            const MapConstData row = index < std::ssize(rows) ? *rows[index] : MapConstData{.ID = index + 1};
            // With village 3, entries 0 to 2 are open with their paths, 3 is open but its path
            // onward is not, and 4 upwards are locked. LastVillage goes by the rows of the table,
            // not by the game's count.
            _state.MapData.push_back({
                .Identifier = index,
                .VillageSpriteName = row.VillageSprite,
                .VillageName = Format("{}. {}", row.ID, Localize(row.VillageName)),
                .VillageSubname = row.VillageSubname,
                .Locked = index > village,
                .LastVillage = index == std::ssize(rows) - 1,
                .PathLocked = index >= village,
                .VillageLevel = index,
            });
        }
        _state.MapData.push_back({.Identifier = -1, .ComingSoon = true});
        _state.SingleMapItemData = {.Disabled = true};
    } else {
        // Past the last village: its row by the village's place in the cycle, or the last row.
        const int position = count > 0 ? village % count : village;
        // With 10 villages, level 12 gives position 2, the third row, while the name still shows
        // number 13. The clamp keeps a short table in range, and an empty one leaves the default
        // row.
        MapConstData row;
        if (!rows.empty())
            row = *rows[std::clamp(position, 0, static_cast<int>(rows.size()) - 1)];
        _state.SingleMapItemData = {
            .Identifier = village,
            .VillageSpriteName = row.VillageSprite,
            .VillageName = Format("{}. {}", village + 1, Localize(row.VillageName)),
            .VillageSubname = row.VillageSubname,
            .Locked = false,
            .LastVillage = true,
            .PathLocked = true,
            .VillageLevel = village,
        };
    }

    _state.LocationCount = 0;
    if (_animationData) {
        const int target = _animationData->To;
        if (list) {
            // From village 3 to target 5 the queue is Path 3, Level 4, Path 4, Level 5: first the
            // path out of the current village, then the villages ahead, with a path onward for
            // those before the target. A target below the current village queues nothing.
            for (int step = 0; village + step <= target && village + step < std::ssize(_state.MapData); ++step) {
                const int index = village + step;
                const int id = _state.MapData[index].Identifier;
                // The last entry is the coming-soon notice, reached when the target is the village
                // count or more. It gets its own closing step, and nothing follows it.
                if (index == std::ssize(_state.MapData) - 1) {
                    _animationViews.push_back({id, MapAnimationType::Last});
                    break;
                }
                if (step > 0)
                    _animationViews.push_back({id, MapAnimationType::Level});
                if (step == 0 || index < target)
                    _animationViews.push_back({id, MapAnimationType::Path});
            }
            _state.LocationCount = std::min(target - village, count);
        } else {
            _animationViews.push_back({_state.SingleMapItemData.Identifier, MapAnimationType::OverLast});
        }
    }
    _state.ShortDelay = village == 1;
    _state.FocusIndex = village;
    // Two villages ahead give 16 seconds. A count of zero or less starts no scrolling and, below,
    // no timeout.
    _state.TotalAnimationTime = 8.f * static_cast<float>(_state.LocationCount);
    _state.BlockerData.Disabled = !Animating();
    _state.CloseDisabled = Animating();
    SetState(_state);

    if (Animating()) {
        _async->Delay(TimeSpan::FromSeconds(0.5), this, &MapController::StartAnimation);
        if (_state.LocationCount >= 1)
            _async->Delay(TimeSpan::FromSeconds(_state.TotalAnimationTime + 10), this,
                          &MapController::ForceExitAnimation);
    }
}

void MapController::StartAnimation() {
    if (_animationViews.empty()) {
        // Without this the timeout would call AnimationDone a second time.
        _async->CancelCallback(this, &MapController::ForceExitAnimation);
        if (_mutex->IsLocked())
            _mutex->Release();
        // The local copy keeps the data alive if the callback closes the map, since OnClose clears
        // the member.
        if (const auto data = _animationData; data && data->AnimationDone)
            data->AnimationDone();
        return;
    }
    const MapAnimationData next = _animationViews.front();
    _animationViews.pop_front();
    _signal->Fire(AnimateVillageMapSignal{next});
    if (Window && _animationViews.empty()) {
        if (_state.ShortDelay)
            _async->Delay(TimeSpan::FromSeconds(2), this, &MapController::StopScrolling);
        else
            StopScrolling();
    }
}

void MapController::StopScrolling() {
    if (Window)
        WindowAs<MapWindow>().StopMapScrolling();
}

void MapController::ForceExitAnimation() {
    if (_mutex->IsLocked())
        _mutex->Release();
    if (const auto data = _animationData; data && data->AnimationDone)
        data->AnimationDone();
}

void MapItemView::Start() {
    _signal->Subscribe<AnimateVillageMapSignal>(this, &MapItemView::Animate);
}

// Maps a level beyond the last village onto the cycle of icons, 12 of 10 to 2. A count of zero
// would divide by zero, so the level then passes unchanged.
int MapItemView::IndexOf(int level) const {
    const int count = _settings->LevelCount;
    return count == 0 ? level : count == -1 ? 0 : level % count;
}

void MapItemView::Render() {
    _comingSoonPanel->SetActive(State.ComingSoon);
    _villagePanel->SetActive(!State.ComingSoon);
    if (State.ComingSoon)
        return;
    RequestIcon(IndexOf(State.VillageLevel));
    _villageImage->SetGrey(State.Locked);
    _villageName->SetText(State.VillageName);
    _villageSubname->SetText(State.VillageSubname);
    _lock->SetActive(State.Locked);
    _path->SetActive(!State.Locked && !State.LastVillage && !State.PathLocked);
    _animatedPath->SetActive(false);
}

// Holds at most one icon key at a time: the old one goes back before another is requested.
// Rendering the same level again returns early and requests nothing.
void MapItemView::RequestIcon(int level) {
    if (_assetKey == level)
        return;
    if (_assetKey) {
        _icons->ReturnReference(*_assetKey, this);
        _assetKey.reset();
    }
    _assetKey = level;
    if (!_icons->CanBeLoaded(level)) {
        // Nothing was requested, so there is no reference to return later, and the next render
        // tries again.
        _assetKey.reset();
        _villageImage->SetSpriteNamed("village/locked");
        return;
    }
    if (const auto icon = _icons->GetOrRequestAsync(level, QueuePriority::High, this))
        OnRetrieved(*icon, level, CacheResult::GetSuccess());
}

void MapItemView::OnRetrieved(const VillageIcon& icon, const int&, CacheResult result) {
    // The entry may have moved to another level while the icon loaded; a late icon for the old
    // level is dropped.
    if (result.Success && icon.Level == IndexOf(State.VillageLevel))
        _villageImage->SetSprite(icon.Icon);
}

void MapItemView::Animate(const AnimateVillageMapSignal& signal) {
    // The hidden single entry has the default identifier 0, the same as the first village, so the
    // active check keeps it from answering too.
    if (signal.Animation.Identifier != State.Identifier || !Object().IsActiveInHierarchy())
        return;
    _lastAnimationType = signal.Animation.Type;
    if (_lastAnimationType != MapAnimationType::None)
        _animation = PlayAnimation(std::string(ToString(_lastAnimationType)));
}

/// The clip's end stands for the clip event that the entry's animations end with.
Async<> MapItemView::PlayAnimation(std::string trigger) {
    _animator->SetTrigger(trigger);
    // The animator needs a frame to enter the triggered state; before that the length would be the
    // former state's.
    co_await NextFrame();
    co_await Delay(_animator->CurrentState().Length);
    if (trigger == "Level")
        UnlockVillageIcon();
    OnAnimationDone();
}

void MapItemView::OnAnimationDone() {
    if (_lastAnimationType == MapAnimationType::Level)
        State.Locked = false;
    if (_lastAnimationType == MapAnimationType::Path)
        _path->SetActive(true);
    _lastAnimationType = MapAnimationType::None;
    if (IUIWindow* window = FindWindow())
        window->EventDispatcher().Dispatch({std::any(), "", EventAnimationDone});
}

void MapItemView::UnlockVillageIcon() {
    _villageImage->SetGrey(false);
    _lock->SetActive(false);
}

// Cancelling also holds back the done event, so an entry hidden in mid-step does not advance the
// queue.
void MapItemView::OnDisable() {
    _animation.Cancel();
    for (const char* trigger : {"Path", "Level", "Last", "OverLast"})
        _animator->ResetTrigger(trigger);
}

void MapWindow::SetState(const ViewData& state) {
    _list->SetState(state.MapData);
    _blocker->SetState(state.BlockerData);
    _blocker->Object().SetActive(!state.BlockerData.Disabled);
    _close->SetActive(!state.CloseDisabled);
    _single->SetState(state.SingleMapItemData);
    _single->Object().SetActive(!state.SingleMapItemData.Disabled);
    _scroll->Object().SetActive(!state.MapData.empty());
    // Read after the list has its new state, so that the index fits the current entries. Past the
    // last village the list is empty and nothing is revealed.
    const auto& entries = _list->Elements();
    if (state.FocusIndex >= 0 && state.FocusIndex < std::ssize(entries))
        _scroll->Reveal(entries[state.FocusIndex]->Object());
    if (state.LocationCount > 0)
        _scrolling = ScrollDown(state.ShortDelay ? 0.2f : 1.5f, state.TotalAnimationTime);
}

Async<> MapWindow::ScrollDown(float delay, float seconds) {
    co_await Delay(delay);
    for (float left = seconds; left > 0; left -= Time::Delta()) {
        _scroll->SetVelocity({0, 199});
        co_await NextFrame();
    }
    _scroll->StopMovement();
}

void MapWindow::StopMapScrolling() {
    // Cancelling ends ScrollDown before its own StopMovement, so the movement is stopped here.
    _scrolling.Cancel();
    _scroll->StopMovement();
}
