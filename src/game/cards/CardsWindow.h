#pragma once

#include "engine/async/Async.h"
#include "events/panels/EventPanelViewData.h"
#include "game/attack/target/VictimView.h"
#include "game/cards/CardsSettings.h"
#include "game/spinner/reels/ReelItemType.h"
#include "game/spinner/reels/UIReelItemLoader.h"
#include "game/spinner/views/SpinnerEventPanelViews.h"
#include "game/spinner/views/SpinnerSideViews.h"
#include "game/spinner/window/SpinBetViews.h"
#include "ui/anim/AnimationSignals.h"
#include "ui/views/ObjectUIView.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/windows/IIsFocused.h"
#include "ui/windows/WiredWindow.h"

#include <array>
#include <memory>
#include <string>

class AdButtonView;
class Animator;
struct AnimatorStateInfo;
class Markup;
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
/// it sends "CARD_ITEM_ANIM_DONE" with whether it is the card that was tapped. Its animator plays the turn ("Flip",
/// with the flag "Selected") and lays it down again ("Idle"); the view's own waits are the turn's two halves.
class CardItemView : public UIView<CardItemViewData>, public UIReelItemLoader::Listener {
public:
    static constexpr const char* EventCardPressed = "CARD_PRESSED";
    static constexpr const char* EventAnimDone = "CARD_ITEM_ANIM_DONE";
    /// The halves of the turn: the back goes away, then the face comes.
    static constexpr float FlipDownSeconds = 0.2f;
    static constexpr float FlipUpSeconds = 0.25f;

    /// Shows a symbol's picture that was loaded elsewhere.
    void ApplySprite(const ReelItemAsset& asset);

private:
    void DoSetUp(IUIWindow& window) override;
    void OnSettingState(const ViewData& oldState, const ViewData& newState) override;
    void Render() override;
    Async<> Flip(bool selected, float speed);
    void OnRetrieved(const ReelItemAsset& value, const ReelItem& key, CacheResult result) override;
    void OnDestroy() override;
    void ShowPicture(const ReelItem& key);

    Inject<UIReelItemLoader> _loader;
    std::optional<ReelItem> _wanted;

    Child<Button> _back{"Back"};
    Child<SceneObject> _face{"Face"};
    OptionalChild<SceneObject> _outline{"Outline"};
    Child<Image> _prize{"Prize"};
    Child<Label> _reward{"Reward"};
    Child<Animator> _animator;
    Async<> _flipping;
    bool _turned = false;
};

struct CardDealViewData {
    float Speedup = 1;
    CardDealerStatus Status = CardDealerStatus::Dealing;
    /// The deck stands still.
    bool NoShake = false;
    std::array<CardItemViewData, 3> Cards{};

    bool operator==(const CardDealViewData&) const = default;
};

/// The table of three cards. It deals them face down and reports Idle, takes them away when told to Remove and
/// reports DoneRemoving, and nudges the deck when the player has waited a while with a deal to make. Its animator
/// plays "Draw", "Remove", "Shake" and "StopShake"; the reports wait for the lengths below, which the clips share.
class CardDealView : public UIView<CardDealViewData> {
public:
    static constexpr const char* EventStatusChanged = "CARD_STATUS_CHANGED";
    static constexpr float DealSeconds = 0.5f;
    static constexpr float RemoveSeconds = 0.4f;
    static constexpr float IdleSecondsToShake = 4.0f;

private:
    void OnSettingState(const ViewData& oldState, const ViewData& newState) override;
    void Render() override;
    void OnDisable() override;
    Async<> ReportAfter(float seconds, CardDealerStatus status);
    Async<> ShakeLater();
    void StopShake();

    std::array<Child<CardItemView>, 3> _cards{Child<CardItemView>{"Card0"}, Child<CardItemView>{"Card1"},
                                              Child<CardItemView>{"Card2"}};
    Child<Animator> _animator;
    Async<> _reporting;
    Async<> _shake;
    bool _shown = false;
};

struct CardsAutoDealButtonViewData {
    bool Activated = false;
    bool Locked = false;
    bool Disabled = false;

    bool operator==(const CardsAutoDealButtonViewData&) const = default;
};

/// A press sends "ActivateAutoDealer"; it shows whether auto-deal runs, or a lock until the player has learnt it.
class CardsAutoDealButtonView : public UIView<CardsAutoDealButtonViewData> {
public:
    static constexpr const char* EventAutoDealClicked = "ActivateAutoDealer";

private:
    void DoSetUp(IUIWindow& window) override;
    void Render() override;

    Child<Button> _button;
    Child<SceneObject> _active{"Active"};
    Child<SceneObject> _inactive{"Inactive"};
    Child<SceneObject> _locked{"Locked"};
};

/// The companion's badge: its bonus while on duty, and its hint once a deal.
class CardsCompanionView : public UIView<SpinnerCompanionViewData> {
    void Render() override;

    Child<Label> _state{"State"};
    OptionalChild<SceneObject> _onDuty{"OnDuty"};
    OptionalChild<SceneObject> _offDuty{"OffDuty"};
    OptionalChild<SceneObject> _hint{"Hint"};
    OptionalChild<Label> _hintText{"HintText"};
    int _lastIndex = -1;
};

struct CompanionViewData {
    bool Disabled = false;
    std::string HintText;
    bool HintActive = false;
    bool Activated = false;

    bool operator==(const CompanionViewData&) const = default;
};

/// The plainer companion panel, which the dealer's table does not hold: on or off duty, and its hint while active.
class CompanionView : public UIView<CompanionViewData> {
    void Render() override;

