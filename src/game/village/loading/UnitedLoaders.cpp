/*
 * Serves one picture for each village unit or background half out of several possible forms,
 * answering with the first that comes and replacing it when a better one arrives. A request joins
 * its key's group, then takes a picture that a source loader already holds, and otherwise asks one
 * source to load, with the united loader itself as the listener. Source answers come back through
 * OnRetrieved, which stores the picture in the group, announces it and goes after the next better
 * form. Pictures are borrowed from a source before use and handed back when they are replaced or
 * unloaded.
 */
#include "game/village/loading/UnitedLoaders.h"

REGISTER_SERVICE(BackgroundLoader);
REGISTER_SERVICE(UnitedUnitLoader);
REGISTER_SERVICE(UnitedBackgroundLoader);

namespace {

/// Adds the listener to its key's group and, when the group already holds the value, answers it at once: then there
/// is nothing left to load.
template <class TListener>
bool AnsweredByGroup(const AssetCache::Group& group, TListener* listener) {
    // Joining comes before the early return below, so a listener that finds no value yet is
    // already in the group when the picture comes.
    group->Lend(listener);
    group->TryAdd(listener);
    if (!group->IsLoadedAndSuccess())
        return false;
    // A caller may pass no listener. The answer is still true, because the value is there and
    // nothing needs to be requested.
    if (listener)
        ListenerEntry(listener).Tell(group->Response.Value, group->Key, CacheResult::GetSuccess());
    return true;
}

} // namespace

BackgroundLoader::BackgroundLoader() {
    Instance = this;
    ResourceTimeout = TimeSpan::FromSeconds(5);
}

// The key travels inside the response, so that UnitedBackgroundLoader can later return the
// reference by the Asset of the value it holds. An asset without a picture gives nullopt, never a
// response with a null sprite.
std::optional<BackgroundResponse> BackgroundLoader::FillFromResponse(const IAsyncResourceResponse& response,
                                                                     const BackgroundAsset& key) {
    const BundleAsset* picture = OnlyAsset(response);
    return picture && picture->Picture ? std::optional(BackgroundResponse{key, picture->Picture}) : std::nullopt;
}

UnitedUnitLoader::UnitedUnitLoader() {
    Instance = this;
    ResourceTimeout = TimeSpan::FromSeconds(15);
}

// True means that the request was taken, not that a picture is ready. The listener hears of that
// separately.
bool UnitedUnitLoader::RequestAsync(const VillageUnit& unit, QueuePriority priority, Listener* listener) {
    Load(unit, priority, listener);
    return true;
}

// A returned image comes with a reference already borrowed, which GiveBack must return later.
// Animations are keyed by village alone, so the unit and upgrade parts of the ID play no part
// here.
std::optional<VillageUnitDynamicImage> UnitedUnitLoader::LoadedDynamic(const VillageUnit& unit) {
    if (!Allows(unit.Strategy, VillageLoadingStrategy::Dynamic))
        return std::nullopt;
    auto image = _dynamicLoader->IsLoadedAndSuccess(unit.ID.VillageID);
    // An image that is loaded but can't be borrowed counts as not loaded, so Load goes on to the
    // next form.
    if (!image || !_dynamicLoader->BorrowReference(unit.ID.VillageID))
        return std::nullopt;
    return image;
}

// Follows the same contract as LoadedDynamic, but for one exact unit, upgrade and quality. The
// strategy must allow the still of that quality, or the source isn't even asked.
std::optional<VillageUnitStaticImage> UnitedUnitLoader::LoadedStatic(const VillageUnit& unit, AssetQuality quality) {
    const auto form =
        quality == AssetQuality::High ? VillageLoadingStrategy::StaticHq : VillageLoadingStrategy::StaticLq;
    if (!Allows(unit.Strategy, form))
        return std::nullopt;
    auto image = _staticLoader->IsLoadedAndSuccess(StillOf(unit, quality));
    if (!image || !_staticLoader->BorrowReference(StillOf(unit, quality)))
        return std::nullopt;
    return image;
}

