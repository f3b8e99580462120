/*
 * Hands a toolbox to the player in two steps: a teaser shows it shut, then a claim window draws
 * its supplies, saves and lists the best of them. In both controllers Open unpacks the type-erased
 * parameter into an optional toolbox before the base class takes over, and OnOpen closes the
 * window again if the optional stayed empty. The controllers fill _state and pass it to SetState,
 * from where the window hands each part to a child view. The supplies are drawn when the claim
 * window opens; its button only starts the last animation, reveals what can be built and sets off
 * a delayed close.
 */
#include "events/buildingevent/toolbox/ToolboxControllers.h"

#include "assets/game/SpriteSheetResourceLoader.h"
#include "core/threading/AsyncProcessor.h"
#include "data/Library.h"
#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/buildingevent/BuildingEventService.h"
#include "events/buildingevent/BuildingEventSettings.h"
#include "events/buildingevent/ToolboxService.h"
#include "net/profile/DataLoader.h"
#include "shell/mechanic/MainMechanicService.h"
#include "ui/automation/AutomationActions.h"
#include "ui/localization/Localization.h"
#include "ui/windows/ScreenSignals.h"
#include "ui/windows/UiBlueprintType.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

#include <algorithm>

REGISTER_SERVICE(ToolboxClaimController);
REGISTER_SERVICE(ToolboxFoundController);
// Neither window closes on back or on a tap outside it, so the player moves on through the claim
// button.
REGISTER_WINDOW_KIND(ToolboxFound, {.SubPopup = true, .BackCloses = false, .TapOutsideCloses = false, .Dimmed = false});
REGISTER_WINDOW_KIND(ToolboxClaim,
                     {.ScreenPiece = true, .BackCloses = false, .TapOutsideCloses = false, .ClaimsChests = true});
REGISTER_COMPONENT(ToolboxClaimWindow);
REGISTER_COMPONENT(ToolboxFoundWindow);
REGISTER_COMPONENT(ToolboxVisualView);
REGISTER_COMPONENT(ToolboxAnimationView);
REGISTER_COMPONENT(ToolboxSupplyItem);
REGISTER_COMPONENT(ToolboxSupplyGroup);
REGISTER_COMPONENT(BuildingEventBuildingAvailableView);

namespace {

// Joins path and name: "sheets/box" and "lid" give "sheets/box/lid". An address without a sprite
// name gives an empty string, which ToolboxVisualView takes as no change.
std::string SpriteName(const SpriteSheetAddress& address) {
    return address.SpriteName.empty() ? "" : address.Path + "/" + address.SpriteName;
}

/// The pictures that the loader holds; an empty name keeps the one shown before.
ToolboxVisualViewData Pictures(const ToolboxAnimVisuals& visuals, SpriteSheetResourceLoader& sprites) {
    const auto held = [&](const SpriteSheetAddress& address) {
        // The result is tested twice, because the loader may return nothing, or an entry that has
        // no sprite. Either way the name is empty.
        const auto sprite = sprites.GetOrLoadSync(address);
        return sprite && sprite->Sprite ? SpriteName(address) : std::string();
    };
    return {held(visuals.ClosedPath), held(visuals.OpenPath), held(visuals.BotPath)};
}

} // namespace

void ToolboxVisualView::Render() {
    if (!State.ClosedSprite.empty())
        _closed->SetSpriteNamed(State.ClosedSprite);
    if (!State.OpenSprite.empty())
        _open->SetSpriteNamed(State.OpenSprite);
    if (!State.BotSprite.empty())
        _bottom->SetSpriteNamed(State.BotSprite);
}

// None sets no trigger, which lets SetAllViewDatas bring in new pictures without starting an
// animation.
void ToolboxAnimationView::Render() {
    if (State.AnimType == ToolboxAnimType::Open)
        _animator->SetTrigger("Open");
    else if (State.AnimType == ToolboxAnimType::Claim)
        _animator->SetTrigger("Claim");
}

void ToolboxSupplyItem::DoUnload(IUIWindow& window) {
    // The claim controller sets ReturnReferenceOnWindowClosing on each picture, so being hidden
    // does not clear it; this call, reached from the window's Close, is what lets it go.
    _picture->Unload(window);
}

void ToolboxSupplyItem::OnSettingState(const ViewData& oldState, const ViewData& newState) {
    _picture->SetState(newState.SupplyData);
}

void ToolboxSupplyItem::Render() {
    _amount->SetText(State.AmountTitle);
}

void BuildingEventBuildingAvailableView::OnSettingState(const ViewData& oldState, const ViewData& newState) {
    // An unset state carries only default data, and returning here keeps that from the children.
    // Such a state also stays disabled, since Claim enables the panel only when IsSet holds.
    if (!newState.IsSet)
        return;
    _building->SetState(newState.BuildingData);
    _store->SetState(newState.KilnStoreViewData);
    _newBanner->SetActive(newState.ShowNewBanner);
    _oldBanner->SetActive(newState.ShowOldBanner);
}

