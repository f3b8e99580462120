#pragma once

#include "data/kinds/TlEventType.h"
#include "engine/di/Service.h"
#include "game/boardgame/BoardGameRecords.h"
#include "game/playroom/BoardGameIncome.h"
#include "shell/footer/FooterSources.h"
#include "shell/mechanic/IMainMechanic.h"
#include "ui/windows/UiBlueprintType.h"

#include <any>
#include <optional>
#include <string>
#include <vector>

class BoardGameController;
class BoardSceneController;
class ConfigManifestService;
class CurrenciesEvents;
class CurrencyAdjustmentService;
class CurrencyTweens;
class EventQueue;
class EventService;
class IChests;
class Library;
class ListRandom;
class MainMechanicService;
class PlayerCurrencyService;
class PopupOrchestrator;
class ProfileDataService;
class SettingsService;
class SlotSpinResultDealer;
class SpecialOfferService;
class SpinBetService;
class TournamentService;
class UiOrchestrator;
class VipExperienceService;
struct ApplicationPausingSignal;
struct BoardGameEventSettings;
struct BoardGameEventCache;
struct ChapterCompletedSignal;
struct CurrentScreenType;
struct EventChangedSignal;
struct EventData;
struct EventProgressedSignal;
struct EventSimpleRewardEntryViewData;
struct EventSettings;
struct GameSettingsSettings;
struct SpecialOfferData;
struct SpinBetChanged;

/// The rules of the board game: which number is rolled, how the token moves and what the tiles it passes pay, how
/// rolls refill, what the landing tile pays into the orders, how boards complete and follow each other, and the phase
/// of the roll in progress. The board game's window turns presses into rolls, and its scene animates what happens
/// here and reports back.
///
/// Its records are the profile's `BoardGameEventCache` and the tables of `BoardGameRecords.h`. Rewards are paid at
/// the moment of the roll; what follows only shows them. In the "board_game" group, fixed at the start, a roll costs
/// the bet and pays by it, and every board has its own four collectibles.
class BoardGameEventService : public Owner, public IInitializable, public ITickable, public IBoardGameNews {
public:
    static constexpr int64_t BasePassingRewardRegular = 17000;
    static constexpr int64_t BasePassingRewardBoard = 35000;
    static constexpr int PassingRewardMinPercent = 80;
    static constexpr int PassingRewardMaxPercent = 120;
    static constexpr int ThresholdIncreaseAmount = 3;
    static constexpr int VisibleOrders = 3;

    void Initialize() override;
    void Tick() override { RefreshTotalRolls(); }

    // Rolls and movement (BoardGameEventService.cpp).

    /// The next predefined roll, from 2 to 12; false when the board has none.
    bool GetNext(int& roll);
    void RollDice(int value);
    /// Starts the token and pays the coins of the tiles it will pass.
    bool MoveBy(int moves);
    int64_t GetPassingBaseReward() const;
    /// The scene's reports as the token walks.
    void PlayerMovedTile(int remainingTiles);
    void PlayerLandedOnTile();
    void RefreshTotalRolls();
    bool CheckForOutOfRolls() const;
    bool CheckForOutOfRollsPopup() const;
    std::shared_ptr<SpecialOfferData> CheckForOutOfRollsBadge() const;
    bool MaxRollsReached() const;
    bool RollsAtMaximum() const override;
    bool HasRollsToPlay() const override;

    /// A debug override of the next roll, used when it lies in 2..12.
    int FakeRoll = 0;

    // The phase of the roll.

    BoardGameState CurrentBoardState() const { return _currentBoardState; }
    void SetCurrentBoardState(BoardGameState state);
    /// Ends what a roll brought: unless some popup opens first, the phase goes back to `None`.
    void AfterAllDone();
    /// A popup of any feature has closed: the roll whose end waited for popups goes on to its end. A roll that still
    /// shows what it brought (the token's walk, the tile's animation, the order's) ends by itself once that is over.
    void PopupClosed();
    /// What the roll brought is no longer shown, as when its board closed: the next popup that closes ends it.
    void RollShown();
    BadgeOpenType TryAddPopupFromBadge(UiBlueprintType type, const std::any& parameters);
    bool TryOpenPopupFromBadge();
    bool IsAutoSpinning() const;

    // The scene's board.

