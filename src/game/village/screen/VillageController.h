#pragma once

#include "core/threading/AsyncProcessor.h"
#include "engine/system/Random.h"
#include "game/village/UnitInfo.h"
#include "game/village/unit/VillageBuildView.h"
#include "game/village/unit/VillageUnitView.h"
#include "game/village/upgrade/UpgradeController.h"
#include "game/village/views/BuildNotificationView.h"
#include "game/village/views/VillageViews.h"
#include "ui/anim/UnitBuild.h"
#include "ui/views/UIView.h"
#include "ui/windows/IIsFocused.h"
#include "ui/windows/WiredController.h"
#include "ui/windows/WiredWindow.h"

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class ABGroupService;
class AdService;
class AssetBundlePreloadService;
class AudioController;
class CurrenciesEvents;
class EventService;
class InteractionMutex;
class LastLevelController;
class Library;
class RealtimeTournamentService;
class RestoreUnitsController;
class TournamentService;
class UiOrchestrator;
class UnitHintService;
class UnitUpgradeService;
struct ApplicationPausingSignal;
struct AttackingChangedSignal;
struct CurrentScreenType;
struct GameSettingsSettings;
struct SectionsState;
struct UnitBuildCompletedSignal;
struct UnitRepairedSignal;
struct UnitUpgradedSignal;
struct Upgrades;

struct EmptyBuildingViewData {
    bool Disabled = true;
    bool IsSet = false;
    bool operator==(const EmptyBuildingViewData&) const = default;
};

struct VillageBackgroundViewData {
    bool IsSet = false;
    int Level = 0;
    bool Disabled = false;
    bool operator==(const VillageBackgroundViewData&) const = default;
};

struct VillageBackgroundAnimViewData {
    int Level = 0;
    bool IsSet = false;
    bool Disabled = false;
    bool operator==(const VillageBackgroundAnimViewData&) const = default;
};

/// A shake of the screen that fades as it goes: each frame it loses `ShakeDecay` of its duration.
struct ShakeViewData : ObjectViewData {
    float ShakeDuration = 0;
    float ShakeStrength = 0;
    float ShakeDecay = 0;
};

struct VillageMaskViewData {
    bool Disabled = false;
    bool operator==(const VillageMaskViewData&) const = default;
};

struct VillageWindowViewData {
    BuildButtonViewData BuildButtonData;
    EmptyBuildingViewData EmptyBuildingButtonData;
    BuildNotificationViewData BuildNotificationData;
    VillageBackgroundViewData BackgroundData;
    std::vector<std::shared_ptr<VillageUnitViewData>> UnitData;
    std::vector<std::shared_ptr<PassiveIncomeViewData>> IncomeViews;
    VillageBuildViewData BuildData;
    VillageBackgroundAnimViewData BackgroundAnim;
    std::shared_ptr<ShakeViewData> ShakeData;
    VillageMaskViewData ParticleMaskAData, ParticleMaskBData;

    bool operator==(const VillageWindowViewData&) const = default;
};

