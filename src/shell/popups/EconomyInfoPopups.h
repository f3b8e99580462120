#pragma once

#include "data/currency/PlayerCurrency.h"
#include "economy/rewards/TournamentRewardItem.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/widgets/DisplayViews.h"
#include "ui/windows/WiredController.h"

#include <functional>

class AsyncProcessor;
class CurrencyTweens;
class InfoMsngrService;
class Library;
class MainMechanicService;
class SceneObject;
struct ScreenChangedSignal;

// Three small popups of the wallet: the mystery box that shows what it has paid, and the shield and ticket notes.

/// The box's look: shut, or open on its rewards.
struct MysteryBoxClaimViewData {
    std::vector<TournamentRewardItemViewData> RewardData;
    bool Claim = false;

    bool operator==(const MysteryBoxClaimViewData&) const = default;
};

class MysteryBoxClaimWindow final : public WiredWindow<class MysteryBoxClaimController, MysteryBoxClaimViewData> {
    void SetState(const ViewData& state) override;

    Child<TournamentRewardGroup> _rewards{"Rewards"};
    Child<SceneObject> _closedBox{"Closed"};
    Child<SceneObject> _openBox{"Opened"};
};

/// Reveals the rewards of a mystery box, which the flow that opens it has already paid. It opens by itself after two
/// seconds, or on a tap.
class MysteryBoxClaimController final : public WiredController<MysteryBoxClaimViewData> {
public:
    struct MysteryBoxClaimData {
        std::vector<PlayerCurrency> Rewards;
        /// Runs in place of the usual close when the window has gone.
        std::function<void()> Callback;
    };

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::MysteryBoxClaim; }
    void Open(const std::any& parameters) override;
    void OnUpdate() override;

private:
    static constexpr float AutoOpenSeconds = 2;
    static constexpr double CloseDelay = 0.75;

    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;
    void OpenBox();
    void CloseOnce();
    Async<> CloseLater();

    Inject<CurrencyTweens> _currencyTweens;
    Inject<InfoMsngrService> _infoMessenger;
    InjectOptional<class ISlotMachine> _slotMachine;

    MysteryBoxClaimData _data;
    MysteryBoxClaimViewData _state;
    float _autoOpenTimer = 0;
    bool _openedOnce = false;
    bool _done = false;
    Async<> _closing;
};

struct ShieldTokenInfoViewData {
    SimpleUiTextViewData TitleData;
    SimpleUiTextViewData ShieldsLeftData;
    SimpleUiTextViewData TokensLeftData;
    SimpleUiButtonViewData ActivateButtonData{"ACTIVATE_TOKEN", false};
    SimpleUiTextViewData TimePerTokenData;

    bool operator==(const ShieldTokenInfoViewData&) const = default;
};

class ShieldTokenInfoWindow final : public WiredWindow<class ShieldTokenInfoController, ShieldTokenInfoViewData> {
    void SetState(const ViewData& state) override;

    Child<Label> _shieldsLeft{"ShieldsLeft"};
};

/// How long the unlimited lives still last, counted down every frame.
class ShieldTokenInfoController final : public WiredController<ShieldTokenInfoViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::ShieldTokenInfo; }
    void OnUpdate() override;

private:
    void OnWindowBound() override;

    Inject<Library> _library;
    ShieldTokenInfoViewData _state;
};

/// A note about tickets, which goes by itself after five seconds or when the screen changes.
class TicketInfoController final : public WiredController<> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::TicketInfo; }

private:
    static constexpr double ShownSeconds = 5;

    void OnWindowBound() override { On("CLOSE", &TicketInfoController::CloseStep); }
    void OnOpen() override;
    void OnClose() override;
    Async<> CloseLater();
    void CloseStep();

    Async<> _closing;
    std::optional<Owner> _screenChanges;
};

class TicketInfoWindow final : public WiredWindow<TicketInfoController> {};
