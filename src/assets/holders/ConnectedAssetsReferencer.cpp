/*
 * Keeps material bundles in step with the model bundle they dress, by listening to the asset
 * cache. `Initialize` subscribes to its load and unload events, each rule in `_referrers` sorts a
 * URI into main asset or dependency, and the handlers borrow references or unload groups to match.
 * The class keeps no table of its own: pairs are worked out from the names each time.
 */
#include "assets/holders/ConnectedAssetsReferencer.h"

#include "assets/game/UniversalAssetCache.h"

REGISTER_SERVICE(ConnectedAssetsReferencer);

bool ConnectedAssetsReferencer::ModelMaterialReferer::IsMainAsset(const StringHash& uri) const {
    return _mainMatcher.IsMatch(uri.Value());
}

bool ConnectedAssetsReferencer::ModelMaterialReferer::IsDependency(const StringHash& uri) const {
    return _subMatcher.IsMatch(uri.Value());
}

bool ConnectedAssetsReferencer::ModelMaterialReferer::IsDependency(const StringHash& main,
                                                                   const StringHash& uri) const {
    // Groups 1 and 2 are the chapter and the location in both patterns, so `alt_model_3_12` pairs
    // with `alt_mat_3_12_wood_4` but not with `alt_mat_3_13_wood_4`. If `main` is no model, the
    // material is not matched at all and the answer is false.
    const auto model = _mainMatcher.TryMatch(main.Value());
    const auto material = model ? _subMatcher.TryMatch(uri.Value()) : std::nullopt;
    return material && (*model)[1] == (*material)[1] && (*model)[2] == (*material)[2];
}

ConnectedAssetsReferencer::ConnectedAssetsReferencer() {
    _referrers.push_back(std::make_unique<ModelMaterialReferer>());
}

void ConnectedAssetsReferencer::Initialize() {
    _assetCache->Loaded.Add(this, &ConnectedAssetsReferencer::OnAssetLoaded);
    _assetCache->Unloaded.Add(this, &ConnectedAssetsReferencer::OnAssetUnloaded);
}

// A customization holds itself from the moment it has loaded, and one more reference for each load of its model.
void ConnectedAssetsReferencer::OnAssetLoaded(const StringHash& uri) {
    for (const auto& rule : _referrers) {
        if (rule->IsDependency(uri)) {
            _assetCache->BorrowReference(uri);
        } else if (rule->IsMainAsset(uri)) {
            // Reaches the materials that loaded before their model. One that loads later takes
            // only its own reference, in the branch above.
            for (const StringHash& key : _assetCache->GetKeysOfLoadedAssets())
                if (rule->IsDependency(uri, key))
                    _assetCache->BorrowReference(key);
        }
    }
}

void ConnectedAssetsReferencer::OnAssetUnloaded(const StringHash& uri) {
    for (const auto& rule : _referrers) {
        if (!rule->IsMainAsset(uri))
            continue;
        // Borrowed references are not returned one by one here; each matching group is unloaded
        // directly, from the last group to the first.
        const auto groups = _assetCache->Groups();
        for (auto group = groups.rbegin(); group != groups.rend(); ++group)
            if (rule->IsDependency(uri, UniversalAssetCache::KeyOf((*group)->Key)))
                _assetCache->UnloadNow(*group);
    }
}
