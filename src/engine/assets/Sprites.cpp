/*
 * Resolves picture names to sprites, looking first in mounted bundles and then in atlases, which
 * are loaded on demand and kept. `OpenAhead` puts loads into `_opening`; `Loaded` later collects
 * such a load, or reads the file on the spot. Both ways end in `AddAtlas`, whose sorting by name
 * is what the binary search in `Find` relies on.
 */
#include "engine/assets/Sprites.h"

#include "engine/assets/Bundle.h"
#include "engine/assets/BundleDecoder.h"
#include "engine/base/Format.h"
#include "engine/system/IFileSystem.h"
#include "engine/system/Resources.h"

#include <algorithm>

namespace {

constexpr std::string_view AtlasFolder = "atlases";
constexpr std::string_view AtlasSuffix = ".bundle";
constexpr std::string_view DefaultAtlas = "icons";

} // namespace

SpritePtr Sprites::Find(std::string_view name) {
    // The last slash divides the name: "a/b/c" is sprite "c" of atlas "a/b", and "coin" is sprite
    // "coin" of "icons".
    const size_t slash = name.rfind('/');
    const std::string_view atlas = slash == std::string_view::npos ? DefaultAtlas : name.substr(0, slash);
    const std::string_view sprite = slash == std::string_view::npos ? name : name.substr(slash + 1);

    // A mounted bundle goes before the atlas of the same name; if it has been closed or lacks the
    // sprite, the search goes on below.
    if (const auto mounted = _mounted.find(atlas); mounted != _mounted.end())
        if (const BundlePtr bundle = mounted->second.lock())
            if (SpritePtr found = bundle->FindSprite(sprite))
                return found;
    const SpritesByName& sprites = Loaded(atlas);
    const auto found = std::ranges::lower_bound(sprites, sprite, {}, &Sprite::Name);
    // The search gives the first name that is not less than the wanted one, so the name itself
    // must still be compared.
    return found == sprites.end() || (*found)->Name != sprite ? nullptr : *found;
}

SpritePtr Sprites::Get(std::string_view name) {
    SpritePtr sprite = Find(name);
    if (!sprite)
        Fail("there is no sprite \"{}\"", name);
    return sprite;
}

std::vector<std::string> Sprites::AtlasNames() const {
    std::vector<std::string> names = _resources.List(AtlasFolder, AtlasSuffix);
    // From "atlases/kit.bundle" the suffix is cut first, then the folder with its slash, which
    // leaves "kit".
    for (std::string& name : names)
        name = name.substr(0, name.size() - AtlasSuffix.size()).substr(AtlasFolder.size() + 1);
    return names;
}

std::vector<SpritePtr> Sprites::Atlas(std::string_view name) {
    return Loaded(name);
}

void Sprites::Mount(std::string name, const BundlePtr& bundle) {
    _mounted[std::move(name)] = bundle;
}

std::string Sprites::AtlasPath(std::string_view name) {
    return Format("{}/{}{}", AtlasFolder, name, AtlasSuffix);
}

void Sprites::AddAtlas(std::string_view name, const Bundle& bundle) {
    SpritesByName sprites;
    if (const BundleAsset* packed = bundle.First(AssetKind::Atlas)) {
        sprites.reserve(packed->Members.size());
        for (const BundleAsset& sprite : packed->Members)
            if (sprite.Picture)
                sprites.push_back(sprite.Picture);
    }
    // Of two sprites with one name the later is kept.
    std::ranges::stable_sort(sprites, {}, &Sprite::Name);
    const auto later = [](const SpritePtr& sprite, const SpritePtr& next) { return sprite->Name == next->Name; };
    size_t kept = 0;
    // Sorted names a, a, b keep the second a and then b. `kept` never passes `at`, so the moves
    // overwrite only places already dealt with.
    for (size_t at = 0; at < sprites.size(); ++at)
        if (at + 1 == sprites.size() || !later(sprites[at], sprites[at + 1]))
            sprites[kept++] = std::move(sprites[at]);
    sprites.resize(kept);
    sprites.shrink_to_fit();
    _atlases.emplace(name, std::move(sprites));
}

Sprites::Sprites(const Resources& resources) : _resources(resources) {}

Sprites::~Sprites() = default;

void Sprites::OpenAhead(const BundleDecoder& decoder) {
    if (decoder.IsInline())
        return;
    for (const std::string& name : AtlasNames())
        if (!_atlases.contains(name) && !_opening.contains(name))
            if (const auto file = _resources.Locate(AtlasPath(name)))
                _opening.emplace(name, std::make_unique<BundleLoad>(decoder.Start(
                                           [file = *file] { return Bundle::OpenFile(Resources::Files(), file); })));
}

// The reference stays good while other atlases are added, since the nodes of a map do not move.
const Sprites::SpritesByName& Sprites::Loaded(std::string_view atlas) {
    if (const auto known = _atlases.find(atlas); known != _atlases.end())
        return known->second;
    // One that could not be opened ahead is read here, and fails as it would have.
    if (const auto opening = _opening.find(atlas); opening != _opening.end()) {
        // Held by its own pointer, because erasing the entry destroys the load that the result
        // came from.
        const BundlePtr opened = opening->second->Result().Opened;
        _opening.erase(opening);
        if (opened) {
            AddAtlas(atlas, *opened);
            return _atlases.find(atlas)->second;
        }
    }
    if (const auto file = _resources.Locate(AtlasPath(atlas)))
        if (const auto bytes = Resources::Files().TryRead(*file))
            AddAtlas(atlas, *Bundle::Open(*bytes, 0, Bundle::Pages::Lazy, BundleOrigin{&Resources::Files(), *file}));
    // If nothing was added above, this stores an empty list, so the next request for that atlas is
    // answered without looking for its file again.
    return _atlases[std::string(atlas)];
}
