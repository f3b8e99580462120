#pragma once

#include "assets/core/CacheContracts.h"
#include "engine/di/Inject.h"
#include "social/teams/TeamsData.h"
#include "ui/lists/UIGroupViewPooled.h"
#include "ui/views/ObjectUIView.h"
#include "ui/widgets/DisplayViews.h"
#include "ui/widgets/TabViews.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Button;
class ButtonDelegate;
class Image;
class Label;
class TeamBadgeLoader;
class TextInput;
struct TeamBadgeIcon;

// The rows and tabs in which a player finds a team.

struct TeamEntryViewData : ObjectViewData {
    std::string Name;
    std::string Description;
    int32_t MembersCount = 0;
    int64_t TeamId = 0;
    int32_t BadgeId = 0;
    /// The player has a team, and sees "Open" where others see "Join".
    bool ShowOpenButton = false;
};

/// One team in a list. Its button sends "JOIN_TEAM" with the row.
class TeamEntry final : public ObjectUIView<TeamEntryViewData>, public ISpriteListener<TeamBadgeIcon, int> {
public:
    static constexpr const char* EventJoinPressed = "JOIN_TEAM";

    void OnRetrieved(const TeamBadgeIcon& value, const int& key, CacheResult result) override;

private:
    void DoSetUp(IUIWindow& window) override;
    void Render() override;

    Child<Label> _name{"Name"};
    Child<Label> _description{"Description"};
    Child<Label> _membersCount{"Members"};
    Child<ButtonDelegate> _joinButton{"JoinButton"};
    Child<SceneObject> _buttonTextJoin{"JoinButton/Join"};
    Child<SceneObject> _buttonTextOpen{"JoinButton/Open"};
    Child<Image> _badgeImage{"Badge"};
    Inject<TeamBadgeLoader> _teamBadgeLoader;
};

class TeamEntryGroup final : public UIGroupViewPooled<std::shared_ptr<TeamEntryViewData>> {};

/// The browse list, with what joining a first team brings above it for a player who never joined one.
struct TeamsTabViewData : ObjectViewData {
    std::vector<std::shared_ptr<TeamEntryViewData>> TeamEntryData;
    /// Spelt so: the reward for joining is advertised.
    bool BonusAvalible = false;
    SimpleUiTextViewData CoinRewardText{"", true};
    SimpleUiTextViewData EnergyRewardText{"", true};
    SimpleUiTextViewData TeamTokenRewardText{"", true};
    SimpleUiTextViewData RollRewardText{"", true};
};

class TeamsTab final : public ObjectUIView<TeamsTabViewData> {
    void Render() override;

    Child<TeamEntryGroup> _teamEntryGroup{"Teams"};
    Child<TeamEntryGroup> _teamEntryGroupWithBonus{"TeamsWithBonus"};
    Child<SceneObject> _whatYouWillGet{"WhatYouWillGet"};
    Child<SimpleUiText> _coinsText{"WhatYouWillGet/Coins"};
    Child<SimpleUiText> _energyText{"WhatYouWillGet/Lives"};
    Child<SimpleUiText> _teamTokenText{"WhatYouWillGet/TeamTokens"};
    Child<SimpleUiText> _rollsText{"WhatYouWillGet/Rolls"};
};

struct TeamsSearchViewData : ObjectViewData {
    std::vector<std::shared_ptr<TeamEntryViewData>> SearchedTeamsData;
};

/// Its search button sends "SEARCH PRESSED" with the typed text.
class TeamsSearchView final : public ObjectUIView<TeamsSearchViewData> {
public:
    static constexpr const char* EventSearchPressed = "SEARCH PRESSED";

private:
    void DoSetUp(IUIWindow& window) override;
    void Render() override;

    Child<TextInput> _searchInput{"SearchInput"};
    Child<ButtonDelegate> _clearButton{"ClearButton"};
    Child<ButtonDelegate> _searchButton{"SearchButton"};
    Child<TeamEntryGroup> _teamEntryGroup{"Results"};
};

struct TeamsFilterButtonViewData {
    bool Selected = false;
    TeamsFilterType Type = TeamsFilterType::Region;
    bool Disabled = false;

    bool operator==(const TeamsFilterButtonViewData&) const = default;
};

class TeamsFilterButton final : public RecordTabButton<TeamsFilterButtonViewData> {
public:
    static constexpr const char* EventFilterButtonPressed = "SET_TEAM_FILTER";

    TeamsFilterButton();
};

struct JoinOpenTeamButtonViewData {
    bool Disabled = false;

    bool operator==(const JoinOpenTeamButtonViewData&) const = default;
};

/// The join button of a team's card. Sends "JOIN OPEN TEAM".
class JoinOpenTeamButton final : public UIView<JoinOpenTeamButtonViewData> {
public:
    static constexpr const char* EventButtonPressed = "JOIN OPEN TEAM";

private:
    void DoSetUp(IUIWindow& window) override;
    void Render() override;

    Child<Button> _button;
    Child<SceneObject> _mainProp{"Main"};
};
