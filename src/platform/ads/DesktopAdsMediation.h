#pragma once

#include "engine/async/Async.h"
#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "engine/di/Inject.h"
#include "platform/ads/IAdsConsent.h"
#include "platform/ads/IAdsMediation.h"

#include <optional>

class Lifecycle;

/// What the desktop's next ad does. `Watched` is every ad's, unless a test says otherwise for the next one.
NAMED_ENUM(DesktopAdOutcome, Watched = 0, RewardAfterHidden, NoFill, LoadError, DisplayFailure);

/// The desktop's ads mediation. It has no network of ads: its ad is a card of the game's own that covers the screen,
/// counts down, and then offers its close button. It behaves as a phone's mediation does: loads take a moment, a
/// shown ad is used up, the game loses the focus while the card covers it, and every report comes a frame later.
class DesktopAdsMediation final : public Owner, public IAdsMediation {
public:
    static constexpr double LoadSeconds = 1;
    static constexpr int RewardedSeconds = 5;
    static constexpr int InterstitialSeconds = 3;
    static constexpr int ErrorCodeNetwork = -1009;
    static constexpr int ErrorCodeDisplay = -23;

    struct Card {
        AdKind Kind = AdKind::Rewarded;
        std::string AdUnitId;
        int SecondsLeft = 0;
    };

    void SetListener(IAdsMediationListener* listener) override { _listener = listener; }
    void SetSdkKey(const std::string& key) override { _sdkKey = key; }
    void Initialize() override;
    bool IsInitialized() const override { return _initialized; }
    bool HasUserConsent() const override { return _consent->HasUserConsent(); }
    void LoadAd(AdKind kind, const std::string& adUnitId) override;
    bool IsAdReady(AdKind kind, const std::string& adUnitId) const override;
    void ShowAd(AdKind kind, const std::string& adUnitId) override;
    void SetUserId(const std::string& userId) override { _userId = userId; }
    /// Logs what each kind of ad is doing.
    void ShowMediationDebugger() override;

    /// What the next ad does: a load failure for the next load, the others for the next show.
    void SetNext(DesktopAdOutcome outcome) { _next = outcome; }
    /// The card on screen.
    const std::optional<Card>& ShownCard() const { return _card; }
    bool CanClose() const { return _card && _card->SecondsLeft <= 0; }
    /// The card's close button. It does nothing before the countdown has ended.
    void CloseCard();

    /// The card has come, gone or counted a second.
    Event<> CardChanged;

private:
    struct Slot {
        bool Loading = false;
        bool Ready = false;
    };

    Slot& SlotOf(AdKind kind) { return kind == AdKind::Rewarded ? _rewarded : _interstitial; }
    const Slot& SlotOf(AdKind kind) const { return kind == AdKind::Rewarded ? _rewarded : _interstitial; }
    /// The outcome that the next step takes, if it is one of these two.
    std::optional<DesktopAdOutcome> TakeNext(DesktopAdOutcome first, DesktopAdOutcome second);
    Async<> Start();
    Async<> Load(AdKind kind, std::string adUnitId);
    Async<> Play(AdKind kind, std::string adUnitId, bool rewardAfterHidden);
    Async<> FailDisplay(AdKind kind, std::string adUnitId);
    Async<> Hide(Card card, bool rewardAfterHidden);

    Inject<IAdsConsent> _consent;
    Inject<Lifecycle> _lifecycle;

    IAdsMediationListener* _listener = nullptr;
    std::string _sdkKey;
    std::string _userId;
    bool _initialized = false;
    Slot _rewarded;
    Slot _interstitial;
    DesktopAdOutcome _next = DesktopAdOutcome::Watched;
    std::optional<Card> _card;
    bool _rewardAfterHidden = false;
};
