#pragma once

#include "assets/core/BaseCache.h"
#include "commerce/offers/art/SpecialOfferBgLoader.h"

/// A background with another to show in its place. Only `Primary` tells two of them apart.
struct SpecialOfferBgAddressBackup {
    /// Whether the primary follows a secondary that was shown, or the secondary follows a primary that failed.
    enum class LoadingType { SecondaryPrimary, Primary };

    SpecialOfferBgAddress Primary;
    /// May be empty.
    SpecialOfferBgAddress Secondary;
    LoadingType Type = LoadingType::SecondaryPrimary;

    bool operator==(const SpecialOfferBgAddressBackup& other) const { return Primary == other.Primary; }
    int GetHashCode() const { return Primary.GetHashCode(); }
    std::string ToString() const { return Primary.ToString(); }
};

template <>
struct std::hash<SpecialOfferBgAddressBackup> : Hashing::ByHashCode {};

/// Serves an offer's background, or its fallback while that is nearer at hand.
class SpecialOfferBgLoaderBackup : public BaseCache<SpecialOfferBgAsset, SpecialOfferBgAddressBackup>,
                                   public SpecialOfferBgLoader::Listener {
public:
    using Address = SpecialOfferBgAddressBackup;
    using Listener = ISpriteListener<SpecialOfferBgAsset, Address>;

    static std::optional<SpecialOfferBgAddress> GetBackup(const Address& requested);

    void Load(const Address& id, QueuePriority priority, Listener* listener);
    bool RequestAsync(const Address& id, QueuePriority priority, Listener* listener) override;
    bool IsLocalOrFetched(const Address& id) override { return IsLoadedAndSuccess(id).has_value(); }
    bool CanBeLoaded(const Address&) override { return true; }
    void OnRetrieved(const SpecialOfferBgAsset& value, const SpecialOfferBgAddress& key, CacheResult result) override;

private:
    SpecialOfferBgAddress FirstToFetch(const Address& id);

    Inject<SpecialOfferBgLoader> _loader;
};
