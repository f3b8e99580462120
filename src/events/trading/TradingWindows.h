#pragma once

#include "assets/game/SpriteSheetAddress.h"
#include "data/kinds/ChestType.h"
#include "data/records/PuzzleIds.h"
#include "ui/lists/UIGroupViewPooled.h"
#include "ui/views/UIGroupView.h"
#include "ui/views/UIView.h"
#include "ui/widgets/InfoBubbles.h"
#include "ui/windows/WiredController.h"

#include <memory>
#include <string>
#include <vector>

class EventService;
class ISpareCards;
class Image;
class Label;
class MainMechanicService;
class SpriteSheetResourceLoader;
class TradingEventHelper;
class UiOrchestrator;
struct TradingEventChestSettings;

struct TradingEventViewData {
    bool Disabled = false;
    std::string Title;
    std::string Subtitle;
    std::string RemainingDust;
    std::string EndsIn;

    bool operator==(const TradingEventViewData&) const = default;
};

struct TradingEventChestViewData {
    bool Disabled = false;
    std::string Price;
    std::string Title;
    ChestType Type = ChestType::NONE;
    bool Exchanged = false;
    SimpleInfoBubbleViewData InfoBubble;

    bool operator==(const TradingEventChestViewData&) const = default;
};

struct TradingEventWindowViewData {
    std::vector<TradingEventChestViewData> ChestData;
    TradingEventViewData TradingViewData;
};

/// The counter of one spare piece: copies left and chosen, and the buttons that choose one more or one less.
struct TradingEventPuzzleViewData {
    bool Disabled = false;
    int MapId = 0;
    int PieceId = 0;
    int PieceAmount = 0;
    int PieceRating = 0;
    int UsedCards = 0;
    SpriteSheetAddress IncreaseSprite;
    SpriteSheetAddress DecreaseSprite;

    bool operator==(const TradingEventPuzzleViewData&) const = default;
};

/// The picture of one spare piece, its name and its worth.
struct TradingEventPuzzleVisualViewData {
    bool Disabled = false;
    std::string PieceName;
    int PieceRating = 0;
    PuzzlePieceAddress Address;

    bool operator==(const TradingEventPuzzleVisualViewData&) const = default;
};

/// A row of up to three pieces.
struct TradingEventPuzzleJoinedViewData {
    std::vector<TradingEventPuzzleViewData> RegularViews;
    std::vector<TradingEventPuzzleVisualViewData> VisualViews;

    bool operator==(const TradingEventPuzzleJoinedViewData&) const = default;
};

struct TradingEventProgressViewData {
    std::string Progress;
    std::string Goal;
    std::string GoalType;
    int CurrentProgress = 0;
    int MaxProgress = 0;
    SpriteSheetAddress ChestTop;
    SpriteSheetAddress ChestBottom;
    SpriteSheetAddress ProgressSprite;

    bool operator==(const TradingEventProgressViewData&) const = default;
};

struct TradingEventTradeViewData {
    bool Disabled = false;
    std::vector<TradingEventPuzzleJoinedViewData> PuzzleGroupData;
    TradingEventProgressViewData ProgressData;
    bool RefreshUi = false;
    int Position = 0;

    bool operator==(const TradingEventTradeViewData&) const = default;
};

struct TradingEventExchangeWindowViewData {
    TradingEventTradeViewData TradeData;
};

///     labels "Title", "SubTitle", "RemainingDust" and "Timer"
class TradingEventView final : public UIView<TradingEventViewData> {
    void Render() override;

    Child<Label> _title{"Title"};
    Child<Label> _subTitle{"SubTitle"};
    Child<Label> _remainingDust{"RemainingDust"};
    Child<Label> _timer{"Timer"};
};

///     labels "Price", "Title" and "Info", an object "Exchanged", and a button that sends "EXCHANGE CHEST"
class TradingEventChestView final : public UIView<TradingEventChestViewData> {
    void Render() override;

    Child<Label> _purchaseAmount{"Price"};
    Child<Label> _title{"Title"};
    Child<SceneObject> _exchangedPanel{"Exchanged"};
    Child<Label> _infoBubble{"Info"};
    Child<SceneObject> _exchange{"Exchange"};
    Child<SceneObject> _short{"Short"};
};

class TradingEventChestGroup final : public UIGroupView<TradingEventChestViewData> {};

class TradingEventWindow final : public WiredWindow<class TradingEventController, TradingEventWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<TradingEventChestGroup> _chestGroup{"Chests"};
    Child<TradingEventView> _tradingView{"Header"};
};

///     labels "Amount" and "Used", images "IncreaseImage" and "DecreaseImage", and buttons that send "INCREASE" and
///     "DECREASE"
class TradingEventPuzzleView final : public UIView<TradingEventPuzzleViewData> {
    void Render() override;

