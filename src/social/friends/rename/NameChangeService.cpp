/*
 * Keeps track of how often and when the name prompt was put off, and follows screen changes to
 * time its delayed step. Screens count only after login, and each new one cancels a pending delay
 * before the conditions are tested again. Once the player has a name of their own, or has put the
 * prompt off `ShowTimes` times, the service stops listening to screens.
 */
#include "social/friends/rename/NameChangeService.h"

#include "core/math/Rounding.h"
#include "core/threading/AsyncProcessor.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "data/profile/MeUserData.h"
#include "data/records/UserData.h"
#include "engine/di/SignalBus.h"
#include "engine/json/JsonMapper.h"
#include "shell/mechanic/MainMechanicService.h"
#include "shell/popups/PopupOrchestrator.h"
#include "social/friends/login/FacebookDataProvider.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/ScreenSignals.h"

REGISTER_SERVICE(NameChangeService);
REGISTER_SERVICE(NameChangeServiceSettings);

void NameChangeData::Map(JsonMapper& m) {
    // The key is part of the stored format; under any other spelling, values already saved would
    // not be found.
    m("Curent", Current);
    if (m.IsReading()) {
        double read = LastShown;
        m("LastShown", read);
        LastShown = static_cast<float>(read);
    } else {
        // Rounded to four decimals, which hides the noise of widening a `float`: 0.1 would
        // otherwise be written as 0.10000000149.
        double rounded = RoundHalfEven(LastShown, 4);
        m("LastShown", rounded);
    }
    m("Changed", Changed);
}

void NameChangeService::Initialize() {
    _signal->Subscribe<ScreenChangedSignal>(this, &NameChangeService::ScreenChanged);
    _signal->Subscribe<LoggedInGameSignal>(this, &NameChangeService::OnLoggedIn);
    // The limit may have been reached in an earlier session, so the subscription just made is
    // given up again.
    if (const auto data = _library->Get<NameChangeData>(); data && data->Current >= _settings->ShowTimes)
        _signal->Unsubscribe<ScreenChangedSignal>(this);
}

void NameChangeService::OnLoggedIn() {
    _loggedIn = true;
    // One login is enough; the flag is not reset.
    _signal->Unsubscribe<LoggedInGameSignal>(this);
}

void NameChangeService::Changed(NameChangeData& data) {
    data.Changed = true;
    _signal->Unsubscribe<ScreenChangedSignal>(this);
}

void NameChangeService::ScreenChanged(const ScreenChangedSignal& screen) {
    // A repeat of the same screen returns before the cancel below, so it does not disturb a delay
    // that is already running.
    if (!_loggedIn || screen.Type == _lastScreen)
        return;
    _async->CancelCallback(this, &NameChangeService::OpenPrompt);
    const auto me = _library->Get<MeUserData>();
    const auto data = _library->Get<NameChangeData>();
    if (!me || !data)
        return;
    // A name other than the default settles the matter, wherever it was set.
    if (me->CustomName != UserData::DefaultName) {
        Changed(*data);
        return;
    }
    // The prompt itself is not remembered as a screen. Going from the village to the prompt and
    // back, the second village counts as a repeat.
    if (screen.Type != UiBlueprintType::NameChange)
        _lastScreen = screen.Type;
    const UiBlueprintType popup = _popups->CurrentPopup();
    const auto stats = _library->Get<GameStats>();
    // `LastShown` is in minutes of play, not clock time. If it is 30 and `ShowAfterMin` were 20,
    // the wait would end at 50 minutes played.
    const double minutes = stats ? stats->GetTotalPlayMinutes() : 0;
    if (screen.Type != UiBlueprintType::None && popup != UiBlueprintType::NameChange &&
        popup != UiBlueprintType::LogIn && ScreenAllowsPrompt(screen.Type) && data->Current < _settings->ShowTimes &&
        minutes - data->LastShown >= _settings->ShowAfterMin && !_mutex->IsLocked())
        _async->Delay(TimeSpan::FromSeconds(_settings->DelayPopupSeconds), this, &NameChangeService::OpenPrompt);
}

bool NameChangeService::ScreenAllowsPrompt(UiBlueprintType screen) const {
    // The village screen, and at the same time the building screen or the main mechanic's: never both.
    return screen == UiBlueprintType::Village &&
           (screen == UiBlueprintType::AltBuilding || _mainMechanic->IsMainMechanicBlueprintTypeCurrentScreen());
}

void NameChangeService::OpenPrompt() {
    // The prompt's delayed step only reads the network login; it opens nothing, with or without one.
    [[maybe_unused]] const bool loggedIn = _facebook->HasFb();
}

void NameChangeService::PressedLater() {
    const auto me = _library->Get<MeUserData>();
    const auto data = _library->Get<NameChangeData>();
    if (!me || !data)
        return;
    // The default name and the Facebook first name, which the prompt fills in by itself, both
    // count as put off; any other name ends the asking.
    if (me->CustomName != UserData::DefaultName && me->CustomName != me->FbFirstName) {
        Changed(*data);
        return;
    }
    const auto stats = _library->Get<GameStats>();
    data->LastShown = stats ? stats->GetTotalPlayMinutes() : 0;
    // Raised first and then compared: with a limit of 3, the third time makes it 3 and ends the
    // subscription.
    if (++data->Current >= _settings->ShowTimes)
        _signal->Unsubscribe<ScreenChangedSignal>(this);
}
