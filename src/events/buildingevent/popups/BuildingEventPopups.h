/*
 * Declares the building event's small popups, each as a view data struct, a controller that fills
 * it and a window that shows it. The controller binds its events in OnWindowBound, and the
 * window's SetState distributes the data to children found by path. The reward popup is the one
 * that takes parameters, through its Open override. Controllers keep state between showings, so
 * whatever must not carry over is reset on opening.
 */
#pragma once

#include "events/buildingevent/views/BuildingEventViews.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/windows/WiredController.h"

#include <functional>

class BuildingEventService;
class CurrenciesEvents;
class EventQueue;
class InfoMsngrService;
class MainMechanicService;
class UiOrchestrator;
struct SwipeSignal;

// The building event's small popups: what a building, a location or the grand prize paid, the event's
// introduction, its rules and its unlock.

NAMED_ENUM(BuildingEventRewardType, Location = 0, Grand = 1);

/// What the reward popup shows besides a building or a location: the grand prize of a level.
struct BuildingEventRewardTarget {
    BuildingEventRewardType Type = BuildingEventRewardType::Location;
    // Passed to the event service to look up the prizes when the type is Grand.
    int Target = 0;
    // Runs when the popup closes, after the messenger's popup check. It may be left empty, but
    // whatever it captures must live until then.
    std::function<void()> CallBackOnClose;
};

// The texts arrive already localized, so the view only displays them.
struct BuildingEventRewardViewData {
    std::string Title;
    std::string Subtitle;
    std::vector<EventSimpleRewardEntryViewData> LocationRewards;

    bool operator==(const BuildingEventRewardViewData&) const = default;
};

/// What a building, a location or a grand level paid.
class BuildingEventRewardView final : public UIView<BuildingEventRewardViewData> {
    void Render() override;

    Child<Label> _title{"Title"};
    Child<Label> _subtitle{"Subtitle"};
    Child<EventSimpleRewardGroup> _rewards{"Rewards"};
};

struct BuildingEventRewardWindowViewData {
    BuildingEventRewardViewData RewardData;
    KilnStoreViewData KilnStoreViewData;

    bool operator==(const BuildingEventRewardWindowViewData&) const = default;
};

/// What was paid, which it only shows; on closing the coins or the lives fly to the header.
class BuildingEventRewardController final : public WiredController<BuildingEventRewardWindowViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::BuildingEventReward; }
    // Accepts a building, a location or a BuildingEventRewardTarget, told apart by the exact type
    // held in the any.
    void Open(const std::any& parameters) override;
    const BuildingEventRewardWindowViewData& State() const { return _state; }

private:
    void OnWindowBound() override { On("CLOSE", &BuildingEventRewardController::CloseAndFly); }
    void OnOpen() override;
    void OnClose() override;
    // Returns false when there are no rewards. Location, building and level serve only telemetry,
    // with -1 for those that do not apply.
    bool Show(const std::vector<PlayerCurrency>& rewards, std::string title, std::string subtitle,
              std::string identifier, int location, int building, int level);
    // Bound to CLOSE in place of a plain Dismiss, because the animation has to be chosen from the
    // flags before the window closes.
    void CloseAndFly();

    Inject<BuildingEventService> _service;
    Inject<UiOrchestrator> _orchestrator;
    Inject<EventQueue> _eventQueue;
    Inject<CurrenciesEvents> _currenciesEvents;
    Inject<InfoMsngrService> _infoMessenger;

    BuildingEventRewardWindowViewData _state;
    bool _animateCoinsOnClose = false;
    bool _animateEnergyOnClose = false;
    // Meaningful only while _animateEnergyOnClose is set. Open resets that flag and leaves this
    // number as it was.
    int64_t _animateEnergyOnCloseNum = 0;
    std::function<void()> _callbackOnClose;
    // Set in Open when there was nothing to show and acted upon in OnOpen, where the popup
    // dismisses itself.
    bool _closeAtOnce = false;
};

class BuildingEventRewardWindow final
    : public WiredWindow<BuildingEventRewardController, BuildingEventRewardWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<BuildingEventRewardView> _reward{"Reward"};
    Child<KilnStoreView> _store{"Store"};
};

struct BuildingEventHypeViewData {
    KilnStoreViewData KilnStoreViewData;

