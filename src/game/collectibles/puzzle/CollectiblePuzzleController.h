/*
 * Couples the puzzle board's window to the services behind it. The controller keeps the board's
 * view data in _state, and its handlers answer button presses, swipes and the piece-used and
 * shared signals. Send, Ask, UseGolden and Claim take no arguments, so the map and piece they act
 * on must come from members set by earlier steps. Those shared ids make the order of calls matter:
 * a popup has to be opened for a piece before its buttons mean anything.
 */
#pragma once

#include "data/currency/PlayerCurrency.h"
#include "game/collectibles/puzzle/CollectiblePuzzleWindow.h"
#include "ui/windows/WiredController.h"

class AlertController;
class ChapterService;
class CollectibleMapController;
class CollectiblesDataService;
class CollectiblesService;
class ConfigManifestService;
class CurrencyTweens;
class IBrowser;
class Library;
class RewardService;
class ShareHandler;
class ShopController;
class UiOrchestrator;
class VibrationController;
struct CollectibleSharedSignal;
struct PuzzlePieceUsedSignal;
struct SwipeSignal;

/// The board's settings.
struct CollectiblePuzzleSettings {
    /// The game's social page, which "LIKE" opens.
    std::string SocialPageUrl = "https://www.facebook.com/pairtile";
};

/// The board of one puzzle map. Held copies are placed as soon as it shows; golden pieces fill missing ones.
class CollectiblePuzzleController final : public WiredController<CollectiblePuzzleWindowViewData> {
public:
    using Settings = CollectiblePuzzleSettings;

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::CollectiblePuzzle; }
    void Open(const std::any& parameters) override;
    /// Leaves golden mode, shows the swipe hint and builds again.
    void ResetGoldenPiece();

    // Returns -1 until a map has been selected, so callers must be ready for an id that names no
    // map.
    int ShownMap() const { return _selectedMapPuzzleId; }

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;
    void OnUpdate() override;

    void Build();
    bool CanGoNext() const;
    bool CanGoPrevious() const;
    void Move(int step);
    // The tile's ID is the zero-based piece index, one less than the number painted on it.
    void OnPiecePressed(const std::shared_ptr<PuzzleItemViewData>& tile);
    void OpenSendPopup(int piece, int held);
    void OpenGoldenPopup(int piece);
    void Send();
    void Ask();
    void UseGolden();
    void StartGoldenMode();
    void OpenOutOfGolden();
    void Claim();
    void ClosePopups();
    void GoToShop();
    void GetMorePuzzles();
    void ClaimGifts();
    void Like();
    void Share();
    void OnPieceUsed(const PuzzlePieceUsedSignal& signal);
    void OnShared(const CollectibleSharedSignal& signal);
    void OnSwipe(const SwipeSignal& signal);
    void CheckCompletion();
    // The amount steers how PuzzlePieceItem draws the piece: 0 darkens the icon, 1 shows it plain,
    // and 2 or more adds a "+2" style count.
    PuzzlePieceItemViewData PieceData(int piece, int amount, bool active) const;
    std::vector<PlayerCurrency> Reward(int mapId) const;
    void ShowError(std::string_view key);
    static void ShowPopup(ObjectViewData& popup, bool shown);

    Inject<UiOrchestrator> _orchestrator;
    Inject<Library> _library;
    Inject<CollectiblesDataService> _data;
    Inject<CollectiblesService> _collectibles;
    Inject<AlertController> _alerts;
    Inject<ChapterService> _chapterService;
    Inject<RewardService> _rewards;
    Inject<ConfigManifestService> _manifest;
    Inject<CurrencyTweens> _tweens;
    Inject<VibrationController> _vibration;
    Inject<ShareHandler> _shareHandler;
    Inject<IBrowser> _browser;
    Inject<Settings> _settings;
    Inject<ShopController> _shop;

    int _selectedMapPuzzleId = -1;
    // Piece indexes run from 0 to 8, so -1 matches no tile.
    int _selectedPuzzlePieceId = -1;
    // Like -1 above, -100 lies outside the piece indexes, so no tile matches either animation
    // index before one is set.
    int _regularAnimIndex = -100;
    int _goldeAnimIndex = -100;
    bool _didUse = false;
    bool _goldenInUse = false;
    /// Pieces that the build going on has placed.
    std::vector<int> _placedNow;
    bool _building = false;
    // Copying this struct copies only the pointers to tiles and popups, so a change made through
    // one copy shows in the other.
    CollectiblePuzzleWindowViewData _state;
};
