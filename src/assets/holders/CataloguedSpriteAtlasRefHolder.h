#pragma once

#include "assets/game/AssetReferenceAddress.h"
#include "core/collections/StringHash.h"
#include "engine/async/Async.h"
#include "engine/base/TypeId.h"
#include "engine/di/Service.h"
#include "engine/render/Sprite.h"

#include <optional>
#include <unordered_map>
#include <unordered_set>

class BundleDecoder;
class Library;
class Resources;
class SignalBus;
class Sprites;

/// The atlases that a feature wants loaded with those of the player's progress, listed from the profile and the
/// tables. Each feature registers its list from its own folder:
///
///     REGISTER_CATALOGUED_ATLASES(&ListTravelAtlases);   // in the feature's .cpp
namespace CataloguedAtlases {

using Lister = void (*)(const Library& library, std::vector<StringHash>& keys);
void Register(Lister lister);
const std::vector<Lister>& All();

} // namespace CataloguedAtlases

#define REGISTER_CATALOGUED_ATLASES(lister) RUN_AT_STARTUP(CataloguedAtlases::Register(lister))

/// A sprite as a template names it: "atlas/sprite".
struct CataloguedSpriteReference {
    StringHash Identifier;
    std::string SpriteName;

    static std::optional<CataloguedSpriteReference> TryParse(std::string_view text);
};

/// Opens the atlases of resources/art/ away from the frame, and keeps them for the rest of the run.
/// The static operations act on the running game's holder, and find nothing outside a game.
///
///     _image->SetSprite(co_await CataloguedSpriteAtlasRefHolder::LoadSprite({"match_cards", "card_3"}));
class CataloguedSpriteAtlasRefHolder : public Owner, public IInitializable {
public:
    CataloguedSpriteAtlasRefHolder();

    /// At once if the atlas is loaded. Null if it has no such sprite, or cannot be loaded.
    static Async<SpritePtr> LoadSprite(AssetReferenceAddress address);
    static Async<SpritePtr> LoadSprite(const CataloguedSpriteReference* reference);
    /// These two load nothing.
    static SpritePtr GetSpriteFromAtlas(const AssetReferenceAddress& address);
    static SpritePtr GetSpriteByReference(const CataloguedSpriteReference& reference);

    /// Lists the atlases. Until then no reference finds its sprite.
    static void PreloadNaming();
    static std::optional<StringHash> TryGetPrimaryName(const CataloguedSpriteReference& reference);
    /// Ends when the atlas has loaded or failed. Each is tried once.
    static Async<> PreloadAtlasAsync(const StringHash& key);
    static bool IsLoaded(const StringHash& key);

    void Initialize() override;
    void PreloadAtlas(const StringHash& key) { PreloadAtlasAsync(key); }
    /// Loads the atlases of the features that the player has reached, or is about to.
    Async<> RecalculateLoadedCataloguedOnce();

private:
    Async<> Open(StringHash key);
    void OnTaskCompleted();
    std::vector<StringHash> GetTicketAffectedCatalogued() const;

    static Ref<CataloguedSpriteAtlasRefHolder> _current;

    Inject<BundleDecoder> _decoder;
    Inject<Library> _library;
    Inject<Resources> _resources;
    Inject<SignalBus> _signal;
    Inject<Sprites> _sprites;
    Inject<struct TolServiceSettings> _tolSettings;
    std::unordered_map<StringHash, StringHash> _guidToPrimaryKey;
    std::unordered_map<StringHash, Async<>> _startedLoadingCatalogued;
    std::unordered_set<StringHash> _loadedCatalogued;
};
