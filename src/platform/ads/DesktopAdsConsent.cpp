#include "engine/di/Service.h"
#include "platform/ads/IAdsConsent.h"

/// A desktop has no ads platform, so nothing knows the player's region.
class DesktopAdsConsent : public IAdsConsent {
public:
    ConsentDialogState DialogState() const override { return ConsentDialogState::Unknown; }
    bool HasUserConsent() const override { return _consents; }
    void SetHasUserConsent(bool consents) override { _consents = consents; }

private:
    bool _consents = false;
};

REGISTER_SERVICE(DesktopAdsConsent, IAdsConsent);