/// The player's village: its backgrounds, its five units with their repair buttons and income, the build button
/// with the count of what the coins pay for, and the build effects over units just built. The same screen shows
/// another player's village, which cannot be repaired or built. When every unit is built it hands over to the
/// village-completed popup.
///
/// The game opens it nowhere yet: it hears no signal and no window event of its own; its handlers are called by
/// whoever needs them.
class VillageController final : public WiredController<VillageWindowViewData>,
                                public IBuildAnimationFinished,
                                public IInitializable {
public:
    using ServiceInterfaces = Interfaces<IWiredController, IAutomation, IInitializable>;

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::Village; }
    void Initialize() override {}

    void UpdateState();
    void UpdateUnitViews(bool animationEnabled);
    /// One slot from the shown record: placed where its level stands, or hidden when that level has no place.
    void UpdateUnitView(const Upgrades& record, int index, bool animationEnabled);
    void UpdateIncomeView();
    bool IsRemoteVillage() const { return RemoteVillage != nullptr; }
    void ResetUnitVisuals();
    void DisablePassiveIncome(int unitIndex);
    void EnablePassiveIncome(int unitIndex);
    void AddPendingTicket(int unitIndex) { ++_pendingTickets[unitIndex]; }
    void RemovePendingTicket(const TicketData& ticket) { _pendingTickets.erase(ticket.ID); }
    void RemoveAllPendingTickets() { _pendingTickets.clear(); }
    void OnForceRefreshTickets() { RemoveAllPendingTickets(); }
    void AnimationFinished(int index) override;
    bool IsAllUnitsUpgraded();
    bool CanAutomate(IAutomationStrategy& strategy) override;
    std::unique_ptr<IAutomationAction> Automate(IAutomationStrategy& strategy) override;

    // Handlers, which nothing subscribes yet.
    void OnUnitUpgraded(const UnitUpgradedSignal& signal);
    void OnUnitRepaired(const UnitRepairedSignal& signal);
    void OnUnitBuildCompleted(const UnitBuildCompletedSignal& signal);
    void OnAttackingChanged(const AttackingChangedSignal& signal);
    void OnApplicationPausing(const ApplicationPausingSignal& signal);
    void UpdateUnitAdsRepairView();
    void ClickUnit(const std::shared_ptr<VillageUnitViewData>& data);
    void OnAdsRepairUnit(const std::shared_ptr<VillageUnitViewData>& data);
    void OnSectionChanged();
    void TryStartVillageCompleted();
    void Shake();
    void SetIncomeStopped() { IncomeStopped = false; }
    void AccountChanged() { UpdateUnitViews(false); }
    void TriggerTicket(int index);

    const VillageWindowViewData& State() const { return _state; }
    const std::unordered_map<int, int>& PendingTickets() const { return _pendingTickets; }
    bool IncomePaused(int unitIndex) const { return _currentlyDisabledIncome.contains(unitIndex); }

    bool VillageHasCompleted = false;
    bool IncomeStopped = false;
    bool ForceHideBuildButton = false;
    /// Another player's village; none for the player's own.
    std::shared_ptr<Upgrades> RemoteVillage;
    Ref<IIsFocused> WindowFocus;

private:
    void OnOpen() override;
    /// The record on show, its village wrapped into those that have pictures.
    std::optional<Upgrades> ShownRecord() const;
    void FillSlots();
    Async<> CompleteVillage();

    Inject<Library> _library;
    Inject<UnitUpgradeService> _units;
    Inject<UnitHintService> _hints;
    Inject<AdService> _ads;
    Inject<CurrenciesEvents> _currenciesEvents;
    Inject<GameSettingsSettings> _settings;
    Inject<InteractionMutex> _mutex;
    Inject<AssetBundlePreloadService> _preload;
    Inject<AsyncProcessor> _async;
    Inject<CurrentScreenType> _currentScreen;
    Inject<UiOrchestrator> _orchestrator;
    Inject<AudioController> _audio;
    Inject<SectionsState> _sections;
    Inject<EventService> _eventService;
    Inject<RestoreUnitsController> _restore;
    Inject<LastLevelController> _lastLevel;
    Inject<TournamentService> _tournaments;
    Inject<RealtimeTournamentService> _realtime;
    Inject<ABGroupService> _abGroups;

    std::unordered_map<int, AsyncProcessor::Action> _currentlyDisabledIncome;
    std::unordered_map<int, int64_t> _pendingIncomes;
    std::unordered_map<int, int> _pendingTickets;
    int _lastBuiltIndex = 0;
    int _lastUpgradeFixUnitIndex = 0;
    bool _allowTicketAnim = false;
    bool _allowOpenUpgradeScreen = true;
    bool _lastFocus = false;
    float _adsRepairCheckInterval = 1;
    double NextAdsRepairCheck = 0;
    bool _blockTournamentAnimation = false;
    VillageWindowViewData _state;
    Async<> _completing;
};

class EmptyBuildingView final : public UIView<EmptyBuildingViewData> {
public:
    static constexpr const char* EventEmptySpace = "EMPTY_SPACE";

private:
    void DoSetUp(IUIWindow& window) override;
    void Render() override {}
    OptionalChild<ButtonDelegate> _button;
};

