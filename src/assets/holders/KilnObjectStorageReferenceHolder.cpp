#include "assets/holders/KilnObjectStorageReferenceHolder.h"

#include "assets/game/AnonymousResourceLoader.h"
#include "assets/game/AssetManifests.h"
#include "assets/game/IconLoader.h"
#include "assets/game/KilnObjectLoader.h"
#include "commerce/offers/art/SpecialOfferBgLoader.h"
#include "competition/tournament/TournamentData.h"
#include "data/Library.h"
#include "events/core/EventData.h"

REGISTER_SERVICE(KilnObjectStorageReferenceHolder);

void KilnObjectStorageReferenceHolder::LoadAll() {
    for (const HashedAssetKey key : GetIcons())
        _anonLoader->Load(key);
}

std::vector<std::string> KilnObjectStorageReferenceHolder::GetNotLoaded() const {
    std::vector<std::string> notLoaded;
    for (const HashedAssetKey key : GetIcons())
        if (_anonLoader->CanBeLoaded(key) && !_anonLoader->LoadingDone(key))
            notLoaded.push_back(_anonLoader->GetToString(key).value());
    return notLoaded;
}

std::vector<HashedAssetKey> KilnObjectStorageReferenceHolder::GetIcons() const {
    std::vector<HashedAssetKey> keys;
    for (const auto& row : _library->GetAll<IconAssetManifest, IconAsset>()) {
        _iconLoader->CacheHash(row->Asset);
        keys.emplace_back(row->Asset);
    }
    return keys;
}

HashedAssetKey KilnObjectStorageReferenceHolder::KeyOf(const ObjectStorageAddress& address) const {
    _objectLoader->CacheHash(address);
    return address;
}

std::vector<KilnObjectStorageReferenceHolder::Offer> KilnObjectStorageReferenceHolder::GetActivePopupOffers() const {
    auto offers = _library->GetAll<SpecialOfferData>().ToList();
    std::erase_if(offers, [](const Offer& offer) {
        return offer->Type() != SpecialOfferData::OfferType::Simple || !offer->IsPopup() || !offer->IsActive();
    });
    return offers;
}

KilnObjectStorageReferenceHolder::Offer
KilnObjectStorageReferenceHolder::GetActiveOutOfItemOffer(SpecialOfferData::DisplayType type) const {
    return _library->GetAll<SpecialOfferData>().Find([&](const SpecialOfferData& offer) {
        return offer.Type() == SpecialOfferData::OfferType::Simple && offer.Display == type;
    });
}

std::unordered_set<HashedAssetKey> KilnObjectStorageReferenceHolder::GetSpecialOffers() const {
    using enum SpecialOfferData::DisplayType;
    std::vector<Offer> offers = GetActivePopupOffers();
    for (const auto place : {OutOfSpinsOffer, OutOfTeamTokens, OutOfSpinsFallbackOffer, OutOfSpinTokens, OutOfRolls})
        if (Offer offer = GetActiveOutOfItemOffer(place))
            offers.push_back(std::move(offer));

    std::unordered_set<HashedAssetKey> keys;
    for (const Offer& offer : offers) {
        const SpecialOfferBgAddress background{offer->Theme.Value()};
        _backgroundLoader->CacheHash(background);
        keys.emplace(AssetType::SpecialOfferBackground, background.GetHashCode());
        keys.insert(KeyOf(ObjectStorageAddress::SpecialOfferTitle(offer->Theme.Value())));
    }
    return keys;
}

std::unordered_set<HashedAssetKey> KilnObjectStorageReferenceHolder::GetSpecialOffersShop() const {
    using Art = SpecialOfferData::AssetType;
    const auto keyOf = [this](int theme, Art art) {
        return KeyOf({ObjectStorageType::SpecialOffer, theme, static_cast<int>(art)});
    };
    std::unordered_set<HashedAssetKey> keys;
    for (const Offer& offer : _library->GetAll<SpecialOfferData>()) {
        if (offer->Tiers.size() >= 2)
            keys.insert(keyOf(1, Art::Tiered));
        else
            keys.insert({keyOf(1, Art::Shop), keyOf(2, Art::Shop)});
    }
    return keys;
}

std::unordered_set<HashedAssetKey> KilnObjectStorageReferenceHolder::GetUos() const {
    std::unordered_set<HashedAssetKey> keys;
    for (const auto& tournament : _library->GetAll<TournamentInfo>())
        keys.insert(KeyOf(ObjectStorageAddress::TournamentMain(tournament->Theme)));
    for (const auto& event : _library->GetAll<EventData>()) {
        // The newcomers' festival wears the music nights' art.
        const TlEventType type = event->Type == TlEventType::NewbieFestival ? TlEventType::MusicNights : event->Type;
        keys.insert(KeyOf(ObjectStorageAddress::EventTitle(type)));
        keys.insert(KeyOf(ObjectStorageAddress::EventMain(type)));
    }
    return keys;
}