// Tries the group's own value first, then forms already in memory from best to worst, and only
// then a request. A picture in memory goes through OnRetrieved as if it had just arrived, so both
// ways share the storing, ranking and follow-up steps.
void UnitedUnitLoader::Load(const VillageUnit& unit, QueuePriority priority, Listener* listener) {
    if (AnsweredByGroup(GetOrCreate(AssetKey::Of(unit)), listener))
        return;
    if (const auto dynamic = LoadedDynamic(unit))
        return OnRetrieved(*dynamic, unit.ID.VillageID, CacheResult::GetSuccess());
    // Returning with a still doesn't settle for it: its OnRetrieved goes on to the next better
    // form that the strategy allows.
    if (const auto high = LoadedStatic(unit, AssetQuality::High))
        return OnRetrieved(*high, high->Asset, CacheResult::GetSuccess());
    if (const auto low = LoadedStatic(unit, AssetQuality::Low))
        return OnRetrieved(*low, low->Asset, CacheResult::GetSuccess());

    // Nothing is in memory, so at most one request goes out. An animation or sharp still is asked
    // for first only if it is local or fetched; otherwise the rough still goes first. A unit that
    // allows all three, with neither better form at hand, asks for the rough one, and OnRetrieved
    // then climbs to the sharp still and the animation.
    const bool dynamic = Allows(unit.Strategy, VillageLoadingStrategy::Dynamic);
    const bool high = Allows(unit.Strategy, VillageLoadingStrategy::StaticHq);
    const bool low = Allows(unit.Strategy, VillageLoadingStrategy::StaticLq);
    const auto hq = StillOf(unit, AssetQuality::High);
    const auto lq = StillOf(unit, AssetQuality::Low);
    if (dynamic && _dynamicLoader->IsLocalOrFetched(unit.ID.VillageID))
        _dynamicLoader->RequestAsync(unit.ID.VillageID, priority, this);
    else if (high && _staticLoader->IsLocalOrFetched(hq))
        _staticLoader->RequestAsync(hq, priority, this);
    else if (low)
        _staticLoader->RequestAsync(lq, priority, this);
    else if (high)
        _staticLoader->RequestAsync(hq, priority, this);
    else if (dynamic)
        _dynamicLoader->RequestAsync(unit.ID.VillageID, priority, this);
}

bool UnitedUnitLoader::Unload(const VillageUnit& unit, Listener* listener) {
    const Group group = GetListener(AssetKey::Of(unit));
    if (!group)
        return false;
    ReturnReference(unit, listener);
    // Other listeners may still show this unit, so the picture stays until the last of them has
    // gone.
    if (!group->HasListeners()) {
        // Both values are read before UnloadNow, so that GiveBack works from a copy of the entry
        // and not from an unloaded group. A group that holds no picture has nothing to give back.
        const bool held = group->IsLoadedAndSuccess();
        const auto entry =
            held ? std::any_cast<VillageUnitResourceEntry>(group->Response.Value) : VillageUnitResourceEntry{};
        UnloadNow(group);
        if (held)
            GiveBack(entry.Asset);
    }
    return true;
}

// Gives two answers: the return value tells whether the unit has a group, and success whether that
// group holds a picture. A unit still loading therefore returns true with success set to false.
bool UnitedUnitLoader::IsLoaded(const VillageUnit& unit, bool& success) {
    const Group group = GetListener(AssetKey::Of(unit));
    success = group && group->IsLoadedAndSuccess();
    return group != nullptr;
}

// One form near at hand is enough, but only forms that the strategy allows are counted.
bool UnitedUnitLoader::IsLocalOrFetched(const VillageUnit& unit) {
    return (Allows(unit.Strategy, VillageLoadingStrategy::Dynamic) &&
            _dynamicLoader->IsLocalOrFetched(unit.ID.VillageID)) ||
           (Allows(unit.Strategy, VillageLoadingStrategy::StaticHq) &&
            _staticLoader->IsLocalOrFetched(StillOf(unit, AssetQuality::High))) ||
           (Allows(unit.Strategy, VillageLoadingStrategy::StaticLq) &&
            _staticLoader->IsLocalOrFetched(StillOf(unit, AssetQuality::Low)));
}

// Looks at the strategy alone and doesn't ask the sources, so true is no promise that a picture
// exists.
bool UnitedUnitLoader::CanBeLoaded(const VillageUnit& unit) {
    return unit.Strategy != VillageLoadingStrategy::None;
}