NAMED_ENUM(VillageBackgroundType, VillageTop = 0, VillageBottom = 1, Spinner = 2);

/// One half of the village's background, from the background cache. Its own drawing shows while none is loaded.
class VillageBackgroundView final : public UIView<VillageBackgroundViewData>,
                                    public ISpriteListener<BackgroundResponse, BackgroundID> {
public:
    VillageBackgroundType BackgroundType = VillageBackgroundType::VillageTop;
    void OnRetrieved(const BackgroundResponse& response, const BackgroundID& id, CacheResult result) override;

private:
    void Configure(const Markup& markup) override;
    void OnSettingState(const VillageBackgroundViewData& old, const VillageBackgroundViewData& next) override;
    void Render() override {}
    void OnDisable() override;

    Inject<UnitedBackgroundLoader> _loader;
    Child<Image> _image{""};
    std::optional<BackgroundID> _assetKey;
};

/// The moving part of a village's background, "VillageAnim" in the village's animation bundle.
class VillageBackgroundAnimView final : public UIView<VillageBackgroundAnimViewData>,
                                        public ISpriteListener<VillageUnitDynamicImage, int> {
public:
    void OnRetrieved(const VillageUnitDynamicImage& image, const int& level, CacheResult result) override;

private:
    void Render() override;

    Inject<DynamicVillageUnitLoader> _loader;
    std::optional<int> _assetKey;
};

/// Shakes its object, switching off the masks below it meanwhile.
class ShakeView final : public ObjectUIView<ShakeViewData> {
    void Start() override;
    void Render() override;
    Async<> ShakeRoutine();

    Vec3 _basePosition;
    float _shakeDuration = 0;
    std::vector<Ref<class RectMask>> _masks;
    Random _random;
    Async<> _shaking;
};

/// A mask over the particles, hidden behind the teams' screen.
class VillageMaskView final : public UIView<VillageMaskViewData> {
    void Render() override {}
};

/// A still unit picture laid out as a square as large as the longer side of its place.
struct StaticUnitViewData {
    SpritePtr Icon;
    Vec2 Size;
    /// Where it stands; only its size is read.
    Vec2 PositionSize;
    bool Disabled = false;

    bool operator==(const StaticUnitViewData&) const = default;
};

class StaticUnitView final : public UIView<StaticUnitViewData> {
    void Render() override;

    Child<Image> _icon{"Icon"};
};

struct VillageReparentingViewData {
    /// Gives the village window back to its own place.
    bool ResetParent = false;
    bool Disabled = false;

    bool operator==(const VillageReparentingViewData&) const = default;
};

/// Lets another screen show the village window inside itself: while it is borrowed the window moves under this
/// view and plays; given back it returns to its own parent, and its animations, canvases, views and particles rest.
class VillageReparentingView final : public UIView<VillageReparentingViewData> {
private:
    void OnEnable() override;
    void Render() override { Reparent(); }
    void Reparent();

    Inject<VillageController> _village;
    Ref<SceneObject> _realVillageParent;
};

class VillageWindow final : public WiredWindow<VillageController, VillageWindowViewData>, public IIsFocused {
public:
    void SetState(const ViewData& state) override;
    SceneObject& BuildButton() const { return _buildButton->Object(); }

private:
    Child<BuildButtonView> _buildButton{"Build"};
    Child<EmptyBuildingView> _emptyBuilding{"EmptyBuilding"};
    Child<VillageBackgroundView> _top{"BackgroundTop"};
    Child<VillageBackgroundView> _bottom{"BackgroundBottom"};
    Child<VillageUnitViewGroup> _units{"Units"};
    Child<PassiveIncomeViewGroup> _incomes{"Incomes"};
    Child<VillageBuildView> _build{"Builds"};
    Child<BuildNotificationView> _notification{"Build/Count"};
    Child<VillageBackgroundAnimView> _backgroundAnim{"BackgroundAnim"};
    Child<ShakeView> _shake{"Shake"};
    Child<VillageMaskView> _maskA{"MaskA"};
    Child<VillageMaskView> _maskB{"MaskB"};
};
