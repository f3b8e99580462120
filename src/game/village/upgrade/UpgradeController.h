#pragma once

#include "data/currency/PlayerCurrency.h"
#include "events/info/BuildEventPopup.h"
#include "game/village/loading/VillageLoaders.h"
#include "ui/layout/SizingViews.h"
#include "ui/views/UIGroupView.h"
#include "ui/views/UIView.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/windows/WiredController.h"
#include "ui/windows/WiredWindow.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class AdService;
class AssetBundlePreloadService;
class EventService;
class IInAppController;
class Image;
class Label;
class Library;
class PlayerCurrencyService;
class RestoreUnitsController;
class UiOrchestrator;
class UnitUpgradeService;
struct GameSettingsSettings;
struct UnitBuildCompletedSignal;

NAMED_ENUM(UpgradeState, CanUpgrade = 0, MaxLevel = 1, Damaged = 2, AdsDamaged = 3);

/// One unit's button block: build its next step, repair it, or repair it after a video.
struct UpgradeViewData {
    int Id = 0;
    std::string Cost;
    UpgradeState ButtonType = UpgradeState::CanUpgrade;
    bool Disabled = false;

    bool operator==(const UpgradeViewData&) const = default;
};

/// How a step picture is drawn: in its colours, or in grey.
struct StepMaterial {
    std::string Name;
    bool Grey = false;

    bool operator==(const StepMaterial&) const = default;
};

/// One step picture of a unit: in colour once built, grey while it is still to build.
struct UpgradeUnitViewData {
    int Id = 0;
    int Stage = 0;
    /// Still to build.
    bool Purchased = false;
    /// The village's place in the cycle.
    int Level = 0;
    StepMaterial PurchasedMaterial;
    bool Disabled = false;

    bool operator==(const UpgradeUnitViewData&) const = default;
};

/// A row of mass actions. `ButtonEvenName` says which.
struct VillageMassActionViewData {
    PlayerCurrency Cost;
    std::string FinishVillageText;
    std::string ButtonEvenName;
    std::string ButtonTitle;
    bool Disabled = true;

    bool operator==(const VillageMassActionViewData&) const = default;
};

/// The store's repair of everything, with the coin offer beside it.
struct VillageMassIapActionViewData {
    std::string Price;
    std::string ButtonEventName;
    VillageMassActionViewData FixAll;
    bool Disabled = true;

    bool operator==(const VillageMassIapActionViewData&) const = default;
};

struct ShieldButtonAnimationViewData {
    bool PlayAnimation = false;
    bool Disabled = false;

    bool operator==(const ShieldButtonAnimationViewData&) const = default;
};

struct UpgradeWindowViewData {
    std::vector<UpgradeViewData> UpgradeData;
    std::vector<UpgradeUnitViewData> FirstRow, SecondRow, ThirdRow, FourthRow, FifthRow;
    SimpleUiButtonViewData GetShieldsData;
    ShieldButtonAnimationViewData ButtonAnimationData;
    DynamicHeightViewData HeightData;
    VillageMassActionViewData UpgradeAll, UpgradeMany, FixAll;
    VillageMassIapActionViewData FixAllIap, FixAllJustIap;
    std::shared_ptr<BuildEventProgressViewData> BuildEventData;
    VillageMassActionViewData FinishComboSingle, FinishComboMultiple;

    std::vector<UpgradeUnitViewData>* Row(int unit);
    bool operator==(const UpgradeWindowViewData&) const = default;
};

/// The village's counter: build a unit's next step, repair it for coins or after a video, or do many at once:
/// repair everything, build what the coins reach, or finish the village and buy the next ones too. Every action
/// closes the window, and the village screen plays what was built.
class UpgradeController final : public WiredController<UpgradeWindowViewData>, public IInitializable {
public:
    using ServiceInterfaces = Interfaces<IWiredController, IAutomation, IInitializable>;
    static constexpr const char* EventGetShields = "GET_SHIELDS";
    static constexpr const char* EventMassAction = "MASS ACTION";
    static constexpr const char* EventIapMassAction = "IAP MASS ACTION";

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::BuildDialogue; }
    void Initialize() override;
    void UpdateState(bool onOpen);
    const UpgradeWindowViewData& State() const { return _state; }

    void UpgradeUnit(const UpgradeViewData& view);
    void FixUnit(const UpgradeViewData& view);
    void OnAdsRepairClicked(const UpgradeViewData& view);
    void OnGetShields();
    void OnMassAction(const VillageMassActionViewData& view);
    void IapMassAction(const VillageMassIapActionViewData& view);
    void CloseDialog() { Dismiss(); }

    /// The whole villages after this one that the coins buy with some left over, and the price of all of it.
    /// A village that costs nothing ends the count, as the coins would never run out.
    std::pair<int64_t, int> CalculateAdditionalLocationsToBuild(int64_t initialPrice, int villageLevel,
                                                                int64_t playerCoins) const;

    bool CanAutomate(IAutomationStrategy& strategy) override { return IsOpen(); }
    std::unique_ptr<IAutomationAction> Automate(IAutomationStrategy& strategy) override;

