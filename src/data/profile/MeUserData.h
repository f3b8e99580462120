#pragma once

#include "data/AudienceType.h"
#include "data/records/FbUserData.h"

#include <cstdint>
#include <string>
#include <vector>

/// The local player. Their experience and tickets are in the wallet, not here.
class MeUserData final : public FbUserData {
public:
    NESTED_ENUM(NameChangeImageType, Facebook = 0, Boy, Girl);

    using FbUserData::FbUserData;

    static MeUserData NewPlayer();

    /// The Facebook name, or else the chosen one; the default name is followed by the short id.
    std::string Name() const override;
    bool NameIsNotSet() const;
    NameChangeImageType ImageType() const;
    const std::string& AvatarImageUrl() const { return FbImgUrl; }

    /// The form in the profile, which is not the user JSON.
    void Map(JsonMapper& m);

    bool RecievedLoginBonus = false;
    bool ElegibleForLoginBonus = false;
    DateTime LastFriendSync;
    std::string Email;
    std::string CustomName;
    DateTime LastFriendListCheck;
    std::string SafeDKId;
    /// The attribution service's name for this device. Written, but never read back.
    std::string AdjustId;
    /// Not saved: every answer of the server brings them.
    std::vector<AudienceType> AudienceTypes;
    std::string AppleId;
    int64_t LastFameAmountSentToServer = 0;

private:
    bool HasDefaultName() const;
};
