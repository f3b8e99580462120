/*
 * Loads the pictures for one storage address and puts them on the linked images by asset name. A
 * new state, or the automatic load in Awake, leads to Render, which asks a loader for the wanted
 * address. The answer comes back through OnRetrieved, which checks that it is still wanted before
 * it touches the links. SetWithStorage fills the links from a bundle at hand, without a loader.
 */
#include "ui/assetviews/KilnStoreView.h"

#include "assets/game/KilnObjectLoaderBackup.h"
#include "data/kinds/TlEventTypeExtensions.h"
#include "engine/base/Markup.h"

REGISTER_COMPONENT(KilnStoreView);

namespace {

std::optional<ObjectStorageAddress> StandInForEvent(TlEventType event) {
    using namespace TlEventTypeExtensions;
    if (IsTravelEvent(event))
        return ObjectStorageAddress::EventMain(TlEventType::TravelMaster);
    if (IsFestivalEvent(event) || IsTieredTravelEvent(event))
        return ObjectStorageAddress::EventMain(TlEventType::MusicNights);
    return std::nullopt;
}

/// The first theme of each kind stands in for the others.
std::optional<ObjectStorageAddress> StandInFor(const ObjectStorageAddress& address) {
    constexpr int TieredOfferArt = 3;
    std::optional<ObjectStorageAddress> standIn;
    if (address.Type == ObjectStorageType::SpecialOffer && address.Subtarget == TieredOfferArt)
        standIn = ObjectStorageAddress::SpecialOffer("SpecialOfferBG", TieredOfferArt);
    else if (address.Type == ObjectStorageType::Tournament)
        standIn = ObjectStorageAddress::TournamentMain(TournamentThemeType{1});
    else if (address.Type == ObjectStorageType::Event)
        standIn = StandInForEvent(TlEventType{address.Target});
    return standIn && standIn->Target != address.Target ? standIn : std::nullopt;
}

} // namespace

void KilnStoreView::Configure(const Markup& markup) {
    markup.Read("links", _linkNames);
    markup.Read("auto-load", AutoLoadOnAwake);
    auto fields = markup.Get<std::vector<float>>("default-address");
    // Missing fields become 0 and those past the sixth are dropped: "2, 5" gives type 2, then 5,
    // 0, 0, 0, 0.
    fields.resize(6);
    const auto field = [&](size_t index) { return static_cast<int>(fields[index]); };
    DefaultAddress = {ObjectStorageType{field(0)}, field(1), field(2), field(3), field(4), field(5)};
}

void KilnStoreView::OnCreated() {
    Links = ImageLinker::Resolve(_linkNames, Object());
}

void KilnStoreView::Awake() {
    if (AutoLoadOnAwake) {
        State = {DefaultAddress};
        Render();
    }
}

void KilnStoreView::SetState(const ViewData& state) {
    // Compared before the base class is handed the new state; the same state again loads nothing.
    const bool isNew = state != State;
    UIView::SetState(state);
    if (isNew) {
        Render();
        SetDirty(false);
    }
}

ObjectStorageAddress KilnStoreView::WantedAddress() const {
    const bool isNewbieFestival = State.Address == ObjectStorageAddress::EventMain(TlEventType::NewbieFestival);
    return isNewbieFestival ? ObjectStorageAddress::EventMain(TlEventType::MusicNights) : State.Address;
}

void KilnStoreView::Render() {
    const ObjectStorageAddress address = WantedAddress();
    if (const auto standIn = StandInFor(address); standIn && !AutoLoadOnAwake)
        _backupLoader->Load({address, *standIn}, this);
    else
        _loader->RequestAsync(address, QueuePriority::High, this);
}

void KilnStoreView::OnRetrieved(const KilnObjects& objects, const ObjectStorageAddress& key, CacheResult result) {
    // After a change from one address to another, a late answer for the first is dropped. A failed
    // one leaves the images as they are.
    if (!result.Success || key != WantedAddress())
        return;
    for (const ImageLinker& link : Links) {
        const BundleAsset* sprite = objects.GetAsset(AssetKind::Sprite, link.AssetName);
        link.SetAsset(sprite ? sprite : objects.GetAsset(AssetKind::Material, link.AssetName));
    }
}

void KilnStoreView::OnRetrieved(const KilnObjects& objects, const ObjectStorageAddressBackup& key, CacheResult result) {
    OnRetrieved(objects, key.Primary, result);
}

void KilnStoreView::SetWithStorage(const BundleAsset& storage) {
    for (const ImageLinker& link : Links)
        for (const BundleAsset& object : storage.Members)
            if (object.Name == link.AssetName)
                link.SetAsset(&object);
}

void KilnStoreView::Clear() {
    // With the state reset, a late answer for the old address no longer matches, and setting that
    // address again loads it anew.
    State = {};
    for (const ImageLinker& link : Links)
        link.Clear();
}
