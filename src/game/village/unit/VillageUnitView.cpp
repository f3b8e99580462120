/*
 * Draws one village unit with its smoke, repair controls and layout. `VillageUnitView::Render`
 * hands the unit to `UnitProp::LoadUnit`, which refreshes the damage, clears the picture or swaps
 * it through `SetVisual`. The loader answers in `OnRetrieved`, which fills either the still image
 * or the animated holder. `DoSetUp` gives `UnitProp` a pointer back to the view, so that a newly
 * placed picture is laid out again.
 */
#include "game/village/unit/VillageUnitView.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/base/Format.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/events/UIEventDispatcher.h"
#include "ui/events/UIViewExtensions.h"
#include "ui/views/ViewContracts.h"

REGISTER_COMPONENT(UnitProp);
REGISTER_COMPONENT(VillageSmoke);
REGISTER_COMPONENT(VillageUnitView);
REGISTER_COMPONENT(VillageUnitViewGroup);

void UnitProp::Start() {
    if (_animator) {
        _animator->OnStateExited("FinishBuild", this, &UnitProp::OnFinishBuilding);
        _animator->OnStateExited("FinishRemove", this, &UnitProp::OnFinish);
    }
}

bool UnitProp::ShowsSomething() const {
    return _statics->GetSprite() != nullptr || !_dynamicHolder->Children().empty();
}

void UnitProp::LoadUnit(const UnitInfo& info, bool own) {
    AnimationEnabled = own;
    OwnVillage = own;
    // An unchanged ID keeps the picture and its load; a repair of the same step takes this path
    // and plays no Build animation.
    if (info.ID == Info.ID) {
        Info = info;
        ApplyDamage();
        return;
    }
    _isUpgrade = true;
    if (info.ID.Upgrade < 0) {
        ClearOldOnes();
        // Forgets the unit as well as its picture, so that the same step shown again borrows its picture again.
        Info.ID = info.ID;
        return;
    }
    // Stored before any removal animation ends, because `SetVisual` reads it afterwards. If the
    // step changes twice during one removal, the picture that follows is the last one's.
    Info = info;
    // Only a picture from the same kind of village is animated away. Going from step 2 to 3 in the
    // own village triggers Remove and waits for `OnFinish`; a first picture, or a switch between
    // own and enemy village, is swapped at once without animation.
    if (ShowsSomething() && PreviousOwnVillage == own) {
        PreviousOwnVillage = own;
        if (AnimationEnabled) {
            _listening = true;
            if (_animator)
                _animator->SetTrigger("Remove");
            // Without a removal to wait for, the new picture follows at once.
            if (!_animator || !_animator->HasState("FinishRemove"))
                SetVisual();
            return;
        }
    } else {
        AnimationEnabled = false;
        PreviousOwnVillage = own;
    }
    SetVisual();
}

void UnitProp::SetVisual() {
    // Must come before `Previous` is overwritten, since the old load is released by that key.
    ClearOldOnes();
    Previous =
        VillageUnit{Info.ID, OwnVillage ? VillageLoadingStrategy::OwnVillage : VillageLoadingStrategy::EnemyVillage};
    if (AnimationEnabled && _animator)
        _animator->SetTrigger("Build");
    // Until the step's own picture comes, the unit's drawing stands for it, as in the build window.
    _statics->SetSpriteNamed(Format("village/unit_{}", Info.ID.UnitID % 5));
    _statics->Object().SetActive(true);
    if (UpdatePositions)
        UpdatePositions->UpdatePositions();
    ApplyDamage();
    _loader->Load(*Previous, QueuePriority::High, this);
}

// `Unload` gets the same key and listener that `Load` got. Resetting `Previous` also makes
// `OnRetrieved` drop an answer that still arrives.
void UnitProp::ClearOldOnes() {
    _statics->Object().SetActive(false);
    _dynamicHolder->SetActive(false);
    if (Previous) {
        _loader->Unload(*Previous, this);
        Previous.reset();
    }
    _statics->SetSprite(nullptr);
    for (SceneObject* child : _dynamicHolder->Children())
        child->Destroy();
}

// Only an animated unit reacts: its `Animator` runs while the unit is healthy and is stopped in
// every other damage state.
void UnitProp::ApplyDamage() {
    if (_dynamicHolder->Children().empty())
        return;
    if (auto* animator = _dynamicHolder->GetComponentInChildren<Animator>())
        animator->SetEnabled(Info.Damage == DamageState::Healthy);
}

void UnitProp::OnRetrieved(const VillageUnitResourceEntry& entry, const VillageUnit& key, CacheResult result) {
    if (!result.Success || !Previous || key != *Previous)
        return;
    if (entry.Asset.Type == VillageUnitType::Dynamic)
        TrySetDynamicAsset(entry.Asset.Dynamic);
    else
        SetStaticAsset(entry.Asset.Static);
}

void UnitProp::SetStaticAsset(const VillageUnitStaticImage& image) {
    if (UpdatePositions)
        UpdatePositions->UpdatePositions();
    _statics->SetSprite(image.Sprite);
    _statics->Object().SetActive(true);
    ApplyDamage();
}