// The claim.

void ToolboxClaimController::Open(const std::any& parameters) {
    // Clears what the last opening left behind. An old toolbox would otherwise be claimed again
    // when the new parameter has another type, and an old _collectPressed would make Claim ignore
    // the button.
    _toolboxData.reset();
    _collectPressed = false;
    _supplies.clear();
    _fromWaitingList = false;
    // The pointer form of any_cast gives null on a mismatch instead of throwing, and matches the
    // exact type only. The type also decides the route: ToolboxData is a fresh toolbox,
    // UnclaimedToolbox one from the waiting list.
    if (const auto* toolbox = std::any_cast<ToolboxData>(&parameters)) {
        _toolboxData = *toolbox;
    } else if (const auto* waiting = std::any_cast<UnclaimedToolbox>(&parameters)) {
        _toolboxData = waiting->Toolbox;
        _fromWaitingList = true;
    }
    // Comes last because OnOpen reads the fields set above.
    WiredControllerBase::Open(parameters);
}

void ToolboxClaimController::OnOpen() {
    if (!_toolboxData)
        return _orchestrator->Close<ToolboxClaimController>();
    std::vector<SimpleSupply> drawn;
    // A waiting toolbox that gave nothing is not lost with the window, and is counted once it gives; one that gave
    // only a premium supply has paid.
    const bool claimed = _fromWaitingList
                             ? _toolboxes->ClaimWaitingToolboxSupplies(*_toolboxData, &drawn)
                             : _toolboxes->ClaimToolboxSupplies(_toolboxData->Type, _toolboxData->Amount, &drawn);
    // The waiting list changed either way, and a save since the toolbox was taken off it may lack it.
    if (claimed || _fromWaitingList)
        _dataLoader->SaveGameAndFireSignal();
    // Stands after the save. A waiting toolbox that failed is saved and then closed, a fresh one
    // that failed is closed without a save, and a claim that drew nothing to list is saved and
    // closed.
    if (!claimed || drawn.empty())
        return _orchestrator->Close<ToolboxClaimController>();
    const int theme = _service->Theme();
    // A supply that has no row in the library is left out of the list only; the draw above has
    // already happened.
    for (const SimpleSupply& supply : drawn)
        if (const auto row = _library->GetById<SupplyData>(supply.Id))
            _supplies.push_back(
                {supply.Amount, row->Rarity, {.Supply = {supply.Id, theme}, .ReturnReferenceOnWindowClosing = true}});
    // Higher rarity comes first, then the larger amount, and full ties keep the order of the draw.
    // With rarity values 1, 2 and 2 and amounts 9, 1 and 3, the order becomes 2 x3, 2 x1, 1 x9.
    std::ranges::stable_sort(_supplies, [](const SupplyItem& a, const SupplyItem& b) {
        return a.Rarity != b.Rarity ? a.Rarity > b.Rarity : a.Amount > b.Amount;
    });
    // Sends the pictures and texts with no animation first; the second SetState below then starts
    // the opening on a window that is already filled.
    SetAllViewDatas();
    _state.ToolboxAnimationData.AnimType = ToolboxAnimType::Open;
    ++_state.ToolboxAnimationData.Version;
    SetState(_state);
}

void ToolboxClaimController::SetAllViewDatas() {
    const int theme = _service->Theme();
    _state.ToolboxVisuals = Pictures(_settings->GetToolboxSettings(_toolboxData->Type), *_sprites);
    _state.ToolboxAnimationData.AnimType = ToolboxAnimType::None;
    _state.SupplyData.clear();
    // Sums pieces, not kinds. With seven supplies of which the last two are x2 and x3, five are
    // listed and this ends at 5.
    int more = 0;
    for (size_t index = 0; index < _supplies.size(); ++index) {
        if (static_cast<int>(index) < SUPPLIES_DISPLAYED)
            _state.SupplyData.push_back({Format("x{}", _supplies[index].Amount), _supplies[index].SupplyData});
        else
            more += _supplies[index].Amount;
    }
    // The flag is true for up to five supplies, when nothing is left over to announce, and false
    // from six on.
    _state.MoreSupplyData = {Localize("ToolboxMore", more), _supplies.size() <= SUPPLIES_DISPLAYED};
    _state.KilnStoreViewData = BuildingEventPictures::Event(theme);
    BuildingEventBuildingData row;
    if (_service->GetBuildableBuilding(row)) {
        const auto& key = row.Building;
        // The banners depend on this level. With level 2 built, a buildable level 3 shows the new
        // banner, and a buildable level 2 the old one.
        const int built = _service->GetBuiltBuildingLevel(key);
        const std::string name =
            Localization::Instance().GetValue(Format("BuildingEventA{}B{}Theme{}", key.Location, key.ID, theme));
        _state.StuffAvailableData = {.IsSet = true,
                                     .BuildingData = {.Title = Localize("CanBuildX", name),
                                                      .Building = {key.Location, key.ID, key.Level, theme}},
                                     .KilnStoreViewData = BuildingEventPictures::Event(theme),
                                     .ShowNewBanner = key.Level != built,
                                     .ShowOldBanner = key.Level == built};
    } else {
        // The state outlives one opening, so a building offered last time has to be wiped.
        _state.StuffAvailableData = {};
    }
    // The panel is prepared now but held back until Claim enables it.
    _state.StuffAvailableData.Disabled = true;
    SetState(_state);
}

