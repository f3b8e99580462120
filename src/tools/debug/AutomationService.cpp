/*
 * Builds one actor for each entry of a fixed table of window controllers, and keeps the bot's
 * switch, offer count and income totals. An actor starts with only its controller's type name and
 * answers idly until Resolve hands it the controller; after that it either forwards the bot's
 * questions or looks for a close button to press. Apart from the actors, ProcessInput turns key
 * releases into speed changes and flips of the switch, purchases use up the profile's offers, and
 * deposits are summed by currency and context.
 */
#include "tools/debug/AutomationService.h"

#include "commerce/purchases/IAPTransactionDetails.h"
#include "economy/CurrencySignals.h"
#include "engine/async/Time.h"
#include "engine/base/Log.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Button.h"
#include "ui/automation/AutomationActions.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/windows/BaseWindowSimple.h"
#include "ui/windows/IWiredController.h"

#include <climits>
#include <string_view>

REGISTER_SERVICE(AutomationService);

// An unresolved entry can't be automated, so a caller that asks here first passes over it without
// needing to know whether its controller exists yet.
bool CachedAutomation::CanAutomate(IAutomationStrategy& strategy) {
    return Automation && Automation->CanAutomate(strategy);
}

std::unique_ptr<IAutomationAction> CachedAutomation::Automate(IAutomationStrategy& strategy) {
    // Callers get an action to execute even before Resolve, never a null pointer.
    if (!Automation)
        return std::make_unique<IdleAction>();
    return Automation->Automate(strategy);
}

Async<> CachedAutomation::StopAutomate(IAutomationStrategy& strategy) {
    // With no controller known there is nothing to stop, so the call is answered without
    // forwarding.
    if (!Automation)
        return {};
    return Automation->StopAutomate(strategy);
}

void PrimitiveCloseAutomation::Resolve(IAutomation& resolver) {
    // A cast across to a sibling interface. A controller that isn't an IWiredController gives
    // null, which leaves NeedsResolve true and CanAutomate false, as if Resolve had not been
    // called.
    Controller = dynamic_cast<IWiredController*>(&resolver);
}

bool PrimitiveCloseAutomation::CanAutomate(IAutomationStrategy&) {
    // The order matters: the pointer is tested before it is used, and an open controller without a
    // window still counts as not ready.
    return Controller && Controller->IsOpen() && Controller->GetWindow();
}

std::unique_ptr<IAutomationAction> PrimitiveCloseAutomation::Automate(IAutomationStrategy&) {
    // Each step passes null on to the next, so a missing controller, window or button all end in
    // the same idle action. IsOpen isn't asked again here; that is left to CanAutomate.
    BaseWindowSimple* window = Controller ? Controller->GetWindow() : nullptr;
    SceneObject* button = window ? CloseButtonOf(window->Object()) : nullptr;
    if (!button)
        return std::make_unique<IdleAction>();
    return std::make_unique<PressOnProp>(*button);
}

SceneObject* PrimitiveCloseAutomation::CloseButtonOf(SceneObject& window) {
    for (CloseButtonView* close : window.GetComponentsInChildren<CloseButtonView>()) {
        const std::string_view name = close->Object().Name();
        // The name test is case-sensitive and matches anywhere in the name: "CloseBackground" is
        // passed over, "CloseButton" is taken. Inactive buttons are skipped too, and the search
        // goes on to the next one.
        if (close->Object().IsActiveInHierarchy() && name.find("Background") == std::string_view::npos &&
            name.find("Content") == std::string_view::npos)
            return &close->Object();
    }
    // Reached only when no CloseButtonView qualified. A ButtonDelegate is preferred to a plain
    // Button, and neither is put through the name test above.
    if (auto* button = window.GetComponentInChildren<ButtonDelegate>())
        return &button->Object();
    if (auto* button = window.GetComponentInChildren<Button>())
        return &button->Object();
    // A window without buttons gives null, which Automate turns into an idle action.
    return nullptr;
}

