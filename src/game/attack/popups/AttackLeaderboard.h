#pragma once

#include "engine/base/Math.h"
#include "shell/players/UserFrameView.h"
#include "ui/views/ObjectUIView.h"
#include "ui/views/UIGroupView.h"
#include "ui/views/UIView.h"
#include "ui/windows/WiredWindow.h"

class Label;
class Library;
class SocialService;
class UserData;
class UserFrames;

/// One player on the ladder under an attack's or a raid's result.
struct SmallLeaderboardEntryViewData : ObjectViewData {
    std::shared_ptr<UserFrameViewData> UserFrameData;
    std::shared_ptr<UserData> User;
    /// 1 for the most tickets; 0 for none.
    int Position = 0;
    int TicketCount = 0;
    bool Me = false;
    /// Where an info panel points to; set as the entry is tapped.
    Vec2 ScreenPosition;
    int PlayerLevel = 0;
};

class SmallLeaderboardEntry final : public ObjectUIView<SmallLeaderboardEntryViewData> {
public:
    static constexpr const char* EventClicked = "ENTRY CLICKED";

private:
    void OnCreated() override;
    void Render() override;

    Child<UserFrameView> _frame;
    Child<Label> _name{"Name"};
    Child<Label> _rank{"Rank"};
    Child<Label> _tickets{"Tickets"};
    Child<Label> _level{"PlayerLevel"};
    Child<SceneObject> _me{"MePanel"};
    Child<class Image> _medal{"Medal"};
    Vec2 _infoPanelPosition{0, -40};
};

/// The ladder of many players, which scrolls to the player.
class AttackLeaderboardPanel final : public UIGroupView<std::shared_ptr<SmallLeaderboardEntryViewData>> {
public:
    static constexpr int VisibleRows = 5;
    /// Shows the rows around entry `index` of the first `count`.
    void Focus(int index, int count);
};
/// The ladder of a few players.
class AttackLeaderboardSimpleGroup final : public UIGroupView<std::shared_ptr<SmallLeaderboardEntryViewData>> {};

/// The most tickets first; a missing entry first of all.
struct LeaderBoardTicketComparer {
    static const LeaderBoardTicketComparer& Instance();
    int Compare(const SmallLeaderboardEntryViewData* x, const SmallLeaderboardEntryViewData* y) const;
};

/// The player and everyone they are related to, by tickets. False, and nothing, without relations or a profile.
bool GetViewDatas(std::vector<std::shared_ptr<SmallLeaderboardEntryViewData>>& buffer,
                  const std::vector<std::shared_ptr<UserData>>& related, const Library& library,
                  const UserFrames& frames, int tickets, int& position);
