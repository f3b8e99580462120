#pragma once

#include "engine/async/Async.h"
#include "game/cards/CardsSettings.h"
#include "game/spinner/reels/ReelItemType.h"
#include "game/spinner/reels/UIReelItemLoader.h"
#include "ui/views/ObjectUIView.h"
#include "ui/windows/WiredWindow.h"

#include <array>
#include <string>

class Button;
class Image;
class Label;
class CardsController;

/// The dealer's place in its cycle. The deal view reports each animation's end with "CARD_STATUS_CHANGED".
NAMED_ENUM(CardDealerStatus, Dealing = 0, Idle = 1, ShowingPrize = 2, Removing = 3, DoneRemoving = 4);
NAMED_ENUM(CardStatus, PlacedDown = 0, PlacedUp = 1);

/// One card on the table.
struct CardItemViewData {
    float Speedup = 1;
    ::ReelItem ReelItem{ReelItemType::None};
    std::string Reward;
    bool Selected = false;
    int CardIndex = 0;
    CardStatus Status = CardStatus::PlacedDown;
    ::CardProperties CardProperties;

    bool operator==(const CardItemViewData&) const = default;
};

/// A card: face down it takes taps and sends "CARD_PRESSED"; turned up it shows its prize, and when the turn is over
/// it sends "CARD_ITEM_ANIM_DONE" with whether it is the card that was tapped.
class CardItemView : public UIView<CardItemViewData>, public UIReelItemLoader::Listener {
public:
    static constexpr const char* EventCardPressed = "CARD_PRESSED";
    static constexpr const char* EventAnimDone = "CARD_ITEM_ANIM_DONE";
    static constexpr float FlipSeconds = 0.45f;

private:
    void DoSetUp(IUIWindow& window) override;
    void OnSettingState(const ViewData& oldState, const ViewData& newState) override;
    void Render() override;
    Async<> Flip();
    void OnRetrieved(const ReelItemAsset& value, const ReelItem& key, CacheResult result) override;
    void OnDestroy() override;
    void ShowPicture(const ReelItem& key);

    Inject<UIReelItemLoader> _loader;
    std::optional<ReelItem> _wanted;

    Child<Button> _back{"Back"};
    Child<SceneObject> _face{"Face"};
    Child<Image> _prize{"Prize"};
    Child<Label> _reward{"Reward"};
    Async<> _flipping;
};

struct CardDealViewData {
    float Speedup = 1;
    CardDealerStatus Status = CardDealerStatus::Dealing;
    /// The deck stands still.
    bool NoShake = false;
    std::array<CardItemViewData, 3> Cards{};

    bool operator==(const CardDealViewData&) const = default;
};

/// The table of three cards. It deals them face down and reports Idle, and takes them away when told to Remove and
/// reports DoneRemoving.
class CardDealView : public UIView<CardDealViewData> {
public:
    static constexpr const char* EventStatusChanged = "CARD_STATUS_CHANGED";
    static constexpr float DealSeconds = 0.5f;
    static constexpr float RemoveSeconds = 0.4f;

private:
    void OnSettingState(const ViewData& oldState, const ViewData& newState) override;
    void Render() override;
    Async<> ReportAfter(float seconds, CardDealerStatus status);

    std::array<Child<CardItemView>, 3> _cards{Child<CardItemView>{"Card0"}, Child<CardItemView>{"Card1"},
                                              Child<CardItemView>{"Card2"}};
    Async<> _reporting;
    bool _shown = false;
};

NAMED_ENUM(BetButtonType, BetButton = 0, PlusButton = 1, MinusButton = 2);

/// A bet button; a press sends "SPIN BET UPDATE" with it.
struct CardsBetButtonViewData {
    int Index = 0;
    std::string Title;
    bool Selected = false;
    bool Clickable = false;
    bool Locked = false;
    BetButtonType ButtonType = BetButtonType::BetButton;
    bool operator==(const CardsBetButtonViewData&) const = default;
};

struct CardsEnergyViewData {
    int64_t Spins = 0;
    int MaxSpins = 0;
    bool Disabled = false;
    bool operator==(const CardsEnergyViewData&) const = default;
};

struct CardsAutoDealButtonViewData {
    bool Locked = false;
    bool Activated = false;
    bool operator==(const CardsAutoDealButtonViewData&) const = default;
};

/// The dealer's whole screen: the table, the energy counter and its refill timer, the bet and the auto-deal button.
struct CardsWindowViewData {
    CardDealViewData CardDealer;
    CardsEnergyViewData EnergyData;
    std::string TimeTillNextEnergy;
    std::string SelectedBetTitle;
    CardsBetButtonViewData DecreaseButtonData;
    CardsBetButtonViewData IncreaseButtonData;
    CardsAutoDealButtonViewData AutoDealData;
    int WinBet = 0;

    bool operator==(const CardsWindowViewData&) const = default;
};

class CardsWindow final : public WiredWindow<CardsController, CardsWindowViewData> {
public:
    static constexpr const char* EventDealerReady = "CARD_DEALER_READY";
    static constexpr const char* EventAutoDeal = "ActivateAutoDealer";
    static constexpr const char* EventBetUpdate = "SPIN BET UPDATE";

    /// Where the coins of a prize fly from: the tapped card.
    Vec2 GetCoinSpawnPosition() const;

private:
    void Start() override;
    void SetState(const ViewData& state) override;

    ViewData _shown;
    Child<CardDealView> _deal{"Deal"};
    Child<Label> _energy{"Energy"};
    Child<Label> _refill{"Refill"};
    Child<Label> _bet{"Bet"};
    Child<Button> _lower{"BetMinus"};
    Child<Button> _raise{"BetPlus"};
    Child<Button> _autoDeal{"AutoDeal"};
    Child<Label> _autoDealLabel{"AutoDealLabel"};
};
