#pragma once

#include "events/core/EventReward.h"
#include "events/core/rewards/EventRewardRowData.h"
#include "ui/assetviews/KilnStoreView.h"
#include "ui/widgets/DisplayViews.h"
#include "ui/windows/WiredController.h"

class Button;
class EventService;
class InfoMsngrService;
class Label;
class Library;
class MainMechanicService;
class ProgressBarView;
class EventSideBadges;
class UiOrchestrator;
class UniversalBundleView;

// The information popups of the small timed events: how far the player has come toward the next stage, what it
// pays, and how long the event still runs. Each closes at once while its event is not active.

struct SuperRaidEventViewData {
    std::string Title;
    ProgressBarViewData ProgressView;
    int MaxProgress = 0;
    EventReward Reward;
    std::string EndsIn;
    TlEventType Type = TlEventType::None;
    /// The coins of the last stage, on the attack and raid popups.
    std::string Prize;
    /// Takes the maximum and the reward line.
    std::string SubtitleKey;
    /// The reward line names coins, lives and a chest together, where the others name only the last part.
    bool JoinedRewardLine = false;

    bool operator==(const SuperRaidEventViewData&) const = default;
};

struct SuperRaidEventWindowViewData {
    SuperRaidEventViewData EventData;
};

/// The popup of an event with stages: its name, the bar with the stage's rewards, what the stage pays and the time.
class SuperRaidEventView final : public UIView<SuperRaidEventViewData> {
public:
    static constexpr std::string_view EventGotItPressed = "GOT IT";

    /// The parts of a reward that the subtitle names: every one that applies replaces the one before, or, joined,
    /// the coins, the lives and the chest with " & ".
    static std::string RewardLine(const EventReward& reward, bool joined);

private:
    void DoSetUp(IUIWindow& window) override;
    void OnSettingState(const ViewData& oldState, const ViewData& newState) override;
    void Render() override;

    OptionalChild<Label> _title{"Title"};
    Child<Label> _subTitle{"SubTitle"};
    Child<ProgressBarView> _progressTweenView{"Bar"};
    Child<Button> _button{"GotIt"};
    OptionalChild<Label> _timer{"Timer"};
    OptionalChild<Label> _prize{"Prize"};
    OptionalChild<UniversalBundleView> _view{"Bundle"};
};

/// What tells the members of the family apart.
struct SmallEventMember {
    TlEventType Type = TlEventType::None;
    UiBlueprintType Blueprint = UiBlueprintType::None;
    /// None for a popup without title.
    std::string (*Title)() = nullptr;
    std::string_view SubtitleKey;
    bool JoinedRewardLine = false;
    bool Prize = false;
    /// Opened as the event unlocked, the popup has the side panel animate the closed badge as it goes.
    bool UnlockFlag = true;
    bool Timer = true;
    /// A new stage starts the bar from empty; without, only progress that went down does.
    bool TracksStage = true;
    /// Each opening animates from what the last one showed; otherwise from what was shown as the window was bound.
    bool RemembersShown = true;
    /// On close, the further popups of the main screen rather than the main mechanic's check.
    bool ChecksAdditionalPopups = false;
};

class SmallEventController : public WiredController<SuperRaidEventWindowViewData> {
public:
    explicit SmallEventController(const SmallEventMember& member) : _member(member), _eventType(member.Type) {}

    UiBlueprintType BlueprintType() const override { return _member.Blueprint; }
    /// A boxed `true` says that the event has just unlocked.
    void Open(const std::any& parameters) override;

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnUpdate() override;
    void OnClose() override;
    void ClosePopup() { Dismiss(); }
    void SetViews();
    std::string EndsIn();

    const SmallEventMember& _member;
    Inject<UiOrchestrator> _orchestrator;
    Inject<Library> _data;
    Inject<EventService> _eventService;
    Inject<EventSideBadges> _sideBadges;
    Inject<MainMechanicService> _mainMechanicService;
    Inject<InfoMsngrService> _infoMsngr;
    SuperRaidEventWindowViewData _state;
    TlEventType _eventType;
    bool _openedFromUnlock = false;
    /// What the bar last showed, from which the next opening animates.
    int _displayProgress = 0;
    int _lastStage = 0;
};

template <class TController>
class SmallEventWindow : public WiredWindow<TController, SuperRaidEventWindowViewData> {
    void SetState(const SuperRaidEventWindowViewData& state) override { _eventView->SetState(state.EventData); }

    Child<SuperRaidEventView> _eventView;
};

#define SMALL_EVENT_POPUP(Name)                                                                                        \
    class Name##Controller final : public SmallEventController {                                                       \
    public:                                                                                                            \
        Name##Controller();                                                                                            \
    };                                                                                                                 \
    class Name##Window final : public SmallEventWindow<Name##Controller> {};

SMALL_EVENT_POPUP(AttackEvent)
SMALL_EVENT_POPUP(AttackManiaEvent)
SMALL_EVENT_POPUP(RaidEvent)
SMALL_EVENT_POPUP(SuperAttackEvent)
SMALL_EVENT_POPUP(SuperRaidEvent)
SMALL_EVENT_POPUP(SuperAttackRaidEvent)
SMALL_EVENT_POPUP(LargeCoinEvent)
SMALL_EVENT_POPUP(SmallCoinEvent)

#undef SMALL_EVENT_POPUP

// Bet Big.

struct BetBigEventViewData {
    std::string Title;
    std::string EndsIn;

    bool operator==(const BetBigEventViewData&) const = default;
};

struct BetBigEventWindowViewData {
    BetBigEventViewData BetBigData;
    KilnStoreViewData StoreView;
};

class BetBigEventView final : public UIView<BetBigEventViewData> {
    void DoSetUp(IUIWindow& window) override;
    void Render() override;

    Child<Label> _title{"Title"};
    Child<Label> _endsIn{"Timer"};
    Child<Button> _button{"GotIt"};
};

class BetBigEventWindow final : public WiredWindow<class BetBigEventController, BetBigEventWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<BetBigEventView> _view;
    /// The event's downloaded pictures, where the design has room for them.
    OptionalChild<KilnStoreView> _storeView{"Store"};
};

class BetBigEventController final : public WiredController<BetBigEventWindowViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::BetBigEvent; }

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnUpdate() override { SetViews(); }
    void OnClose() override;
    void SetViews();

    Inject<EventService> _eventService;
    Inject<MainMechanicService> _mainMechanicService;
    BetBigEventWindowViewData _state;
};

// Gem Bonanza.

struct GemEventViewData {
    float Multiplier = 0;

    bool operator==(const GemEventViewData&) const = default;
};

struct GemEventWindowViewData {
    GemEventViewData GemData;
    SimpleUiTextViewData EndsInData;
};

/// How many more gems a purchase gives, with a way to the shop.
class GemEventView final : public UIView<GemEventViewData> {
    void DoSetUp(IUIWindow& window) override;
    void Render() override;

    Child<Label> _subtitle{"SubTitle"};
    Child<Button> _shopButton{"Shop"};
};

class GemEventWindow final : public WiredWindow<class GemEventController, GemEventWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<GemEventView> _gemEventView;
    Child<SimpleUiText> _endsIn{"Timer"};
};

class GemEventController final : public WiredController<GemEventWindowViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::GemEvent; }

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnUpdate() override;
    void OnClose() override;
    void OnShopPressed();

    Inject<UiOrchestrator> _orchestrator;
    Inject<EventService> _eventService;
    Inject<MainMechanicService> _mainMechanicService;
    Inject<class IEventShop> _shop;
    GemEventWindowViewData _state;
};
