#pragma once

#include "engine/base/Enum.h"
#include "social/friends/invites/InviteRecords.h"

#include <string>
#include <string_view>

/// What a shared link is for and carries, and the parameter form in which it carries it: "&key=value" after the
/// sharer's identifier, with every value in its percent form.
class FirebaseSocialMetaData {
public:
    NESTED_ENUM(SocialType, InviteFriend = 0, ShareLove = 1, RequestPiece = 2, ShareUserCode = 3);

    static constexpr std::string_view KeyId = "id";
    static constexpr std::string_view KeyFbId = "fbid";
    static constexpr std::string_view KeyType = "type";
    static constexpr std::string_view KeyUser = "user";
    static constexpr std::string_view KeyExtraId = "extraId";
    static constexpr std::string_view KeyReason = "inv_reason";

    FirebaseSocialMetaData() = default;
    /// Reads a received link: its parameters by key, a later one over an earlier; a piece without "=" is skipped.
    explicit FirebaseSocialMetaData(std::string_view link);

    /// The parameters that follow the identifier.
    std::string GetExtraLinkData() const;
    static std::string GetArg(std::string_view key);
    void Print() const;

    std::string Identifier;
    std::string BundleIdentifier;
    std::string Title;
    std::string Description;
    std::string ImageUrl;
    SocialType FirebaseType = SocialType::InviteFriend;
    std::string UserId;
    std::string FbId;
    std::string Id;
    std::string ExtraId;
    UserInviteReason InviteReason = UserInviteReason::NoReason;
};

using SocialType = FirebaseSocialMetaData::SocialType;
