#pragma once

#include "assets/game/SpriteSheetAddress.h"
#include "game/collectibles/chests/shop/ShopChestsWindow.h"
#include "ui/windows/WiredController.h"

#include <cstdint>
#include <optional>

class ChestService;
class EventService;
class Library;
class SpriteSheetResourceLoader;
class UiOrchestrator;
struct ChestSettings;
struct GameSettingsSettings;

/// The chests of the shop. Each card opens the chest's information, where it is bought or opened.
class ShopChestsController final : public WiredController<ShopChestsViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::None; }
    void OnUpdate() override;

    /// The village level that the cards were built for; none before the first update.
    std::optional<int> PrevVillageLevel;

private:
    void OnWindowBound() override;
    void ShowInfo(const ShopChestItemViewData& card) { DoShowInfo(card.ChestType); }
    void OnFreeChestClicked() { DoShowInfo(ChestType::FREE_CHEST); }
    void DoShowInfo(ChestType chestType);
    void SetViewDatas();
    /// Whether the free card shows anything else now.
    bool SetFreeChestView();
    std::string EventTitle() const;
    const SpriteSheetAddress& GetChestBackground(bool claimable, bool eventActive) const;

    Inject<Library> _library;
    Inject<ChestService> _chests;
    Inject<ChestSettings> _settings;
    Inject<EventService> _events;
    Inject<GameSettingsSettings> _gameSettings;
    Inject<UiOrchestrator> _orchestrator;
    Inject<SpriteSheetResourceLoader> _sprites;

    ShopChestsViewData _state;
    /// The background that the free card's picture was loaded for.
    SpriteSheetAddress _backgroundOf;
    std::string _title;
    /// What the free card's texts were last looked up for.
    struct ToldTexts {
        uint32_t Revision = 0;
        bool Available = false;
        float Multiplier = 0;
    };
    std::optional<ToldTexts> _toldTexts;
};
