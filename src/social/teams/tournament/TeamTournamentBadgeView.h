#pragma once

#include "engine/system/DateTime.h"
#include "ui/views/UIView.h"

#include <string>

class Button;
class Label;

/// A tournament's badge on the teams screen: its time left, the team's place and what the player still has to spend.
struct TeamTournamentBadgeViewData {
    int Identifier = 0;
    /// The tournament's end.
    DateTime TimeText;
    /// Shown in place of the time once the end has passed.
    std::string FinishedTitle;
    std::string RankText;
    std::string AmountText;
    bool Unlocked = false;
    bool Disabled = false;

    bool operator==(const TeamTournamentBadgeViewData& other) const {
        return Identifier == other.Identifier && TimeText == other.TimeText && RankText == other.RankText &&
               AmountText == other.AmountText && Unlocked == other.Unlocked && Disabled == other.Disabled;
    }
};

/// Its button sends "OPEN_TEAM_TOURNAMENT" with the badge's data.
class TeamTournamentBadgeView final : public UIView<TeamTournamentBadgeViewData> {
public:
    static constexpr const char* EventOpen = "OPEN_TEAM_TOURNAMENT";

private:
    void OnCreated() override;
    void Update() override;
    void Render() override;
    void ShowTime();

    Child<Label> _unlockedTimer{"UnlockedTimer"};
    Child<Label> _lockedTimer{"LockedTimer"};
    Child<Label> _amount{"Amount"};
    Child<Label> _placeText{"Place"};
    Child<SceneObject> _unlocked{"Unlocked"};
    Child<SceneObject> _locked{"Locked"};
    Child<Button> _button;
    int64_t _lastSecond = -1;
};
