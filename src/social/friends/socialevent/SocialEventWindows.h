#pragma once

#include "data/currency/PlayerCurrency.h"
#include "engine/system/DateTime.h"
#include "events/core/rewards/EventRewardRowData.h"
#include "social/friends/invites/InviteFriendsButtonView.h"
#include "ui/views/UIGroupView.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/windows/WiredWindow.h"

class CurrencyIconView;
class Image;
class Label;

/// A reward of the social event: its currency's icon and amount.
struct SocialEventItemViewData {
    PlayerCurrency Currency;
    /// The shortest form of the amount, rather than the currency's text.
    bool SimpleFormat = false;
    bool Disabled = false;

    bool operator==(const SocialEventItemViewData&) const = default;
};

class SocialEventItem final : public UIView<SocialEventItemViewData> {
    void Render() override;

    Child<CurrencyIconView> _icon{"Icon"};
    Child<Label> _amount{"Amount"};
};

class SocialEventItemGroup final : public UIGroupView<SocialEventItemViewData> {};

/// The running event: what to do, and how long it runs.
struct SocialEventViewData {
    bool Disabled = false;
    std::string Subtitle;
    DateTime TimeEnd;

    bool operator==(const SocialEventViewData&) const = default;
};

class SocialEventView final : public UIView<SocialEventViewData> {
    void Render() override;
    void Update() override;

    Child<Label> _subtitle{"Subtitle"};
    Child<Label> _countdown{"Countdown"};
    int64_t _shownSecond = -1;
};

/// The event reached: the friends came, and the week of rewards can begin.
struct SocialEventCongratsViewData {
    bool Disabled = true;
    std::string SubTitle;
    std::string SubSubTitle;

    bool operator==(const SocialEventCongratsViewData&) const = default;
};

class SocialEventCongratsView final : public UIView<SocialEventCongratsViewData> {
public:
    static constexpr const char* EventPressed = "CONGRATS PRESSED";

private:
    void Render() override;

    Child<Label> _subTitle{"SubTitle"};
    Child<Label> _subSubTitle{"SubSubTitle"};
};

/// The new friends so far out of those asked, with the rewards of the event.
class SocialEventProgressView final : public UIView<ProgressBarViewData> {
    void Render() override;

    Child<Image> _fill{"Fill"};
    Child<Label> _value{"Value"};
    Child<SocialEventItemGroup> _rewards;
};

struct SocialEventWindowViewData {
    InviteFriendsButtonViewData FacebookInviteData;
    SimpleUiButtonViewData LinkInviteData{"LINK_INVITE"};
    SocialEventViewData EventData;
    SocialEventCongratsViewData CongratsData;
    ProgressBarViewData ProgressBarView;
};

class SocialEventWindow final : public WiredWindow<class SocialEventController, SocialEventWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<InviteFriendsButtonView> _facebookInvite{"FacebookInvite"};
    Child<SimpleUiButton> _linkInvite{"LinkInvite"};
    Child<SocialEventView> _event;
    Child<SocialEventCongratsView> _congrats;
    Child<SocialEventProgressView> _progress;
};

struct SocialEventInfoWindowViewData {
    std::string BonusTimeData;
    std::vector<SocialEventItemViewData> ItemData;
};

class SocialEventInfoWindow final : public WiredWindow<class SocialEventInfoController, SocialEventInfoWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<Label> _bonusTime{"BonusTime"};
    Child<SocialEventItemGroup> _items;
};
