#include "assets/holders/ConnectedAssetsReferencer.h"

#include "assets/game/UniversalAssetCache.h"
#include "game/altbuilding/AltTranslators.h"

REGISTER_SERVICE(ConnectedAssetsReferencer);

namespace {

/// The location whose model a customization bundle dresses.
std::optional<LocationAddress> ModelDressedBy(const StringHash& uri) {
    const auto slot = AltModelCustomizationTranslator::Instance().ReverseTranslate(uri);
    return slot ? std::optional(slot->Address) : std::nullopt;
}

} // namespace

void ConnectedAssetsReferencer::Initialize() {
    _assetCache->Loaded.Add(this, &ConnectedAssetsReferencer::OnAssetLoaded);
    _assetCache->Unloaded.Add(this, &ConnectedAssetsReferencer::OnAssetUnloaded);
}

void ConnectedAssetsReferencer::OnAssetLoaded(const StringHash& uri) {
    if (ModelDressedBy(uri))
        _assetCache->BorrowReference(uri);
    else if (const auto model = AltModelTranslator::Instance().ReverseTranslate(uri))
        for (const StringHash& key : _assetCache->GetKeysOfLoadedAssets())
            if (ModelDressedBy(key) == model)
                _assetCache->BorrowReference(key);
}

void ConnectedAssetsReferencer::OnAssetUnloaded(const StringHash& uri) {
    if (const auto model = AltModelTranslator::Instance().ReverseTranslate(uri))
        for (const AssetCache::Group& group : _assetCache->Groups())
            if (ModelDressedBy(UniversalAssetCache::KeyOf(group->Key)) == model)
                _assetCache->UnloadNow(group);
}
