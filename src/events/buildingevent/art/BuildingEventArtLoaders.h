/*
 * Turns keys of the building event into sprites by borrowing object storages from KilnObjectLoader
 * and reading pictures out of them. In the quality cache a request is answered from a loaded
 * storage or passed to the loader; OnRetrieved then maps the address back to its key, and that
 * key's group stores the picture and tells its listeners. A rough picture leads on to a request
 * for the sharp one, whose arrival gives the rough storage back. The info and supply loaders build
 * on BaseFallbackCache instead, with entries that translate between keys and addresses through two
 * plain functions.
 */
#pragma once

#include "assets/core/BaseFallbackCache.h"
#include "assets/core/IComposedCache.h"
#include "assets/game/BuildingEventAssets.h"
#include "assets/game/KilnObjectLoader.h"
#include "engine/di/Roles.h"
#include "engine/render/Sprite.h"

// The building event's pictures. Each lives in an object storage of the "uos" manifest; most come in a rough and a
// sharp version, and a view gets the rough one first when the sharp one is not at hand, then the sharp one.

struct BuildingEventBackgroundAsset {
    BuildingEventBackground Address;
    SpritePtr Top;
    SpritePtr Bottom;
    // Says which storage the picture came from. BuildingEventQualityCache rebuilds the address
    // from it when it gives the reference back, so it has to be the quality that was really
    // loaded.
    AssetQuality Quality = AssetQuality::None;
};

struct BuildingEventBuildingAsset {
    BuildingEventBuildingVisual Building;
    // Read back through QualityOf, as in the background asset. Standing between key and sprite, it
    // keeps this type from being filled as {key, picture}, the way BuildingEventArtEntry fills its
    // values.
    AssetQuality Quality = AssetQuality::None;
    SpritePtr Sprite;
};

// BuildingEventArtEntry fills this by position, as TValue{key, sprite->Picture}: the key has to
// stay first and the sprite second.
struct BuildingInfoAsset {
    BuildingEventBuildingVisual Building;
    SpritePtr Sprite;
};

// Keeps the field order of BuildingInfoAsset, for the same positional fill.
struct BuildingSupplyAsset {
    BuildingEventSupply Supply;
    SpritePtr Sprite;
};

/// Compare and hash as the keys do.
struct BuildingEventBackgroundComparer {
    bool operator()(const BuildingEventBackground& a, const BuildingEventBackground& b) const { return a == b; }
    size_t operator()(const BuildingEventBackground& key) const { return std::hash<BuildingEventBackground>{}(key); }
};

// Two arguments compare and one argument hashes, so a single type can serve as both the equality
// and the hash of an unordered container. Keys that compare equal must hash equal.
struct BuildingEventBuildingVisualEqualityComparer {
    bool operator()(const BuildingEventBuildingVisual& a, const BuildingEventBuildingVisual& b) const { return a == b; }
    size_t operator()(const BuildingEventBuildingVisual& key) const {
        return std::hash<BuildingEventBuildingVisual>{}(key);
    }
};

