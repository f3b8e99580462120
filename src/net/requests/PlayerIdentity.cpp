/*
 * Builds the headers that tell the server about the player, the device and the build, and takes in
 * the secret that an answer may bring back. `Headers` reads the profile and the network login anew
 * on each call, so a login that happens between two requests shows in the second.
 */
#include "net/requests/PlayerIdentity.h"

#include "core/BuildInfo.h"
#include "data/Library.h"
#include "data/ProfileData.h"
#include "data/profile/MeUserData.h"
#include "net/AccountOverrideSettings.h"
#include "net/requests/DeviceSecret.h"
#include "platform/device/PUID.h"
#include "platform/login/IFacebookLogin.h"

namespace {

HttpHeaders DeviceHeaders(const std::string& mpId, const std::string& mpId2, DeviceType os,
                          const std::string& version) {
    return {{"X-Spinner-MpId", mpId},
            {"X-Spinner-MpId-2", mpId2},
            {"X-Spinner-DataVersion", PlayerIdentity::DataVersion},
            {"X-Spinner-Os", std::to_string(static_cast<int>(os))},
            {"X-Spinner-ClientType", "2"},
            {"X-Spinner-Version", version}};
}

} // namespace

HttpHeaders PlayerIdentity::Headers(const HttpHeaders& extra) const {
    // The early return also keeps the real player's network token out of a request made for
    // another account.
    if (const AccountOverrideSettings& other = *_accountOverrideSettings; other.Override) {
        HttpHeaders headers = DeviceHeaders(other.MpId, other.MpId2, other.DeviceType, other.Version);
        headers.Set("X-Spinner-UserId", other.UserId);
        headers.Set("X-Spinner-FbId", other.FbId);
        return headers;
    }

    HttpHeaders headers =
        DeviceHeaders(_device->DeviceUniqueIdentifier(), _device->GetPUID(), DeviceType::Android, _build->Version);
    const auto profile = _data->Get<ProfileData>();
    const auto me = profile ? profile->UserData : nullptr;
    // Without a loaded profile, or before it has an id, no user id is added here, and the device's
    // ids still go out.
    if (me && !me->UserId().empty())
        headers.Set("X-Spinner-UserId", me->UserId());
    for (const auto& [name, value] : extra)
        headers.Set(name, value);
    // A request that names a network id itself, as the look-up of that id's account does, keeps it.
    if (me && me->LoggedIn() && !extra.Find("X-Spinner-FbId"))
        headers.Set("X-Spinner-FbId", me->FbId);
    if (const std::string& secret = _secret->Value(); !secret.empty())
        headers.Set(DeviceSecret::Header, secret);
    // The network login, which the server checks before it acts on a network id.
    if (const auto token = _network->CurrentAccessToken())
        headers.Set(NetworkTokenHeader, token->TokenString);
    return headers;
}

void PlayerIdentity::ReadSecret(const HttpResponse& answer, const std::string& sentWith) {
    // While the override is on, an answer concerns another account, so its secret must not replace
    // the device's own. The flag is read when the answer is handled, not when the request was
    // sent.
    if (const auto issued = answer.Headers.Find(DeviceSecret::Header); issued && !_accountOverrideSettings->Override)
        _secret->Adopt(*issued, sentWith);
}
