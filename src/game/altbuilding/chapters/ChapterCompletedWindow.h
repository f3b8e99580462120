/*
 * Declares the view data of the chapter completion window and the window that spreads it over its
 * child widgets. By default the panel and background are hidden and the clear view is shown, until
 * the controller swaps them.
 */
#pragma once

#include "economy/rewards/TournamentRewardItem.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/widgets/DisplayViews.h"
#include "ui/widgets/PlaceholderViews.h"
#include "ui/windows/WiredWindow.h"

struct ChapterCompletedViewData {
    SimpleUiButtonViewData CompleteButton;
    SimpleUiTextViewData FameRewardData;
    /// The panel with the rewards.
    EmptyViewViewData MainViewData{true};
    // Switched on together with MainViewData, but left on when the panel is hidden for the flying
    // rewards.
    EmptyViewViewData BackgroundViewData{true};
    /// What is shown over the finished room before the panel comes.
    EmptyViewViewData ClearViewData{false};
    // Holds the rewards other than Fame, which has its own line in FameRewardData.
    std::vector<TournamentRewardItemViewData> Rewards;
    std::string TitleText1;
    std::string TitleText2;
};

class ChapterCompletedWindow final : public WiredWindow<class ChapterCompletedController, ChapterCompletedViewData> {
    void SetState(const ViewData& state) override;
    std::unique_ptr<IAutomationAction> GetAction(std::string_view target) override;

    Child<SimpleUiButton> _complete{"Complete"};
    Child<SimpleUiText> _fame{"Fame"};
    Child<EmptyView> _main{"Main"};
    Child<EmptyView> _background{"Background"};
    Child<EmptyView> _clear{"Clear"};
    Child<TournamentRewardGroup> _rewards;
    Child<Label> _title1{"Title"};
    Child<Label> _title2{"Subtitle"};
};
