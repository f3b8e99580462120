#include "assets/holders/PicturePreloads.h"
#include "data/records/UserData.h"
#include "engine/base/Parse.h"
#include "engine/di/Container.h"
#include "social/friends/pictures/FbImageLoader.h"
#include "social/friends/social/SocialService.h"

namespace {

/// The bot friend's large picture, when the bot has a network id.
void PreloadBotPicture(Container& container) {
    if (const auto bot = container.Resolve<SocialService>().GetBot(); bot && !IsBlank(bot->FbId))
        container.Resolve<FbImageLoader>().Load(FbImageCacheKey{FbImageAddress::Large(bot->UserId(), bot->FbId)});
}

} // namespace

REGISTER_PICTURE_PRELOAD(&PreloadBotPicture);
