/*
 * Settles which profile a device keeps when a Facebook login brings another account id.
 * CheckAccount asks the server, and the answer leads to one of three ends: keep the current
 * progress, log out and go on as a guest, or show both accounts in a window whose choice comes
 * back through ChoseAccount. Taking the found account needs a second request. After it the profile
 * is replaced, assets are prepared and a full sync starts, with a touch blocker over the screen
 * until that sync completes.
 */
#include "social/friends/login/AccountSwitchService.h"

#include "assets/holders/AssetBundlePreloadService.h"
#include "data/Library.h"
#include "data/ProfileData.h"
#include "data/SyncSignals.h"
#include "data/currency/Currencies.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "data/profile/AltPlayerData.h"
#include "data/profile/MeUserData.h"
#include "data/profile/ProfileSerializer.h"
#include "economy/IChapterProgress.h"
#include "engine/base/Log.h"
#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"
#include "net/profile/DataLoader.h"
#include "net/requests/IServer.h"
#include "social/friends/login/FacebookDataProvider.h"
#include "social/friends/login/LoginSignals.h"
#include "social/friends/login/SelectAccountController.h"
#include "ui/dialogs/TouchBlockerController.h"
#include "ui/windows/UiOrchestrator.h"

REGISTER_SERVICE(AccountSwitchService);

namespace {

/// Marks the profile request as the look-up of the account of its network id, which the server answers only for
/// that login.
constexpr const char* LookupHeader = "X-Spinner-Lookup";

const RequestAddress& SwitchAddress() {
    // Built at the first call, so it does not depend on the order in which global objects are
    // made.
    static const RequestAddress address = RequestAddress::Put(Api::ServerUrl + "/identity/switch");
    return address;
}

} // namespace

void AccountSwitchService::Initialize() {
    _signal->Subscribe<ServerSyncCompletedSignal>(this, &AccountSwitchService::OnSyncCompleted);
}

void AccountSwitchService::GetMyAccountInfo() {
    const auto profile = _library->Get<ProfileData>();
    const auto me = profile ? profile->UserData : nullptr;
    const auto wallet = _library->Get<Currencies>();
    _myAccount = {me ? me->UserId() : "", me ? me->FbId : "", wallet ? wallet->Coins : 0, me ? me->GetName() : "",
                  _chapters->GetLatestUnlockedChapterId().value_or(-1)};
}

bool AccountSwitchService::CheckAccount(const std::string& fbId) {
    GetMyAccountInfo();
    // Compared after GetMyAccountInfo has read the present profile. Two empty ids are equal too,
    // and then nothing is asked.
    if (_myAccount.FbId == fbId)
        return false;
    auto request = DownloadObjectRequest<ProfileDataJson>()
                       .AddHeader("X-Spinner-RequestType", "1")
                       .AddHeader("X-Spinner-FbId", fbId)
                       .AddHeader(LookupHeader, "account")
                       .OnRequestCompleted(this, &AccountSwitchService::OnRequestCompleted)
                       .OnRequestError(this, &AccountSwitchService::OnRequestError);
    // One answer: an error sends the player on as a guest, once.
    request.Resend = false;
    _server->Send(Api::PlayerProfileUrl, std::move(request), false);
    return true;
}

void AccountSwitchService::OnRequestCompleted(const ProfileDataJson& answer) {
    const Json& stored = answer.Answer[ProfileDataJson::KeyProfileData];
    // Without a stored profile nothing competes with the device's progress, so the login is
    // applied to it.
    if (!stored.IsObject()) {
        ChoseCurrentProgress();
        return;
    }
    std::shared_ptr<ProfileData> profile;
    try {
        profile = ProfileSerializer::Deserialize(stored);
    } catch (const std::exception& error) {
        Log::Warning("The account's profile cannot be read: {}", error.what());
    }
    // A failed read leaves the pointer null and ends here, together with a profile that has no
    // user data. Unlike a missing profile, this does not tie the device's progress to the login,
    // because the account does have something stored.
    if (!profile || !profile->UserData) {
        ChoseContinueAsGuest();
        return;
    }
    _otherAccount = PlayerData{profile};
    _response = answer;
    const auto& other = *profile->UserData;
    _serverAccount = {answer.UserId, other.FbId, profile->Currencies ? profile->Currencies->Coins : 0, other.GetName(),
                      _chapters->GetLatestUnlockedChapterIdOf(profile->AltBuildingData.get()).value_or(-1)};
    _orchestrator->Open<SelectAccountController>();
}

// Serves both the look-up and the switch request, so a failure of either ends as a guest.
void AccountSwitchService::OnRequestError(const RequestError&) {
    _otherAccount.reset();
    _response.reset();
    ChoseContinueAsGuest();
}

// An empty id is ruled out first, because after Clear the server account's id is empty as well and
// would match.
void AccountSwitchService::ChoseAccount(const std::string& fbId) {
    // The row decides, not whether it has a network id: the device's own row may have another one.
    if (!fbId.empty() && fbId == _serverAccount.FbId && _otherAccount && _response)
        ChoseFoundAccount();
    else
        ChoseContinueAsGuest();
}

void AccountSwitchService::ChoseContinueAsGuest() {
    Clear();
    _facebook->FbLogout();
    _signal->Fire<ContinueGuestSignal>();
}

void AccountSwitchService::ChoseCurrentProgress() {
    Clear();
    _facebook->SetFbUserData();
}

void AccountSwitchService::ChoseFoundAccount() {
    // The server moves this device to the account first, which it does only for the network's login.
    auto request = UploadTextRequest("{}")
                       .OnRequestCompleted(this, &AccountSwitchService::OnSwitchAllowed)
                       .OnRequestError(this, &AccountSwitchService::OnRequestError);
    request.Resend = false;
    _server->Send(SwitchAddress(), std::move(request));
}

void AccountSwitchService::OnSwitchAllowed() {
    // Clear may have run while the request was under way, and then there is nothing left to switch
    // to.
    if (!_otherAccount || !_response)
        return;
    if (!_dataLoader->SwitchToDifferentAccount(_myAccount.UserId, *_otherAccount, *_response)) {
        ChoseContinueAsGuest();
        return;
    }
    // Comes only after the switch, which still needs the user id, the profile and the answer that
    // this empties.
    Clear();
    _signal->Fire<AccountSaveSwitchedSignal>();
    _facebook->SetFbUserData();
    _orchestrator->Open<TouchBlockerController>();
    RefreshAssets();
}

Async<> AccountSwitchService::RefreshAssets() {
    co_await _preload->OwnVillageFirstTimeLoader();
    _signal->Fire<InitializeFullSignal>();
    _signal->Fire<OnAccountSwitch>();
    // Set before the sync starts, so that its completion finds the flag however soon it comes.
    _switchInProgress = true;
    _dataLoader->LoadFromServer(SyncType::Full);
}

// The type is tested first, so another kind of sync does not use up the flag. The full sync turns
// it from true to false and closes the blocker; a later full sync finds false and does nothing.
void AccountSwitchService::OnSyncCompleted(const ServerSyncCompletedSignal& signal) {
    // Only the full sync that the switch asked for has brought the account's whole state.
    if (signal.Type != SyncType::Full || !std::exchange(_switchInProgress, false))
        return;
    _orchestrator->Close<TouchBlockerController>();
}

// Leaves _switchInProgress alone, which belongs to the sync and is reset in OnSyncCompleted.
void AccountSwitchService::Clear() {
    _myAccount = {};
    _serverAccount = {};
    _otherAccount.reset();
    _response.reset();
}