    Child<Label> _pieceAmount{"Amount"};
    Child<Label> _usedCards{"Used"};
    Child<Image> _increaseImage{"IncreaseImage"};
    Child<Image> _decreaseImage{"DecreaseImage"};
    Inject<SpriteSheetResourceLoader> _sprites;
};

///     a label "Name", rating marks "Rating1" to "Rating3", the picture `Image` "Piece" in the object "PieceObject"
///     and a "Loader"
class TradingEventPuzzleVisualView final : public UIView<TradingEventPuzzleVisualViewData> {
    void Render() override;
    void OnDisable() override;
    void Apply(const SpritePtr& sprite, const PuzzlePieceAddress& address);

    Child<Label> _pieceName{"Name"};
    Child<SceneObject> _imageObject{"PieceObject"};
    Child<Image> _pieceImage{"Piece"};
    Child<SceneObject> _loader{"Loader"};
    Inject<ISpareCards> _album;
    std::optional<PuzzlePieceAddress> _assetKey;
    std::shared_ptr<void> _held;
};

class TradingEventPuzzleIndividualGroup final : public UIGroupView<TradingEventPuzzleViewData> {};
class TradingEventPuzzleIndividualVisualGroup final : public UIGroupView<TradingEventPuzzleVisualViewData> {};

///     groups "Counters" and "Pictures"
class TradingEventPuzzleJoinedView final : public UIView<TradingEventPuzzleJoinedViewData> {
    void Render() override;

    Child<TradingEventPuzzleIndividualGroup> _regularGroup{"Counters"};
    Child<TradingEventPuzzleIndividualVisualGroup> _visualGroup{"Pictures"};
};

class TradingEventPuzzleGroup final : public UIGroupViewPooled<TradingEventPuzzleJoinedViewData> {};

///     labels "Progress", "Goal" and "GoalType", images "BarFill", "ChestTop" and "ChestBottom", and a button whose
///     image is "Face" that sends "CLAIM CHEST"
class TradingEventProgressView final : public UIView<TradingEventProgressViewData> {
    void Render() override;

    Child<Label> _progressText{"Progress"};
    Child<Label> _goalText{"Goal"};
    Child<Label> _goalTypeText{"GoalType"};
    Child<Image> _fillImage{"BarFill"};
    Child<Image> _buttonImage{"Face"};
    Child<Image> _chestTop{"ChestTop"};
    Child<Image> _chestBottom{"ChestBottom"};
    Inject<SpriteSheetResourceLoader> _sprites;
};

///     a `TradingEventPuzzleGroup` "Pieces" and a `TradingEventProgressView` "Progress"
class TradingEventTradeView final : public UIView<TradingEventTradeViewData> {
    void Render() override;

    Child<TradingEventPuzzleGroup> _puzzleGroup{"Pieces"};
    Child<TradingEventProgressView> _progressView{"ProgressPanel"};
};

class TradingEventExchangeWindow final
    : public WiredWindow<class TradingEventExchangeController, TradingEventExchangeWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<TradingEventTradeView> _tradeView{"Trade"};
};

/// The trading event's window: the player's trade balance, the time left and a card for each chest.
class TradingEventController final : public WiredController<TradingEventWindowViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::TradingEvent; }
    const TradingEventWindowViewData& State() const { return _state; }

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnUpdate() override;
    void OnClose() override;
    void OpenExchange(const TradingEventChestViewData& chest);
    void ClosePopup() { Dismiss(); }
    void BuildViews();

    Inject<UiOrchestrator> _orchestrator;
    Inject<EventService> _eventService;
    Inject<TradingEventChestSettings> _settings;
    Inject<TradingEventHelper> _trading;
    Inject<MainMechanicService> _mainMechanic;
    TradingEventWindowViewData _state;
};

/// Where the player picks the spare pieces to trade for the chosen chest, until their worth is its price exactly.
class TradingEventExchangeController final : public WiredController<TradingEventExchangeWindowViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::TradingEventExchange; }
    const TradingEventExchangeWindowViewData& State() const { return _state; }

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnUpdate() override;
    void OnClose() override;
    void OnAmountIncreased(const TradingEventPuzzleViewData& counter);
    void OnAmountDecreased(const TradingEventPuzzleViewData& counter);
    void OnChestClaim();
    void OnCloseClicked();
    void CreateView();
    void UpdateView();
    TradingEventPuzzleViewData CounterOf(const SharePuzzleData& piece) const;
    TradingEventPuzzleVisualViewData PictureOf(const SharePuzzleData& piece) const;
    TradingEventProgressViewData ProgressOf() const;
    /// The shareable piece of the counter; an error when it is no longer there.
    std::optional<SharePuzzleData> FindPiece(const TradingEventPuzzleViewData& counter) const;
    void BackToTrading();

    Inject<UiOrchestrator> _orchestrator;
    Inject<TradingEventChestSettings> _settings;
    Inject<TradingEventHelper> _trading;
    Inject<ISpareCards> _album;
    TradingEventExchangeWindowViewData _state;
    bool _createOnce = false;
};
