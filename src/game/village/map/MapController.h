#pragma once

#include "game/village/loading/VillageLoaders.h"
#include "ui/views/UIGroupView.h"
#include "ui/views/UIView.h"
#include "ui/windows/WiredController.h"
#include "ui/windows/WiredWindow.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Animator;
class AsyncProcessor;
class Image;
class InteractionMutex;
class Label;
class Library;
class ScrollView;
class SceneObject;
class UiOrchestrator;
struct GameSettingsSettings;

NAMED_ENUM(MapAnimationType, None = 0, Path = 1, Level = 2, Last = 3, OverLast = 4);

struct MapAnimationData {
    int Identifier = 0;
    MapAnimationType Type = MapAnimationType::None;

    bool operator==(const MapAnimationData&) const = default;
};

/// Plays one step of the map's unlocking on the entry that it names.
struct AnimateVillageMapSignal {
    MapAnimationData Animation;
};

/// One village of the map, or the notice of villages to come.
struct MapItemViewData {
    int Identifier = 0;
    std::string VillageSpriteName;
    std::string VillageName;
    std::string VillageSubname;
    bool Locked = false;
    bool LastVillage = false;
    bool PathLocked = false;
    int VillageLevel = 0;
    bool ComingSoon = false;
    bool Disabled = false;

    bool operator==(const MapItemViewData&) const = default;
};

struct MapBlockerViewData {
    bool Disabled = true;
    bool operator==(const MapBlockerViewData&) const = default;
};

struct MapWindowViewData {
    std::vector<MapItemViewData> MapData;
    int FocusIndex = 0;
    /// The villages that the unlocking scrolls across.
    int LocationCount = 0;
    float TotalAnimationTime = 0;
    bool ShortDelay = false;
    MapBlockerViewData BlockerData;
    bool CloseDisabled = false;
    /// Past the last village the map shows this one entry alone.
    MapItemViewData SingleMapItemData{.Disabled = true};

    bool operator==(const MapWindowViewData&) const = default;
};

/// The villages, from the first to those ahead and what is to come. Opened with a target it unlocks the villages up
/// to it one by one, taking no taps meanwhile, and then calls back.
class MapController final : public WiredController<MapWindowViewData> {
public:
    struct AnimationData {
        int To = -1;
        std::function<void()> AnimationDone;
    };

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::Map; }
    void Open(const std::any& parameters) override;
    bool Animating() const { return _animationData != nullptr; }
    const MapWindowViewData& State() const { return _state; }
    const std::deque<MapAnimationData>& Queue() const { return _animationViews; }
    void UpdateState();
    void StartAnimation();
    void ForceExitAnimation();

private:
    void OnWindowBound() override;
    void OnOpen() override { UpdateState(); }
    void OnClose() override { _animationData = nullptr; }
    void StopScrolling();

    Inject<UiOrchestrator> _orchestrator;
    Inject<Library> _library;
    Inject<InteractionMutex> _mutex;
    Inject<GameSettingsSettings> _settings;
    Inject<AsyncProcessor> _async;
    std::deque<MapAnimationData> _animationViews;
    MapWindowViewData _state;
    std::shared_ptr<AnimationData> _animationData;
};

/// A village's entry: its icon, numbered name and subname, its lock and its path to the next. It plays the map's
/// steps that name it, and tells the window "ANIMATION_DONE" after each.
class MapItemView final : public UIView<MapItemViewData>, public ISpriteListener<VillageIcon, int> {
public:
    static constexpr const char* EventAnimationDone = "ANIMATION_DONE";

    void OnAnimationDone();
    void UnlockVillageIcon();
    void OnRetrieved(const VillageIcon& icon, const int& level, CacheResult result) override;

private:
    void Start() override;
    void Render() override;
    void OnDisable() override;
    void Animate(const AnimateVillageMapSignal& signal);
    void RequestIcon(int level);
    int IndexOf(int level) const;
    Async<> PlayAnimation(std::string trigger);

    Inject<SignalBus> _signal;
    Inject<VillageIconLoader> _icons;
    Inject<GameSettingsSettings> _settings;
    Child<SceneObject> _villagePanel{"Village"};
    Child<SceneObject> _comingSoonPanel{"ComingSoon"};
    Child<Image> _villageImage{"Village/Picture"};
    Child<Label> _villageName{"Village/Name"};
    Child<Label> _villageSubname{"Village/Subname"};
    Child<SceneObject> _lock{"Village/Lock"};
    Child<SceneObject> _path{"Village/Path"};
    Child<SceneObject> _animatedPath{"Village/AnimatedPath"};
    Child<Animator> _animator{""};
    std::optional<int> _assetKey;
    MapAnimationType _lastAnimationType = MapAnimationType::None;
    Async<> _animation;
};

class MapGroupView final : public UIGroupView<MapItemViewData> {};

/// Takes no taps while it is shown; the board-game map's blocker is the same.
class MapBlockerView final : public UIView<MapBlockerViewData> {
    void Render() override {}
};

class MapWindow final : public WiredWindow<MapController, MapWindowViewData> {
public:
    void SetState(const ViewData& state) override;
    void StopMapScrolling();

private:
    Async<> ScrollDown(float delay, float seconds);

    Child<MapGroupView> _list{"Villages"};
    Child<ScrollView> _scroll{"Scroll"};
    Child<MapBlockerView> _blocker{"Blocker"};
    Child<SceneObject> _close{"Close"};
    Child<MapItemView> _single{"Single"};
    Async<> _scrolling;
};
