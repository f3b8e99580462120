/*
 * Turns the parameter of a reward popup into a list of items with text and picture, and reports
 * when the popup closes. Open reduces the accepted parameter types to a badge id or a list of
 * currencies, and OnOpen later builds the view data from those two fields. Collecting and closing
 * both end in Dismiss, but only collecting stamps the time on the offer service.
 */
#include "commerce/purchases/success/PurchaseSuccessController.h"

#include "assets/game/SpriteSheetResourceLoader.h"
#include "commerce/offers/SpecialOfferService.h"
#include "commerce/purchases/IAPTransactionDetails.h"
#include "commerce/purchases/PurchaseSignals.h"
#include "core/time/ServerTime.h"
#include "shell/popups/InfoMsngrService.h"
#include "social/friends/badges/AvatarBadgeService.h"
#include "ui/localization/Localization.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(PurchaseSuccessController);
REGISTER_WINDOW_KIND(PurchaseSuccess, {.SubPopup = true, .Dimmed = false});
REGISTER_SERVICE(PurchaseSuccessControllerSettings);

// The pointer leads into this settings object, so it must not outlive it.
const SpriteSheetAddress* PurchaseSuccessControllerSettings::PathOf(CurrencyType type) const {
    switch (type) {
        using enum CurrencyType;
    case Coins: return &CoinsPath;
    case Energy: return &EnergyPath;
    case GoldenPieces: return &GoldenPiecePath;
    case ShieldMinutes: return &ShieldPath;
    case HardCurrency: return &GemPath;
    case ChestBronze: return &ChestBronzePath;
    case ChestSilver: return &ChestSilverPath;
    case ChestGold: return &ChestGoldPath;
    case Rolls: return &RollsPath;
    case TornadoToken: return &TornadoPath;
    case ToolBoxRegular: return &ToolBoxRegularPath;
    case ToolBoxSpecial: return &ToolBoxSpecialPath;
    case TeamToken: return &TeamTokenPath;
    case Bucks: return &BucksPath;
    case SpinToken: return &SpinTokenPath;
    default: return nullptr;
    }
}

void PurchaseSuccessController::Open(const std::any& parameters) {
    // Both fields are cleared first, so goods from an earlier opening cannot show up beside the
    // new ones.
    _badgeId.reset();
    _currencies.clear();
    // The pointer form of any_cast gives null on a mismatch instead of throwing, which lets the
    // types be tried in turn. It matches the exact stored type only, so a new kind of parameter
    // needs its own branch or the popup is dismissed.
    if (const auto* badge = std::any_cast<AvatarBadge>(&parameters))
        _badgeId = badge->ID;
    else if (const auto* currency = std::any_cast<PlayerCurrency>(&parameters))
        _currencies = {*currency};
    else if (const auto* currencies = std::any_cast<std::vector<PlayerCurrency>>(&parameters))
        _currencies = *currencies;
    else if (const auto* purchase = std::any_cast<IAPTransactionDetails>(&parameters))
        _currencies = purchase->Received.Currencies;
    else
        return Dismiss();
    // Runs last because OnOpen reads the fields filled above.
    WiredController::Open(parameters);
}

void PurchaseSuccessController::OnWindowBound() {
    AutomateThroughWindow();
    On("COLLECT REWARD", &PurchaseSuccessController::OnCollectPressed);
    On("CLOSE", &PurchaseSuccessController::Dismiss);
}

void PurchaseSuccessController::OnOpen() {
    PurchaseSuccessViewData state;
    // An id that the badge service does not know adds no item, and the popup then has no badge
    // entry.
    if (AvatarBadgeInfo badge; _badgeId && _badges->GetAvatarBadgeInfoByID(*_badgeId, badge)) {
        const auto loaded = _sprites->GetOrLoadSync(badge.AvatarBadgePath);
        // Type None is what makes PurchaseSuccessItem draw this sprite instead of asking for a
        // currency icon.
        state.SuccessItemDatas.push_back(
            {.Text = Localize("Badge"), .Icon = loaded ? loaded->Sprite : nullptr, .Type = CurrencyType::None});
    }
    for (const PlayerCurrency& good : _currencies)
        state.SuccessItemDatas.push_back(
            {.Text = Localization::Instance().GetLocalizedText(good), .Icon = IconOf(good.Type), .Type = good.Type});
    SetState(state);
}

SpritePtr PurchaseSuccessController::IconOf(CurrencyType type) const {
    const SpriteSheetAddress* path = _settings->PathOf(type);
    // A currency without a path skips the loader. That case and a failed load both end as a null
    // sprite, so the item still appears with its text.
    const auto loaded = path ? _sprites->GetOrLoadSync(*path) : std::nullopt;
    return loaded ? loaded->Sprite : nullptr;
}

void PurchaseSuccessController::OnCollectPressed() {
    // Set only on this path: the CLOSE action goes straight to Dismiss and leaves the timestamp as
    // it was.
    _offers->LastPurchaseTimestamp = ServerTime::Now();
    Dismiss();
}

void PurchaseSuccessController::OnClose() {
    _infoMessenger->CheckAdditionalPopups();
    _signal->Fire<PurchaseSuccessClosed>();
}