namespace {

// The windows that a bot could play, in the order in which it would look at them. Those marked close are only ever
// closed.
constexpr std::pair<const char*, bool> Registry[] = {
    {"ConsentController", false},
    {"LogInController", false},
    {"ChapterCompletedController", true},
    {"TaskBonusRewardClaimController", true},
    {"MysteryBoxClaimController", true},
    {"FameLevelUpController", false},
    {"ToolboxClaimController", false},
    {"SpinBetUnlockedInfoController", false},
    {"DailyMissionsController", false},
    {"ReturningRewardController", false},
    {"StoryController", false},
    {"AltTutorialController", false},
    {"VillageCompletedController", false},
    {"ChestClaimController", false},
    {"BoardChestClaimController", true},
    {"ChestFoundController", false},
    {"SuperInviteFriendsController", false},
    {"RateUsController", false},
    {"SpecialOfferController", false},
    {"BoardGameOutOfRollsController", false},
    {"PurchaseSuccessController", false},
    {"AchievementController", false},
    {"BoardGameHypeController", true},
    {"AirBalloonsEventController", true},
    {"AirplanesEventController", true},
    {"AttackEventController", true},
    {"BetBigEventController", true},
    {"BuildEventController", true},
    {"CouponEventController", true},
    {"GemEventController", true},
    {"LargeCoinEventController", true},
    {"PiggyBankEventController", true},
    {"PurchaseEventController", true},
    {"PuzzleEventController", true},
    {"RaidEventController", true},
    {"SmallCoinEventController", true},
    {"SocialEventController", true},
    {"SunnyDaysEventController", true},
    {"SuperAttackEventController", true},
    {"SuperAttackRaidEventController", true},
    {"SuperRaidEventController", true},
    {"TradingEventController", true},
    {"VillageDoneEventController", true},
    {"PelicanPostEventController", true},
    {"PiggyBankHypeController", true},
    {"PlayerExperienceLevelUpController", true},
    {"TournamentBonusRewardController", false},
    {"TournamentController", true},
    {"RealtimeTournamentController", true},
    {"TournamentClaimController", true},
    {"TournamentHypeController", true},
    {"TournamentLockedInfoController", true},
    {"TournamentSubInfoController", true},
    {"TournamentUnlockedInfoController", true},
    {"TournamentLockedController", true},
    {"RateUsController", true},
    {"MegaRewardController", true},
    {"RaidCongratsController", false},
    {"EventRewardController", false},
    {"TieredOfferController", false},
    {"PiggyBankEventController", false},
    {"OutOfSpinsController", false},
    {"OutOfSpinsOfferController", false},
    {"OutOfCoinsController", false},
    {"TeamsHypeController", true},
    {"BuildingEventUnlockedController", true},
    {"VipLevelUpController", true},
    {"TasksController", false},
    {"ChaptersController", false},
    {"AltRaidController", false},
    {"AttackCongratsController", false},
    {"AttackTargetController", false},
    {"AltAttackController", false},
    {"UpgradeController", false},
    {"DailySpinController", false},
    {"AltBuildingController", false},
    {"BoardGameController", false},
    {"SpinnerController", false},
    {"CardsController", false},
    {"SidePanelController", false},
    {"FooterController", false},
};

} // namespace

AutomationService::AutomationService() {
    // Actors keep the table's order, so moving a row changes which window comes first for whoever
    // walks Actors(). The flag picks the kind: true makes an actor that only closes its window,
    // false one that defers to the controller.
    for (const auto& [type, close] : Registry) {
        if (close)
            _actors.push_back(std::make_unique<PrimitiveCloseAutomation>(type));
        else
            _actors.push_back(std::make_unique<CachedAutomation>(type));
    }
}

// The profile starts with one offer left, so the first purchase brings it to 0 and
// CanBuySpecialOffer answers false from then on. Later purchases take the count below zero, which
// gives the same answer.
void AutomationService::Initialize() {
    // Whatever was bought, the profile counts it as an offer.
    _signal->Subscribe<IAPBought>(
        this, [this](const IAPBought&) { GetStrategy().BuySpecialOffer(SpecialOfferData::OfferType::Simple); });
}

Async<> AutomationService::StartAutomation() {
    // Current stays set while its action runs and is dropped only afterwards, because the running
    // action belongs to it. With no action set, the call finishes at once.
    if (Current)
        co_await Current->Execute();
    Current.reset();
}

void AutomationService::ProcessInput(const DevelopmentKeys& keys) {
    // Set after a long press has reset the speed. The release that ends that press then lands in
    // this branch, where F10 and F11 do nothing, instead of doubling or halving the fresh speed of
    // 1.
    if (_ignoreKeypresses) {
        if (keys.F9Released)
            IsActive = !IsActive;
    } else if (keys.F10Released) {
        // Speed changes on release, so a hold shorter than the reset still counts as a tap. Three
        // taps from speed 1 give 2, 4 and 8. If several keys are released in one frame, F10 wins
        // over F11, and F11 over F9.
        Time::SetScale(Time::Scale() * 2);
        Log::Error("Time.timeScale={0} (long press to reset)", Time::Scale());
    } else if (keys.F11Released) {
        Time::SetScale(Time::Scale() / 2);
        Log::Error("Time.timeScale={0} (long press to reset)", Time::Scale());
    } else if (keys.F9Released) {
        IsActive = !IsActive;
    }
    if (keys.F10Held || keys.F11Held) {
        // The old count is compared before it is raised: the first held frame compares 0 and the
        // 32nd compares 31, which triggers the reset. The count is shared, so going from one key
        // to the other without a gap continues the same press.
        if (_numFramesPressed++ >= 31) {
            Time::SetScale(1);
            Log::Error("Time.timeScale={0}", Time::Scale());
            _ignoreKeypresses = true;
            // Starting again from the lowest value keeps the same press from resetting the speed
            // over and over, since the count would need over two billion more frames to reach 31.
            _numFramesPressed = INT32_MIN;
        }
    } else {
        // Cleared after the releases above were handled, so the frame that ends a long press is
        // still ignored and the next press starts from zero.
        _ignoreKeypresses = false;
        _numFramesPressed = 0;
    }
}

void AutomationService::OnCurrencyDeposited(const DepositedCurrency& deposit) {
    const PlayerCurrency& currency = deposit.Operation.Currency;
    // Indexing creates the currency's entry on its first deposit, with a default Type, which is
    // why the type is written on every call. Amounts add up per context: deposits of 100 and 50
    // with the same context leave 150.
    IncomesType& incomes = IncomesTypes[currency.Type];
    incomes.Type = currency.Type;
    incomes.Incomes[deposit.Operation.Context.Context] += currency.Count;
}
