#pragma once

#include "data/records/UserData.h"

#include <string>
#include <string_view>
#include <utility>

/// A player who is known through Facebook, and named by their first name there.
class FbUserData : public UserData {
public:
    /// The Facebook id also serves as the user id.
    explicit FbUserData(std::string_view fbId = {}) {
        SetUserId(fbId);
        FbId = UserId();
    }

    std::string Name() const override { return FbFirstName; }
    void SetName(std::string name) override { FbFirstName = std::move(name); }

    std::string FbFirstName;
    std::string FbLastName;
    std::string FbImgUrl;
};
