/*
 * Ties the reminders to the application's life: a pause rebuilds the whole set through the
 * creators and the model, and a resume withdraws it. Registration with the platform is prepared in
 * `SetUp`, and its answer is stored in the library. The reward takes a separate path, in which
 * `OnUserDidEnableNotifications` arms `_rewardCoins`, `CheckNotificationReward` takes the amount,
 * and `GrantReward` pays it on the main thread. The claimed flag in the library and the zeroed
 * amount together keep it to one payment.
 */
#include "game/engagement/notifications/NotificationHandler.h"

#include "core/threading/AsyncProcessor.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/currency/PlayerCurrency.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "data/profile/NotificationRecords.h"
#include "economy/CurrencyOperationContext.h"
#include "economy/CurrencyTweens.h"
#include "economy/PlayerCurrencyService.h"
#include "economy/signals/IncrementAchievementSignal.h"
#include "engine/base/Log.h"
#include "engine/di/SignalBus.h"
#include "game/engagement/notifications/NotificationLocal.h"
#include "game/engagement/notifications/NotificationModel.h"
#include "game/engagement/notifications/NotificationReceiver.h"
#include "game/engagement/notifications/NotificationRewardController.h"
#include "game/engagement/returning/ReturningRewardController.h"
#include "platform/notifications/ILocalNotifications.h"
#include "shell/popups/PopupOrchestrator.h"
#include "ui/windows/UiOrchestrator.h"

REGISTER_SERVICE(NotificationHandler);

void NotificationHandler::Initialize() {
    _signal->Subscribe<LoggedInGameSignal>(this, &NotificationHandler::LoggedInGame);
    _signal->Subscribe<ApplicationPausingSignal>(this, &NotificationHandler::ApplicationPausing);
    // Set here as well as on the login signal, so `SetUp` passes its guard and pauses are handled
    // without waiting for a login.
    _loggedIn = true;
    SetUp();
}

void NotificationHandler::LoggedInGame() {
    _loggedIn = true;
    SetUp();
}

void NotificationHandler::SetUp() {
    if (!_loggedIn)
        return;
    _async->MoveToMainThread(WeakCallback(this, [this] {
        _receiver->SetListeners();
        ILocalNotifications& notifier = _notificationModel->Notifier();
        // Added before `Initialize`, so an id reported while the notifier starts up still finds
        // its listener.
        notifier.RegistrationIdReceived.Add(this, &NotificationHandler::NotifierOnOnSendRegistrationId);
        notifier.Initialize(true, 0, false);
    }));
    CancelAll();
}

void NotificationHandler::CancelAll() {
    Log::Info("NotificationHandler :: CancelAll");
    _notificationModel->CancelNotifications();
}

void NotificationHandler::ApplicationPausing(const ApplicationPausingSignal& signal) {
    if (!_loggedIn)
        return;
    // Handled before the player's setting is read, so a resume withdraws reminders even when they
    // are switched off.
    if (!signal.Pausing) {
        CancelAll();
        return;
    }
    const auto stats = _library->Get<GameStats>();
    // Missing stats count as enabled; only an explicit off keeps a pause from scheduling.
    if (!stats || stats->GeneralNotificationsEnabled)
        SetUpAllLocalNotifications();
}

void NotificationHandler::SetUpAllLocalNotifications() {
    Log::Info("NotificationHandler :: SetUpAllLocalNotifications");
    // Lives until the function returns, so it spans the withdrawal, the creators and the
    // scheduling. Declared any later, it would leave the withdrawal outside.
    const ILocalNotifications::Changes changes(_notificationModel->Notifier());
    // Must come before the creators run, or it would withdraw the new reminders along with the
    // old.
    CancelAll();
    _localNotifications->SetUpNotifications();
    // Creators only add to the model, so scheduling comes last to cover them all. If a creator
    // throws, this step is skipped.
    _notificationModel->ScheduleNotifications();
}

// The id is a secret of the device, so the log names only the provider.
void NotificationHandler::NotifierOnOnSendRegistrationId(const std::string& providerName,
                                                         const std::string& registrationId) {
    auto data = _library->Get<NotificationRegistrationData>();
    if (!data)
        return;
    // Both parts matter: a changed token is stored again even when already registered, and so is a
    // known token whose flag is unset.
    if (data->Registered && data->Token == registrationId) {
        Log::Info("Notifications :: already registered {}", providerName);
        return;
    }
    Log::Info("Notifications :: Registered {}", providerName);
    data->Registered = true;
    data->Token = registrationId;
}

void NotificationHandler::OnCheckDone(bool status) {
    const auto stats = _library->Get<GameStats>();
    const auto reward = _library->Get<NotificationRewardData>();
    // The offer waits for the second session and stops once the reward has been requested. Only
    // the flag is raised here; nothing is paid.
    if (stats && reward && stats->Sessions > 1 && !reward->RewardRequested && !status)
        _rewardController->ShowMe = true;
}

void NotificationHandler::OnUserDidEnableNotifications() {
    const auto reward = _library->Get<NotificationRewardData>();
    // Assigns rather than adds, so repeated calls before the payment still leave 10000 coins, not
    // 20000.
    if (reward && reward->RewardRequested && !reward->RewardClaimed)
        _rewardCoins = RewardCoins;
}

bool NotificationHandler::CheckNotificationReward() {
    const auto reward = _library->Get<NotificationRewardData>();
    if (_popups->HasAnyPopupUp() || _rewardCoins <= 0 || !reward || !reward->RewardRequested || reward->RewardClaimed)
        return false;
    // The amount is zeroed before the payment is queued. A second call arriving before
    // `GrantReward` has run therefore sees 0 and returns false.
    const int coins = std::exchange(_rewardCoins, 0);
    _async->MoveToMainThread(WeakCallback(this, [this, coins] { GrantReward(coins); }));
    return true;
}

void NotificationHandler::GrantReward(int coins) {
    // Marked before the deposit, so a later `OnUserDidEnableNotifications` can't arm the reward
    // again.
    if (const auto reward = _library->Get<NotificationRewardData>())
        reward->RewardClaimed = true;
    // The freeze has to precede the deposit for the balance change to happen while the coin tweens
    // are held.
    _currencyTweens->FreezeCoins(true);
    _currencies->TryDeposit(CurrencyType::Coins, coins, CurrencyOperationContext::NotificationReward());
    _signal->Fire(IncrementAchievementSignal{AchievementType::Coins, coins});
    _ui->Open<ReturningRewardController>(std::vector<PlayerCurrency>{{CurrencyType::Coins, coins}});
}
