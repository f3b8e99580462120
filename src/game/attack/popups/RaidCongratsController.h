#pragma once

#include "game/attack/popups/AttackCongratsController.h"

class RaidService;

/// What the raid took.
struct RaidCongratsViewData {
    std::string Title;
    std::string Subtitle;
    std::string Amount;

    bool operator==(const RaidCongratsViewData&) const = default;
};

class RaidCongratsView final : public UIView<RaidCongratsViewData> {
public:
    static constexpr float TitleDefaultPos = 530;

private:
    void Render() override;

    Child<Label> _title{"Title"};
    Child<Label> _subtitle{"Subtitle"};
    Child<Label> _coins{"Coins"};
    Color _winColor{1, 0.85f, 0.3f, 1};
};

struct RaidCongratsWindowViewData {
    RaidCongratsViewData CongratsView;
    AttackCongratsFacebookViewData FacebookView;
    AttackConfettiViewData ConfettiView;
    SimpleUiTextViewData ShareTextData;
    std::vector<std::shared_ptr<SmallLeaderboardEntryViewData>> EntryData;
    bool FriendsListActive = false;
    bool FocusPlayer = false;
    int UserPosition = 0;
};

class RaidCongratsController;

class RaidCongratsWindow final : public CongratsWindowBase<RaidCongratsController, RaidCongratsWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<RaidCongratsView> _congrats{"Result"};
};

/// The raid's victory: the coins taken and from whom, and the ladder of friends. Its claim finishes the raid.
class RaidCongratsController final : public WiredController<RaidCongratsWindowViewData> {
public:
    static constexpr float StateUpdateDeltaTime = 0.3f;
    static constexpr int64_t CoinsWithoutCallback = 2000;

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::RaidCongrats; }
    void OpenWithCallback(std::string attackInfo, int64_t attackAmount, std::function<void()> onClaim);
    void OnUpdate() override;
    const RaidCongratsWindowViewData& Shown() const { return _viewData; }
    std::unique_ptr<IAutomationAction> Automate(IAutomationStrategy& strategy) override;

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void SetMainView();
    void SetFooterView();
    void Claim();
    void OnClaim();
    void Share();
    void OnElementClicked(const std::shared_ptr<SmallLeaderboardEntryViewData>& entry);

    Inject<AdService> _ads;
    Inject<ConfigManifestService> _groups;
    Inject<InviteFriendsService> _invites;
    Inject<Library> _library;
    Inject<PlayerCurrencyService> _wallet;
    Inject<RaidService> _raids;
    Inject<RewardService> _rewards;
    Inject<SocialService> _social;
    Inject<UiOrchestrator> _orchestrator;
    Inject<UserFrames> _frames;

    std::function<void()> _onClaim;
    std::string _info;
    int64_t _amount = 0;
    bool _updateStates = false;
    double TimeNextUpdate = 0;
    RaidCongratsWindowViewData _viewData;
};
