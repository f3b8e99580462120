#pragma once

#include "game/boardgame/BoardGameTypes.h"
#include "game/boardgame/scene/BoardSceneViewData.h"
#include "ui/windows/WiredController.h"

class AsyncProcessor;
class BoardGameEventService;
class ConfigManifestService;
class CurrencyAdjustmentService;
class ProfileDataService;
class SpinBetService;
struct BoardGameEventCache;
struct OnSectionScrollDoneSignal;
struct SectionsState;

/// The board scene: the board of the current level with its tiles, the token, two dice and the card stack. It turns
/// the board game's requests into changes of its views' data, places the upcoming items on the tiles, and hands the
/// views' reports back to the board game's service. The data outlives the window, so the board keeps its state
/// between openings.
class BoardSceneController final : public WiredController<BoardSceneWindowViewData> {
public:
    static constexpr float DiceRollOffset = 0.6f;
    static constexpr int MaxRollAnimIndex = 3;

    BoardSceneController();
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::BoardScene; }
    void OnUpdate() override;

    // What the board game's service asks.

    /// A new level starts loading its board.
    void SetUpBoard(int level);
    void RollDice(int value);
    /// Starts the token's walk from tile `from`, and answers the tile it will stop on.
    int MoveBy(int from, int moves);
    void PlayCardAnimation();
    /// Shows the placements whose turn has come, without clearing the board.
    void UpdateBoardItems();
    void RefreshBoard();
    /// The amounts of packs, the large prize and chests, after a bet or the chapter changed.
    void RefreshCoinValues(bool animate);
    void HideChestInfo(BoardPieceViewData& tile);

    // The views' reports.

    void OnBoardLoaded(const BoardPieces& pieces);
    void OnDiceStartedRolling(float seconds);
    void PlayerMovedTile(int remainingTiles);
    void PlayerLandedOnTile();
    void PlayerMovingDone();
    void OnCollectAnimDone(const std::shared_ptr<BoardPieceViewData>& piece);
    void OnDisappearAnimDone(const std::shared_ptr<BoardPieceViewData>& piece);
    void OnChestExpired(const std::shared_ptr<BoardPieceViewData>& piece);
    void OnCardAnimDone();

    const BoardSceneWindowViewData& State() const { return _state; }
    /// Set by the board when it loads: the first die's holder is nearer to the camera.
    void SetFirstDiceCloser(bool closer) { _isFirstDiceCloser = closer; }

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void SetUpData();
    void OnSectionScrollDone(const OnSectionScrollDoneSignal&);
    void SetPlayerPosition(int index);
    void MovingToBoard();

    // Items on tiles (BoardScenePlacement.cpp).
    void SetInitialBoardItems(const BoardPieces& pieces);
    void SetBoardItems(const BoardGameEventCache& cache, const std::vector<BoardItemPlacementData>& placements,
                       const BoardPieces& pieces);
    void SetSpecialTiles(const std::vector<BoardItemPlacementData>& placements, const BoardPieces& pieces);
    void RefreshBoardItems();
    /// An item pack's amount at `packs` coin packs: false when it pays nothing.
    bool SetPackAmount(BoardPieceViewData& piece, int& packs) const;
    int64_t LargePrizeAmount(int packId) const;
    std::shared_ptr<BoardChestInfoViewData> ChestInfo(int chestIndex, int sortingStart) const;
    static void ClearPiece(BoardPieceViewData& piece);
    int BetInSection() const;

    Inject<AsyncProcessor> _async;
    Inject<BoardGameEventService> _boardGameEventService;
    Inject<ProfileDataService> _profileDataService;
    Inject<CurrencyAdjustmentService> _adjustmentService;
    Inject<SectionsState> _sectionsState;
    Inject<ConfigManifestService> _configManifestService;
    Inject<SpinBetService> _spinBetService;
    Inject<class Random> _randomizer;

    BoardSceneWindowViewData _state;
    bool _isFirstDiceCloser = false;
    bool _boardSection = false;
};
