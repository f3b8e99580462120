/*
 * Announces a found chest and claims it when its button is pressed. Open accepts either a chest
 * kind or a whole chest and remembers which it got; SetState builds the title and pictures from
 * the kind, and Claim picks the matching call of ChestService.
 */
#include "game/collectibles/chests/found/ChestFoundController.h"

#include "assets/game/SpriteSheetResourceLoader.h"
#include "data/Library.h"
#include "data/profile/CollectiblesCache.h"
#include "engine/system/Random.h"
#include "game/collectibles/ChestSettings.h"
#include "game/collectibles/chests/ChestService.h"
#include "game/collectibles/drops/CollectibleDistributionHelper.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(ChestFoundController);
REGISTER_WINDOW_KIND(ChestFound, {.PopupRank = 24, .BackCloses = false, .TapOutsideCloses = false});

void ChestFoundController::Open(const std::any& parameters) {
    if (const auto* type = std::any_cast<ChestType>(&parameters)) {
        _chestType = *type;
        // A chest left from an earlier opening would otherwise be claimed in place of this kind.
        _chest.reset();
    } else if (const auto* chest = std::any_cast<Chest>(&parameters)) {
        _chest = *chest;
        _chestType = chest->Type;
    } else {
        // A parameter of another type closes the window without opening it.
        _orchestrator->Close<ChestFoundController>();
        return;
    }
    WiredController::Open(parameters);
}

void ChestFoundController::SetState() {
    const Localization& texts = Localization::Instance();
    const ChestAnimationSprites& sprites = _chestType == ChestType::BRONZE   ? _settings->BronzeAnim
                                           : _chestType == ChestType::SILVER ? _settings->SilverAnim
                                           : _chestType == ChestType::GOLD   ? _settings->GoldAnim
                                                                             : _settings->CommonAnim;
    const auto load = [this](const SpriteSheetAddress& address) -> SimpleUiImageViewData {
        const auto loaded = _sprites->GetOrLoadSync(address);
        // A failed load gives an empty picture, not the previous one.
        return {loaded ? loaded->Sprite : nullptr};
    };
    // The localized name of the kind comes first, then a space and the "Found" text.
    _state.TitleData = {texts.GetValue(ToString(_chestType)) + " " + texts.GetValue("Found")};
    _state.ChestTopImageData = load(sprites.TopClosedPath);
    _state.ChestBotImageData = load(sprites.BotPath);
    _state.ChestOpenImageData = load(sprites.TopOpenPath);
    _state.ClaimButtonData = {ClaimEvent};
    WiredController::SetState(_state);
}

void ChestFoundController::Claim() {
    // The chest is copied first because TryClosingPopup resets _chest; without the copy, a whole
    // chest would be claimed as a bare kind.
    const std::optional<Chest> chest = _chest;
    TryClosingPopup();
    if (!chest)
        return _chests->ClaimChest(_chestType, false);
    // A chest of its own counts for the album's drops as bought.
    CollectibleDistributionHelper helper(true, _library->Get<CollectiblesCache>(), *_settings, *_random);
    _chests->ClaimChest(*chest, helper);
}

void ChestFoundController::TryClosingPopup() {
    _orchestrator->Close<ChestFoundController>();
    _chest.reset();
}
