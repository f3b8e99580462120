/*
 * Pairs the full description of a puzzle board with the window that shows it. The defaults
 * describe a board at rest, with its popups hidden, and the controller changes fields before the
 * window passes them down to its children. Buttons carry the name of the event they raise, so the
 * wiring between a press and its handler starts in this data rather than in the window.
 */
#pragma once

#include "game/collectibles/popups/PuzzlePieceViews.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/widgets/DisplayViews.h"
#include "ui/widgets/PlaceholderViews.h"
#include "ui/windows/WiredWindow.h"

struct CollectiblePuzzleWindowViewData {
    // In these button defaults the text is the event name and the flag switches the button off:
    // INFO starts on, GET_MORE_PUZZLE starts off.
    SimpleUiButtonViewData InfoButtonData{"INFO", false};
    SimpleUiButtonViewData LikeButtonData{"LIKE", false};
    SimpleUiButtonViewData ShareButtonData{"SHARE", false};
    SimpleUiButtonViewData PreviousButtonData{"PREVIOUS_PUZZLE", false};
    SimpleUiButtonViewData NextArrowButtonData{"NEXT_PUZZLE", false};
    SimpleUiButtonViewData GetMorePuzzlesButtonData{"GET_MORE_PUZZLE", true};
    std::string Title;
    PuzzleAwardViewData AwardData;
    std::string SubInfo;
    // Empty until the board is built. Tiles are shared pointers, the same type the controller's
    // press handler receives.
    std::vector<std::shared_ptr<PuzzleItemViewData>> PuzzleItemDatas;
    PuzzleVisualViewData PuzzleVisualData;
    /// The gift tile stays hidden.
    EmptyViewViewData PuzzleGiftViewData{true};
    // The flag means disabled, so false leaves the swipe hint showing by default, while true below
    // hides the coming-soon view.
    EmptyViewViewData SwipeViewData{false};
    EmptyViewViewData ComingSoonData{true};
    SimpleUiButtonViewData GetGoldenPieces{"GET_GOLDEN_PIECES", false};
    // The three piece popups share one close event, so the event alone doesn't tell which of them
    // was open. This one names only its green button.
    std::shared_ptr<PuzzlePopupViewData> SendPiecePopupData = std::make_shared<PuzzlePopupViewData>(
        true, "CLOSE_POPUP_PRESSED", SimpleUiButtonViewData{"SEND"}, SimpleUiButtonViewData{});
    // The one popup here with two named actions: green asks for the piece, yellow spends a golden
    // one.
    std::shared_ptr<PuzzlePopupViewData> GoldenAskPopupData = std::make_shared<PuzzlePopupViewData>(
        true, "CLOSE_POPUP_PRESSED", SimpleUiButtonViewData{"ASK"}, SimpleUiButtonViewData{"USE_GOLDEN"});
    std::shared_ptr<PuzzlePopupViewData> OutOfGoldenPiecesPopupData = std::make_shared<PuzzlePopupViewData>(
        true, "CLOSE_POPUP_PRESSED", SimpleUiButtonViewData{"GO_TO_SHOP"}, SimpleUiButtonViewData{});
    // Names no close event, only CLAIM. The struct has no constructor, so these arguments fill
    // Disabled and ClaimButtonData by position; reordering its fields would break this line.
    std::shared_ptr<PuzzleRewardPopupViewData> RewardPopupData =
        std::make_shared<PuzzleRewardPopupViewData>(true, SimpleUiButtonViewData{"CLAIM"});
    std::string GetGoldenPiecesText;
    std::string NumGoldenPiecesText;
    // The award and completed panels start as opposites: award shown, completed hidden.
    EmptyViewViewData AwardPanelEmpty{false};
    EmptyViewViewData CompletedPanelEmpty{true};
};

/// One map of the album: its picture, a tile per piece, the reward, and the golden pieces.
class CollectiblePuzzleWindow final
    : public WiredWindow<class CollectiblePuzzleController, CollectiblePuzzleWindowViewData> {
    void SetState(const ViewData& state) override;

    // The text is the child's name in the layout. Changing an OptionalChild to a Child removes the
    // freedom to leave it out of a layout.
    OptionalChild<SimpleUiButton> _info{"Info"};
    Child<SimpleUiButton> _like{"Like"};
    Child<SimpleUiButton> _share{"Share"};
    Child<SimpleUiButton> _previous{"Previous"};
    Child<SimpleUiButton> _next{"Next"};
    OptionalChild<SimpleUiButton> _getMore{"GetMore"};
    Child<Label> _title{"Title"};
    Child<PuzzleAwardView> _award{"Award"};
    Child<Label> _subInfo{"SubInfo"};
    Child<PuzzleItemViewGroup> _tiles{"Tiles"};
    Child<PuzzleVisualView> _visual{"Picture"};
    Child<EmptyView> _gift{"GiftTile"};
    Child<EmptyView> _swipe{"SwipeHint"};
    Child<EmptyView> _comingSoon{"ComingSoon"};
    OptionalChild<SimpleUiButton> _golden{"GetGolden"};
    OptionalChild<Label> _goldenText{"GetGoldenText"};
    OptionalChild<Label> _goldenCount{"GoldenCount"};
    Child<PuzzlePopupView> _sendPopup{"SendPopup"};
    Child<PuzzlePopupView> _goldenPopup{"GoldenPopup"};
    Child<PuzzlePopupView> _outOfGoldenPopup{"OutOfGoldenPopup"};
    Child<PuzzleRewardPopupView> _rewardPopup{"RewardPopup"};
    Child<EmptyView> _awardPanel{"AwardPanel"};
    Child<EmptyView> _completedPanel{"CompletedPanel"};
};
