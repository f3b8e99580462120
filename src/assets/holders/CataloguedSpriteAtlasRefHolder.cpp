/*
 * Opens sprite atlases on demand and finds sprites in them. A catalogued reference first becomes
 * an atlas key through the table that PreloadNaming fills; a name absent from it gives no sprite.
 * PreloadAtlasAsync starts the load and shares it among callers, and Open marks the atlas as
 * loaded, which GetSpriteFromAtlas requires. The static methods work through `_current`, which the
 * constructor sets, and come back empty without it.
 */
#include "assets/holders/CataloguedSpriteAtlasRefHolder.h"

#include "assets/settings/TolServiceSettings.h"
#include "data/Library.h"
#include "data/ProfileData.h"
#include "data/currency/Currencies.h"
#include "engine/assets/BundleDecoder.h"
#include "engine/assets/Sprites.h"
#include "engine/async/Wait.h"
#include "engine/base/Log.h"
#include "engine/di/SignalBus.h"
#include "engine/system/Resources.h"

struct TaskCompletedSignal;

REGISTER_SERVICE(CataloguedSpriteAtlasRefHolder);

Ref<CataloguedSpriteAtlasRefHolder> CataloguedSpriteAtlasRefHolder::_current;

std::optional<CataloguedSpriteReference> CataloguedSpriteReference::TryParse(std::string_view text) {
    // The last slash divides the text, so an atlas name may contain slashes: "ui/playroom/wall"
    // gives "ui/playroom" and "wall".
    const size_t slash = text.rfind('/');
    if (slash == std::string_view::npos)
        return std::nullopt;
    return CataloguedSpriteReference{text.substr(0, slash), std::string(text.substr(slash + 1))};
}

CataloguedSpriteAtlasRefHolder::CataloguedSpriteAtlasRefHolder() {
    _current = this;
}

void CataloguedSpriteAtlasRefHolder::Initialize() {
    _signal->Subscribe<TaskCompletedSignal>(this, &CataloguedSpriteAtlasRefHolder::OnTaskCompleted);
}

// The address is taken by value because it is used again after the wait. If the atlas failed to
// open, the result is null.
Async<SpritePtr> CataloguedSpriteAtlasRefHolder::LoadSprite(AssetReferenceAddress address) {
    co_await PreloadAtlasAsync(address.Object);
    co_return GetSpriteFromAtlas(address);
}

Async<SpritePtr> CataloguedSpriteAtlasRefHolder::LoadSprite(const CataloguedSpriteReference* reference) {
    const auto atlas = reference ? TryGetPrimaryName(*reference) : std::nullopt;
    if (!atlas)
        co_return nullptr;
    // The sprite's name is copied into the address before the load is awaited, so `reference` is
    // not read after that.
    co_return co_await LoadSprite({atlas->Value(), reference->SpriteName});
}

SpritePtr CataloguedSpriteAtlasRefHolder::GetSpriteFromAtlas(const AssetReferenceAddress& address) {
    return IsLoaded(address.Object) ? _current->_sprites->Find(address.Object + "/" + address.SubObject) : nullptr;
}

SpritePtr CataloguedSpriteAtlasRefHolder::GetSpriteByReference(const CataloguedSpriteReference& reference) {
    const auto atlas = TryGetPrimaryName(reference);
    return atlas ? GetSpriteFromAtlas({atlas->Value(), reference.SpriteName}) : nullptr;
}

void CataloguedSpriteAtlasRefHolder::PreloadNaming() {
    // Each atlas name is entered as its own key, so running this again changes nothing for names
    // already there.
    if (_current)
        for (const std::string& name : _current->_sprites->AtlasNames())
            _current->_guidToPrimaryKey[name] = name;
}

namespace CataloguedAtlases {

namespace {

std::vector<Lister>& Listers() {
    // Created at the first call, so Register can be used by static initialisers in other files,
    // whatever order they run in.
    static std::vector<Lister> listers;
    return listers;
}

} // namespace

void Register(Lister lister) {
    Listers().push_back(lister);
}

const std::vector<Lister>& All() {
    return Listers();
}

} // namespace CataloguedAtlases

