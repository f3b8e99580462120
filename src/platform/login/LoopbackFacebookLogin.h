#pragma once

#include "engine/async/Async.h"
#include "engine/base/Event.h"
#include "engine/di/Inject.h"
#include "engine/net/Http.h"
#include "platform/login/IFacebookLogin.h"

class IGameHosts;
class IHttpTransport;
class ISecretStore;

/// The desktop's social network: the identity provider that the local server runs on loopback. Its login asks the
/// player in a sheet of its own (`LoopbackLoginDialog`), which offers the network's accounts that this device may open
/// and a new one; its token and the secrets of its accounts lie sealed in the data folder, so that the login outlasts a
/// restart. A test makes the next call fail with
/// `FailNext`.
class LoopbackFacebookLogin final : public Owner, public IFacebookLogin {
public:
    struct Account {
        std::string FbId;
        std::string Name;
    };

    /// What the sheet asks the player.
    struct Prompt {
        enum class Kind { LogIn, AppRequest };
        Kind Type = Kind::LogIn;
        std::string Title;
        std::string Message;
        /// For a login: the accounts to pick from. For an app request: the friends it goes to.
        std::vector<Account> Accounts;
    };

    static constexpr const char* TokenFile = "Device/network";
    /// The secrets of the accounts that this device made, or first logged in to, by network id. Another device opens
    /// none of them.
    static constexpr const char* AccountsFile = "Device/network-accounts";

    void OnInjected();

    bool IsInitialized() const override { return _initialized; }
    void Init(std::function<void()> done) override;
    void ActivateApp() override {}
    bool IsLoggedIn() const override { return _token.has_value(); }
    std::optional<FacebookAccessToken> CurrentAccessToken() const override { return _token; }
    void LogInWithReadPermissions(std::vector<std::string> permissions,
                                  std::function<void(const FacebookLoginResult&)> done) override;
    void GraphGet(std::string path, std::function<void(const FacebookGraphResult&)> done) override;
    void AppRequest(std::string message, std::vector<std::string> to, int maxRecipients, std::string title,
                    std::function<void(const FacebookAppRequestResult&)> done) override;
    void FeedShare(FacebookFeedShare share, std::function<void(const FacebookShareResult&)> done) override;
    void LogAppEvent(std::string name, std::map<std::string, std::string> parameters) override;
    void LogOut() override;

    const std::optional<Prompt>& OpenPrompt() const { return _prompt; }
    // The player's answers to the sheet. Without an open prompt they do nothing.
    void PickAccount(std::string fbId);
    void PickNewAccount();
    void Confirm();
    void Cancel();
    Event<> PromptChanged;

    /// The next login, graph request or dialog fails with this error.
    void FailNext(std::string error) { _failNext = std::move(error); }

private:
    Async<> AskForAccount(std::function<void(const FacebookLoginResult&)> done);
    Async<> LogInAs(Json body, std::function<void(const FacebookLoginResult&)> done);
    Async<> Graph(std::string path, std::function<void(const FacebookGraphResult&)> done);
    Async<> AskToSend(std::string message, std::vector<std::string> to, int maxRecipients, std::string title,
                      std::function<void(const FacebookAppRequestResult&)> done);
    Async<> SendRequest(Json body, std::function<void(const FacebookAppRequestResult&)> done);
    Async<> Post(FacebookFeedShare share, std::function<void(const FacebookShareResult&)> done);
    Async<> Forget(std::string token);
    /// To the identity provider, with the token when there is one.
    Async<HttpResponse> Send(std::string method, std::string path, std::string body = {});
    bool TakeFailure(std::string& error);
    /// What `AccountsFile` holds: an empty object when there is none.
    Json HeldAccounts();
    void ClosePrompt();

    Inject<IHttpTransport> _transport;
    Inject<IGameHosts> _hosts;
    Inject<ISecretStore> _secrets;

    bool _initialized = false;
    std::optional<FacebookAccessToken> _token;
    std::optional<Prompt> _prompt;
    std::function<void(const FacebookLoginResult&)> _loginDone;
    std::function<void(const FacebookAppRequestResult&)> _requestDone;
    std::string _failNext;
};