void ToolboxClaimController::Claim() {
    // The exchange returns the old value, so the first press passes and later ones stop here. One
    // opening therefore starts one claim animation and one delayed close.
    if (std::exchange(_collectPressed, true))
        return;
    _state.ToolboxAnimationData.AnimType = ToolboxAnimType::Claim;
    ++_state.ToolboxAnimationData.Version;
    _state.StuffAvailableData.Disabled = !_state.StuffAvailableData.IsSet;
    SetState(_state);
    // Leaves two seconds for the claim animation and the building panel before the window goes.
    _async->Delay(TimeSpan::FromSeconds(2), this, &ToolboxClaimController::CloseLater);
}

void ToolboxClaimController::CloseLater() {
    // Whoever waits on the claim hears of it even when the window went some other way meanwhile.
    _signal->Fire(ClaimControllerClosedSignal{UiBlueprintType::ToolboxClaim});
    // The window may have closed during the delay, so only one that is still open is closed here.
    if (IsOpen())
        _orchestrator->Close<ToolboxClaimController>();
}

void ToolboxClaimController::OnClose() {
    _mainMechanic->CheckPopupsAndTryAutoSpin();
}

void ToolboxClaimWindow::Close() {
    WiredWindow::Close();
    // The supplies give their pictures back.
    for (const auto& item : _supplies->Elements())
        if (item)
            item->Unload(*this);
}

// The target is not looked at: whatever is asked for, the answer is a press on the claim button.
// The caller owns the new action.
std::unique_ptr<IAutomationAction> ToolboxClaimWindow::GetAction(std::string_view target) {
    return std::make_unique<PressOnProp>(_claim->Object());
}

void ToolboxClaimWindow::SetState(const ViewData& state) {
    // The pictures go in before the animation, so a trigger set in the same pass starts on the new
    // toolbox.
    _visuals->SetState(state.ToolboxVisuals);
    _animation->SetState(state.ToolboxAnimationData);
    _supplies->SetState(state.SupplyData);
    _claim->SetState(state.ClaimButtonData);
    _more->SetState(state.MoreSupplyData);
    _available->SetState(state.StuffAvailableData);
    _store->SetState(state.KilnStoreViewData);
}

// The teaser.

void ToolboxFoundController::Open(const std::any& parameters) {
    // Accepts a plain ToolboxData only. With another type the optional stays empty and OnOpen
    // closes the teaser.
    _toolboxData.reset();
    if (const auto* toolbox = std::any_cast<ToolboxData>(&parameters))
        _toolboxData = *toolbox;
    WiredControllerBase::Open(parameters);
}

void ToolboxFoundController::OnWindowBound() {
    On(ClaimEvent, [this] {
        // Passes on a plain ToolboxData, so the claim controller treats the toolbox as fresh and
        // not as one from the waiting list.
        if (_toolboxData)
            _orchestrator->OpenAndClose<ToolboxClaimController, ToolboxFoundController>(*_toolboxData);
    });
}

void ToolboxFoundController::OnOpen() {
    if (!_toolboxData)
        return _orchestrator->Close<ToolboxFoundController>();
    const ToolboxAnimVisuals& visuals = _settings->GetToolboxSettings(_toolboxData->Type);
    std::string name = Localization::Instance().GetValue(visuals.Title);
    // An amount of 3 turns the name into "name x3"; a single toolbox keeps the bare name. The
    // result is then set into the "ToolboxFound" text.
    if (_toolboxData->Amount > 1)
        name = Format("{} x{}", name, _toolboxData->Amount);
    _state.TitleData = {Localize("ToolboxFound", name), false};
    TakePicture(visuals.ClosedPath, _state.TopImageData);
    TakePicture(visuals.BotPath, _state.BotImageData);
    TakePicture(visuals.OpenPath, _state.OpenImageData);
    SetState(_state);
}

void ToolboxFoundController::TakePicture(const SpriteSheetAddress& address, SimpleUiImageViewData& image) {
    if (const auto sprite = _sprites->GetOrLoadSync(address); sprite && sprite->Sprite)
        image.Sprite = sprite->Sprite;
}

void ToolboxFoundWindow::SetState(const ViewData& state) {
    _title->SetState(state.TitleData);
    _top->SetState(state.TopImageData);
    _bottom->SetState(state.BotImageData);
    _open->SetState(state.OpenImageData);
    // The controller does not write this data, so the button keeps the default identifier that
    // ClaimEvent listens for.
    _claim->SetState(state.ClaimButtonData);
}
