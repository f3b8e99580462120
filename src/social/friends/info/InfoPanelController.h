/*
 * Declares the bubble of actions, its view data and the targets it can be opened for. The caller
 * passes one target struct to Open, and the controller turns it into an InfoPanelWindowViewData,
 * which the window spreads over its children. The controller also receives the results of
 * friendship changes, through IUserDataUpdated.
 */
#pragma once

#include "data/profile/FriendRecords.h"
#include "social/friends/IUserDataInfo.h"
#include "ui/views/UIGroupView.h"
#include "ui/widgets/DisplayViews.h"
#include "ui/widgets/TabViews.h"
#include "ui/windows/WiredController.h"

class IFriendsAlbum;
class InteractionMutex;

// Carries no data; it only tells listeners that the bubble has closed.
struct InfoPanelClosedSignal {};
class SocialService;
class UiOrchestrator;

/// Turns the bubble over for a target below it, swapping its insets.
struct InfoPanelSettingViewData {
    bool Inverse = false;

    bool operator==(const InfoPanelSettingViewData&) const = default;
};

class InfoPanelSettingView final : public UIView<InfoPanelSettingViewData> {
public:
    // Paddings of the upright bubble; an inverse one uses them the other way round, so set them as
    // if it were upright.
    float TopPadding = 10;
    float BotPadding = 27;

private:
    void Configure(const Markup& markup) override;
    void Render() override;
};

class InfoPanelElementGroup final : public UIGroupView<NewInfoPanelElementViewData> {};

struct InfoPanelWindowViewData {
    std::vector<NewInfoPanelElementViewData> Elements;
    // Hidden by default; ForPuzzle turns it on for a piece that is too rare to share.
    NewInfoPanelInfoViewData InfoData{.Disabled = true};
    InfoPanelSettingViewData Settings;
    Vec3 Position;
    Vec2 Pivot;
};

class InfoPanelWindow final : public WiredWindow<class InfoPanelController, InfoPanelWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<InfoPanelElementGroup> _elements;
    Child<NewInfoPanelInfoView> _info;
    Child<InfoPanelSettingView> _settings;
    // Position and pivot apply to this part alone, so in a layout without it they have no effect.
    OptionalChild<SceneObject> _frame{"Bubble"};
};

/// A small bubble of actions beside what was tapped: a puzzle piece, or a player. It closes after a few seconds, and
/// at once when it has nothing to offer, as for every player.
class InfoPanelController final : public WiredController<InfoPanelWindowViewData>, public IUserDataUpdated {
public:
    struct PuzzleTarget {
        int MapID = 0;
        Vec3 Position;
        /// Negative for a golden piece.
        int PuzzlePieceID = 0;
    };

    // Common base of the player targets: a position on the screen and a shared user. The structs
    // below add no behaviour, but Open needs their distinct types to choose the pivot and the
    // direction of the bubble.
    class PlayerTarget : public IUserDataInfo {
    public:
        PlayerTarget(Vec2 position, std::shared_ptr<UserData> user) : _position(position), _user(std::move(user)) {}
        Vec2 Position() const override { return _position; }
        void SetPosition(Vec2 position) override { _position = position; }
        std::shared_ptr<UserData> User() const override { return _user; }
        void SetUser(std::shared_ptr<UserData> user) override { _user = std::move(user); }

    private:
        Vec2 _position;
        std::shared_ptr<UserData> _user;
    };
    // Pass it to Open as its own type: once copied into a PlayerTarget it would be handled as a
    // plain player, with the pivot at the left edge instead of the middle.
    struct NewsTarget : PlayerTarget {
        using PlayerTarget::PlayerTarget;
    };
    struct WantedTarget : PlayerTarget {
        using PlayerTarget::PlayerTarget;
    };
    // The one target that turns the bubble over.
    struct VictimTarget : PlayerTarget {
        using PlayerTarget::PlayerTarget;
    };
    struct LeaderboardPlayerTarget : PlayerTarget {
        LeaderboardPlayerTarget(Vec2 position, std::shared_ptr<UserData> user, int leaderboardType)
            : PlayerTarget(position, std::move(user)), LeaderboardType(leaderboardType) {}
        int LeaderboardType = 0;
    };

    // Counted in the unit of Time::Now from the moment OnOpen runs: opened at 100, the bubble
    // closes on the first update after 105.
    float CloseInfoPopupTime = 5;

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::InfoPanel; }
    void Open(const std::any& parameters) override;
    void OnUpdate() override;
    void OnUserDataUpdated(const std::shared_ptr<UserData>& user, bool success) override;

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;
    void ForPlayer(const IUserDataInfo& target, Vec2 pivot, bool inverse);
    void ChangeFriendship(const NewInfoPanelElementViewData& entry, bool add);
    void ForPuzzle(const PuzzleTarget& puzzle);
    void SharePiece(const NewInfoPanelElementViewData& entry);
    void RequestPiece(const NewInfoPanelElementViewData& entry);
    void UsePiece(const NewInfoPanelElementViewData& entry, bool golden);

    Inject<InteractionMutex> _mutex;
    Inject<SocialService> _social;
    Inject<UiOrchestrator> _orchestrator;
    Inject<IFriendsAlbum> _album;
    // The moment to close at, not a duration; zero while no countdown runs.
    double CloseTime = 0;
    bool _initialized = false;
    // Built anew by each Open that isn't stopped by the lock, and shown by OnOpen.
    InfoPanelWindowViewData _state;
};
