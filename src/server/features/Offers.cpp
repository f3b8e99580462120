#include "server/Feature.h"
#include "server/Players.h"

namespace server {
namespace {

Json OffersOf(Backend& backend, const Player& player) {
    return backend.Data.Get("SpecialOffers", player.Groups);
}

} // namespace

REGISTER_SERVER_FEATURE(.Sections = {{.Key = "SpecialOffers", .Read = OffersOf, .InSmallAnswer = true}});

} // namespace server
