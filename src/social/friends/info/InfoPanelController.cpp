/*
 * Opens a small bubble of actions for the target passed to Open, and carries out the action that
 * was tapped. Open works out the whole state from the target's type, OnOpen shows it and starts a
 * countdown, and OnUpdate closes the bubble when the time is up. Each entry carries its target
 * with it, so a handler works from the entry alone and not from the state. The handlers act
 * through the album, the social service or another window, and then dismiss the bubble.
 */
#include "social/friends/info/InfoPanelController.h"

#include "data/records/UserData.h"
#include "engine/async/Time.h"
#include "engine/base/Markup.h"
#include "engine/layout/LayoutGroup.h"
#include "engine/scene/SceneObject.h"
#include "shell/alerts/ShowAlertSignal.h"
#include "shell/signals/UserSignals.h"
#include "social/friends/album/IFriendsAlbum.h"
#include "social/friends/album/PuzzlePieceUsedSignal.h"
#include "social/friends/gifts/GiftsController.h"
#include "social/friends/social/SocialService.h"
#include "ui/localization/Localization.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(InfoPanelController);
REGISTER_WINDOW_KIND(InfoPanel, {.SubPopup = true});
REGISTER_COMPONENT(InfoPanelSettingView);
REGISTER_COMPONENT(InfoPanelElementGroup);
REGISTER_COMPONENT(InfoPanelWindow);

void InfoPanelSettingView::Configure(const Markup& markup) {
    markup.Read("top-padding", TopPadding);
    markup.Read("bot-padding", BotPadding);
}

void InfoPanelSettingView::Render() {
    // The half turn below puts the top edge at the bottom, so the paddings swap with it: with the
    // defaults 10 and 27, an inverse bubble gets 27 at the top and 10 at the bottom. Without a
    // layout group only the rotation applies.
    if (auto* layout = Object().GetComponent<LayoutGroup>()) {
        Insets padding = layout->Padding();
        padding.Top = State.Inverse ? BotPadding : TopPadding;
        padding.Bottom = State.Inverse ? TopPadding : BotPadding;
        layout->SetPadding(padding);
    }
    Object().SetRotation({0, 0, State.Inverse ? 180.0f : 0.0f});
}

void InfoPanelWindow::SetState(const ViewData& state) {
    _elements->SetState(state.Elements);
    _info->SetState(state.InfoData);
    if (_frame) {
        _frame->SetPivot(state.Pivot);
        _frame->SetLocalPosition(state.Position);
    }
    _settings->SetState(state.Settings);
}

void InfoPanelController::Open(const std::any& parameters) {
    // While interaction is locked, the window goes through the base opening and is dismissed at
    // once, before any state is built for the target.
    if (_mutex->IsLocked()) {
        WiredController::Open(parameters);
        Dismiss();
        return;
    }
    // The state of the last opening must go first, because ForPuzzle appends to the elements and
    // would otherwise add to the old ones.
    _state = {};
    // A cast from std::any matches the exact stored type, so a VictimTarget doesn't match
    // PlayerTarget although it derives from it, and each kind needs its own branch. A parameter of
    // some other type leaves the state empty, and OnOpen then closes the bubble.
    if (const auto* puzzle = std::any_cast<PuzzleTarget>(&parameters)) {
        ForPuzzle(*puzzle);
        _state.Position = puzzle->Position;
        _state.Pivot = {0.5f, 0};
    } else if (const auto* victim = std::any_cast<VictimTarget>(&parameters)) {
        ForPlayer(*victim, {0.5f, 1}, true);
    } else if (const auto* news = std::any_cast<NewsTarget>(&parameters)) {
        ForPlayer(*news, {0.5f, 0}, false);
    } else if (const auto* wanted = std::any_cast<WantedTarget>(&parameters)) {
        ForPlayer(*wanted, {0.5f, 0}, false);
    } else if (const auto* leaderboard = std::any_cast<LeaderboardPlayerTarget>(&parameters)) {
        ForPlayer(*leaderboard, {0.5f, 0}, false);
    } else if (const auto* player = std::any_cast<PlayerTarget>(&parameters)) {
        ForPlayer(*player, {0, 0.5f}, false);
    }
    // Comes last, as OnOpen shows the state that was built above.
    WiredController::Open(parameters);
}

