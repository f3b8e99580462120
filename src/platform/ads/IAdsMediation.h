#pragma once

#include <string>

/// The two kinds of ad that the mediation fills: a video that pays, and a full-screen break.
enum class AdKind { Rewarded, Interstitial };

/// What the mediation reports once it has started.
struct AdsMediationConfiguration {
    /// 1 when the law asks for the player's consent, 2 when it does not; anything else is not known.
    int ConsentDialogState = 0;
};

/// Hears the mediation. Its calls may come from another thread, and never inside the call that asked.
class IAdsMediationListener {
public:
    virtual ~IAdsMediationListener() = default;

    virtual void OnInitialized(const AdsMediationConfiguration& configuration) = 0;
    virtual void OnConsentDialogDismissed() = 0;
    virtual void OnAdLoaded(AdKind kind, const std::string& adUnitId) = 0;
    /// `errorCode` is `IAdsMediation::ErrorCodeNoFill` when no ad could fill the request.
    virtual void OnAdLoadFailed(AdKind kind, const std::string& adUnitId, int errorCode) = 0;
    virtual void OnAdDisplayFailed(AdKind kind, const std::string& adUnitId, int errorCode) = 0;
    virtual void OnAdDisplayed(AdKind kind, const std::string& adUnitId) = 0;
    virtual void OnAdClicked(AdKind kind, const std::string& adUnitId) = 0;
    virtual void OnAdHidden(AdKind kind, const std::string& adUnitId) = 0;
    /// A rewarded video has been watched to its end. It may come before or after the video is hidden.
    virtual void OnRewardReceived(const std::string& adUnitId, const std::string& label, int amount) = 0;
};

/// The ads mediation: it loads an ad for an ad unit, says whether one is ready, and shows it.
class IAdsMediation {
public:
    static constexpr int ErrorCodeNoFill = 204;

    virtual ~IAdsMediation() = default;

    /// None detaches. The listener must outlive its attachment.
    virtual void SetListener(IAdsMediationListener* listener) = 0;
    /// A secret: it is never logged.
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool HasUserConsent() const = 0;
    virtual void LoadAd(AdKind kind, const std::string& adUnitId) = 0;
    virtual bool IsAdReady(AdKind kind, const std::string& adUnitId) const = 0;
    virtual void ShowAd(AdKind kind, const std::string& adUnitId) = 0;
    /// Whom the server knows the player as.
    virtual void SetUserId(const std::string& userId) = 0;
    /// The mediation's own view of its ad units, for a development build.
    virtual void ShowMediationDebugger() = 0;
};
