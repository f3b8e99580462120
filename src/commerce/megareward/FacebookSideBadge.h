#pragma once

#include "shell/sidepanel/FeatureSideBadge.h"
#include "ui/widgets/ButtonViews.h"

class IFacebookLogin;
class Library;

/// The button beside the main screen that leads to the login bonus, from the second time the player ran out of
/// spins until the bonus is paid. The board game's group shows it in its own place.
class FacebookSideBadge final : public FeatureSideBadge {
public:
    static constexpr const char* EventFbPressed = "FB PRESSED";

    void Initialize() override;
    void Update() override;

private:
    bool GetFbHeader(SimpleUiButtonViewData& data) const;
    void Open();

    Inject<class ConfigManifestService> _configManifestService;
    Inject<Library> _library;
    Inject<IFacebookLogin> _network;

    BadgeSlot<SimpleUiButtonViewData> _slot, _diceSlot;
};
