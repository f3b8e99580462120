/*
 * Writes the fields of a share as link parameters and reads them back from a whole link. The two
 * directions must agree on the keys, the percent form and the default type, because an invite is
 * written without its type. The identifier, title and image are not read back.
 */
#include "social/friends/links/FirebaseSocialMetaData.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Parse.h"
#include "engine/base/UrlCoding.h"

namespace {

std::string Arg(std::string_view key, std::string_view value) {
    return FirebaseSocialMetaData::GetArg(key) + UrlCoding::Encode(value);
}

} // namespace

FirebaseSocialMetaData::FirebaseSocialMetaData(std::string_view link) {
    size_t start = 0;
    while (start <= link.size()) {
        // The last piece has no "&" after it, so its end is the link's length; start then passes
        // the length and the loop stops. "/s/ab&type=1" gives "/s/ab", which has no "=", and then
        // "type=1".
        const size_t end = std::min(link.find('&', start), link.size());
        const std::string_view part = link.substr(start, end - start);
        start = end + 1;
        const size_t equals = part.find('=');
        if (equals == std::string_view::npos)
            continue;
        const std::string_view key = part.substr(0, equals);
        // The value stops at a second "=": "id=a=b" gives "a". Without a second one the count is
        // very large, and substr cuts it at the end.
        std::string value = UrlCoding::Decode(part.substr(equals + 1, part.find('=', equals + 1) - equals - 1));
        if (key == KeyId) {
            Id = std::move(value);
        } else if (key == KeyType) {
            // Text that is not a number counts as 0, which is InviteFriend.
            FirebaseType = static_cast<SocialType>(ParseInt(value).value_or(0));
        } else if (key == KeyUser) {
            UserId = std::move(value);
        } else if (key == KeyExtraId) {
            ExtraId = std::move(value);
        } else if (key == KeyFbId) {
            FbId = std::move(value);
        } else if (key == KeyReason) {
            // A number counts only if the enum has it. Anything else is tried as a name, and
            // without a match the field keeps its value.
            if (const auto byNumber = ParseInt(value); byNumber && TableOf(InviteReason).Has(*byNumber))
                InviteReason = static_cast<UserInviteReason>(*byNumber);
            else if (const auto byName = TableOf(InviteReason).ValueOf(value, true))
                InviteReason = static_cast<UserInviteReason>(*byName);
        }
    }
}

std::string FirebaseSocialMetaData::GetArg(std::string_view key) {
    return Format("&{}=", key);
}

std::string FirebaseSocialMetaData::GetExtraLinkData() const {
    if (FirebaseType == SocialType::InviteFriend)
        return Arg(KeyReason, std::to_string(static_cast<int>(InviteReason)));
    std::string link = Arg(KeyType, std::to_string(static_cast<int>(FirebaseType)));
    if (!UserId.empty())
        link += Arg(KeyUser, UserId);
    if (!FbId.empty())
        link += Arg(KeyFbId, FbId);
    // A piece request needs both ids; with one missing, neither is written.
    if (FirebaseType == SocialType::RequestPiece && !Id.empty() && !ExtraId.empty())
        link += Arg(KeyId, Id) + Arg(KeyExtraId, ExtraId);
    return link;
}

void FirebaseSocialMetaData::Print() const {
    Log::Info("--- Social Meta Data");
    Log::Info("{} {} {} {}", Id, ToString(FirebaseType), ExtraId, UserId);
    Log::Info("--- End Social Meta Data");
}
