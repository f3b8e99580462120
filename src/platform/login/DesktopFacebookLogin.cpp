/*
 * Registers a login service for the desktop whose current user id is empty.
 */
#include "engine/di/Service.h"
#include "platform/login/IFacebookLogin.h"

/// Nobody is ever logged in.
class DesktopFacebookLogin final : public IFacebookLogin {
public:
    std::string CurrentUserId() const override { return {}; }
};

REGISTER_SERVICE(DesktopFacebookLogin, IFacebookLogin);
