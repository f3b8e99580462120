#pragma once

#include "events/core/EventReward.h"
#include "events/rewards/EventRewardWindow.h"
#include "ui/windows/WiredController.h"

class AsyncProcessor;
class CurrencyTweens;
class DataLoader;
class EventService;
class HeaderController;
class InfoMsngrService;
class InteractionMutex;
class Library;
class MainMechanicService;
class RateUsService;
class UiOrchestrator;
struct EventSettings;

/// Tells the player what an event stage paid. It pays as it opens, before the player sees it, reports the payment
/// and, for a festival's first stage, tells the server.
class EventRewardController final : public WiredController<EventRewardWindowViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::EventReward; }

    /// The stage of `type` that is due, or every one for a claim of several. Nothing opens for a type without
    /// description.
    void ShowReward(TlEventType type);
    /// The rewards that were due when the game started.
    void ShowFailedRewards();

    void CollectReward();
    void CollectFailedRewards();
    /// "EventBonus" for each reward, "EventAddOn" for one with more, and the festival's claim.
    void RecordRewardCollection(const std::vector<EventReward>& rewards);
    /// False, with "...", for a type that has no name.
    bool GetEventName(TlEventType type, std::string& name, bool colored) const;
    /// A gold chest to look at, holding the reward's chest, coins, lives, shield minutes and add-on rewards.
    static LootBox RewardToLootBox(const EventReward& reward);
    static EventRewardWindowViewData GetDefaultState() { return {}; }

    bool CanAutomate(IAutomationStrategy&) override { return IsOpen(); }
    std::unique_ptr<IAutomationAction> Automate(IAutomationStrategy&) override;

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;
    void OnCollectPressed() { Dismiss(); }
    void ExecuteClose();
    void SetViewData();
    void SetGiftViewData();
    /// The regular rows of one reward, and its add-on rows.
    void AddRows(const EventReward& reward, std::vector<EventPanelRewardViewData>& regular,
                 std::vector<EventPanelRewardViewData>& additional);

    std::vector<EventReward> _rewards;
    TlEventType _type = TlEventType::None;
    bool _claimAll = false;
    bool _failedRewardsInProgress = false;
    Inject<UiOrchestrator> _orchestrator;
    Inject<Library> _data;
    Inject<EventQueue> _eventQueue;
    Inject<RateUsService> _rateUsService;
    Inject<SignalBus> _signals;
    Inject<CurrencyTweens> _currencyTweens;
    Inject<EventService> _eventService;
    Inject<AsyncProcessor> _async;
    Inject<EventSettings> _settings;
    Inject<InfoMsngrService> _infoMsngr;
    Inject<InteractionMutex> _mutex;
    Inject<MainMechanicService> _mainMechanicService;
    Inject<HeaderController> _headerController;
    Inject<EventSettings> _eventSettings;
    Inject<DataLoader> _dataLoader;
    EventRewardWindowViewData _state;
    bool _claimMysteryBox = false;
    std::vector<PlayerCurrency> _mysteryBoxRewards;
};
