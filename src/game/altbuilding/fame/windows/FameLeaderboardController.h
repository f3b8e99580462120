/*
 * Declares a fame ranking from its row data up to the controller that runs its window. The
 * controller keeps one window state, and the window draws it through a pooled list of rows and one
 * separate row of the same view type for the pinned player. Rows are held by shared pointers, so a
 * copied state still points at the same row objects, and a change to a row shows through each
 * copy. The window can say which rows are visible, which is what the choice of pinning above or
 * below rests on.
 */
#pragma once

#include "assets/game/SpriteSheetAddress.h"
#include "shell/players/UserFrameView.h"
#include "ui/layout/SizingViews.h"
#include "ui/lists/UIGroupViewPooled.h"
#include "ui/windows/WiredController.h"

// Names are enough here, as the members only hold these types through `Child` and `Inject`. Code
// that calls into them includes their own headers.
class FameService;
class Image;
class Label;
class Library;
class PlayerCurrencyService;
class SpriteSheetResourceLoader;
class TeamBadgeLoader;
class UiOrchestrator;
class UserFrames;

/// A row of the fame list: a player, or the divider before the rows further down.
struct FameLeaderboardEntryViewData : ObjectViewData {
    std::shared_ptr<UserFrameViewData> UserFrameData;
    int Position = 0;
    bool Me = false;
    int64_t TeamId = 0;
    std::string TeamName;
    int TeamBadgeId = 0;
    std::string FameTitle;
    int64_t FameAmount = 0;
    std::string UserId;
    std::string FbId;
    SpriteSheetAddress FameIcon;
    // Players and dividers share one row type, so both fit in the same list. A new row counts as a
    // player until this is set.
    bool DividerMode = false;
};

// Serves the rows of the list and the window's pinned row alike, so a change to its look or its
// state handling reaches both.
class FameLeaderboardEntry final : public ObjectUIView<FameLeaderboardEntryViewData> {
public:
    /// 12 characters or more become the first 11 and "..".
    static std::string ShownName(const UserData* user);
    void SetState(const std::shared_ptr<FameLeaderboardEntryViewData>& state) override;
    void CleanUp();

private:
    void Render() override;
    void SetMedal(int position);
    void SetPodiumVisuals(int position);

    Child<SceneObject> _divider{"Divider"};
    Child<SceneObject> _row{"Row"};
    Child<UserFrameView> _frame;
    Child<Label> _name{"Name"};
    Child<Label> _position{"Position"};
    Child<Label> _title{"FameTitle"};
    Child<Label> _amount{"FameAmount"};
    Child<Image> _icon{"FameIcon"};
    Child<SceneObject> _team{"Team"};
    Child<Label> _teamName{"TeamName"};
    Child<Image> _teamBadge{"TeamBadge"};
    Inject<TeamBadgeLoader> _teamBadges;
    Child<Image> _medal{"Medal"};
    Child<SceneObject> _active{"Active"};
    Child<Image> _background{"Background"};
    Inject<SpriteSheetResourceLoader> _sprites;
};

class FameLeaderboardGroupView final : public UIGroupViewPooled<std::shared_ptr<FameLeaderboardEntryViewData>> {
public:
    void CleanUp();
};

struct FameLeaderboardWindowViewData {
    int FocusAt = 0;
    std::vector<std::shared_ptr<FameLeaderboardEntryViewData>> DataEntries;
    // Runs anew for each default-built state, so two such states never share a sticky row. The
    // pointer starts non-null and the row disabled: hiding the row is done by the flag, not by a
    // null pointer.
    std::shared_ptr<FameLeaderboardEntryViewData> StickyUserData = [] {
        auto sticky = std::make_shared<FameLeaderboardEntryViewData>();
        sticky->Disabled = true;
        return sticky;
    }();
    // Follows the same rule as the sticky row: present from the start, but disabled.
    std::shared_ptr<StickyViewData> StickyRectData = [] {
        auto rect = std::make_shared<StickyViewData>();
        rect->Disabled = true;
        return rect;
    }();
};

// The `class` keyword inside the template arguments declares the controller's name, which lets the
// window stand before the controller's definition.
class FameLeaderboardWindow final : public WiredWindow<class FameLeaderboardController, FameLeaderboardWindowViewData> {
public:
    void SetState(const ViewData& state) override;
    bool IsUserVisible(const std::shared_ptr<FameLeaderboardEntryViewData>& entry) const;
    std::shared_ptr<FameLeaderboardEntryViewData> FirstVisible(bool fromBottom) const;
    void Close() override;

private:
    Child<FameLeaderboardGroupView> _list;
    Child<FameLeaderboardEntry> _sticky{"Sticky"};
    Child<StickyView> _stickyRect{"StickyRect"};
    Child<SceneObject> _loading{"Loading"};
};

/// The top list of fame, with the player's own row pinned above or below while it is off the screen. The building
/// screen's badge that opens it is hidden.
class FameLeaderboardController final : public WiredController<FameLeaderboardWindowViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::FameLeaderboard; }
    void OnUpdate() override;
    // Hands out the live state, not a copy. The reference is good only as long as the controller,
    // and what it shows changes with later updates.
    const FameLeaderboardWindowViewData& Shown() const { return _state; }

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void Rebuild();
    void PlaceSticky();
    void ClosePopup();

    Inject<UiOrchestrator> _orchestrator;
    Inject<PlayerCurrencyService> _wallet;
    Inject<FameService> _fame;
    Inject<Library> _library;
    Inject<UserFrames> _frames;
    // Starts null, unlike the sticky row inside `_state`, which starts as a disabled object.
    std::shared_ptr<FameLeaderboardEntryViewData> _stickyData;
    FameLeaderboardWindowViewData _state;
};
