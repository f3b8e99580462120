#pragma once

#include "game/collectibles/chests/Chest.h"
#include "game/collectibles/chests/found/ChestFoundWindow.h"
#include "ui/windows/WiredController.h"

#include <optional>

class ChestService;
class Library;
class Random;
class SpriteSheetResourceLoader;
class UiOrchestrator;
struct ChestSettings;

/// Announces a chest that the player has come upon, and opens it with one button.
class ChestFoundController final : public WiredController<ChestFoundViewData> {
public:
    static constexpr const char* ClaimEvent = "Claim";

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::ChestFound; }
    /// A bare kind opens the table's chest of that kind; a whole chest opens with its own rewards.
    void Open(const std::any& parameters) override;

private:
    void OnWindowBound() override {
        AutomateThroughWindow();
        On(ClaimEvent, &ChestFoundController::Claim);
    }
    void OnOpen() override { SetState(); }
    void SetState();
    void Claim();
    void TryClosingPopup();

    Inject<UiOrchestrator> _orchestrator;
    Inject<ChestSettings> _settings;
    Inject<ChestService> _chests;
    Inject<Library> _library;
    Inject<SpriteSheetResourceLoader> _sprites;
    Inject<Random> _random;

    ChestType _chestType = ChestType::NONE;
    std::optional<Chest> _chest;
    ChestFoundViewData _state;
};