/// A key whose picture comes rough and sharp from two object storages: the sharp one at once when it is loaded or
/// at hand, otherwise the rough one first and the sharp one after it.
template <class TAsset, class TKey>
class BuildingEventQualityCache : public BaseCache<TAsset, TKey>,
                                  public ISpriteListener<KilnObjects, ObjectStorageAddress>,
                                  public IComposedCache {
public:
    using Listener = ISpriteListener<TAsset, TKey>;
    using ServiceInterfaces = Interfaces<IAssetLifetimeManager, IHaveDebugGroups, IComposedCache>;

    // Wraps the listener in a ListenerEntry, so that typed listeners and the holders of the
    // untyped Request below go through the same steps.
    bool RequestAsync(const TKey& key, QueuePriority priority, Listener* listener) override {
        return Request(key, priority, ListenerEntry(listener));
    }

    std::optional<AssetKey> FindKey(int hash) const override { return this->LookupKeyObject(hash); }
    // A key of another type is ignored, so the hash table holds keys of this cache's own type as
    // far as this method fills it.
    void Remember(const AssetKey& key) override {
        if (key.As<TKey>())
            this->CacheHashObject(key);
    }
    // The type is tested before the key is dereferenced; a key of another type gives false and
    // touches no group.
    bool Request(const AssetKey& key, QueuePriority priority, const ListenerEntry& holder) override {
        return key.As<TKey>() && Request(*key.As<TKey>(), priority, holder);
    }
    bool CanLoad(const AssetKey& key) override { return key.As<TKey>() && CanBeLoaded(*key.As<TKey>()); }
    bool HasLoaded(const AssetKey& key) override { return this->IsLoadedObject(key); }
    bool GiveBack(const AssetKey& key) override { return this->ReturnReferenceObject(key); }

    // Registers the listener with the key's group first, so that whatever is delivered further
    // down, at once or later, reaches it too. Then it tries the group's own picture, next the
    // loaded storages, and last a request to the loader.
    bool Request(const TKey& key, QueuePriority priority, const ListenerEntry& listener) {
        const auto group = this->GetOrCreate(AssetKey::Of(key));
        group->Lend(listener);
        group->TryAdd(listener);
        if (group->IsLoadedAndSuccess()) {
            // The group has its picture already, so this listener alone is told and no further
            // storage is borrowed.
            listener.Tell(group->Response.Value, group->Key, CacheResult::GetSuccess());
            return true;
        }
        // Sharp goes before rough: with both storages loaded the sharp picture is delivered and
        // the rough one is never shown. A loaded storage without the wanted sprite is passed over
        // for the next quality.
        for (const AssetQuality quality : {AssetQuality::High, AssetQuality::Low}) {
            const ObjectStorageAddress address = AddressOf(key, quality);
            if (const auto loaded = _loader->IsLoadedAndSuccess(address)) {
                if (auto picture = PictureOf(*loaded, key, quality)) {
                    // Looking at a loaded storage is not holding it. The reference taken here is
                    // the one that DoUnload or a later, better picture gives back.
                    _loader->BorrowReference(address);
                    Deliver(key, *picture);
                    return true;
                }
            }
        }
        const ObjectStorageAddress high = AddressOf(key, AssetQuality::High);
        const ObjectStorageAddress low = AddressOf(key, AssetQuality::Low);
        // One storage is asked for, not both. With the sharp one not at hand and the rough one
        // loadable, the rough one is requested and AfterDelivery asks for the sharp one later; a
        // sharp storage that must still be fetched is requested directly only when the rough one
        // cannot be had.
        if (_loader->IsLocalOrFetched(high))
            _loader->RequestAsync(high, priority, this);
        else if (_loader->IsLocalOrFetched(low) || _loader->CanBeLoaded(low))
            _loader->RequestAsync(low, priority, this);
        else if (_loader->CanBeLoaded(high))
            _loader->RequestAsync(high, priority, this);
        return true;
    }

    // Called by the loader for either quality, and by AfterDelivery when the sharp storage is
    // already loaded. A path that does not keep the picture gives the storage's reference back
    // before it leaves.
    void OnRetrieved(const KilnObjects& objects, const ObjectStorageAddress& address, CacheResult result) override {
        if (!result.Success)
            return;
        const auto [key, quality] = KeyOfAddress(address);
        const auto picture = PictureOf(objects, key, quality);
        if (!picture) {
            _loader->ReturnReference(address, this);
            // Nothing better will come of it: the listeners hear of an empty picture.
            if (const auto group = this->GetListener(AssetKey::Of(key)); group && !group->IsLoadedAndSuccess()) {
                // Reached only while the group has no picture. If the rough one is held and the
                // sharp storage turns out to lack its sprite, the rough one simply stays.
                group->Finish({});
                group->ProcessFailure();
            }
            return;
        }
        const auto group = this->GetListener(AssetKey::Of(key));
        if (!group) {
            // Nobody holds the key any more, for instance because it was unloaded while the
            // storage was on its way.
            _loader->ReturnReference(address, this);
            return;
        }
        // Must run before Finish, because the quality of the picture held so far is read from the
        // group's Response. Example: the sharp picture arrives while the rough one is held, so the
        // rough address is given back and the sharp reference is kept.
        if (group->IsLoadedAndSuccess())
            _loader->ReturnReference(AddressOf(key, QualityOf(std::any_cast<TAsset>(group->Response.Value))), this);
        group->Finish(std::any(*picture));
        group->Announce(std::any(*picture));
        AfterDelivery(key, quality);
    }

    /// The picture, rough or sharp, if it has come.
    std::optional<TAsset> IsLoaded(const TKey& key) {
        for (const AssetQuality quality : {AssetQuality::Low, AssetQuality::High})
            if (const auto loaded = _loader->IsLoadedAndSuccess(AddressOf(key, quality)))
                if (auto picture = PictureOf(*loaded, key, quality))
                    return picture;
        return std::nullopt;
    }
    // Either quality is enough, since Request can start from the rough or the sharp storage.
    bool IsLocalOrFetched(const TKey& key) override {
        return _loader->IsLocalOrFetched(AddressOf(key, AssetQuality::High)) ||
               _loader->IsLocalOrFetched(AddressOf(key, AssetQuality::Low));
    }
    bool CanBeLoaded(const TKey& key) override {
        return _loader->CanBeLoaded(AddressOf(key, AssetQuality::Low)) ||
               _loader->CanBeLoaded(AddressOf(key, AssetQuality::High));
    }

protected:
    virtual ObjectStorageAddress AddressOf(const TKey& key, AssetQuality quality) const = 0;
    // Has to undo AddressOf exactly: OnRetrieved finds the waiting group through nothing but the
    // key returned here.
    virtual std::pair<TKey, AssetQuality> KeyOfAddress(const ObjectStorageAddress& address) const = 0;
    // An empty result means that the storage lacks the picture. A result has to carry the given
    // quality in its Quality field, or the wrong storage is given back later.
    virtual std::optional<TAsset> PictureOf(const KilnObjects& objects, const TKey& key,
                                            AssetQuality quality) const = 0;
    static AssetQuality QualityOf(const TAsset& asset) { return asset.Quality; }

    // One reference is given back, that of the quality now held; the rough one was already
    // returned when a sharp picture replaced it.
    void DoUnload(const TKey& key) override {
        if (const auto held = this->IsLoadedAndSuccess(key))
            _loader->ReturnReference(AddressOf(key, QualityOf(*held)), this);
    }

    // Null both for a missing asset and for one without a Picture, so callers need a single test.
    static const BundleAsset* SpriteOf(const KilnObjects& objects, std::string_view name) {
        const BundleAsset* sprite = objects.GetAsset(AssetKind::Sprite, name);
        return sprite && sprite->Picture ? sprite : nullptr;
    }

    Inject<KilnObjectLoader> _loader;

private:
    // Serves the pictures that Request finds already loaded. It has no earlier reference to
    // return, because Request leaves before this point when the group holds a picture.
    void Deliver(const TKey& key, const TAsset& picture) {
        const auto group = this->GetListener(AssetKey::Of(key));
        if (!group)
            return;
        group->Finish(std::any(picture));
        group->Announce(std::any(picture));
        AfterDelivery(key, picture.Quality);
    }

    // Decides whether the key is finished. Anything but a rough picture is final and clears the
    // group; after a rough one the sharp storage is asked for.
    void AfterDelivery(const TKey& key, AssetQuality quality) {
        const auto group = this->GetListener(AssetKey::Of(key));
        if (quality != AssetQuality::Low) {
            if (group)
                group->Clear();
            return;
        }
        const ObjectStorageAddress high = AddressOf(key, AssetQuality::High);
        // A sharp storage that is loaded already is handed straight to OnRetrieved. That call
        // comes back here with the quality High and stops, so the recursion is one level deep.
        if (const auto loaded = _loader->GetOrRequestAsync(high, QueuePriority::High, this))
            OnRetrieved(*loaded, high, CacheResult::GetSuccess());
    }
};