void UnitedUnitLoader::OnRetrieved(const VillageUnitDynamicImage& image, const int&, CacheResult result) {
    if (result.Success)
        SetResource(VillageUnitResource::GetAnimated(image));
}

void UnitedUnitLoader::OnRetrieved(const VillageUnitStaticImage& image, const VillageUnitAsset& asset,
                                   CacheResult result) {
    if (VillageUnitResource resource; result.Success && VillageUnitResource::GetStatic(image, resource))
        SetResource(resource);
    // A better picture follows for a unit that allows it.
    const bool high = image.Asset.Quality == AssetQuality::High;
    const bool low = image.Asset.Quality == AssetQuality::Low;
    if (!high && !low)
        return;
    // The climb goes one step at a time: a rough still leads to the sharp one, a sharp one to the
    // animation, and the animation leads nowhere further.
    const auto next = high ? VillageLoadingStrategy::Dynamic : VillageLoadingStrategy::StaticHq;
    for (const Group& group : Groups()) {
        const VillageUnit unit = KeyOf(group->Key);
        // The picture's key carries no strategy, so units are matched by ID and each group's own
        // strategy decides whether the next form is wanted.
        if (unit.ID != asset.UnitID || !Allows(unit.Strategy, next))
            continue;
        if (high) {
            // LoadedDynamic has already borrowed the image, so it can be handled at once like a
            // fresh answer.
            if (const auto dynamic = LoadedDynamic(unit))
                OnRetrieved(*dynamic, unit.ID.VillageID, CacheResult::GetSuccess());
            else
                _dynamicLoader->RequestAsync(unit.ID.VillageID, QueuePriority::Medium, this);
        } else if (const auto sharp = LoadedStatic(unit, AssetQuality::High)) {
            OnRetrieved(*sharp, sharp->Asset, CacheResult::GetSuccess());
        } else {
            _staticLoader->RequestAsync(StillOf(unit, AssetQuality::High), QueuePriority::High, this);
        }
        // One matching group is enough to start the load, because SetResource offers the arriving
        // picture to all groups.
        break;
    }
}

// An animation covers a whole village, while a still fits one exact ID. The animation of village 3
// fits units {3, 0, 1} and {3, 4, 2}; a still of {3, 0, 1} fits only the first.
bool UnitedUnitLoader::IsResourceOf(const VillageUnit& unit, const VillageUnitResource& resource) {
    switch (resource.Type) {
    case VillageUnitType::Dynamic:
        return Allows(unit.Strategy, VillageLoadingStrategy::Dynamic) &&
               unit.ID.VillageID == resource.Dynamic.VillageLevel;
    case VillageUnitType::StaticHq:
        return Allows(unit.Strategy, VillageLoadingStrategy::StaticHq) && unit.ID == resource.Static.Asset.UnitID;
    case VillageUnitType::StaticLq:
        return Allows(unit.Strategy, VillageLoadingStrategy::StaticLq) && unit.ID == resource.Static.Asset.UnitID;
    }
    return false;
}

// Puts the picture into each group that it fits and that holds nothing better. Groups that don't
// fit, or don't allow the form, are left alone.
void UnitedUnitLoader::SetResource(const VillageUnitResource& resource) {
    for (const Group& group : Groups()) {
        const VillageUnit unit = KeyOf(group->Key);
        if (!IsResourceOf(unit, resource))
            continue;
        if (group->IsLoadedAndSuccess()) {
            const auto held = std::any_cast<VillageUnitResourceEntry>(group->Response.Value);
            // The order of VillageUnitType serves as the ranking, so a greater value must mean a
            // better form. A sharp still that arrives after the animation is skipped, and so is a
            // second picture of the same type.
            if (held.Asset.Type >= resource.Type)
                continue;
            GiveBack(held.Asset);
        }
        // The entry names the group's own unit, since one animation may go to several units.
        const VillageUnitResourceEntry entry{unit, resource};
        // The value is stored before it is announced, so a listener that asks the loader back
        // finds the new picture.
        group->Finish(std::any(entry));
        group->Announce(std::any(entry));
    }
}

