/*
 * Swaps the badge's sprite only when its address changes; an empty address is remembered but loads
 * nothing, leaving the old sprite.
 */
#include "shell/players/AvatarBadgeView.h"

#include "assets/game/SpriteSheetResourceLoader.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(AvatarBadgeView);

void AvatarBadgeView::Render() {
    if (State->AvatarBadgePath == _shown)
        return;
    _shown = State->AvatarBadgePath;
    if (const auto loaded = _shown == SpriteSheetAddress::Empty() ? std::nullopt : _sprites->GetOrLoadSync(_shown))
        _image->SetSprite(loaded->Sprite);
}
