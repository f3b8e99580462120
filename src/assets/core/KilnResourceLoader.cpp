/*
 * Reads resources by address, either inside the call or gathered for the next `Tick`. Both ways go
 * through `Fill` and `Read`, where an empty result becomes a `FileError`. Sources that ask for an
 * equal address before the tick share one request and one read.
 */
#include "assets/core/KilnResourceLoader.h"

#include "engine/assets/Sprites.h"
#include "engine/base/Faults.h"
#include "engine/scene/Templates.h"
#include "engine/system/Resources.h"

#include <algorithm>

REGISTER_SERVICE(KilnResourceLoader);

KilnResourcesRequest KilnResourceLoader::Load(const KilnResourceAddress& address) {
    KilnResourcesRequest request(address);
    Fill(request, address.LoadAll);
    request.Finish();
    return request;
}

void KilnResourceLoader::LoadAsync(const ResourcesRequestSource& source) {
    // Equal means every field: the same `Url` under another `Uri` is a request of its own.
    const auto known = std::ranges::find(_requests, source.Address, &KilnResourcesRequest::Address);
    (known != _requests.end() ? *known : _requests.emplace_back(source.Address)).Join(source);
    _sleep.Wake(*this);
}

void KilnResourceLoader::Tick() {
    // The list is emptied before anybody is told, so a listener may call `LoadAsync` here: its
    // request waits for the next tick and keeps the loader awake.
    for (KilnResourcesRequest& request : std::exchange(_requests, {})) {
        Fill(request, false);
        request.FinishAndNotify();
    }
    if (_requests.empty())
        _sleep.Sleep(*this);
}

void KilnResourceLoader::Fill(KilnResourcesRequest& request, bool loadAll) {
    Faults::Guard([&] { request.Resource = Read(request.Address, loadAll); });
    if (!request.Resource.has_value())
        request.Error = {LoadingError::FileError};
}

std::any KilnResourceLoader::Read(const KilnResourceAddress& address, bool loadAll) {
    if (address.Type == AssetKind::Template) {
        const Template found = _templates->TryLoad(address.Url);
        return found ? std::any(found) : std::any();
    }
    // An address without a type comes this way too, since an empty optional differs from `Sprite`.
    if (address.Type != AssetKind::Sprite) {
        const auto bytes = _resources->TryLoad(address.Url);
        return bytes ? std::any(*bytes) : std::any();
    }
    const SpritePtr single = _sprites->Find(address.Url);
    if (!loadAll)
        return single ? std::any(single) : std::any();
    std::vector<SpritePtr> sheet = _sprites->Atlas(address.Url);
    if (single)
        sheet.push_back(single);
    return sheet;
}
