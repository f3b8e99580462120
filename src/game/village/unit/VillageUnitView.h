#pragma once

#include "assets/game/UnitPosition.h"
#include "game/village/UnitInfo.h"
#include "game/village/loading/UnitedLoaders.h"
#include "ui/views/ObjectUIView.h"
#include "ui/views/UIGroupView.h"
#include "ui/views/ViewContracts.h"

#include <memory>
#include <optional>

class Animator;
class ButtonDelegate;
class Image;
class ParticleSystem;
class VillageUnitView;

/// A unit's slot: which unit, where it stands, and how it may be repaired.
struct VillageUnitViewData : ObjectViewData {
    UnitInfo Info;
    bool AdsRepair = false;
    std::optional<UnitPosition> Position;
    /// Plays the slot's "Collect" once, when its unit has just been built.
    bool JustFinished = false;
    bool AnimationEnabled = false;
    bool OwnVillage = true;
    int Order = 0;
};

/// What the slot says when the ticket that a build raised has flown.
struct TicketData {
    int ID = 0;
};

/// Hear the ends of a unit's build and removal animations.
class IUnitBuildAnimFinished {
public:
    virtual ~IUnitBuildAnimFinished() = default;
    virtual void OnFinishBuilding() = 0;
};
class IUnitRemoveAnimFinished {
public:
    virtual ~IUnitRemoveAnimFinished() = default;
    virtual void OnFinish() = 0;
};

/// The picture of one unit: a still or an animated object from the unit-picture cache. In the own village a new step
/// first plays "Remove", then "Build"; a damaged animated unit stands still.
class UnitProp final : public Component,
                       public IUnitBuildAnimFinished,
                       public IUnitRemoveAnimFinished,
                       public ISpriteListener<VillageUnitResourceEntry, VillageUnit> {
public:
    std::optional<VillageUnit> Previous;
    bool PreviousOwnVillage = false;
    UnitInfo Info{{0, -1, -1}, DamageState::Healthy};
    bool AnimationEnabled = false;
    bool OwnVillage = false;
    Ref<VillageUnitView> UpdatePositions;

    void LoadUnit(const UnitInfo& info, bool own);
    void ClearOldOnes();
    void OnRetrieved(const VillageUnitResourceEntry& entry, const VillageUnit& key, CacheResult result) override;
    void OnFinishBuilding() override;
    void OnFinish() override;
    bool ShowsSomething() const;

private:
    void Start() override;
    void OnDisable() override;
    void SetVisual();
    void ApplyDamage();
    void SetStaticAsset(const VillageUnitStaticImage& image);
    bool TrySetDynamicAsset(const VillageUnitDynamicImage& image);

    Inject<UnitedUnitLoader> _loader;
    Child<Image> _statics{"Static"};
    Child<SceneObject> _dynamicHolder{"Dynamic"};
    OptionalChild<Animator> _animator{""};
    bool _isUpgrade = false;
    bool _listening = false;
};

/// The smoke over a damaged unit, as thick as its layout says.
class VillageSmoke final : public Component {
public:
    void UpdateParticle(const std::optional<UnitPosition>& data);

private:
    OptionalChild<ParticleSystem> _particles{""};
};

/// A unit's place in the village: its picture, its smoke and repair button while damaged, and its parts laid out by
/// the unit's position row. Taps say "UNIT" or "ADS_REPAIR_UNIT" with the slot's data.
class VillageUnitView final : public ObjectUIView<VillageUnitViewData> {
public:
    static constexpr const char* EventSelectUnit = "UNIT";
    static constexpr const char* EventAdsRepairUnit = "ADS_REPAIR_UNIT";
    static constexpr const char* EventTicket = "TICKET_AIRED";

    void UpdatePositions();
    SceneObject* GetRectTransform(UnitVisualType type) const;
    UnitProp& Prop() const { return *_unit; }

private:
    void DoSetUp(IUIWindow& window) override;
    void Render() override;
    void OnEnable() override;
    void OnDisable() override;
    void Send(const char* event, std::any data);

    Child<ButtonDelegate> _mainButton{"Unit"};
    Child<UnitProp> _unit{"Unit"};
    Child<ButtonDelegate> _repairButton{"FixButton/Repair"};
    Child<ButtonDelegate> _adRepairButton{"FixButton/AdRepair"};
    Child<SceneObject> _fixButton{"FixButton"};
    Child<SceneObject> _fixPanel{"FixButton/Repair"};
    Child<SceneObject> _adFixPanel{"FixButton/AdRepair"};
    Child<VillageSmoke> _smoke{"Smoke"};
    OptionalChild<Animator> _animator{""};
    Child<SceneObject> _static{"Unit/Static"};
    Child<SceneObject> _dynamic{"Unit/Dynamic"};
    OptionalChild<SceneObject> _passiveIncome{"PassiveIncome"};
    OptionalChild<SceneObject> _tickets{"Tickets"};
    bool _ticketsHooked = false;
};

class VillageUnitViewGroup final : public UIGroupView<std::shared_ptr<VillageUnitViewData>> {};
