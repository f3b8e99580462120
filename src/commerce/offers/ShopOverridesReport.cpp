#include "commerce/offers/SpecialOfferData.h"
#include "data/Library.h"
#include "engine/di/Container.h"
#include "net/sync/SyncSteps.h"
#include "net/telemetry/EventQueue.h"

#include <algorithm>

namespace {

/// How many of the offers that the full answer brought replace the rows of the gem and the team token shops.
void ReportShopOverrides(const SyncContext& sync) {
    Library& library = sync.Services.Resolve<Library>();
    const auto offersOf = [&library](SpecialOfferData::DisplayType display) {
        return static_cast<int>(
            std::ranges::count(library.GetAll<SpecialOfferData>(), display, &SpecialOfferData::Display));
    };
    sync.Services.Resolve<EventQueue>().Enqueue(
        "shop_overrides",
        Json::Object({{"GemShopOverridesGotten", offersOf(SpecialOfferData::DisplayType::GemsShop)},
                      {"TeamTokenShopOverridesGotten", offersOf(SpecialOfferData::DisplayType::TeamTokenShop)}}));
}

} // namespace

REGISTER_SYNC_STEP(400, {.Key = "SpecialOffers", .InSmallAnswer = true, .AfterSave = &ReportShopOverrides});
