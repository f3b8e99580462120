#include "game/collectibles/chests/shop/ShopChestsController.h"

#include "assets/game/SpriteSheetResourceLoader.h"
#include "commerce/shop/CommerceTarget.h"
#include "core/extensions/DateTimeExtensions.h"
#include "core/extensions/NumberExtensions.h"
#include "data/Library.h"
#include "data/profile/Upgrades.h"
#include "data/settings/GameSettingsSettings.h"
#include "engine/base/Format.h"
#include "events/core/EventService.h"
#include "game/collectibles/ChestSettings.h"
#include "game/collectibles/chests/ChestService.h"
#include "game/collectibles/chests/info/ChestInfoController.h"
#include "net/Countdown.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"

REGISTER_SERVICE(ShopChestsController);

void ShopChestsController::OnWindowBound() {
    On(ShopChestItemView::EventButtonPressed, &ShopChestsController::ShowInfo);
    On(ShopChestItemView::EventButtonInfoPressed, &ShopChestsController::ShowInfo);
    On(ShopFreeChestView::EventButtonPressed, &ShopChestsController::OnFreeChestClicked);
}

void ShopChestsController::DoShowInfo(ChestType chestType) {
    _orchestrator->Open<ChestInfoController>(chestType);
}

void ShopChestsController::OnUpdate() {
    const auto upgrades = _library->Get<Upgrades>();
    if (!upgrades)
        return;
    if (PrevVillageLevel != upgrades->VillageLevel) {
        PrevVillageLevel = upgrades->VillageLevel;
        return SetViewDatas();
    }
    // The free card follows the clock and the claim, which the level alone would not.
    const ShopFreeChestViewData shown = _state.FreeChestData;
    SetFreeChestView();
    if (!(shown == _state.FreeChestData))
        SetState(_state);
}

std::string ShopChestsController::EventTitle() const {
    return Format("+{}%{}", _gameSettings->PuzzleEventMultiplier,
                  Localization::Instance().GetValue("PuzzlesCollection"));
}

void ShopChestsController::SetViewDatas() {
    const auto upgrades = _library->Get<Upgrades>();
    if (!upgrades)
        return;
    SetFreeChestView();
    const bool eventActive = _events->IsEventActive(TlEventType::Puzzle);
    _state.ChestsDatas.clear();
    for (const ChestType type : {ChestType::BRONZE, ChestType::SILVER, ChestType::GOLD}) {
        const PlayerCurrency price = _chests->ChestPriceData(CommerceTarget::Chest(type, upgrades->VillageLevel));
        _state.ChestsDatas.push_back({.ChestType = type,
                                      .Price = NumberExtensions::PrettyString(price.Count, 1000),
                                      .EventTitle = EventTitle(),
                                      .EventActive = eventActive});
    }
    SetState(_state);
}

void ShopChestsController::SetFreeChestView() {
    const TimeSpan left = _chests->TimeLeftOnFree();
    ShopFreeChestViewData& card = _state.FreeChestData;
    card.TimeLeft = left == TimeSpan{} ? "" : DateTimeExtensions::ToShortTimeString(Countdown::Left(left));
    const bool eventActive = _events->IsEventActive(TlEventType::Puzzle);
    card.Available = _chests->IsFreeClaimable();
    if (const auto loaded = _sprites->GetOrLoadSync(GetChestBackground(eventActive)); loaded && loaded->Sprite)
        card.Background = loaded->Sprite;
    card.Status = Localization::Instance().GetValue(card.Available ? "CollectFreeChest" : "CollectedChest");
    card.EventActive = eventActive;
    card.EventTitle = EventTitle();
}

const SpriteSheetAddress& ShopChestsController::GetChestBackground(bool eventActive) const {
    const ShopChestSpriteSettings& sprites = _settings->ShopChestSpriteSettings;
    if (_chests->IsFreeClaimable())
        return sprites.CollectPath;
    return eventActive ? sprites.EventPath : sprites.DefaultPath;
}