// A negative piece ID, such as -1, means a golden piece: it can't be requested and can be used at
// any time, while sharing it is still up to the album.
void InfoPanelController::ForPuzzle(const PuzzleTarget& puzzle) {
    const bool golden = puzzle.PuzzlePieceID < 0;
    const int map = puzzle.MapID;
    const int piece = puzzle.PuzzlePieceID;
    const bool canShare = _album->CanSharePuzzlePiece(map, piece);
    const bool canRequest = !golden && _album->CanRequestPuzzlePiece(map, piece);
    const bool canUse = golden || _album->CanUsePuzzlePiece(map, piece);
    const bool tooRare = _album->IsPieceTooRareToShare(map, piece);
    const PuzzleID target{map, piece, golden};
    // A piece too rare to share keeps only its Use entry, and the info text explains why.
    // Otherwise Share and Request are listed even when they can't be done, with the active flag
    // telling the two cases apart.
    if (!tooRare) {
        _state.Elements.push_back({Localize("Share"), "SHARE_PUZZLE_PIECE", canShare, target});
        if (!golden)
            _state.Elements.push_back({Localize("Request"), "REQUEST_PUZZLE_PIECE", canRequest, target});
    }
    _state.Elements.push_back({Localize("Use"), "USE_PUZZLE_PIECE", canUse, target});
    _state.InfoData = {Localize("InfoPanelCantShare"), !tooRare};
}

// An inactive entry still reacts to a tap and tells why sharing fails. The order of the tests
// picks the reason: no copy owned comes first, then rarity, and what remains is a piece without a
// duplicate to give. A golden piece goes to the gifts window with -1 as its map.
void InfoPanelController::SharePiece(const NewInfoPanelElementViewData& entry) {
    if (const auto* target = std::any_cast<PuzzleID>(&entry.Target)) {
        if (entry.IsActive)
            _orchestrator->Open<GiftsController>(
                SharePuzzleData{target->IsGolden ? -1 : target->MapID, target->PieceID, 0});
        else if (_album->GetPieceAmount(target->MapID, target->PieceID) < 1)
            _signal->Fire(ShowAlertSignal{Localize("CantShareOwn"), AlertType::Error});
        else if (_album->IsPieceTooRareToShare(target->MapID, target->PieceID))
            _signal->Fire(ShowAlertSignal{Localize("CantShareRarity"), AlertType::Error});
        else
            _signal->Fire(ShowAlertSignal{Localize("CantShareDuplicate"), AlertType::Error});
    }
    Dismiss();
}

void InfoPanelController::RequestPiece(const NewInfoPanelElementViewData& entry) {
    if (const auto* target = std::any_cast<PuzzleID>(&entry.Target))
        _album->RequestPuzzlePiece(target->MapID, target->PieceID);
    Dismiss();
}

// The flag tells which event came in, while the target tells whether the piece itself is golden.
// For example, a tap on Use for piece -1 arrives with the flag false and a golden target: if a
// golden piece is available, only the signal is fired and the album stays as it is. With the flag
// true, a golden piece is spent on the target piece.
void InfoPanelController::UsePiece(const NewInfoPanelElementViewData& entry, bool golden) {
    const auto* target = std::any_cast<PuzzleID>(&entry.Target);
    const bool hasGolden = _album->GetGoldenPiecesAvailable();
    if (target && golden && hasGolden) {
        _album->UseGoldenPiece(target->MapID, target->PieceID, true);
        const PuzzlePieceUsedSignal used{entry.IsActive, target->AsGolden(), true};
        _album->UsePuzzlePiece(target->MapID, target->PieceID, true, false);
        // Fired after both album calls, so listeners find the album already changed.
        _signal->Fire(used);
    } else if (target && !golden && (!target->IsGolden || hasGolden)) {
        const PuzzlePieceUsedSignal used{!target->IsGolden && entry.IsActive, *target, target->IsGolden};
        if (!target->IsGolden)
            _album->UsePuzzlePiece(target->MapID, target->PieceID, false, true);
        _signal->Fire(used);
    }
    Dismiss();
}

