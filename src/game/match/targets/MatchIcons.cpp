/*
 * Turns a match item into the atlas and sprite name of its picture, then loads that sprite and
 * sets it on an image. Both `Show` overloads end in one coroutine whose result is dropped, so a
 * caller goes on at once and the picture arrives later.
 */
#include "game/match/targets/MatchIcons.h"

#include "assets/holders/CataloguedSpriteAtlasRefHolder.h"
#include "engine/base/Format.h"
#include "engine/ui/Image.h"

namespace {

// Takes the address by value, so the coroutine keeps its own copy after `Show` has returned.
Async<> LoadIconInto(Image& image, AssetReferenceAddress address) {
    if (SpritePtr sprite = co_await CataloguedSpriteAtlasRefHolder::LoadSprite(address))
        image.SetSprite(std::move(sprite));
}

// Kind "Curtains" with id 7 gives the sprite "object_7" in
// "LoadedSprites/MatchHiddenObjects/Curtains".
AssetReferenceAddress ObjectIconAddress(std::string_view kind, int id) {
    return {Format("LoadedSprites/MatchHiddenObjects/{}", kind), Format("object_{}", id)};
}

} // namespace

void MatchIcons::Show(Image& image, MatchItem item) {
    using enum MatchItem::Type;
    switch (item.ItemType) {
    case Recipe:
    case Card: return Show(image, AssetReferenceAddress{"match_cards", Format("card_{}", item.ID)});
    case HiddenObject: return Show(image, ObjectIconAddress("HiddenObject", item.ID));
    case Curtain: return Show(image, ObjectIconAddress("Curtains", item.ID));
    case ObjectTile: return Show(image, ObjectIconAddress("Frame", item.ID));
    case Blinds: return Show(image, ObjectIconAddress("Blinds", item.ID));
    case None: return;
    }
}

void MatchIcons::Show(Image& image, const AssetReferenceAddress& address) {
    LoadIconInto(image, address);
}
