/*
 * Declares the controller that fills and drives the chest information window. Its state is one
 * ChestInfoViewData, with a regular and an event panel, and the list helpers append a chest's
 * pieces and prizes to the vectors of such a panel. The chest kind, kept apart from that state,
 * says which chest is shown.
 */
#pragma once

#include "data/kinds/ChestType.h"
#include "data/kinds/CollectibleRarityType.h"
#include "game/collectibles/chests/info/ChestInfoWindow.h"
#include "ui/windows/WiredController.h"

class AlertService;
class ChestService;
class CommerceService;
class GameActionService;
class EventService;
class Library;
class SpriteSheetResourceLoader;
class UiOrchestrator;
struct Chest;
struct ChestAnimationSprites;
struct ChestSettings;
struct GameSettingsSettings;
struct SpriteSheetAddress;
enum class RewardType;

/// What a chest of one kind holds, with its price; it buys the chest, or opens the free one.
class ChestInfoController final : public WiredController<ChestInfoViewData> {
public:
    static constexpr const char* BuyEvent = "BUY";
    static constexpr const char* ClaimEvent = "CLAIM";
    // From the highest rarity to the lowest. The array's size is deduced from this list, so a
    // rarity added to the enum has to be added here by hand.
    static constexpr std::array ReversedCardOrder{CollectibleRarityType::Legendary, CollectibleRarityType::Epic,
                                                  CollectibleRarityType::VeryRare, CollectibleRarityType::Rare,
                                                  CollectibleRarityType::Common};

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::ChestInfo; }
    // The shop's cards pass a ChestType here. std::any keeps the exact type, so an int with the
    // same value would not match a cast to ChestType.
    void Open(const std::any& parameters) override;

    static std::string GetRewardTitle(RewardType type);

private:
    void OnWindowBound() override;
    void OnOpen() override { SetState(); }
    void SetState();
    void BuyPressed();
    void OnClaimFreeChest();
    void TryClosingPopup();
    /// The chest's count of that rarity; a card for it when there is one.
    int UpdateCollectibleList(CollectibleRarityType type, const Chest& chest, std::vector<ChestCardInfoViewData>& list,
                              float bonus);
    void UpdatePrizeList(RewardType type, const Chest& chest, std::vector<ChestPrizeInfoViewData>& list, float bonus);
    // Returned by reference, so the sprites must belong to something that outlives the call, not
    // to a local.
    const ChestAnimationSprites& GetChestAnimationSettings() const;
    SpritePtr Load(const SpriteSheetAddress& address) const;

    Inject<UiOrchestrator> _orchestrator;
    Inject<ChestService> _chests;
    Inject<ChestSettings> _settings;
    Inject<EventService> _eventService;
    Inject<Library> _library;
    Inject<GameSettingsSettings> _gameSettings;
    Inject<SpriteSheetResourceLoader> _sprites;
    Inject<CommerceService> _commerce;
    Inject<GameActionService> _actions;
    Inject<AlertService> _alerts;

    // NONE stands for no chest chosen yet.
    ChestType _chestType = ChestType::NONE;
    ChestInfoViewData _state;
};
