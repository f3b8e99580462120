/*
 * Draws a symbol either with the badge service's themed picture or with one from the loader, which
 * answers at once or later through OnRetrieved. _wanted holds the one key that the cell has asked
 * for: it says what to release, and it tells a current answer from a stale one.
 */
#include "game/spinner/reels/ReelColumnItem.h"

#include "engine/base/Markup.h"
#include "engine/ui/Image.h"
#include "game/spinner/reels/ReelContentService.h"
#include "social/friends/badges/AvatarBadgeService.h"

REGISTER_COMPONENT(ReelColumnItem);

void ReelColumnItem::Configure(const Markup& markup) {
    markup.Read("picture-size", _size);
    markup.Read("blurred-size", _blurredSize);
}

void ReelColumnItem::SetUp(const ReelInfo& info, ActiveSpinType type, SpinnerType spinnerType) {
    Info = info;
    _type = _reelContent->GetTypeIndex(type, info.ResultType);
    Draw(info, _blurry, spinnerType);
}

void ReelColumnItem::SetUp(bool blurry, SpinnerType spinnerType) {
    // The new flag is stored before drawing, since Apply chooses the size by _blurry.
    if (std::exchange(_blurry, blurry) != blurry)
        Draw(Info, blurry, spinnerType);
}

void ReelColumnItem::Draw(const ReelInfo& info, bool isBlurred, SpinnerType spinnerType) {
    // The attack and raid symbols wear the theme of the player's badge, once its pictures are there.
    if (SpritePtr themed; _badges->TryGetSpinnerReelSprite(static_cast<int>(info.ReelType), isBlurred, themed)) {
        // This also clears _wanted, so a late answer from the loader cannot cover the themed
        // picture.
        ReleasePicture();
        if (_image) {
            _image->SetSprite(themed);
            _image->Object().SetSize(_size);
        }
        return;
    }
    const ReelItem key{info.ReelType, spinnerType, isBlurred};
    if (_wanted == key)
        return;
    ReleasePicture();
    _wanted = key;
    if (const auto loaded = _loader->GetOrRequestAsync(key, this))
        Apply(*loaded);
}

void ReelColumnItem::OnRetrieved(const ReelItemAsset& value, const ReelItem& key, CacheResult result) {
    // A sharp picture that arrives after the cell has blurred carries another key and is dropped.
    if (result.Success && key == _wanted)
        Apply(value);
}

void ReelColumnItem::Apply(const ReelItemAsset& asset) {
    if (!_image)
        return;
    _image->SetSprite(asset.Sprite);
    const Vec2 wanted = _blurry ? _blurredSize : _size;
    const Vec2 current = _image->Object().Size();
    const auto squared = [](Vec2 size) { return size.X * size.X + size.Y * size.Y; };
    // 180 by 180 gives 64800 and 180 by 200 gives 72400, so a change of blur resizes the picture,
    // while an equal size is not set again.
    if (std::abs(squared(wanted) - squared(current)) > 0.01f)
        _image->Object().SetSize(wanted);
}

void ReelColumnItem::ReleasePicture() {
    if (_wanted)
        _loader->Release(*_wanted, this);
    _wanted.reset();
}

void ReelColumnItem::OnDestroy() {
    ReleasePicture();
}
