/*
 * Plans the tree's local reminders: each method with a body works out the whole seconds until its
 * event and asks for one reminder with a localized text. All of these stay silent while the tree
 * is locked or when less than one second is left. The times come from the tree's own services, so
 * a reminder is only as current as the last call.
 */
#include "treeoflife/notifications/TolNotifications.h"

#include "data/Library.h"
#include "engine/di/Service.h"
#include "treeoflife/TolCache.h"
#include "treeoflife/TolCollectorService.h"
#include "treeoflife/TolService.h"
#include "treeoflife/exchange/TolGoldExchangeService.h"
#include "treeoflife/windows/specialdeal/TolSpecialDealService.h"
#include "ui/localization/Localization.h"

REGISTER_SERVICE(NotificationAllCarsFree, NotificationLocalCreator);
REGISTER_SERVICE(NotificationGoldExchange, NotificationLocalCreator);
REGISTER_SERVICE(NotificationSpecialDealExpiring, NotificationLocalCreator);
REGISTER_SERVICE(NotificationSpeedupExpiring, NotificationLocalCreator);
// Registered like the others, but its CreateNotifications is empty, so it plans nothing.
REGISTER_SERVICE(NotificationToLReward, NotificationLocalCreator);
REGISTER_SERVICE(NotificationTornadoRefresh, NotificationLocalCreator);

void NotificationAllCarsFree::CreateNotifications() {
    const auto tree = _library->Get<TolCache>();
    // With no car in use there is nothing to wait for.
    if (!tree || _tol->IsTreeOfLifeLocked() || _collectors->UsedCollectors() == 0)
        return;
    const TolResourceProgress* last = nullptr;
    int seconds = 0;
    // The cars are all free once the slowest field is done, so the longest time wins. As seconds
    // starts at 0, a field with no time left is never picked, and the first of two equal fields is
    // kept.
    for (const TolResourceProgress& field : tree->Progress.Resources)
        if (const int left = Whole(_tol->TimeLeft(field, -1)); left > seconds) {
            seconds = left;
            last = &field;
        }
    if (!last)
        return;
    // A boost that ends first: the rest of the way is grown at the normal pace.
    if (const int boost = Whole(_tol->BoostTimeLeft()); _tol->IsBoostActive() && boost < seconds) {
        const int cars = last->HomeCollectorCount();
        const float boosted = _tol->CollectingPaceInSec(cars, true);
        const float normal = _tol->CollectingPaceInSec(cars, false);
        // Guards the division; with a pace of zero the time found in the loop stands.
        if (normal > 0)
            seconds = static_cast<int>((TolResourceProgress::Full - last->Progress - boosted * boost) / normal);
    }
    if (seconds >= 1)
        Remind(seconds, Localize("NotificationAllCarsFree"));
}

void NotificationGoldExchange::CreateNotifications() {
    if (_tol->IsTreeOfLifeLocked())
        return;
    // The exchange refreshes by the player's own calendar, so this falls on the next local
    // midnight.
    if (const int seconds = Whole(_exchange->TimeLeftForRefresh()); seconds >= 1)
        Remind(seconds, Localize("NotificationGoldExchange"));
}

void NotificationSpecialDealExpiring::CreateNotifications() {
    // The deal must be active before its time left means anything here.
    if (_tol->IsTreeOfLifeLocked() || !_deal->IsSpecialDealActive())
        return;
    if (const int seconds = Whole(_deal->TimeLeft()); seconds >= 1)
        Remind(seconds, Localize("NotificationSpecialDeal"));
}

void NotificationSpeedupExpiring::CreateNotifications() {
    if (_tol->IsTreeOfLifeLocked())
        return;
    if (const int seconds = Whole(_tol->BoostTimeLeft()); seconds >= 1)
        Remind(seconds, Localize("NotificationSpeedup"));
}

void NotificationTornadoRefresh::CreateNotifications() {
    if (_tol->IsTreeOfLifeLocked())
        return;
    if (const int seconds = Whole(_tol->TimeTillRefresh()); seconds >= 1)
        Remind(seconds, Localize("NotificationFieldRefresh"));
}
