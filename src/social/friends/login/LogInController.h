#pragma once

#include "ui/widgets/ButtonViews.h"
#include "ui/windows/WiredController.h"

class FacebookDataProvider;
class IFacebookLogin;
class Label;
class Library;
class UiOrchestrator;
class AsyncProcessor;
struct ContinueGuestSignal;

/// The sign-in with the other phone platform's account, which this game never offers: its views stay hidden.
struct AppleSignInViewData {
    SimpleUiButtonViewData Button;
    SimpleUiButtonViewData PlayState;
    SimpleUiButtonViewData LogInState;
    bool Continue = false;
    bool Disabled = true;

    bool operator==(const AppleSignInViewData&) const = default;
};

class AppleSignInView final : public UIView<AppleSignInViewData> {
    void Render() override;

    OptionalChild<SimpleUiButton> _button{"AppleButton"};
};

/// The question to a new player who chose to play as a guest: sure, or log in after all?
struct AreYouSureLoginViewData {
    bool Disabled = true;
    AppleSignInViewData AppleSignIn;

    bool operator==(const AreYouSureLoginViewData&) const = default;
};

class AreYouSureLoginView final : public UIView<AreYouSureLoginViewData> {
public:
    static constexpr const char* EventGuestConfirmed = "PLAY AS GUEST CONFIRMED";
    static constexpr const char* EventLogIn = "PLAY AS LOGGED IN";

private:
    void Render() override {}
};

/// The bonus line of the login window.
struct BonusSpinsViewData {
    std::string Text;
    bool Disabled = false;

    bool operator==(const BonusSpinsViewData&) const = default;
};

class BonusSpinsView final : public UIView<BonusSpinsViewData> {
    void Render() override;

    Child<Label> _text{"Text"};
};

struct LogInWindowViewData {
    SimpleUiButtonViewData PlayState;
    SimpleUiButtonViewData LogInState;
    AreYouSureLoginViewData AreYouSureData;
    AreYouSureLoginViewData AreYouSureDataApple;
    BonusSpinsViewData BonusSpinsData;
    AppleSignInViewData AppleSignIn;
};

class LogInWindow final : public WiredWindow<class LogInController, LogInWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<SimpleUiButton> _play{"Guest"};
    Child<SimpleUiButton> _logIn{"LogIn"};
    Child<AreYouSureLoginView> _areYouSure{"AreYouSure"};
    Child<BonusSpinsView> _bonus{"Bonus"};
    Child<SceneObject> _choice{"Choice"};
};

/// Asks a player without a network login to play as a guest or to log in, and logs in a returning one silently. Its
/// back key and background do nothing.
class LogInController final : public WiredController<LogInWindowViewData> {
public:
    static constexpr const char* EventGuest = "PLAY AS GUEST";
    static constexpr const char* EventLogIn = "FACEBOOK FIRST PROMPT";
    static constexpr const char* EventApple = "APPLE_SIGN_IN";

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::LogIn; }
    /// What a "connect" button does: the login window in place of the window that has the button, unless the player
    /// is logged in already. True when it opened.
    static bool OpenInPlaceOf(UiOrchestrator& orchestrator, const IFacebookLogin& network, TypeId closing);
    void OnUpdate() override;
    bool CanAutomate(IAutomationStrategy& strategy) override { return IsOpen(); }
    std::unique_ptr<IAutomationAction> Automate(IAutomationStrategy& strategy) override;

private:
    void OnWindowBound() override;
    void UnbindWindow() override;
    void OnOpen() override;
    void OnClose() override;
    void CreateLogInData(bool disabled);
    void GuestPressed();
    void GuestConfirmed();
    void LogIn(bool fromPrompt);
    void OnLoginDone();
    void OnLoginFailed();

    Inject<FacebookDataProvider> _facebook;
    Inject<IFacebookLogin> _network;
    Inject<Library> _library;
    Inject<UiOrchestrator> _orchestrator;
    Inject<AsyncProcessor> _async;

    LogInWindowViewData _state;
    bool _changeInfoOnce = true;
    bool _shown = false;
    bool _connectFromPrompt = false;
    bool _firstFrame = true;
    const std::string _loginBonusSpinsText = "<size=70>+50</size>";
    std::vector<ListenerId> _providerListeners;
};
