#pragma once

#include "engine/json/Json.h"
#include "server/Players.h"
#include "server/Request.h"
#include "server/features/Identity.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

/// Devices that call a server as the game does, with their secrets, and log in to its social network. A fixture
/// derives from it and hands each request to its server.
class NetworkDevices {
public:
    struct Device {
        std::string Id;
        /// The caller, as a listener would name it; empty for a request that no network carried.
        std::string Address;
        std::string Secret;
        std::string UserId;
        std::string Token;
        std::string FbId;
        /// The secrets of the accounts that the device made or first logged in to, by network id.
        std::map<std::string, std::string> Held;
    };

    virtual ~NetworkDevices() = default;

    /// The device's request, with its id, secret and token, and the headers of `extra`.
    server::Answer Raw(const Device& device, std::string method, std::string path, std::string body = "{}",
                       server::HeaderList extra = {});
    /// A request that must pass; its answer's JSON.
    Json Call(const Device& device, std::string method, std::string path, std::string body = "{}",
              server::HeaderList extra = {});
    /// A device with a secret of its own, and no player yet.
    Device Newcomer(std::string id, std::string address = {});
    /// A device with a player, whose save holds those coins.
    Device Player(std::string id, int64_t coins = 0, std::string address = {});
    /// The device's save, naming its user id and network id.
    Json Upload(const Device& device, int64_t coins);
    /// The network id of the account of that first name.
    std::string AccountNamed(const Device& device, const std::string& firstName);
    /// A login with that body; a passed one gives the device its token, and the account's secret if it is handed out.
    server::Answer TryLogIn(Device& device, const Json& body);
    /// A login that must pass, with the account's secret when the device holds it.
    void LogIn(Device& device, const std::string& firstName);

protected:
    virtual server::Answer Send(const server::Request& request) = 0;
};

inline server::Answer NetworkDevices::Raw(const Device& device, std::string method, std::string path, std::string body,
                                          server::HeaderList extra) {
    server::HeaderList headers{{"X-Spinner-MpId", device.Id}, {server::Players::SecretHeader, device.Secret}};
    if (!device.Token.empty())
        headers.emplace_back(server::Identity::TokenHeader, device.Token);
    headers.insert(headers.end(), extra.begin(), extra.end());
    return Send({std::move(method), std::move(path), std::move(headers), std::move(body), device.Address});
}

inline Json NetworkDevices::Call(const Device& device, std::string method, std::string path, std::string body,
                                 server::HeaderList extra) {
    const server::Answer answer = Raw(device, std::move(method), std::move(path), std::move(body), std::move(extra));
    EXPECT_EQ(answer.Status, 200) << answer.Body;
    return Json::TryParse(answer.Body).value_or(Json());
}

inline NetworkDevices::Device NetworkDevices::Newcomer(std::string id, std::string address) {
    Device device{std::move(id), std::move(address)};
    device.Secret =
        server::Request{.Headers =
                            Send({"GET", "/api/time/", {{"X-Spinner-MpId", device.Id}}, "", device.Address}).Headers}
            .Header(server::Players::SecretHeader);
    return device;
}

inline NetworkDevices::Device NetworkDevices::Player(std::string id, int64_t coins, std::string address) {
    Device device = Newcomer(std::move(id), std::move(address));
    device.UserId = Upload(device, coins)["UserId"].TryString();
    return device;
}

inline Json NetworkDevices::Upload(const Device& device, int64_t coins) {
    const Json profile = Json::Object({{"SerializedAt", 1},
                                       {"UserData", Json::Object({{"UserId", device.UserId}, {"FbId", device.FbId}})},
                                       {"Currencies", Json::Object({{"Coins", coins}})}});
    return Call(device, "PUT", "/api/profiles/", profile.ToText());
}

inline std::string NetworkDevices::AccountNamed(const Device& device, const std::string& firstName) {
    const Json accounts = Call(device, "GET", "/api/identity/accounts/");
    for (const Json& account : accounts["Accounts"].Items())
        if (account["FirstName"].TryString() == firstName)
            return account["FbId"].TryString();
    ADD_FAILURE() << "no account " << firstName;
    return {};
}

inline server::Answer NetworkDevices::TryLogIn(Device& device, const Json& body) {
    const server::Answer answer = Raw(device, "PUT", "/api/identity/login/", body.ToText());
    if (answer.Status == 200) {
        const Json login = Json::Parse(answer.Body);
        device.Token = login["access_token"].TryString();
        device.FbId = login["user_id"].TryString();
        if (login.Has("account_secret"))
            device.Held[device.FbId] = login["account_secret"].TryString();
    }
    return answer;
}

inline void NetworkDevices::LogIn(Device& device, const std::string& firstName) {
    const std::string id = AccountNamed(device, firstName);
    Json body = Json::Object({{"FbId", id}});
    if (device.Held.contains(id))
        body.Set("Secret", device.Held[id]);
    EXPECT_EQ(TryLogIn(device, body).Status, 200) << firstName;
}