// The resource holds the key under which its source knows it: the village for an animation, the
// whole asset for a still.
void UnitedUnitLoader::GiveBack(const VillageUnitResource& resource) {
    if (resource.Type == VillageUnitType::Dynamic)
        _dynamicLoader->ReturnReference(resource.Dynamic.VillageLevel, this);
    else
        _staticLoader->ReturnReference(resource.Static.Asset, this);
}

UnitedBackgroundLoader::UnitedBackgroundLoader() {
    Instance = this;
    ResourceTimeout = TimeSpan::FromSeconds(15);
}

bool UnitedBackgroundLoader::RequestAsync(const BackgroundID& id, QueuePriority priority, Listener* listener) {
    Load(id, priority, listener);
    return true;
}

void UnitedBackgroundLoader::Load(const BackgroundID& id, QueuePriority priority, Listener* listener) {
    if (AnsweredByGroup(GetOrCreate(AssetKey::Of(id)), listener))
        return;
    const BackgroundAsset high{id, AssetQuality::High};
    const BackgroundAsset low{id, AssetQuality::Low};
    // The sharp picture is tried before the rough one, and the first that is both loaded and
    // borrowed ends the search.
    for (const BackgroundAsset& asset : {high, low})
        if (const auto loaded = _backgroundLoader->IsLoadedAndSuccess(asset);
            loaded && _backgroundLoader->BorrowReference(asset))
            return OnRetrieved(*loaded, asset, CacheResult::GetSuccess());
    // The sharp picture goes first only if it is near at hand or the rough one can't be had. With
    // neither local and both loadable, the rough one is requested and OnRetrieved asks for the
    // sharp one after it. If neither can be loaded, nothing is requested.
    if (_backgroundLoader->IsLocalOrFetched(high))
        _backgroundLoader->RequestAsync(high, priority, this);
    else if (_backgroundLoader->IsLocalOrFetched(low) || _backgroundLoader->CanBeLoaded(low))
        _backgroundLoader->RequestAsync(low, priority, this);
    else if (_backgroundLoader->CanBeLoaded(high))
        _backgroundLoader->RequestAsync(high, priority, this);
}

bool UnitedBackgroundLoader::IsLocalOrFetched(const BackgroundID& id) {
    return _backgroundLoader->IsLocalOrFetched({id, AssetQuality::Low}) ||
           _backgroundLoader->IsLocalOrFetched({id, AssetQuality::High});
}

bool UnitedBackgroundLoader::CanBeLoaded(const BackgroundID& id) {
    return _backgroundLoader->CanBeLoaded({id, AssetQuality::High}) ||
           _backgroundLoader->CanBeLoaded({id, AssetQuality::Low});
}

void UnitedBackgroundLoader::OnRetrieved(const BackgroundResponse& response, const BackgroundAsset& asset,
                                         CacheResult result) {
    if (!result.Success)
        return;
    // The group may be absent when an answer comes, and then there is nowhere to put the picture.
    const Group group = GetListener(AssetKey::Of(asset.ID));
    if (!group)
        return;
    // This must run before Finish, which puts the new response in place of the one read here. Its
    // Asset tells the source which quality is being returned.
    if (group->IsLoadedAndSuccess())
        _backgroundLoader->ReturnReference(std::any_cast<BackgroundResponse>(group->Response.Value).Asset, this);
    group->Finish(std::any(response));
    group->Announce(std::any(response));
    // Anything but a rough picture is final, so no further request follows.
    if (asset.Quality != AssetQuality::Low) {
        group->Clear();
        return;
    }
    const BackgroundAsset high{asset.ID, AssetQuality::High};
    // The nested call handles the sharp picture, which returns above, so the recursion goes no
    // deeper than one level.
    if (const auto loaded = _backgroundLoader->IsLoadedAndSuccess(high);
        loaded && _backgroundLoader->BorrowReference(high))
        OnRetrieved(*loaded, high, CacheResult::GetSuccess());
    else
        _backgroundLoader->RequestAsync(high, QueuePriority::High, this);
}

// Either quality may be in the group, so the held response's Asset, not the ID, says which
// reference to return.
void UnitedBackgroundLoader::DoUnload(const BackgroundID& id) {
    if (const auto held = IsLoadedAndSuccess(id))
        _backgroundLoader->ReturnReference(held->Asset, this);
}
