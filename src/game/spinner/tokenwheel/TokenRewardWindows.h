#pragma once

#include "data/currency/PlayerCurrency.h"
#include "events/core/rewards/EventRewardRows.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/widgets/DisplayViews.h"
#include "ui/widgets/PlaceholderViews.h"
#include "ui/windows/WiredController.h"

class CommerceService;
class CurrenciesEvents;
class Library;
class MainMechanicService;
class PlayerCurrencyService;
class ProfileDataService;
class TokenWheelService;
class UiOrchestrator;

// The windows of what spin tokens bring: the token wheel's prize, and the milestone gift of the spin counts.

struct TokenWheelRewardViewData {
    std::vector<EventPanelCustomRewardViewData> Rewards;
    SimpleUiButtonViewData CollectButton{"COLLECT_TOKEN_SPIN_REWARD", false};

    bool operator==(const TokenWheelRewardViewData&) const = default;
};

class TokenWheelRewardWindow final : public WiredWindow<class TokenWheelRewardController, TokenWheelRewardViewData> {
    void SetState(const ViewData& state) override;

    Child<EventPanelCustomRewardGroup> _rewards{"Rewards"};
    Child<SimpleUiButton> _collect{"Collect"};
};

/// Shows what the token wheel has just paid. Collecting ends the wheel's spin, and flies the rewards to the wallet,
/// one after another.
class TokenWheelRewardController final : public WiredController<TokenWheelRewardViewData> {
public:
    static constexpr double SecondsBetweenRewards = 1.5;

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::TokenWheelReward; }

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;
    void Collect();
    Async<> PlayRewards();

    Inject<TokenWheelService> _tokenWheel;
    Inject<MainMechanicService> _mainMechanic;
    Inject<CurrenciesEvents> _currenciesEvents;
    /// Its bar counts up after a reward of VIP experience.
    Inject<class VipExperienceService> _vip;
    std::vector<PlayerCurrency> _rewardQueue;
    TokenWheelRewardViewData _state;
    bool _collectPressed = false;
    Async<> _playing;
};

struct TokenRewardViewData {
    SimpleUiButtonViewData CollectState{"COLLECT", false};
    SimpleUiTextViewData SubtitleState;
    EmptyViewViewData GemData;
    EmptyViewViewData TokenData;

    bool operator==(const TokenRewardViewData&) const = default;
};

class TokenRewardWindow final : public WiredWindow<class TokenRewardController, TokenRewardViewData> {
    void SetState(const ViewData& state) override;

    Child<SimpleUiButton> _collect{"Collect"};
    Child<SimpleUiText> _subtitle{"Subtitle"};
    Child<EmptyView> _gems{"Gems"};
    Child<EmptyView> _tokens{"Tokens"};
};

/// The milestone gift of the slot machine: at a spin count of the table "TokenRewards", gems. Each count pays once,
/// also across restarts.
class TokenRewardController final : public WiredController<TokenRewardViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::TokenReward; }
    /// Whether a gift is due at this spin count, and not yet paid.
    bool HasRewardFor(int totalSpins) const;

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;
    void Collect();

    Inject<Library> _library;
    Inject<ProfileDataService> _profile;
    Inject<MainMechanicService> _mainMechanic;
    Inject<CommerceService> _commerce;
    Inject<PlayerCurrencyService> _currency;
    bool _gameSupportsGems = false;
    int _totalSpins = 0;
    int _reward = 0;
    bool _paid = false;
};

struct SpinTokenBadgeViewData {
    SimpleUiButtonViewData ButtonData;
    int64_t Amount = 0;

    bool operator==(const SpinTokenBadgeViewData&) const = default;
};

/// A count of spin tokens on a button: "x12".
class SpinTokenBadgeView : public UIView<SpinTokenBadgeViewData> {
    void Render() override;

    Child<SimpleUiButton> _button;
    Child<Label> _amount{"Amount"};
};
