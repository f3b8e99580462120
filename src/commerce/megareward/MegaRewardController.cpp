/*
 * Offers the login bonus in a popup and starts the Facebook login from it. TryShowMegaRewardPopup
 * decides whether the offer is due; OnOpen builds the benefit list and the value text and waits
 * for the login to finish, which dismisses the popup. OnClose ends that wait and lets the slot
 * machine try its out-of-spins flow.
 */
#include "commerce/megareward/MegaRewardController.h"

#include "commerce/shop/CommerceService.h"
#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/configs/ConfigManifestService.h"
#include "data/profile/MeUserData.h"
#include "engine/base/Format.h"
#include "shell/history/PopupHistoryService.h"
#include "shell/mechanic/ISlotMachine.h"
#include "social/friends/login/FacebookDataProvider.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/events/UIViewExtensions.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(MegaRewardController);
REGISTER_WINDOW_KIND(MegaReward, {.PopupRank = 6, .BackCloses = false});
REGISTER_COMPONENT(MegaRewardView);
REGISTER_COMPONENT(MegaRewardWindow);

namespace {

constexpr int OfferMinutes = 15;
constexpr const char* Check = "<size=150%><sprite name=\"checkbox_w_huge_offset\"></size>";

} // namespace

void MegaRewardView::OnCreated() {
    // State is read at the time of the press, so the event sent is the one set last.
    _button->Clicked.Add(this, [this] { UIViewExtensions::Send(*this, State.EventId, State, ""); });
}

void MegaRewardWindow::SetState(const ViewData& state) {
    _mega->SetState(state.MegaData);
    _invite->SetState(state.InviteText);
    _value->SetState(state.ValueText);
}

bool MegaRewardController::TryShowMegaRewardPopup(bool open) {
    if (_facebook->HasFb())
        return false;
    const auto entry = _history->GetOrCreate(PopupHistoryTarget::MegaReward());
    if (!entry)
        return false;
    const DateTime now = ServerTime::Now();
    // Seen at 12:00, the offer is held back up to and including 12:15 and is due right after.
    if (entry->Information.LastSeen.AddMinutes(OfferMinutes) >= now)
        return false;
    // Stamped whether or not the popup opens, so asking with open false also starts a new wait of
    // 15 minutes.
    entry->Information.LastSeen = now;
    if (open)
        _orchestrator->Open<MegaRewardController>();
    return true;
}

void MegaRewardController::OnWindowBound() {
    On("CLOSE", &MegaRewardController::Dismiss);
    // Only starts the login. The popup stays until FbLoginDone is raised.
    On(EventLogIn, [this] { _facebook->FbConnect(UiBlueprintType::None); });
}

std::string MegaRewardController::ValueText() const {
    // Takes the first spin pack for the player's audience whose Target is 1 and uses its store
    // price as the value of the bonus. The search ends there even if that pack has no price; the
    // text is then empty, as it is when no pack matches.
    for (const CommerceTarget& pack : _commerce->GetAudienceShopTargets(ProductType::SpinPack))
        if (pack.Target == 1) {
            const std::optional<std::string> price = _commerce->GetLocalizedCost(pack);
            return price ? Localize("ValueOfFB", *price) : std::string();
        }
    return {};
}

void MegaRewardController::OnOpen() {
    // Marks the player as eligible as soon as the offer is shown, before any login.
    if (const auto me = _library->Get<MeUserData>())
        me->ElegibleForLoginBonus = true;
    // The token is kept because OnClose needs it to remove this handler; without that, each
    // opening would add another.
    _loginDone = _facebook->FbLoginDone.Add(this, [this] { Dismiss(); });
    const std::string get = Localize("Get");
    const std::string free = Localize("Free");
    // The energy reward is named after what the player's group spends: rolls in the board game,
    // spins otherwise.
    const std::string lives = Localize(_config->InGroup(ConfigManifestService::BOARD_GAME) ? "Rolls" : "Spins");
    // With 50 energy as the bonus, the first line holds the check mark, the word for get, a
    // colored 50 with the word for free, and then rolls or spins. The second does the same for
    // coins, and the other three have no amounts.
    const std::string benefits = Format("{}{} <#FFFF00>{} {}<#FFFFFF> {}", Check, get,
                                        _facebook->GetLoginBonusRewards(CurrencyType::Energy), free, lives) +
                                 Format("<br>{0}{1} <#FFFF00> {2} {3}<#FFFFFF> {4}", Check, get,
                                        _facebook->GetLoginBonusRewards(CurrencyType::Coins), free, Localize("Coins")) +
                                 "<br>" + Check + Localize("PlayWithFriend") + "<br>" + Check +
                                 Localize("SaveYourProgress") + "<br>" + Check + Localize("SynchronizedData");
    const std::string value = ValueText();
    // The value text carries a flag that is true when there is no price to show.
    SetState({{EventLogIn, false}, {benefits, false}, {value, value.empty()}});
}

void MegaRewardController::OnClose() {
    _facebook->FbLoginDone.Remove(_loginDone);
    if (ISlotMachine* slotMachine = _slotMachine.Get())
        slotMachine->TryShowOutOfSpinsFlow(false);
}