    Child<Label> _state{"State"};
    OptionalChild<SceneObject> _onDuty{"OnDuty"};
    OptionalChild<SceneObject> _offDuty{"OffDuty"};
    OptionalChild<SceneObject> _hint{"Hint"};
    OptionalChild<Label> _hintText{"HintText"};
};

struct CardsWinViewData {
    /// The bet multiplier. The controller always sets it, so that even x1 is a state of its own.
    int Win = 0;

    bool operator==(const CardsWinViewData&) const = default;
};

/// The bet label: hidden at x1, it opens for a higher bet and switches between higher ones, writing the new value
/// once its animator has moved on. With `just-update` it only changes its text, with a small nudge.
class CardsWinView : public UIView<CardsWinViewData> {
    void Configure(const Markup& markup) override;
    void OnEnable() override;
    void OnDisable() override;
    void Render() override;
    void OnStateEntered(const AnimatorStateInfo& state);

    Child<SceneObject> _label{"Label"};
    Child<Label> _text{"Win"};
    Child<Animator> _animator;
    bool _justUpdate = false;
    bool _plainUpdate = true;
    int _oldValue = 1;
};

struct CardsVisualHolderViewData {
    bool IsSet = false;
    int Level = 0;

    CardsVisualHolderViewData() = default;
    explicit CardsVisualHolderViewData(int level) : IsSet(true), Level(level) {}
    bool operator==(const CardsVisualHolderViewData&) const = default;
};

/// The table's art, which follows the player's village level in the "card_dealer" test group and is that of level 0
/// for everyone else.
class CardsVisualHolder : public UIView<CardsVisualHolderViewData> {
public:
    static constexpr const char* Resource = "Blueprints/Windows/Cards/CardsVisuals_";
    static constexpr const char* TestGroup = "card_dealer";

    /// The level whose art a state shows.
    static int ArtLevel(bool inGroup, int level) { return inGroup ? level : 0; }

private:
    void Render() override;

    Inject<class ConfigManifestService> _manifest;
    Inject<class SpinnerVisualsLoader> _loader;
    Ref<SceneObject> _spawned;
};

/// The dealer's whole screen, as its controller fills it every frame.
struct CardsWindowViewData {
    SpinnerEnergyViewData CardsEnergyData;
    CardDealViewData CardDealer;
    VictimViewData VictimData{.Disabled = true};
    SpinBetGroupViewData CardsBetData;
    SimpleUiButtonViewData MoreEnergyData;
    EventPanelAnimationViewData EventData{.Disabled = true};
    EventPanelVisualViewData EventVisualData;
    EventPanelRewardPanelViewData EventRewardData;
    EventPanelAddOnInfoViewData AddOnInfoData{.Disabled = true};
    TimeTillNextEnergyViewData TimeTillNextEnergyData{.Disabled = true};
    SpinnerCompanionViewData CompanionData;
    CardsVisualHolderViewData Visuals;
    std::shared_ptr<SpinnerBetChangeNotificationViewData> CardsBetChangeNotification =
        std::make_shared<SpinnerBetChangeNotificationViewData>();
    CardsWinViewData WinBetData;
    std::shared_ptr<SpinnerBetAvailableBubbleViewData> CardsBetAvailableBubble =
        std::make_shared<SpinnerBetAvailableBubbleViewData>();
    CardsAutoDealButtonViewData CardsAutoDealData;

    bool operator==(const CardsWindowViewData&) const = default;
};

class CardsWindow final : public WiredWindow<CardsController, CardsWindowViewData>, public IIsFocused {
public:
    static constexpr const char* EventDealerReady = "CARD_DEALER_READY";
    static constexpr const char* EventButtonPressed = "GO TO SHOP";
    static constexpr const char* EventPuzzlePressed = "GO TO PUZZLE";

    /// Where the coins of a prize fly from: the tapped card.
    Vec2 GetCoinSpawnPosition() const;
    std::unique_ptr<IAutomationAction> GetAction(std::string_view target) override;
    AdButtonView* GetAdView() const;
    /// The test's planted fault: the cards go on dealing, unseen and out of reach of taps.
    void HideCards();

private:
    void Start() override;
    void SetState(const ViewData& state) override;
    /// The event panel is made the first time an event shows progress, from the piece that the main screens share.
    void SetEventPanel(const ViewData& state);

    ViewData _shown;
    Inject<class Templates> _templates;
    /// Which card automated play taps.
    Inject<class Random> _random;
    Inject<class MechanicFault> _fault;
    Child<SceneObject> _eventSlot{"EventSlot"};
    Ref<SpinnerSimpleEventPanelView> _eventPanel;
    Child<SpinnerEnergyView> _cardsView{"EnergyPanel"};
    Child<CardDealView> _cardDealView{"Deal"};
    Child<SpinBetGroupView> _cardsBetView{"BetPanel"};
    OptionalChild<SimpleUiButton> _moreEnergyButton{"MoreEnergy"};
    Child<TimeTillNextEnergyView> _energyView{"Refill"};
    Child<CardsCompanionView> _companionView{"Companion"};
    Child<CardsVisualHolder> _visualsHolder{"TableArt"};
    OptionalChild<VictimView> _victimView{"Victim"};
    Child<SpinnerBetChangeNotification> _betChangeNotification{"BetChanged"};
    Child<CardsWinView> _winView{"WinBet"};
    Child<SpinnerBetAvailableBubble> _betBubble{"BetBubble"};
    Child<CardsAutoDealButtonView> _autoDealView{"AutoDeal"};
    OptionalChild<Button> _puzzleButton{"Puzzle"};
    OptionalChild<AdButtonView> _adButton{"AdButton"};
};
