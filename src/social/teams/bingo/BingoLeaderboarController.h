/*
 * Declares the ranking window of the team bingo, its rows and its controller. The controller owns
 * the state and the window draws it, with a pooled list for the members and one extra entry view
 * for the player's pinned row. The row, pinned row and strip data are shared by pointer between
 * the two, so the controller can go on changing the strip after the state has been set. The window
 * in turn answers which rows are visible, which the controller needs to place the strip.
 */
#pragma once

#include "shell/players/UserFrameView.h"
#include "ui/layout/SizingViews.h"
#include "ui/lists/UIGroupViewPooled.h"
#include "ui/views/ObjectUIView.h"
#include "ui/windows/WiredController.h"
#include "ui/windows/WiredWindow.h"

class BingoEventService;
class ButtonDelegate;
class EventService;
class Image;
class Label;
class Library;
class TeamsService;
class UiOrchestrator;
class UserFrames;

/// A member's calls and cards in the running bingo. Its button sends "OPEN_USER_INFO".
struct BingoLeaderboardEntryViewData : ObjectViewData {
    std::string UserName;
    std::string UserId;
    int NumCalls = 0;
    int NumCompletions = 0;
    std::shared_ptr<UserFrameViewData> UserFrameData = std::make_shared<UserFrameViewData>();
    std::shared_ptr<UserData> User;
    bool Me = false;
    // Place in the sorted list, counted from 1; it stays 0 until SetEntries has sorted the rows.
    int Position = 0;
};

// Draws both the list rows and the pinned row, so a change to its layout or its click message
// affects both.
class BingoLeaderboardEntryView final : public ObjectUIView<BingoLeaderboardEntryViewData> {
public:
    static constexpr const char* OpenUserInfo = "OPEN_USER_INFO";

private:
    void OnCreated() override;
    void Render() override;

    Child<UserFrameView> _frame;
    Child<Label> _name{"Name"};
    Child<Label> _calls{"Calls"};
    Child<Label> _completions{"Cards"};
    Child<Label> _position{"Position"};
    Child<ButtonDelegate> _info{"Row"};
    Child<SceneObject> _mine{"Mine"};
};

class BingoLeaderboardEntryGroup final : public UIGroupViewPooled<std::shared_ptr<BingoLeaderboardEntryViewData>> {};

/// More calls first; between equal calls the player's own row.
struct DescendingComparer {
    static const DescendingComparer& Instance();
    /// Below 0 when `x` comes first.
    int Compare(const BingoLeaderboardEntryViewData* x, const BingoLeaderboardEntryViewData* y) const;
};

struct BingoLeaderboardWindowViewData {
    std::vector<std::shared_ptr<BingoLeaderboardEntryViewData>> EntryData;
    // Starts disabled, so that an empty row isn't pinned before SetStickyUser has copied the
    // player's data into it.
    std::shared_ptr<BingoLeaderboardEntryViewData> StickyUserData = [] {
        auto row = std::make_shared<BingoLeaderboardEntryViewData>();
        row->Disabled = true;
        return row;
    }();
    // Starts hidden too. Keep this same object for the life of the state: updates change it in
    // place without another SetState on the window.
    std::shared_ptr<StickyViewData> StickyRectData = [] {
        auto sticky = std::make_shared<StickyViewData>();
        sticky->Disabled = true;
        return sticky;
    }();
};

class BingoLeaderboardWindow final
    : public WiredWindow<class BingoLeaderboarController, BingoLeaderboardWindowViewData> {
public:
    // Expects a row object taken from EntryData; a copy with equal content is a different pointer.
    bool IsUserVisible(const std::shared_ptr<BingoLeaderboardEntryViewData>& row) const;
    std::shared_ptr<BingoLeaderboardEntryViewData> FirstVisible(bool fromBottom) const;

private:
    void SetState(const ViewData& state) override;

    Child<BingoLeaderboardEntryGroup> _entryGroup{"Entries"};
    Child<BingoLeaderboardEntryView> _stickyUserEntry{"Sticky"};
    Child<StickyView> _stickRect{"StickyRect"};
};

/// The team's members ranked by their calls in the running bingo, with the player's own row pinned to the edge
/// while it is scrolled out of sight.
class BingoLeaderboarController final : public WiredController<BingoLeaderboardWindowViewData> {
public:
    const std::vector<std::shared_ptr<BingoLeaderboardEntryViewData>>& Rows() const { return _state.EntryData; }

private:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::BingoLeaderboard; }
    void OnWindowBound() override;
    void OnOpen() override;
    // Runs on each update because scrolling changes what is visible without any message to the
    // controller.
    void OnUpdate() override { UpdateStickyUserPosition(); }
    void SetEntries();
    void SetStickyUser();
    void UpdateStickyUserPosition();

    Inject<BingoEventService> _bingo;
    Inject<TeamsService> _teams;
    Inject<Library> _library;
    Inject<UserFrames> _userFrames;
    Inject<UiOrchestrator> _orchestrator;

    BingoLeaderboardWindowViewData _state;
    // The player's own element of EntryData, not a copy; null when the player has no row, and then
    // nothing is pinned.
    std::shared_ptr<BingoLeaderboardEntryViewData> _stickyData;
};