// Leaves the elements empty, which makes OnOpen dismiss the bubble for each kind of player target.
void InfoPanelController::ForPlayer(const IUserDataInfo& target, Vec2 pivot, bool inverse) {
    // No action is offered for a player.
    _state.Elements.clear();
    _state.Position = {target.Position().X, target.Position().Y, 0};
    _state.Pivot = pivot;
    _state.Settings.Inverse = inverse;
    _state.InfoData.Disabled = true;
}

// The names have to match the event names that ForPuzzle writes into its entries, or a tap finds
// no handler.
void InfoPanelController::OnWindowBound() {
    On("Click_out", &InfoPanelController::Dismiss);
    On<NewInfoPanelElementViewData>("SHARE_PUZZLE_PIECE", [this](const auto& entry) { SharePiece(entry); });
    On<NewInfoPanelElementViewData>("REQUEST_PUZZLE_PIECE", [this](const auto& entry) { RequestPiece(entry); });
    On<NewInfoPanelElementViewData>("USE_PUZZLE_PIECE", [this](const auto& entry) { UsePiece(entry, false); });
    On<NewInfoPanelElementViewData>("USE_GOLDEN_PIECE", [this](const auto& entry) { UsePiece(entry, true); });
    On<NewInfoPanelElementViewData>(
        "ADD_FRIENDS", [this](const NewInfoPanelElementViewData& entry) { ChangeFriendship(entry, true); });
    On<NewInfoPanelElementViewData>(
        "REMOVE_FRIENDS", [this](const NewInfoPanelElementViewData& entry) { ChangeFriendship(entry, false); });
    _initialized = true;
}

void InfoPanelController::OnOpen() {
    SetState(_state);
    // Returns before the countdown is set, so an empty bubble leaves no close time behind.
    if (_state.Elements.empty()) {
        Dismiss();
        return;
    }
    CloseTime = Time::Now() + CloseInfoPopupTime;
}

void InfoPanelController::OnUpdate() {
    // Zero means that no countdown runs. It is cleared before the dismissal, so the next frame
    // doesn't dismiss again.
    if (CloseTime > 0 && Time::Now() > CloseTime) {
        CloseTime = 0;
        Dismiss();
    }
}

void InfoPanelController::OnClose() {
    CloseTime = 0;
    // Sent for every close, whether by timer, tap or lack of entries.
    _signal->Fire(InfoPanelClosedSignal{});
}

void InfoPanelController::ChangeFriendship(const NewInfoPanelElementViewData& entry, bool add) {
    // The entry must hold exactly a shared pointer to IUserDataInfo; a shared pointer to a derived
    // target wouldn't match, and the bubble would just close.
    const auto* target = std::any_cast<std::shared_ptr<IUserDataInfo>>(&entry.Target);
    if (target && *target) {
        if (add)
            _social->AddFriend((*target)->User(), this);
        else
            _social->RemoveFriend((*target)->User(), this);
    }
    Dismiss();
}

// Receives the answer to the calls in ChangeFriendship. The user's status decides and not the
// success flag, so a null user or any status other than RequestSent shows no alert.
void InfoPanelController::OnUserDataUpdated(const std::shared_ptr<UserData>& user, bool) {
    if (user && user->Relationship == UserRelationshipStatus::RequestSent)
        _signal->Fire(ShowAlertSignal{Localize("FriendRequestSent"), AlertType::Normal});
}
