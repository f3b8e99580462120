#pragma once

#include "engine/di/Service.h"

#include <memory>
#include <string>

class AsyncProcessor;
class CurrencyTweens;
class Library;
class NotificationLocal;
class NotificationModel;
class NotificationReceiver;
class NotificationRewardController;
class PlayerCurrencyService;
class PopupOrchestrator;
class SignalBus;
class UiOrchestrator;
struct ApplicationPausingSignal;

/// Schedules the reminders as the game goes to the background, and withdraws them all as it comes back. It also pays
/// the one-time reward for allowing notifications.
class NotificationHandler final : public Owner, public IInitializable, public IDisposable {
public:
    static constexpr int RewardCoins = 10000;

    void Initialize() override;
    void Dispose() override {}
    bool IsReady() const { return _loggedIn; }

    void SetUpAllLocalNotifications();
    void CancelAll();

    /// The platform's answer to whether notifications are allowed; false offers the reward.
    void OnCheckDone(bool status);
    void OnUserDidEnableNotifications();
    /// Pays the reward once it is earned and no popup is up. True when it was paid.
    bool CheckNotificationReward();

    void NotifierOnOnSendRegistrationId(const std::string& providerName, const std::string& registrationId);

private:
    void LoggedInGame();
    void SetUp();
    void ApplicationPausing(const ApplicationPausingSignal& signal);
    void GrantReward(int coins);

    bool _loggedIn = false;
    int _rewardCoins = 0;

    Inject<NotificationModel> _notificationModel;
    Inject<NotificationReceiver> _receiver;
    Inject<NotificationLocal> _localNotifications;
    Inject<AsyncProcessor> _async;
    Inject<SignalBus> _signal;
    Inject<Library> _library;
    Inject<UiOrchestrator> _ui;
    Inject<NotificationRewardController> _rewardController;
    Inject<CurrencyTweens> _currencyTweens;
    Inject<PlayerCurrencyService> _currencies;
    Inject<PopupOrchestrator> _popups;
};
