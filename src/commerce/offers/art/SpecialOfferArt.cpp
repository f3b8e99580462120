/*
 * Tells the object storage which art the offers need, as one lister for the popups and one for the
 * shop's cards. Each lister resolves the `Library`, walks its offers and adds keys to the set that
 * the caller hands in. The popup keys depend on each offer's theme, while the shop keys depend
 * only on whether an offer has several tiers.
 */
#include "assets/holders/ObjectStorageArt.h"
#include "commerce/offers/SpecialOfferData.h"
#include "commerce/offers/art/SpecialOfferBgLoader.h"
#include "data/Library.h"
#include "engine/di/Container.h"
#include "ui/localization/Localization.h"

namespace {

using Offer = std::shared_ptr<SpecialOfferData>;

std::vector<Offer> ActivePopupOffers(const Library& library) {
    auto offers = library.GetAll<SpecialOfferData>().ToList();
    // Works on the list that was just made. An offer has to pass all three tests to stay: simple,
    // meant for a popup, and active now.
    std::erase_if(offers, [](const Offer& offer) {
        return offer->Type() != SpecialOfferData::OfferType::Simple || !offer->IsPopup() || !offer->IsActive();
    });
    return offers;
}

/// The first of that place, active or not; null if there is none.
Offer OutOfItemOffer(const Library& library, SpecialOfferData::DisplayType type) {
    return library.GetAll<SpecialOfferData>().Find([&](const SpecialOfferData& offer) {
        return offer.Type() == SpecialOfferData::OfferType::Simple && offer.Display == type;
    });
}

/// The backgrounds and titles of the offers' popups, and of the offers that stand in for an empty wallet.
void ListPopupArt(Container& container, const ObjectStorageArt::KeyOf& keyOf, ObjectStorageArt::Keys& keys) {
    using enum SpecialOfferData::DisplayType;
    const Library& library = container.Resolve<Library>();
    std::vector<Offer> offers = ActivePopupOffers(library);
    // Each place adds one offer at most, and a place without an offer adds nothing.
    for (const auto place : {OutOfSpinsOffer, OutOfTeamTokens, OutOfSpinsFallbackOffer, OutOfSpinTokens, OutOfRolls})
        if (Offer offer = OutOfItemOffer(library, place))
            offers.push_back(std::move(offer));

    auto& backgrounds = container.Resolve<SpecialOfferBgLoader>();
    for (const Offer& offer : offers) {
        const SpecialOfferBgAddress background{offer->Theme.Value()};
        // The key below carries only the address's hash, from which the theme cannot be read back,
        // so the loader is given the full address as well.
        backgrounds.CacheHash(background);
        keys.emplace(AssetType::SpecialOfferBackground, background.GetHashCode());
        // The title's address includes the language, so keys listed before a change of language
        // name the titles of the old one.
        keys.insert(
            keyOf(ObjectStorageAddress::SpecialOfferTitle(offer->Theme.Value(), Localization::Instance().LanguageId)));
    }
}

/// The art of the offers' cards in the shop.
void ListShopArt(Container& container, const ObjectStorageArt::KeyOf& keyOf, ObjectStorageArt::Keys& keys) {
    using Art = SpecialOfferData::AssetType;
    const auto keyOfArt = [&](int theme, Art art) {
        return keyOf({ObjectStorageType::SpecialOffer, theme, static_cast<int>(art)});
    };
    for (const Offer& offer : container.Resolve<Library>().GetAll<SpecialOfferData>()) {
        // An offer with three tiers adds the one `Tiered` key of theme 1. An offer with a single
        // tier, or with none, adds the `Shop` keys of themes 1 and 2. The offer's own theme plays
        // no part here.
        if (offer->Tiers.size() >= 2)
            keys.insert(keyOfArt(1, Art::Tiered));
        else
            keys.insert({keyOfArt(1, Art::Shop), keyOfArt(2, Art::Shop)});
    }
}

} // namespace

REGISTER_OBJECT_STORAGE_ART(ObjectStorageArt::Set::SpecialOffers, 10, &ListPopupArt);
REGISTER_OBJECT_STORAGE_ART(ObjectStorageArt::Set::SpecialOffersShop, 10, &ListShopArt);
