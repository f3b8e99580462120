#include "data/ProfileData.h"
#include "data/profile/MeUserData.h"
#include "data/verification/IVerifyData.h"
#include "engine/di/Service.h"
#include "platform/login/IFacebookLogin.h"

/// After a server load, the profile names whoever is logged in with Facebook.
class VerifyMyUserData final : public IVerifyData {
public:
    void DataLoaded(ProfileData& profile, LoadingType type, DateTime) override {
        if (type == LoadingType::Cache)
            return;
        if (std::string id = _facebook->CurrentUserId(); !id.empty())
            profile.UserData->FbId = std::move(id);
    }

private:
    Inject<IFacebookLogin> _facebook;
};

REGISTER_SERVICE(VerifyMyUserData, IVerifyData);
