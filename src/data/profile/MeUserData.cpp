/*
 * Decides which name and picture type stand for the local player, and maps the player to and from
 * the profile. The Facebook first name goes before the chosen name throughout.
 */
#include "data/profile/MeUserData.h"

#include "engine/base/Parse.h"
#include "engine/json/JsonMapper.h"

MeUserData MeUserData::NewPlayer() {
    MeUserData me;
    me.CustomName = DefaultName;
    return me;
}

std::string MeUserData::Name() const {
    if (!FbFirstName.empty())
        return FbFirstName;
    // The default is tested in both its fixed and its localized form, so either one gets the short
    // id.
    return HasDefaultName() ? CustomName + ShortUserId() : CustomName;
}

bool MeUserData::NameIsNotSet() const {
    // A player with a Facebook name counts as named, whatever the chosen name is.
    return FbFirstName.empty() && (CustomName.empty() || HasDefaultName());
}

bool MeUserData::HasDefaultName() const {
    return CustomName == DefaultName || CustomName == LocalizedDefaultName();
}

MeUserData::NameChangeImageType MeUserData::ImageType() const {
    return LoggedIn() ? NameChangeImageType::Facebook : NameChangeImageType::Boy;
}

void MeUserData::Map(JsonMapper& m) {
    // The id is reached through a getter and a setter, so a local copy is mapped and put back only
    // when reading.
    std::string userId = UserId();
    m("UserId", userId);
    m("RecievedBonus", RecievedLoginBonus);
    m("ElegibleForBonus", ElegibleForLoginBonus);
    m("FbId", FbId);
    m("UserName", CustomName);
    m("FbName", FbFirstName);
    m("FbLastName", FbLastName);
    m("FbImageUrl", FbImgUrl);
    m("Email", Email);
    // Worked out from the login state at each save, so there is no field to read it into.
    m.WriteOnly("ImageType", ImageType());
    m("LastFriendSync", LastFriendSync);
    m("LastFriendListCheck", LastFriendListCheck);
    m("SafeDKId", SafeDKId);
    m.WriteOnly("AdjustId", AdjustId);
    m("AppleId", AppleId);
    m("TeamId", TeamId);
    m("TeamName", TeamName);
    m("TeamBadgeId", TeamBadgeId);
    m("AvatarBadgeId", AvatarBadgeId);
    m("LastFameAmountSentToServer", LastFameAmountSentToServer);
    m("PictureId", PictureId);
    if (m.IsReading()) {
        SetUserId(userId);
        FbId = std::string(Trim(FbId));
    }
}