/// A location's backdrop, its top and its bottom.
class BuildingEventBackgroundLoader final
    : public BuildingEventQualityCache<BuildingEventBackgroundAsset, BuildingEventBackground> {
public:
    static inline Ref<BuildingEventBackgroundLoader> Instance;

    BuildingEventBackgroundLoader();

private:
    ObjectStorageAddress AddressOf(const BuildingEventBackground& key, AssetQuality quality) const override;
    std::pair<BuildingEventBackground, AssetQuality> KeyOfAddress(const ObjectStorageAddress& address) const override;
    std::optional<BuildingEventBackgroundAsset>
    PictureOf(const KilnObjects& objects, const BuildingEventBackground& key, AssetQuality quality) const override;
};

/// The buildings of the location window.
class BuildingEventBuildingLoader final
    : public BuildingEventQualityCache<BuildingEventBuildingAsset, BuildingEventBuildingVisual> {
public:
    static inline Ref<BuildingEventBuildingLoader> Instance;

    BuildingEventBuildingLoader();

    /// Gives the listener's reference back.
    bool Unload(const BuildingEventBuildingVisual& key, Listener* listener) { return ReturnReference(key, listener); }

private:
    ObjectStorageAddress AddressOf(const BuildingEventBuildingVisual& key, AssetQuality quality) const override;
    std::pair<BuildingEventBuildingVisual, AssetQuality>
    KeyOfAddress(const ObjectStorageAddress& address) const override;
    std::optional<BuildingEventBuildingAsset>
    PictureOf(const KilnObjects& objects, const BuildingEventBuildingVisual& key, AssetQuality quality) const override;
};

