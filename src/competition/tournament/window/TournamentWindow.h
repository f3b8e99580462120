#pragma once

#include "competition/TournamentViews.h"
#include "ui/layout/SizingViews.h"
#include "ui/lists/UIPooledGroupViewBase.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/widgets/DisplayViews.h"
#include "ui/windows/WiredWindow.h"

class TournamentController;

/// One place of the standings: the player or an opponent.
struct TournamentEntryViewData : ObjectViewData {
    std::shared_ptr<UserData> User;
    std::shared_ptr<UserFrameViewData> UserFrameData;
    int Position = 0;
    std::string Points;
    bool Me = false;
    std::vector<TournamentRewardItemViewData> Rewards;
    TournamentThemeType Theme = TournamentThemeType::Regular;
    int PlayerLevel = 0;
    TrophyViewData Trophy;
};

/// A row's look: its place with a medal and a plate of gold, silver or bronze for the first three, a name cut to 8
/// characters, the level, the points and the reward of the place. Its button sends "TOURNAMENT_USER_CLICKED". The
/// realtime tournament's rows are these too, in a template without the level.
class TournamentEntry final : public ObjectUIView<TournamentEntryViewData> {
public:
    /// The first 8 characters and "..", or the whole of a shorter name.
    static std::string ShortName(const std::string& name);
    void SetState(const std::shared_ptr<TournamentEntryViewData>& state) override;
    /// The frame drops its picture, as a row that scrolls out of sight does.
    void CleanPicture();

private:
    void Render() override;

    Child<Label> _position{"Position"};
    Child<Label> _points{"Points"};
    Child<SceneObject> _highlight{"Highlight"};
    Child<Image> _medal{"Medal"};
    Child<Image> _background{"Background"};
    Child<TournamentRewardGroup> _rewards{"Rewards"};
    Child<Label> _name{"Name"};
    OptionalChild<Label> _level{"PlayerLevel"};
    Child<UserFrameView> _frame;
    OptionalChild<TrophyView> _trophy;
};

struct TournamentCombinedEntryViewData : ObjectViewData {
    bool TopUser = false;
    std::shared_ptr<TournamentEntryViewData> Entry;
    TournamentLayoutViewData LayoutData;
};

/// A row of the standings, in the first place's larger layout or in the regular one.
class TournamentCombinedEntry final : public ObjectUIView<TournamentCombinedEntryViewData> {
public:
    void SetState(const std::shared_ptr<TournamentCombinedEntryViewData>& state) override;

private:
    void Render() override;
    void OnDisable() override;

    Child<TournamentEntry> _topEntry{"Top"};
    Child<TournamentEntry> _regularEntry{"Regular"};
    std::shared_ptr<TournamentEntryViewData> _disabledView = [] {
        auto hidden = std::make_shared<TournamentEntryViewData>();
        hidden->Disabled = true;
        return hidden;
    }();
};

class TournamentCombinedEntryViewGroup final
    : public UISimpleGroupPooled<std::shared_ptr<TournamentCombinedEntryViewData>> {};

struct TournamentFooterViewData : ObjectViewData {
    SimpleUiTextViewData TimeViewData;
    SimpleUiButtonViewData InfoButtonData{.EventId = "TOURNAMENT_INFO"};
};

class TournamentFooterView final : public ObjectUIView<TournamentFooterViewData> {
    void Render() override;

    Child<SimpleUiText> _time{"FooterTime"};
    Child<SimpleUiButton> _info{"Info"};
};

struct TournamentWindowViewData {
    std::vector<std::shared_ptr<TournamentCombinedEntryViewData>> DataEntries;
    std::shared_ptr<TournamentFooterViewData> FooterData = std::make_shared<TournamentFooterViewData>();
    TournamentStickyEntryViewData StickyUserData;
    std::shared_ptr<StickyViewData> StickyRectData = [] {
        auto rect = std::make_shared<StickyViewData>();
        rect->Disabled = true;
        return rect;
    }();
    TournamentThemeType ThemeType = TournamentThemeType::Regular;
    std::shared_ptr<TournamentBonusRewardInfoViewData> BonusRewardInfoData = [] {
        auto bar = std::make_shared<TournamentBonusRewardInfoViewData>();
        bar->Disabled = true;
        return bar;
    }();
    TournamentTypeViewData TypeVisualData;
};

class TournamentWindow final : public WiredWindow<TournamentController, TournamentWindowViewData> {
public:
    float BonusBarTargetOffset = 30;

    void SetState(const ViewData& state) override;
    /// The pinned row alone, which changes between full updates.
    void SetSticky(const TournamentStickyEntryViewData& state);
    bool IsUserVisible(const std::shared_ptr<TournamentCombinedEntryViewData>& row) const;
    std::shared_ptr<TournamentCombinedEntryViewData> FirstVisible(bool fromBottom) const;
    float BonusBarWidth() const;

private:
    Child<TournamentCombinedEntryViewGroup> _combinedEntryList;
    Child<TournamentFooterView> _footerView{"Footer"};
    Child<TournamentStickyEntry> _stickyUserEntry{"Sticky"};
    Child<StickyView> _stickRect{"StickyRect"};
    Child<TournamentThemeSetter> _themeSetter{"Theme"};
    Child<TournamentBonusRewardInfoView> _bonusRewardInfoView{"BonusBar"};
    Child<TournamentTypeView> _typeVisuals{"TypeVisuals"};
    Child<SceneObject> _bonusEventContainer{"BonusBarFrame"};
};
