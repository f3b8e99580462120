#pragma once

#include "game/match/records/MatchItem.h"

class Image;
struct AssetReferenceAddress;

/// Puts the level's pictures on images. Nobody waits, and an image stays as it is when its picture is missing.
namespace MatchIcons {

void Show(Image& image, MatchItem item);
void Show(Image& image, const AssetReferenceAddress& address);

} // namespace MatchIcons
