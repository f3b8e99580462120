#pragma once

#include "game/attack/popups/AttackLeaderboard.h"
#include "social/friends/login/FacebookLoginBonusController.h"
#include "ui/widgets/DisplayViews.h"
#include "ui/windows/WiredController.h"

#include <functional>
#include <optional>

class AdService;
class ConfigManifestService;
class InviteFriendsService;
class Label;
class Library;
class PlayerCurrencyService;
class RewardService;
class SocialService;
class UiOrchestrator;
class UserFrames;

/// What an attack or a raid won; only an attack meets a shield.
struct CongratsResultViewData {
    std::string Title;
    std::string Subtitle;
    std::string Amount;
    bool Shielded = false;

    bool operator==(const CongratsResultViewData&) const = default;
};

/// The attack's result block: a shield's title sits higher, in the losing colour.
class AttackCongratsView final : public UIView<CongratsResultViewData> {
public:
    static constexpr const char* EventButtonPressed = "CLAIM CONGRATS";
    static constexpr float TitleDefaultPos = 530;
    static constexpr float TitleShieldPos = 553;

private:
    void Render() override;

    Child<Label> _title{"Title"};
    Child<Label> _subtitle{"Subtitle"};
    Child<Label> _coins{"Coins"};
    Color _winColor{1, 0.85f, 0.3f, 1};
    Color _loseColor{0.75f, 0.8f, 0.9f, 1};
};

/// The raid's result block, always a victory.
class RaidCongratsView final : public UIView<CongratsResultViewData> {
public:
    static constexpr const char* EventButtonPressed = AttackCongratsView::EventButtonPressed;
    static constexpr float TitleDefaultPos = 530;

private:
    void Render() override;

    Child<Label> _title{"Title"};
    Child<Label> _subtitle{"Subtitle"};
    Child<Label> _coins{"Coins"};
    Color _winColor{1, 0.85f, 0.3f, 1};
    std::optional<Color> _winOutlineColor;
};

/// The invite button's label.
struct AttackCongratsFacebookViewData {
    std::string Title;

    bool operator==(const AttackCongratsFacebookViewData&) const = default;
};

class AttackCongratsFacebookView final : public UIView<AttackCongratsFacebookViewData> {
public:
    static constexpr const char* EventButtonPressed = "FB SHARE";

private:
    void Render() override;

    Child<Label> _text{"Text"};
};

/// Confetti over a victory.
struct AttackConfettiViewData {
    bool Animate = false;

    bool operator==(const AttackConfettiViewData&) const = default;
};

class AttackConfettiView final : public UIView<AttackConfettiViewData> {
    void Render() override;

    Child<SceneObject> _confetti{"Confetti"};
};

struct CongratsWindowViewData {
    CongratsResultViewData CongratsView;
    AttackCongratsFacebookViewData FacebookView;
    AttackConfettiViewData ConfettiView;
    SimpleUiTextViewData ShareTextData;
    std::vector<std::shared_ptr<SmallLeaderboardEntryViewData>> EntryData;
    bool FriendsListActive = false;
    bool FocusPlayer = false;
    int UserPosition = 0;
    AbGroupSwapViewData InvIcon;
};

/// The popup of both results: a few players show as a plain group, more in the panel that finds the player.
template <class Controller, class ResultView>
class CongratsWindow : public WiredWindow<Controller, CongratsWindowViewData> {
public:
    static constexpr size_t SIMPLE_ENTRY_COUNT = 4;

    void SetState(const CongratsWindowViewData& state) override {
        const bool many = state.EntryData.size() > SIMPLE_ENTRY_COUNT;
        _congrats->SetState(state.CongratsView);
        _iconLoggedIn->SetState(state.InvIcon);
        _iconRegular->SetState(state.InvIcon);
        _shareLoggedIn->SetActive(state.FriendsListActive);
        _shareRegular->SetActive(!state.FriendsListActive);
        _panel->SetState(many ? state.EntryData : decltype(state.EntryData){});
        _simple->SetState(many ? decltype(state.EntryData){} : state.EntryData);
        if (many && state.FocusPlayer)
            _panel->Focus(state.UserPosition, static_cast<int>(state.EntryData.size()));
        _shareTextLoggedIn->SetState(state.ShareTextData);
        _shareTextRegular->SetState(state.ShareTextData);
        _facebookLoggedIn->SetState(state.FacebookView);
        _facebookRegular->SetState(state.FacebookView);
        _confetti->SetState(state.ConfettiView);
    }

private:
    Child<ResultView> _congrats{"Result"};
    Child<SceneObject> _shareLoggedIn{"ShareLoggedIn"};
    Child<SceneObject> _shareRegular{"ShareRegular"};
    Child<AttackLeaderboardPanel> _panel{"Ladder"};
    Child<AttackLeaderboardSimpleGroup> _simple{"SimpleLadder"};
    Child<SimpleUiText> _shareTextLoggedIn{"ShareLoggedIn/ShareText"};
    Child<SimpleUiText> _shareTextRegular{"ShareRegular/ShareText"};
    Child<AttackCongratsFacebookView> _facebookLoggedIn{"ShareLoggedIn/Invite"};
    Child<AttackCongratsFacebookView> _facebookRegular{"ShareRegular/Invite"};
    Child<AbGroupSwapView> _iconLoggedIn{"ShareLoggedIn/InviteIcon"};
    Child<AbGroupSwapView> _iconRegular{"ShareRegular/InviteIcon"};
    Child<AttackConfettiView> _confetti{"ConfettiView"};
};

/// The result popup that an attack and a raid share: what was won, the player among their friends by tickets, and
/// an invitation. Its claim hands back to the screen that opened it, or pays a default sum when nothing did.
class CongratsControllerBase : public WiredController<CongratsWindowViewData> {
public:
    static constexpr float StateUpdateDeltaTime = 0.3f;
    static constexpr int64_t CoinsWithoutCallback = 2000;

    void OnUpdate() override;
    const CongratsWindowViewData& Shown() const { return _viewData; }
    std::unique_ptr<IAutomationAction> Automate(IAutomationStrategy& strategy) override;

protected:
    /// The raid's popup differs in its invite line, its telemetry and what its claim finishes.
    virtual bool IsRaid() const = 0;
    /// Shows the result; the derived controller opens its own window kind after this.
    void Prepare(bool shielded, std::string info, int64_t amount, std::function<void()> onClaim);

    Inject<Library> _library;
    Inject<UiOrchestrator> _orchestrator;

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void SetMainView();
    void SetFooterView();
    void Claim();
    void OnClaim();
    void FlyCoins();
    void Share();
    void OnElementClicked(const std::shared_ptr<SmallLeaderboardEntryViewData>& entry);

    Inject<AdService> _ads;
    Inject<ConfigManifestService> _groups;
    Inject<InviteFriendsService> _invites;
    Inject<PlayerCurrencyService> _wallet;
    Inject<RewardService> _rewards;
    Inject<SocialService> _social;
    Inject<UserFrames> _frames;

    std::function<void()> _onClaim;
    bool _shielded = false;
    std::string _info;
    int64_t _amount = 0;
    bool _updateStates = false;
    double TimeNextUpdate = 0;
    CongratsWindowViewData _viewData;
};

/// The invite line beside the ladder: the bonus while the first friends bring one, else the next friend's reward.
std::string InviteShareText(InviteFriendsService& invites, const RewardService& rewards, const Library& library,
                            bool raid, bool boardGame);
