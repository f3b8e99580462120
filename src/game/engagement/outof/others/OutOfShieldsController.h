#pragma once

#include "game/engagement/outof/others/OutOfRowsController.h"
#include "game/engagement/outof/others/OutOfRowsWindow.h"

class Library;
struct GameSettingsSettings;

/// Shields for a player whose village has been damaged.
class OutOfShieldsController final : public OutOfRowsController<OutOfRowsWindowViewData> {
public:
    UiBlueprintType BlueprintType() const override { return _blueprintType; }
    /// Opens the popup by itself, at most once in the settings' time-out. Answers whether it did.
    bool CheckShields();

private:
    void OnShown() override;

    Inject<Library> _data;
    Inject<GameSettingsSettings> _settings;
    UiBlueprintType _blueprintType = UiBlueprintType::OutOfShields;
};

/// Golden pieces for the album.
class OutOfGoldenPiecesController final : public OutOfRowsController<OutOfRowsWindowViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::OutOfGoldenPieces; }

private:
    void OnBuyRefused() override;
};

/// Wanted tokens. Nothing opens it, and asked to open it shows nothing.
class OutOfWantedTokensController final : public OutOfRowsController<OutOfWantedTokensWindowViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::OutOfWantedTokens; }
    /// Still gives up its turn, or the popups queued behind it would wait for good.
    void Open(const std::any& parameters) override { ClosePopup(); }
};
