#pragma once

#include "engine/system/DateTime.h"
#include "net/hub/HubEnums.h"
#include "ui/views/ViewContracts.h"

#include <memory>
#include <vector>

class UserData;
struct UserFrameViewData;

/// One member's row in every list of a team's members, shared by the list and the entry that shows it.
struct TeamMemberEntryViewData : ObjectViewData {
    TeamMemberEntryViewData() = default;
    /// Every field but the view's own: the copy is shown, and hidden, apart.
    TeamMemberEntryViewData(const TeamMemberEntryViewData& other)
        : User(other.User),
          UserFrameData(other.UserFrameData),
          PlayerLevel(other.PlayerLevel),
          TicketCount(other.TicketCount),
          HelpCount(other.HelpCount),
          Me(other.Me),
          Role(other.Role),
          Online(other.Online),
          LastSeen(other.LastSeen),
          CallsEnabled(other.CallsEnabled),
          CallsCount(other.CallsCount),
          KickButton(other.KickButton),
          Position(other.Position),
          NoPosition(other.NoPosition) {}
    TeamMemberEntryViewData& operator=(const TeamMemberEntryViewData&) = default;

    std::shared_ptr<UserData> User;
    std::shared_ptr<UserFrameViewData> UserFrameData;
    int PlayerLevel = 0;
    int TicketCount = 0;
    int HelpCount = 0;
    /// The player's own row.
    bool Me = false;
    TeamMemberRole Role = TeamMemberRole::None;
    bool Online = false;
    DateTime LastSeen;
    /// The team bingo runs, and its points show.
    bool CallsEnabled = false;
    int CallsCount = 0;
    /// The player may remove this member.
    bool KickButton = false;
    /// From 1, in the sorted list.
    int Position = 0;
    /// Neither rank nor medal.
    bool NoPosition = false;
};

using TeamMemberEntryList = std::vector<std::shared_ptr<TeamMemberEntryViewData>>;