/// One object storage of a fallback cache: the picture "image" of the storage at the key's address.
template <class TValue, class TKey>
class BuildingEventArtEntry final : public FallbackLoadingEntry<TValue, TKey, KilnObjects, ObjectStorageAddress> {
public:
    using Base = FallbackLoadingEntry<TValue, TKey, KilnObjects, ObjectStorageAddress>;
    using ToAddress = ObjectStorageAddress (*)(const TKey& key);
    using ToKey = std::optional<TKey> (*)(const ObjectStorageAddress& address);

    // Keeps its own reference to the loader for SetValue, next to the one passed to the base. The
    // entry owns neither the loader nor the listener, so both have to outlive it.
    BuildingEventArtEntry(typename Base::Listener& listener, KilnObjectLoader& loader, ToAddress toAddress, ToKey toKey)
        : Base(listener, loader), _loader(loader), _toAddress(toAddress), _toKey(toKey) {}

    // Reads a storage that has been loaded before and requests nothing itself. A storage that is
    // not loaded, a missing "image" and an asset without a Picture all give an empty result.
    std::optional<TValue> SetValue(const TKey& key) override {
        const auto loaded = _loader.IsLoadedAndSuccess(_toAddress(key));
        const BundleAsset* sprite = loaded ? loaded->GetAsset(AssetKind::Sprite, "image") : nullptr;
        return sprite && sprite->Picture ? std::optional(TValue{key, sprite->Picture}) : std::nullopt;
    }

private:
    std::optional<ObjectStorageAddress> TransformKey(const TKey& key) override { return _toAddress(key); }
    // May be empty, for an address that belongs to no key of this entry.
    std::optional<TKey> TransformKeyBack(const ObjectStorageAddress& address) override { return _toKey(address); }

    KilnObjectLoader& _loader;
    ToAddress _toAddress;
    ToKey _toKey;
};

/// The buildings of the info windows, rough first and then sharp.
class BuildingEventBuildingInfoLoader final : public BaseFallbackCache<BuildingInfoAsset, BuildingEventBuildingVisual>,
                                              public IInitializable {
public:
    static inline Ref<BuildingEventBuildingInfoLoader> Instance;

    BuildingEventBuildingInfoLoader();
    void Initialize() override;

private:
    using Entry = BuildingEventArtEntry<BuildingInfoAsset, BuildingEventBuildingVisual>;
    Inject<KilnObjectLoader> _loader;
    /// The rough picture and the sharp one, in that order among the entries.
    Entry* LqLoader = nullptr;
    // A plain pointer that owns nothing and starts out null.
    Entry* HqLoader = nullptr;
};

/// The supplies, which come sharp only.
class BuildingEventSupplyLoader final : public BaseFallbackCache<BuildingSupplyAsset, BuildingEventSupply>,
                                        public IInitializable {
public:
    // Follows the same two-in-one pattern as the comparers at the top, for supply keys.
    struct BuildingEventSupplyVisualEqualityComparer {
        bool operator()(const BuildingEventSupply& a, const BuildingEventSupply& b) const { return a == b; }
        size_t operator()(const BuildingEventSupply& key) const { return std::hash<BuildingEventSupply>{}(key); }
    };

    static inline Ref<BuildingEventSupplyLoader> Instance;

    BuildingEventSupplyLoader();
    void Initialize() override;

private:
    using Entry = BuildingEventArtEntry<BuildingSupplyAsset, BuildingEventSupply>;
    Inject<KilnObjectLoader> _loader;
    /// The only entry.
    Entry* HqLoader = nullptr;
};