    bool operator==(const BuildingEventHypeViewData&) const = default;
};

/// The event introduced the first time its map opens in an occurrence.
class BuildingEventHypeController final : public WiredController<BuildingEventHypeViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::BuildingEventHype; }

private:
    void OnWindowBound() override { On("CLOSE", &BuildingEventHypeController::Dismiss); }
    void OnOpen() override;

    Inject<BuildingEventService> _service;
};

class BuildingEventHypeWindow final : public WiredWindow<BuildingEventHypeController, BuildingEventHypeViewData> {
    void SetState(const ViewData& state) override;

    Child<KilnStoreView> _store{"Store"};
};

// The defaults describe the first page, just as Refresh produces them for index 0: first screen
// shown, second hidden, Previous disabled.
struct BuildingEventInfoViewData {
    EmptyViewViewData FirstScreenData{false};
    EmptyViewViewData SecondScreenData{true};
    // These event names repeat the controller's constants below, and the texts must stay equal or
    // the buttons stop reaching their handlers.
    SimpleUiButtonViewData PreviousButtonData{"PREVIOUS PRESSED", true};
    SimpleUiButtonViewData NextButtonData{"NEXT PRESSED", false};
    KilnStoreViewData KilnStoreViewData;
    SimpleUiTextViewData TitleData;
    SimpleUiTextViewData Description;

    bool operator==(const BuildingEventInfoViewData&) const = default;
};

/// The event's rules on two pages, flipped by the buttons or a swipe.
class BuildingEventInfoController final : public WiredController<BuildingEventInfoViewData> {
public:
    static constexpr const char* EventPreviousPressed = "PREVIOUS PRESSED";
    static constexpr const char* EventNextPressed = "NEXT PRESSED";

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::BuildingEventInfo; }
    // Zero-based: 0 is the first page and 1 the second.
    int Page() const { return _currentIndex; }

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void Swipe(const SwipeSignal& swipe);
    // Stores the index without a range check, so callers pass only 0 or 1. With any other value
    // Refresh would hide both screens and disable both buttons.
    void GoTo(int page);
    void Refresh();

    Inject<BuildingEventService> _service;
    int _currentIndex = 0;
    // Guards the swipe subscription, which must be made once although the window can be bound
    // repeatedly.
    bool _subscribed = false;
    BuildingEventInfoViewData _state;
};

class BuildingEventInfoWindow final : public WiredWindow<BuildingEventInfoController, BuildingEventInfoViewData> {
    void SetState(const ViewData& state) override;

    Child<EmptyView> _first{"First"};
    Child<EmptyView> _second{"Second"};
    Child<SimpleUiButton> _previous{"Pages/Previous"};
    Child<SimpleUiButton> _next{"Pages/Next"};
    Child<SimpleUiText> _title{"Title"};
    // The path lies under the first page, so the description belongs to that page, while the title
    // sits beside both.
    Child<SimpleUiText> _description{"First/Description"};
    Child<KilnStoreView> _store{"Store"};
};

struct BuildingEventUnlockedViewData {
    KilnStoreViewData KilnStoreViewData;
    SimpleUiTextViewData Subtitle;

    bool operator==(const BuildingEventUnlockedViewData&) const = default;
};

/// On the spinner's screen: the event has opened for the player.
class BuildingEventUnlockedController final : public WiredController<BuildingEventUnlockedViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::BuildingEventUnlocked; }

private:
    // Closing goes through Dismiss, and what follows the popup is decided in OnClose.
    void OnWindowBound() override { On("CLOSE", &BuildingEventUnlockedController::Dismiss); }
    void OnOpen() override;
    void OnClose() override;

    Inject<BuildingEventService> _service;
    Inject<MainMechanicService> _mainMechanic;
    // Optional because a slot machine need not be registered; Get can return null and its result
    // must be tested.
    InjectOptional<class ISlotMachine> _slotMachine;
};

class BuildingEventUnlockedWindow final
    : public WiredWindow<BuildingEventUnlockedController, BuildingEventUnlockedViewData> {
    void SetState(const ViewData& state) override;

    Child<SimpleUiText> _subtitle{"Subtitle"};
    Child<KilnStoreView> _store{"Store"};
};