    void SetUpBoard(int level);
    /// Whether the scene shows the board of the progress: not while a completed board waits for its reward and map
    /// to move on to the next, whose setting up would take the dice of a roll begun meanwhile.
    bool ShowsCurrentBoard() const;
    /// Keeps the loaded board's tiles and answers the token's tile.
    int SetBoardPieces(BoardPieces pieces);
    const BoardPieces& GetBoardPieces() const { return _boardPieceViews; }
    int GetCurrentBoardPieceIndex() const;
    void RefreshBoard();
    std::optional<BoardGameSpinData> GetSpinData(int index) const;
    /// The board's rolls by their ids, up to the first gap.
    std::vector<BoardGameSpinData> GetSpecificBoardRollData(int board) const;
    const BoardProgressData* GetLevelProgressConfig(int level) const;
    static int MaxThreshold() { return _maxThreshold; }

    // Lock, hype and pointer.

    bool IsEventLocked() const;
    int GetHowManySpinsNeedsToBeDoneToUnlock() const;
    bool CanShowBoardGameEventHype() const;
    bool TryShowBoardGameEventUnlocked(bool spinner);
    bool HaveEventPointer() const;

    // Attack and raid tiles.

    SpinResultType GetLastResult() const;

    /// A new occurrence of the board game's event starts its progress afresh, and the loaded board with it. A roll
    /// in progress still ends on the progress that it was drawn from.
    void ResetEventData(const EventData& eventData);
    /// The debug panel's jump: the board as if `rollIndex` rolls had been made on it.
    void SetTotalRolls(int totalRoll, int rollIndex);

    // The layout of items on the board (BoardGameLayout.cpp).

    void CalculateBoardItems();
    const std::vector<BoardItemPlacementData>& GetPlacementDatas() const { return _boardItemPlacementData; }
    void CheckIfEventDataSet();
    bool CheckIfPendingBoardUpdate();
    void UpdateBoardItems();
    void TryAdjustThreshold();

    // What tiles pay, and the orders (BoardGameRewards.cpp).

    void RedeemTileRewards();
    void GiveCollectible(int collectibleId, bool debug);
    /// The first `count` open orders, each with the amount collected.
    std::vector<BoardProgressItem> GetCurrentProgressItems(int count) const;
    bool IsLevelOrderCompleted(const BoardProgressItem& order, int& currentAmount) const;
    int GetLevelCompletedOrderCount() const;
    int GetLevelMaxOrderCount() const;
    int GetOrderItemRequiredAmount(const BoardProgressItem& order) const;
    std::optional<BoardGamePackData> GetPackData(int packId) const;
    /// What a pack pays with so many coin packs collected; to pay, and to label tiles.
    std::vector<PlayerCurrency> GetItemPackReward(int itemId, int packsCollected, bool& isMysteryBox) const;
    /// The same for the display after the collect: coins without a factor are left out.
    std::vector<PlayerCurrency> GetItemPackReward(const BoardGamePackData& pack, int packsCollected) const;
    bool GetItemCoinPackCoeff(int index, float& coeff) const;
    void GiveItemPack(int itemId);
    std::vector<PlayerCurrency> GetGifts(int giftIndex) const;
    void GiveGift();
    std::vector<PlayerCurrency> GetChests(int chestIndex) const;
    int GetChestImageId(int chestIndex) const;
    void GiveChest(int chestIndex);
    void SetChestAppearTime(int pieceItemId);
    std::optional<int64_t> GetChestAppearTime(int pieceItemId) const;
    void ChestExpired(BoardPieceViewData& tile);
    void GiveLargePrize(int itemId);
    std::vector<PlayerCurrency> GetCardReward(int id);
    std::optional<BoardGameCardData> GetBoardGameCardDataById(int id);
    std::string GetCardStory(CurrencyType type, bool jackpot) const;
    void GiveCardReward(const std::vector<PlayerCurrency>& rewards);
    void SetLandedOnCard();
    void PlayerMovementDone();
    bool ItemCollectAnimDone(BoardPieceAnimation animationType);
    EventSimpleRewardEntryViewData GetRewardEntry(const PlayerCurrency& currency, bool fullItemNames) const;

    // Completion and the chain of boards (BoardGameChain.cpp).

    BoardCompleteType IsBoardCompleted(int board) const;
    bool HasMoreRollsThanPossible(int board) const;
    bool CheckIfAllBoardsCompleted() const;
    void SetLocation(int locationId);
    /// In the group the last board is never left, so a saved board past it is played as the last.
    void KeepLocationOnTheBoards();
    std::vector<PlayerCurrency> GetChapterRewards(int level) const;
    bool TryDepositPlayerReward(int level);
    std::vector<BoardProgressData> GetAllLevelProgressData() const;