// Finds the address for the current ID, then the template of that name in the bundle. When either
// is missing, the holder is emptied, the still image stays as it is and the result is false.
bool UnitProp::TrySetDynamicAsset(const VillageUnitDynamicImage& image) {
    VillageAnimatedAssetAddress address;
    const BundleAsset* found = nullptr;
    if (image.Get(Info.ID, address) && image.Contents)
        for (const BundleAsset& asset : *image.Contents)
            if (asset.Type == AssetKind::Template && asset.Name == address.Path)
                found = &asset;
    if (!found) {
        for (SceneObject* child : _dynamicHolder->Children())
            child->Destroy();
        return false;
    }
    for (SceneObject* child : _dynamicHolder->Children())
        child->Destroy();
    Templates::Instantiate(Templates(nullptr).Parse(found->Text, found->Name), *_dynamicHolder);
    _statics->SetSprite(nullptr);
    _statics->Object().SetActive(false);
    _dynamicHolder->SetActive(true);
    if (UpdatePositions)
        UpdatePositions->UpdatePositions();
    if (AnimationEnabled && _animator)
        _animator->SetTrigger("Build");
    // The call in `SetVisual` ran while the holder was empty, so a unit that arrives damaged has
    // its new animator stopped only here.
    ApplyDamage();
    return true;
}

void UnitProp::OnFinishBuilding() {}

void UnitProp::OnFinish() {
    // Leaving FinishRemove counts only after `LoadUnit` asked for a removal, and the flag is
    // cleared so that one removal brings one swap.
    if (!_listening)
        return;
    _listening = false;
    if (AnimationEnabled)
        SetVisual();
}

void UnitProp::OnDisable() {
    for (SceneObject* child : _dynamicHolder->Children())
        child->Destroy();
    _statics->SetSprite(nullptr);
}

void VillageSmoke::UpdateParticle(const std::optional<UnitPosition>& data) {
    if (!data || !_particles)
        return;
    // The layout's factor grows the puffs and their life; the speed takes a tenth of it (the template's speeds are
    // ten times the drift that a factor of 1 shows).
    ParticleSettings& settings = _particles->Settings;
    // A factor of 2 gives size and lifetime multipliers of 2 and a speed multiplier of 0.2.
    settings.StartSizeMultiplier = data->SmokeMultiplier;
    settings.StartLifetimeMultiplier = data->SmokeMultiplier;
    settings.StartSpeedMultiplier = data->SmokeMultiplier * 0.1f;
}

void VillageUnitView::DoSetUp(IUIWindow& window) {
    // Captures the view and not a copy of the state, so each call returns the state held at that
    // moment.
    const auto data = [this] { return std::any(State); };
    UIViewExtensions::TrySubscribe(_mainButton.Get(), EventSelectUnit, data);
    UIViewExtensions::TrySubscribe(_repairButton.Get(), EventSelectUnit, data);
    UIViewExtensions::TrySubscribe(_adRepairButton.Get(), EventAdsRepairUnit, data);
    _unit->UpdatePositions = this;
}

void VillageUnitView::Send(const char* event, std::any data) {
    if (IUIWindow* window = FindWindow())
        window->EventDispatcher().Dispatch({std::move(data), "", event});
}

void VillageUnitView::Render() {
    if (State->Info.ID.Upgrade != -1 && State->Position)
        Object().SetSiblingIndex(State->Position->OrderInHierarchy);
    _unit->LoadUnit(State->Info, State->OwnVillage);
    const DamageState damage = State->Info.Damage;
    // Smoke goes with any damage, the button only with fixable damage. A fixable unit with
    // `AdsRepair` set shows smoke, `_fixButton` and `_adFixPanel`, while `_fixPanel` is off.
    _fixButton->SetActive(damage == DamageState::DamagedFixable);
    _fixPanel->SetActive(!State->AdsRepair);
    _adFixPanel->SetActive(State->AdsRepair);
    _smoke->Object().SetActive(damage != DamageState::Healthy);
    if (damage != DamageState::Healthy)
        _smoke->UpdateParticle(State->Position);
    UpdatePositions();
}

SceneObject* VillageUnitView::GetRectTransform(UnitVisualType type) const {
    switch (type) {
    case UnitVisualType::StaticVisual: return &*_static;
    case UnitVisualType::DynamicVisual: return &*_dynamic;
    case UnitVisualType::Smoke: return &_smoke->Object();
    case UnitVisualType::Tickets: return _tickets ? &*_tickets : nullptr;
    case UnitVisualType::PassiveIncome: return _passiveIncome ? &*_passiveIncome : nullptr;
    case UnitVisualType::FixButton: return &*_fixButton;
    default: return nullptr;
    }
}

void VillageUnitView::UpdatePositions() {
    if (!State || !State->Position)
        return;
    Object().SetAnchoredPosition(State->Position->MainPosition);
    for (const UnitVisualType type : UnitVisualTypes::Values) {
        SceneObject* part = GetRectTransform(type);
        const auto entry = State->Position->GetVisualEntry(type);
        // A part the view lacks, or one without a layout entry, is skipped and keeps its present
        // placement.
        if (!part || !entry)
            continue;
        part->SetSize(entry->Size);
        part->SetAnchoredPosition(entry->Offset);
        part->SetPivot(entry->Pivot);
    }
    // This method can run several times for one render, so the flag is cleared at once to trigger
    // Collect a single time. Without a position the early return leaves the flag set for a later
    // call.
    if (State->JustFinished) {
        if (_animator)
            _animator->SetTrigger("Collect");
        State->JustFinished = false;
    }
}

void VillageUnitView::OnEnable() {
    ObjectUIView::OnEnable();
    UpdatePositions();
    // Enabling can happen many times; the flag keeps the ticket handler registered once.
    if (_animator && !_ticketsHooked) {
        _ticketsHooked = true;
        _animator->OnStateExited("VillageTickets", this, [this] {
            if (State)
                Send(EventTicket, std::any(TicketData{State->Info.ID.UnitID}));
        });
    }
}

void VillageUnitView::OnDisable() {
    if (!State)
        return;
    // With the step at -1 here and in `_unit`, the next real step differs from the stored ID, so
    // `LoadUnit` requests the picture again instead of returning early.
    State->Info.ID.Upgrade = -1;
    _unit->Info = State->Info;
    _unit->ClearOldOnes();
}