private:
    void OnWindowBound() override;
    void OnOpen() override { UpdateState(true); }
    void OnUpdate() override;
    void OnUnitBuildCompleted(const UnitBuildCompletedSignal&) { UpdateState(false); }
    void MassActions(const struct Upgrades& upgrades);
    int64_t Coins() const;
    std::string TimeLeft() const;

    Inject<UiOrchestrator> _orchestrator;
    Inject<Library> _library;
    Inject<UnitUpgradeService> _units;
    Inject<GameSettingsSettings> _settings;
    Inject<AssetBundlePreloadService> _preload;
    Inject<AdService> _ads;
    Inject<PlayerCurrencyService> _currencies;
    Inject<EventService> _eventService;
    Inject<RestoreUnitsController> _restore;
    Inject<IInAppController> _inApp;

    /// A built step shows in colour, one still to build in grey.
    StepMaterial _grayscaleOn{.Name = "Visuals/Materials/GrayscaleOn", .Grey = true};
    StepMaterial _grayscaleOff{.Name = "Visuals/Materials/GrayscaleOff", .Grey = false};
    UpgradeWindowViewData _state;
    int _displayProgress = 0;
    int _lastStage = 0;
};

class UpgradeView final : public UIView<UpgradeViewData> {
public:
    static constexpr const char* EventButtonPressed = "BUY UPGRADE";
    static constexpr const char* EventFixButtonPressed = "BUY FIX";
    static constexpr const char* EventAdsFixButtonPressed = "REWARDED_FIX";

private:
    void DoSetUp(IUIWindow& window) override;
    void Render() override;

    Child<class ButtonDelegate> _buy{"Buy"};
    Child<class ButtonDelegate> _repair{"Repair"};
    Child<class ButtonDelegate> _adRepair{"AdRepair"};
    Child<Label> _buyPrice{"Buy/Text"};
    Child<Label> _repairPrice{"Repair/Text"};
    Child<Label> _adRepairPrice{"AdRepair/Text"};
    Child<SceneObject> _completed{"Completed"};
    Child<SceneObject> _buyContainer{"Buy"};
    Child<SceneObject> _repairContainer{"Repair"};
    Child<SceneObject> _adRepairContainer{"AdRepair"};

    friend class UpgradeWindow;
};

class UpgradeRow final : public UIGroupView<UpgradeViewData> {};

/// A step picture. It asks the still pictures' cache, and keeps the step's own drawing while none comes.
class UpgradeUnitView final : public UIView<UpgradeUnitViewData>,
                              public ISpriteListener<VillageUnitStaticImage, VillageUnitAsset> {
public:
    static bool GetUnitID(const UpgradeUnitViewData& state, VillageUnitAsset& asset);
    void OnRetrieved(const VillageUnitStaticImage& image, const VillageUnitAsset& asset, CacheResult result) override;

private:
    void Render() override;

    Inject<StaticVillageUnitLoader> _statics;
    Child<Image> _image{"Picture"};
    Child<SceneObject> _completed{"Done"};
    std::optional<VillageUnitAsset> _held;
};

class UpgradeUnitRow final : public UIGroupView<UpgradeUnitViewData> {};

class VillageMassAction final : public UIView<VillageMassActionViewData> {
    void DoSetUp(IUIWindow& window) override;
    void Render() override;

    Child<class ButtonDelegate> _finish{"Finish"};
    Child<Label> _additional{"Finish/Cost/Text"};
    Child<Label> _village{"Text"};
    Child<Label> _currency{"Finish/Cost/Price"};
};

class VillageMassIapAction final : public UIView<VillageMassIapActionViewData> {
    void DoSetUp(IUIWindow& window) override;
    void Render() override;

    OptionalChild<VillageMassAction> _default{"Coins"};
    Child<class ButtonDelegate> _store{"Store"};
    Child<Label> _price{"Store/Text"};
};

class UpgradeWindow final : public WiredWindow<UpgradeController, UpgradeWindowViewData> {
public:
    void SetState(const ViewData& state) override;
    std::unique_ptr<IAutomationAction> GetUnitAction(int target);

private:
    Child<UpgradeRow> _buttons{"Units"};
    Child<UpgradeUnitRow> _rows[5]{Child<UpgradeUnitRow>{"Steps0"}, Child<UpgradeUnitRow>{"Steps1"},
                                   Child<UpgradeUnitRow>{"Steps2"}, Child<UpgradeUnitRow>{"Steps3"},
                                   Child<UpgradeUnitRow>{"Steps4"}};
    Child<VillageMassAction> _upgradeAll{"UpgradeAll"};
    Child<VillageMassAction> _upgradeMany{"UpgradeMany"};
    Child<VillageMassAction> _fixAll{"FixAll"};
    Child<VillageMassIapAction> _fixAllIap{"FixAllIap"};
    Child<VillageMassIapAction> _fixAllJustIap{"FixAllJustIap"};
    Child<VillageMassAction> _finishSingle{"FinishSingle"};
    Child<VillageMassAction> _finishMultiple{"FinishMultiple"};
    OptionalChild<BuildEventProgressView> _buildEvent{"BuildEvent"};
    Child<DynamicHeightView> _height{"Extras"};
    Child<SceneObject> _close{"Close"};
};
