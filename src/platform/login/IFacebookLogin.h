#pragma once

#include <string>

class IFacebookLogin {
public:
    virtual ~IFacebookLogin() = default;

    /// The user of the current access token; empty while nobody is logged in.
    virtual std::string CurrentUserId() const = 0;
};
