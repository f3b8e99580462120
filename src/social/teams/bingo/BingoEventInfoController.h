/*
 * Declares a two-page info window, where the controller keeps a page index and one view data
 * struct, and the window spreads that struct over two screens and two buttons.
 */
#pragma once

#include "ui/widgets/ButtonViews.h"
#include "ui/widgets/PlaceholderViews.h"
#include "ui/windows/WiredController.h"
#include "ui/windows/WiredWindow.h"

struct SwipeSignal;

struct BingoEventInfoWindowViewData {
    // These defaults belong to page 0 and so go with _currentIndex = 0 in the controller: the
    // second screen and the previous button hold true, the first screen and the next button false.
    // Change them together.
    EmptyViewViewData FirstScreenData{false};
    EmptyViewViewData SecondScreenData{true};
    SimpleUiButtonViewData PreviousButtonData{"PREVIOUS PRESSED", true};
    SimpleUiButtonViewData NextButtonData{"NEXT PRESSED", false};

    bool operator==(const BingoEventInfoWindowViewData&) const = default;
};

class BingoEventInfoWindow final : public WiredWindow<class BingoEventInfoController, BingoEventInfoWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<EmptyView> _firstScreen{"Page1"};
    Child<EmptyView> _secondScreen{"Page2"};
    Child<SimpleUiButton> _previousButton{"Previous"};
    Child<SimpleUiButton> _nextButton{"Next"};
};

/// The bingo's rules on two pages, turned by buttons or swipes. It always opens on the first.
class BingoEventInfoController final : public WiredController<BingoEventInfoWindowViewData> {
public:
    int Page() const { return _currentIndex; }

private:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::BingoEventInfo; }
    void OnWindowBound() override;
    void OnOpen() override;
    void Turn(int page);
    void SetAllViewData();

    int _currentIndex = 0;
    BingoEventInfoWindowViewData _state;
};