    bool InBoardGameGroup() const { return _boardGameSection; }
    /// A roll of the board has begun and not ended: an attack or a raid that it started is its own until it returns.
    bool RollInProgress() const { return _currentBoardState != BoardGameState::None; }
    BoardGameEventCache* Cache() const;

private:
    struct PopupBadgeOpenData {
        UiBlueprintType Type;
        std::any Parameters;
    };

    void OpenSection();
    void StartBoardAfresh();
    void OnProgressReplaced();
    void GenerateAndClaimPassingRewards(int moves);
    void SetPassingReward(BoardPieceViewData& tile);
    void ApplicationPausing(const ApplicationPausingSignal& signal);
    void OnEventChanged(const EventChangedSignal& signal);
    void OnChapterCompleted(const ChapterCompletedSignal&);
    void OnSpinBetChanged(const SpinBetChanged&);
    void OnEventProgressed(const EventProgressedSignal& signal);
    bool AfterAllDonePopups();
    int BetValue() const;
    int64_t Rolls() const;
    bool IsEventActive(TlEventType type) const;
    BoardPieceViewData* CurrentTile() const;
    void SetUpAttackOrRaid(const BoardPieceViewData& tile);
    // The attack or raid of the tile the token stopped on (BoardGameOffense.cpp).
    void AfterAllScreenAnimationFinished(const struct SpinAnimationSignal& signal);
    void CheckIfAttackOrRaid();
    void AfterAttackSplashDone();
    void ForceAttackShieldResult() const;
    void OnOffenseTypeChanged(const struct OffenseTypeChangedSignal& signal);
    /// The coins of a pack's reward at the coin pack factor of `packsCollected`.
    std::optional<int64_t> PackCoins(const PlayerCurrency& coins, int packsCollected) const;
    void ReplayRoll(const BoardGameSpinData& roll, const BoardProgressData& board, int& threshold, int& packs);
    void Deposit(const PlayerCurrency& reward, const class CurrencyOperationContext& context);

    Inject<EventService> _eventService;
    Inject<BoardGameEventSettings> _settings;
    Inject<ProfileDataService> _profile;
    Inject<UiOrchestrator> _orchestrator;
    Inject<CurrentScreenType> _currentScreen;
    Inject<MainMechanicService> _mainMechanic;
    Inject<Library> _library;
    Inject<SettingsService> _settingsService;
    Inject<PlayerCurrencyService> _currency;
    Inject<CurrencyAdjustmentService> _adjustment;
    Inject<BoardGameController> _boardGameController;
    Inject<BoardSceneController> _boardSceneController;
    Inject<CurrencyTweens> _currencyTweens;
    Inject<SpecialOfferService> _specialOffers;
    Inject<EventQueue> _eventQueue;
    Inject<PopupOrchestrator> _popups;
    Inject<IChests> _chests;
    Inject<class ToolboxService> _toolboxes;
    Inject<ConfigManifestService> _manifest;
    Inject<GameSettingsSettings> _gameSettings;
    Inject<CurrenciesEvents> _currenciesEvents;
    Inject<SlotSpinResultDealer> _resultDealer;
    Inject<SpinBetService> _bets;
    Inject<TournamentService> _tournaments;
    Inject<VipExperienceService> _vip;
    Inject<EventSettings> _eventSettings;
    Inject<class AvatarBadgeService> _avatarBadges;
    Inject<ListRandom> _listRandom;
    Inject<class Random> _random;
    Inject<class SignalBus> _signal;
    Inject<class AttackService> _attacks;
    Inject<class RaidService> _raids;
    Inject<class AudioController> _audio;
    Inject<class VictimProvider> _victims;

    std::vector<BoardProgressData> _levelProgressConfig;
    std::vector<BoardGameCardStoryData> _boardGameCardStoryDatas;
    std::vector<ItemCoinPackCoeffData> _itemCoinPackCoeffConfig;
    std::vector<int64_t> _passingRewards;
    int _addedCollectibleId = -1;
    bool _boardGameSection = false;
    std::optional<PopupBadgeOpenData> _popupBadgeOpenData;
    BoardGameState _currentBoardState = BoardGameState::None;
    /// The roll under way has shown all that it brought, and only the popups that wait for its end hold it.
    bool _rollShown = false;
    inline static int _maxThreshold = 0;
    bool _pendingBoardUpdate = false;
    bool _canCheckPendingUpdate = false;
    BoardPieces _boardPieceViews;
    std::vector<BoardItemPlacementData> _boardItemPlacementData;
    /// The progress that a new occurrence replaced while a roll was in progress, until that roll has ended.
    std::shared_ptr<BoardGameEventCache> _retiredCache;
    /// The saved progress from which the board's items were last laid out.
    std::shared_ptr<BoardGameEventCache> _laidOutCache;
};
