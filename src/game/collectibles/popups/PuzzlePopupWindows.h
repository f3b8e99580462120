/*
 * Pairs the view data of three popups with the windows that show it. A controller fills the
 * struct, and the window's SetState passes the members to its Child views. The windows only name
 * their controllers as incomplete types, which lets the controllers' header include this one.
 */
#pragma once

#include "game/collectibles/popups/PuzzlePieceViews.h"
#include "social/friends/album/PuzzleReceiveData.h"
#include "ui/widgets/DisplayViews.h"
#include "ui/windows/WiredWindow.h"

struct PuzzleClaimViewData {
    // Holds only the pieces that could be shown; AnimationData.ClaimAmount is set to its size.
    std::vector<PuzzlePieceCardViewData> ReceivedPiecesData;
    SimpleUiTextViewData GiftFrom;
    PuzzleClaimAnimationViewData AnimationData;
};

/// The pieces that a friend sent, already in the album.
class PuzzleClaimWindow final : public WiredWindow<class PuzzleClaimController, PuzzleClaimViewData> {
    void SetState(const ViewData& state) override;

    Child<SimplePieceEntryGroup> _simplePieceEntryGroup{"Pieces"};
    Child<SimpleUiText> _giftFrom{"GiftFrom"};
    Child<PuzzleClaimAnimationView> _animationView{"Arrival"};
};

struct PuzzleEventViewDataSet {
    PuzzleEventViewData EventData;
};

/// The puzzle event: while it runs, every chest gives more pieces.
class PuzzleEventWindow final : public WiredWindow<class PuzzleEventController, PuzzleEventViewDataSet> {
    void SetState(const ViewData& state) override { _eventView->SetState(state.EventData); }

    Child<PuzzleEventView> _eventView{"Event"};
};

struct PuzzleInfoViewDataSet {
    // Created with the struct, so the controller can write Index without a null check. Copies of
    // the struct share this one object.
    std::shared_ptr<PuzzleInfoViewData> InfoData = std::make_shared<PuzzleInfoViewData>();
    SimpleUiButtonViewData PreviousButtonData{"PREVIOUS_SECTION"};
    SimpleUiButtonViewData NextButtonData{"NEXT_SECTION"};
};

/// The album's three pages of explanation.
class PuzzleInfoWindow final : public WiredWindow<class PuzzleInfoController, PuzzleInfoViewDataSet> {
    void SetState(const ViewData& state) override;

    Child<PuzzleInfoView> _infoView{"Pages"};
    Child<SimpleUiButton> _previousButton{"Previous"};
    Child<SimpleUiButton> _nextButton{"Next"};
};
