#pragma once

#include "engine/json/Json.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct FacebookAccessToken {
    std::string UserId;
    std::string TokenString;
};

struct FacebookLoginResult {
    /// Empty unless the login failed.
    std::string Error;
    /// The network's answer as it came, which holds the token: never to be logged or reported.
    std::string RawResult;
    bool Cancelled = false;
};

struct FacebookGraphResult {
    std::string Error;
    /// The answer's object; nothing after an error.
    std::optional<Json> Result;
};

struct FacebookAppRequestResult {
    bool Cancelled = false;
    /// The ids that the request went to.
    std::vector<std::string> To;
    std::string Error;
    std::string RawResult;
};

struct FacebookFeedShare {
    std::string Link;
    std::string LinkName;
    std::string Caption;
    std::string Description;
    std::string Picture;
};

struct FacebookShareResult {
    bool Cancelled = false;
    std::string PostId;
    std::string Error;
};

/// The social network's client: its login, its graph of people, its dialogs and its app events. Every outcome arrives
/// in a later frame, through the callback.
class IFacebookLogin {
public:
    virtual ~IFacebookLogin() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Init(std::function<void()> done) = 0;
    virtual void ActivateApp() = 0;
    virtual bool IsLoggedIn() const = 0;
    /// Nothing while nobody is logged in.
    virtual std::optional<FacebookAccessToken> CurrentAccessToken() const = 0;
    /// Asks the player, who may pick an account, or cancel.
    virtual void LogInWithReadPermissions(std::vector<std::string> permissions,
                                          std::function<void(const FacebookLoginResult&)> done) = 0;
    /// A GET of the graph, by a path such as "/me?fields=first_name".
    virtual void GraphGet(std::string path, std::function<void(const FacebookGraphResult&)> done) = 0;
    /// The dialog that sends an app request, to the given friends or to those the player picks.
    virtual void AppRequest(std::string message, std::vector<std::string> to, int maxRecipients, std::string title,
                            std::function<void(const FacebookAppRequestResult&)> done) = 0;
    virtual void FeedShare(FacebookFeedShare share, std::function<void(const FacebookShareResult&)> done) = 0;
    virtual void LogAppEvent(std::string name, std::map<std::string, std::string> parameters) = 0;
    virtual void LogOut() = 0;

    /// The user of the current access token; empty while nobody is logged in.
    std::string CurrentUserId() const {
        const auto token = CurrentAccessToken();
        return token ? token->UserId : std::string();
    }
};