std::optional<StringHash>
CataloguedSpriteAtlasRefHolder::TryGetPrimaryName(const CataloguedSpriteReference& reference) {
    if (!_current || !_current->_guidToPrimaryKey.contains(reference.Identifier))
        return std::nullopt;
    return _current->_guidToPrimaryKey.at(reference.Identifier);
}

Async<> CataloguedSpriteAtlasRefHolder::PreloadAtlasAsync(const StringHash& key) {
    if (!_current)
        return {};
    // Only the first request for a key opens the atlas; later ones get the same task. The entry
    // stays when the load is over, even after a failure, so a further request does not start it
    // anew.
    const auto [load, isNew] = _current->_startedLoadingCatalogued.try_emplace(key);
    if (isNew)
        load->second = _current->Open(key);
    return load->second;
}

bool CataloguedSpriteAtlasRefHolder::IsLoaded(const StringHash& key) {
    return _current && _current->_loadedCatalogued.contains(key);
}

Async<> CataloguedSpriteAtlasRefHolder::Open(StringHash key) {
    // An atlas that the sprites already have open only needs its mark below.
    if (!_sprites->IsAtlasOpen(key.Value())) {
        // The captures are by value, so the decoder's work does not depend on this coroutine's
        // locals.
        const BundleLoad load = _decoder->Start([resources = _resources.Get(), path = Sprites::AtlasPath(key.Value())] {
            return Bundle::OpenFile(Resources::Files(), resources->PathOf(path));
        });
        co_await WaitUntil([&] { return load.IsDone(); });
        if (!load.Result().Opened) {
            Log::Warning("The atlas \"{}\" could not be loaded: {}", key.Value(), load.Result().Error);
            // Leaving before the mark is set makes GetSpriteFromAtlas give null for this atlas.
            co_return;
        }
        _sprites->AddAtlas(key.Value(), *load.Result().Opened);
    }
    // Set only once the sprites have the atlas, because GetSpriteFromAtlas searches them as soon
    // as it sees this mark.
    _loadedCatalogued.insert(key);
}

// The task given back ends when all the loads have. Without a profile nothing is loaded.
Async<> CataloguedSpriteAtlasRefHolder::RecalculateLoadedCataloguedOnce() {
    if (!_library->Get<ProfileData>())
        return {};
    std::vector<Async<>> loads;
    for (const StringHash& key : GetTicketAffectedCatalogued())
        loads.push_back(PreloadAtlasAsync(key));
    std::vector<StringHash> wanted;
    for (const CataloguedAtlases::Lister list : CataloguedAtlases::All())
        list(*_library, wanted);
    // An atlas named by several listers, or by the tickets as well, is still opened once, since
    // PreloadAtlasAsync shares the load.
    for (const StringHash& key : wanted)
        loads.push_back(PreloadAtlasAsync(key));
    return WhenAll(std::move(loads));
}

void CataloguedSpriteAtlasRefHolder::OnTaskCompleted() {
    for (const StringHash& key : GetTicketAffectedCatalogued())
        PreloadAtlas(key);
}

// The atlases that the player's ticket count calls for; a missing wallet counts as no tickets. The
// thresholds are exclusive: 40 tickets do not bring in "token_wheel", 41 do.
std::vector<StringHash> CataloguedSpriteAtlasRefHolder::GetTicketAffectedCatalogued() const {
    const auto wallet = _library->Get<Currencies>();
    const int64_t tickets = wallet ? wallet->Tickets : 0;
    std::vector<StringHash> keys{"playroom"};
    if (tickets > 130)
        keys.emplace_back("daily_spin");
    // Starts shortly before the unlock: if that takes 100 tickets, the atlas is wanted from 91 on.
    if (tickets > _tolSettings->TreeOfLifeUnlockTickets - 10)
        keys.emplace_back("tree_of_life");
    if (tickets > 40)
        keys.insert(keys.end(), {StringHash("token_wheel"), StringHash("teams_bingo")});
    return keys;
}
