#pragma once

#include <string>

struct PleadUpdatedRequest;

/// The team's news as banners that slide in over the main screen. The main screen's banner window implements it.
class ITeamBanners {
public:
    virtual ~ITeamBanners() = default;

    virtual void ShowTeamLogin(const std::string& user) = 0;
    virtual void ShowKickedFromTeam() = 0;
    virtual void ShowAdminRightsGranted() = 0;
    virtual void ShowAdminRightsRemoved() = 0;
    virtual void ShowOwnerRightsGranted() = 0;
    virtual void ShowTeamMemberJoined(const std::string& user) = 0;
    virtual void ShowTeamMemberRequestingJoin(const std::string& user) = 0;
    virtual void ShowTeamMemberLeft(const std::string& user) = 0;
    virtual void ShowEnergyReceived(const PleadUpdatedRequest& plea) = 0;
};
