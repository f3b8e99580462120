/*
 * Shows what a kind of chest holds and offers to buy it, claim it free or wait. Open stores the
 * kind, and SetState reads the chest, its price and the puzzle event to fill one panel, which it
 * copies into a regular and an event version. The two list helpers append to that panel and skip
 * what the chest lacks. Both buttons close the popup first and then use the stored kind or the
 * chest service.
 */
#include "game/collectibles/chests/info/ChestInfoController.h"

#include "assets/game/SpriteSheetResourceLoader.h"
#include "commerce/actions/GameActionService.h"
#include "commerce/shop/CommerceService.h"
#include "core/extensions/NumberExtensions.h"
#include "data/Library.h"
#include "data/profile/Upgrades.h"
#include "data/settings/GameSettingsSettings.h"
#include "events/core/EventService.h"
#include "game/collectibles/ChestSettings.h"
#include "game/collectibles/chests/ChestService.h"
#include "shell/alerts/AlertService.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(ChestInfoController);
REGISTER_WINDOW_KIND(ChestInfo, {.PopupRank = 23, .HighlightsHeader = true});

namespace {

// Indexed by the numeric value of the rarity, in the same order as the paths in
// UpdateCollectibleList.
constexpr std::array InfoRarityKeys{"Common", "Rare", "VeryRare", "Epic", "Legendary"};

int WithBonus(float bonus, int amount) {
    const auto value = static_cast<float>(amount);
    // The cast cuts off the fraction: a bonus of 0.5 on 3 gives 4.5 and so 4. A bonus of 0 returns
    // the amount itself.
    return static_cast<int>(bonus * value + value);
}

} // namespace

void ChestInfoController::OnWindowBound() {
    On("CLOSE", &ChestInfoController::TryClosingPopup);
    On(BuyEvent, &ChestInfoController::BuyPressed);
    On(ClaimEvent, &ChestInfoController::OnClaimFreeChest);
}

void ChestInfoController::Open(const std::any& parameters) {
    const auto* type = std::any_cast<ChestType>(&parameters);
    // A parameter that is not a ChestType closes the popup before the stored kind is changed.
    if (!type) {
        _orchestrator->Close<ChestInfoController>();
        return;
    }
    _chestType = *type;
    WiredController::Open(parameters);
}

SpritePtr ChestInfoController::Load(const SpriteSheetAddress& address) const {
    const auto loaded = _sprites->GetOrLoadSync(address);
    // Callers get a null sprite when the sheet cannot be loaded.
    return loaded ? loaded->Sprite : nullptr;
}

std::string ChestInfoController::GetRewardTitle(RewardType type) {
    const Localization& texts = Localization::Instance();
    switch (type) {
    // The piece rarities share one title, as the prize list shows pieces as a single total.
    case RewardType::COLLECTIBLE_COMMON:
    case RewardType::COLLECTIBLE_RARE:
    case RewardType::COLLECTIBLE_VERY_RARE:
    case RewardType::COLLECTIBLE_EPIC:
    case RewardType::COLLECTIBLE_LEGENDARY: return texts.GetValue("PuzzlesCollection");
    case RewardType::ENERGY: return texts.GetValue("Spins");
    case RewardType::COINS: return texts.GetValue("Coins");
    default: return "";
    }
}

const ChestAnimationSprites& ChestInfoController::GetChestAnimationSettings() const {
    switch (_chestType) {
    case ChestType::BRONZE: return _settings->BronzeAnim;
    case ChestType::SILVER: return _settings->SilverAnim;
    case ChestType::GOLD: return _settings->GoldAnim;
    default: return _settings->CommonAnim;
    }
}

int ChestInfoController::UpdateCollectibleList(CollectibleRarityType type, const Chest& chest,
                                               std::vector<ChestCardInfoViewData>& list, float bonus) {
    const int count = chest.GetCollectibleCount(type);
    // Nothing is appended for a rarity the chest lacks, and the 0 tells SetState not to count it.
    if (count == 0)
        return 0;
    const std::array paths{&_settings->CommonPath, &_settings->RarePath, &_settings->VeryRarePath, &_settings->EpicPath,
                           &_settings->LegendaryPath};
    const auto rarity = static_cast<size_t>(type);
    // A rarity beyond the five paths gets no picture, and its title key is capped at index 4,
    // "Legendary".
    list.push_back({.CardImage = rarity < paths.size() ? Load(*paths[rarity]) : nullptr,
                    .RarityTextColor = _chests->GetRarityColor(type),
                    .CardTitle = Localization::Instance().GetValue(InfoRarityKeys[std::min(rarity, size_t{4})]),
                    .Amount = "x" + std::to_string(count),
                    .MultipliedAmount = "x" + std::to_string(WithBonus(bonus, count))});
    return count;
}

