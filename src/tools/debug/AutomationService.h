#pragma once

#include "commerce/offers/OfferAutomation.h"
#include "data/currency/CurrencyType.h"
#include "engine/di/Service.h"
#include "ui/automation/IAutomation.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class IWiredController;
class SceneObject;
class SignalBus;
struct DepositedCurrency;

enum class BetSelectionType : int32_t { Automatic = 0, AverageBet = 1, MinBet = 2, MaxBet = 3 };

class IAutomationBetSize {
public:
    virtual ~IAutomationBetSize() = default;
    virtual BetSelectionType GetBetType() const = 0;
};

/// A bot's profile: what it bets, and which offers it buys.
class AutomationProfile : public IAutomationStrategy, public IAutomationDoInApps, public IAutomationBetSize {
public:
    virtual void BuySpecialOffer(SpecialOfferData::OfferType type) {}
};

class NoIaps final : public AutomationProfile {
public:
    BetSelectionType GetBetType() const override { return BetSelectionType::Automatic; }
    bool CanBuySpecialOffer(SpecialOfferData::OfferType) override { return false; }
};

class OnlySpecialOffers final : public AutomationProfile {
public:
    BetSelectionType GetBetType() const override { return BetSelectionType::AverageBet; }
    bool CanBuySpecialOffer(SpecialOfferData::OfferType) override { return true; }
};

/// Buys offers until it has bought so many.
class SeveralSpecialOffers final : public AutomationProfile {
public:
    explicit SeveralSpecialOffers(int32_t count) : _offersLeft(count) {}
    BetSelectionType GetBetType() const override { return BetSelectionType::AverageBet; }
    bool CanBuySpecialOffer(SpecialOfferData::OfferType) override { return _offersLeft > 0; }
    void BuySpecialOffer(SpecialOfferData::OfferType) override { --_offersLeft; }

private:
    int32_t _offersLeft;
};

class Whale final : public AutomationProfile {
public:
    BetSelectionType GetBetType() const override { return BetSelectionType::MaxBet; }
    bool CanBuySpecialOffer(SpecialOfferData::OfferType) override { return true; }
};

/// An entry of the bot's registry, which learns its window's controller when it is resolved.
class IResolvable {
public:
    virtual ~IResolvable() = default;
    virtual bool NeedsResolve() const = 0;
    /// The controller's type, by name.
    virtual const std::string& GetKey() const = 0;
    virtual void Resolve(IAutomation& resolver) = 0;
};

/// Hands the bot's questions to the controller once it is known.
class CachedAutomation final : public IAutomation, public IResolvable {
public:
    explicit CachedAutomation(std::string type) : Type(std::move(type)) {}

    bool CanAutomate(IAutomationStrategy& strategy) override;
    std::unique_ptr<IAutomationAction> Automate(IAutomationStrategy& strategy) override;
    Async<> StopAutomate(IAutomationStrategy& strategy) override;
    bool NeedsResolve() const override { return Automation == nullptr; }
    const std::string& GetKey() const override { return Type; }
    void Resolve(IAutomation& resolver) override { Automation = &resolver; }

    std::string Type;
    IAutomation* Automation = nullptr;
};

/// Presses the close button of its window, whatever the controller itself would do.
class PrimitiveCloseAutomation final : public IAutomation, public IResolvable {
public:
    explicit PrimitiveCloseAutomation(std::string type) : Type(std::move(type)) {}

    bool CanAutomate(IAutomationStrategy& strategy) override;
    std::unique_ptr<IAutomationAction> Automate(IAutomationStrategy& strategy) override;
    Async<> StopAutomate(IAutomationStrategy&) override { return {}; }
    bool NeedsResolve() const override { return Controller == nullptr; }
    const std::string& GetKey() const override { return Type; }
    void Resolve(IAutomation& resolver) override;

    /// The first close button that is neither a background's nor a content's, else the first button.
    static SceneObject* CloseButtonOf(SceneObject& window);

    std::string Type;
    IWiredController* Controller = nullptr;
};

/// What one currency earned, by the context of each deposit.
struct IncomesType {
    CurrencyType Type{};
    std::unordered_map<std::string, int64_t> Incomes;
};

// A bot run's report. Nothing fills or sends it yet.
struct SingleCurrencyIncome {
    std::string Source;
    int64_t Count = 0;
};
struct CurrencyIncome {
    std::string Currency;
    std::vector<SingleCurrencyIncome> Incomes;
};
struct BotRunLog {
    std::vector<int32_t> FrameCount;
    double AverageFps = 0;
    double LoadingTime = 0;
    std::vector<CurrencyIncome> CurrencyIncomes;
};
struct BotRunSendApi {
    std::string Device, AverageFps, LoadingTime;
    int32_t TasksCompleted = 0, TotalSpins = 0;
    std::string Attacks, Raids, SessionLength;
    std::vector<std::string> AB;
};

/// The development keys of a frame: each F key released, and whether F10 or F11 is held.
struct DevelopmentKeys {
    bool F9Released = false, F10Released = false, F11Released = false;
    bool F10Held = false, F11Held = false;
};

/// The registry of the windows that a bot could play, its profile and its switch. No loop drives it: the switch is
/// the debug panel's, and nothing executes an action.
class AutomationService final : public Owner, public IInitializable {
public:
    AutomationService();
    void Initialize() override;

    void SetBotActive(bool active) { IsActive = active; }
    bool GetBotActive() const { return IsActive; }
    AutomationProfile& GetStrategy() { return _severalSpecialOffers; }
    /// Runs the current action to its end, then forgets it.
    Async<> StartAutomation();
    /// F9 flips the bot, F10 doubles the game's speed and F11 halves it; holding either for 32 frames resets it.
    void ProcessInput(const DevelopmentKeys& keys);
    void OnCurrencyDeposited(const DepositedCurrency& deposit);

    const std::vector<std::unique_ptr<IAutomation>>& Actors() const { return _actors; }
    const std::map<CurrencyType, IncomesType>& Incomes() const { return IncomesTypes; }

    bool IsActive = false;
    std::unique_ptr<IAutomationAction> Current;

private:
    Inject<SignalBus> _signal;
    std::map<CurrencyType, IncomesType> IncomesTypes;
    std::vector<std::unique_ptr<IAutomation>> _actors;
    int32_t _numFramesPressed = 0;
    bool _ignoreKeypresses = false;
    SeveralSpecialOffers _severalSpecialOffers{1};
};