void ChestInfoController::UpdatePrizeList(RewardType type, const Chest& chest,
                                          std::vector<ChestPrizeInfoViewData>& list, float bonus) {
    // COLLECTIBLE_COMMON stands here for pieces of any rarity: 3 common and 2 rare ones give a
    // single entry of "x5".
    const bool pieces = type == RewardType::COLLECTIBLE_COMMON;
    const int amount = pieces ? chest.GetTotalCollectibleCount() : chest.GetAmount(type);
    if (amount == 0)
        return;
    const SpriteSheetAddress& path = pieces                       ? _settings->CommonPath
                                     : type == RewardType::COINS  ? _settings->CoinPath
                                     : type == RewardType::ENERGY ? _settings->EnergyPath
                                                                  : _settings->ShieldsPath;
    // The bonus applies to pieces alone. At 0.5, 4 pieces become "x6", while 100 coins stay "x100"
    // in both amounts.
    list.push_back({.Image = Load(path),
                    .Title = GetRewardTitle(type),
                    .Amount = "x" + std::to_string(amount),
                    .MultipliedAmount = "x" + std::to_string(pieces ? WithBonus(bonus, amount) : amount)});
}

void ChestInfoController::SetState() {
    const auto chest = _chests->GetChestInfo(_chestType);
    const bool puzzleEvent = _eventService->IsEventActive(TlEventType::Puzzle);
    // The multiplier is a percentage, so 50 becomes 0.5. Outside the puzzle event the bonus is 0
    // and both amounts agree.
    const float bonus = puzzleEvent ? _gameSettings->PuzzleEventMultiplier / 100.0f : 0.0f;
    const Localization& texts = Localization::Instance();

    ChestInfoTypeViewData panel;
    // Without chest data the two lists stay empty, but the title, price and buttons below are
    // still filled.
    if (chest) {
        int added = 0;
        // Stops after the first two rarities that the chest has; the counter rises only when a
        // card was added. Reversing then puts the one found second in front.
        for (const CollectibleRarityType rarity : ReversedCardOrder)
            if (UpdateCollectibleList(rarity, *chest, panel.CardsDatas, bonus) > 0 && ++added == 2)
                break;
        std::ranges::reverse(panel.CardsDatas);
        for (const RewardType type :
             {RewardType::COLLECTIBLE_COMMON, RewardType::COINS, RewardType::ENERGY, RewardType::SHIELD})
            UpdatePrizeList(type, *chest, panel.PrizeDatas, bonus);
    }

    const auto upgrades = _library->Get<Upgrades>();
    // Without an upgrades record the price is asked for village level 0.
    const auto price = _commerce->GetCost(CommerceTarget::Chest(_chestType, upgrades ? upgrades->VillageLevel : 0));
    // No price means the chest is not for sale, and the text invites to collect it instead.
    const std::string priceText =
        price ? NumberExtensions::PrettyString(price->Count, 1000) : texts.GetValue("CollectFreeChest");
    const bool freeOpen = _chests->IsFreeClaimable();

    const ChestAnimationSprites& sprites = GetChestAnimationSettings();
    panel.TitleData = {texts.GetValue(ToString(_chestType))};
    panel.ChestViewData = {Load(sprites.BotPath), Load(sprites.TopClosedPath), Load(sprites.TopOpenPath)};
    // The second value switches an element off. With a price, the buy button and price text are on
    // and the claim parts off. Without one, the claim button is on only while a free claim is
    // possible.
    panel.BuyButtonData = {BuyEvent, !price};
    panel.ClaimButtonData = {ClaimEvent, price || !freeOpen};
    panel.PriceData = {priceText, !price};
    panel.ClaimText = {priceText, price.has_value()};
    // The lock appears just for the free chest while it cannot be claimed yet.
    panel.LockedButtonData = {"", !(_chestType == ChestType::FREE_CHEST && !freeOpen)};
    panel.Disabled = false;

    // Both versions get the same content, and the puzzle event decides which one is visible.
    _state.RegularData = panel;
    _state.EventData = panel;
    _state.RegularData.Disabled = puzzleEvent;
    _state.EventData.Disabled = !puzzleEvent;
    WiredController::SetState(_state);
}

void ChestInfoController::BuyPressed() {
    // The popup closes before the purchase runs, so it is not in the way of the alert. _chestType
    // is still needed afterwards, and closing here does not reset it.
    TryClosingPopup();
    // A refused purchase is answered with the out-of-coins alert.
    if (!_actions->TryExecute(GameAction::Chest::Purchase(static_cast<int>(_chestType))))
        _alerts->ShowOutOfCoinsAlert();
}

void ChestInfoController::OnClaimFreeChest() {
    // As with buying, the popup is closed before the service starts the claim.
    TryClosingPopup();
    _chests->ClaimFreeChest();
}

void ChestInfoController::TryClosingPopup() {
    _orchestrator->Close<ChestInfoController>();
}
