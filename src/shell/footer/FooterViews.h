#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Child.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/widgets/ScrollView.h"
#include "ui/views/ObjectUIView.h"
#include "ui/views/UIGroupView.h"
#include "ui/widgets/NotificationViews.h"
#include "ui/widgets/PlaceholderViews.h"

struct FooterViewData {
    bool Selected = false;
    int Index = 0;
    bool OverrideSorting = false;
    bool IsSet = false;

    bool operator==(const FooterViewData&) const = default;
};

/// A section's button. While selected it takes `selected-size`, its icon rises to `selected-pos`, and it shows its
/// name.
class FooterView final : public UIView<FooterViewData> {
    void Configure(const Markup& markup) override;
    void OnCreated() override;
    void Render() override;

    Child<SceneObject> _text{"Text"};
    Child<SceneObject> _selectedImage{"Selected"};
    Child<SceneObject> _iconPanel{"IconPanel"};
    Child<Animator> _iconAnimator{"Icon"};
    Vec2 _defaultSize, _selectedSize;
    Vec2 _defaultPosition, _selectedPosition;
};

struct FooterRow : UIGroupView<FooterViewData> {};

struct FooterButtonViewData : ObjectViewData {
    std::vector<FooterViewData> FooterData;
};

class FooterButtonView final : public ObjectUIView<FooterButtonViewData> {
public:
    Child<FooterRow> Buttons;

private:
    void Render() override { Buttons->SetState(State->FooterData); }
};

struct FooterBackgroundViewData : ObjectViewData {
    float Position = 0;
};

class FooterBackgroundView final : public ObjectUIView<FooterBackgroundViewData> {
    void Render() override;

    Child<ScrollView> _scrollRect;
};

struct FooterAdditionalButtonViewData : ObjectViewData {
    bool MenuActive = false;
};

class FooterAdditionalButtonView final : public ObjectUIView<FooterAdditionalButtonViewData> {
    void Render() override { _menuButtonObject->SetActive(State->MenuActive); }

    Child<SceneObject> _menuButtonObject{"FooterMenu"};
};

enum class FooterHighlightType { None, BoardGameSection };

struct FooterHighlightViewData {
    FooterHighlightType Highlight = FooterHighlightType::None;
    Event<> Dirtied;
};

class FooterHighlight final : public ObjectUIView<FooterHighlightViewData> {
    void Render() override;

    Child<Canvas> _highlightCanvas;
};

class FooterAllView final : public EmptyView {};

struct FooterNotificationBubbleViewData {
    bool ShowBubble = false;
    bool Reset = false;
    bool IsSet = false;

    bool operator==(const FooterNotificationBubbleViewData&) const = default;
};

/// A bubble that stays for `duration` seconds, and then sends "MINIGAME_BUBBLE_HIDDEN". Its animator runs from each
/// "Open" or "Close" until the close clip's "AnimationDone".
class FooterNotificationBubble final : public UIView<FooterNotificationBubbleViewData> {
public:
    void SetState(const ViewData& state) override;

private:
    void Configure(const Markup& markup) override;
    void OnCreated() override;
    void Render() override {}
    Async<> HideLater();
    void Hide();

    Child<Animator> _animator;
    float _animationDuration = 3;
    /// Runs for as long as the bubble shows.
    Async<> _showing;
};

enum class PlayroomNotif { None, Gift, Mission, TokenWheel };

struct PlayroomFooterNotificationViewData : ObjectViewData {
    ::PlayroomNotif PlayroomNotif = PlayroomNotif::None;
    MenuNotificationViewData PlayroomNotificationData{0, true};
    bool PlayPlayroomAnimation = false;
};

/// The playroom's badge, with a picture of what waits there.
class PlayroomFooterNotification final : public ObjectUIView<PlayroomFooterNotificationViewData> {
    void Render() override;

    Child<MenuNotificationView> _badge;
    Child<SceneObject> _teaser{"Teaser"};
};

struct TeamTokenNotificationAnimationViewData : ObjectViewData {
    bool AnimateTeamsToken = false;
};

/// The footer's team token, which pulses while there are team tokens to use.
class TeamTokenNotificationAnimation final : public ObjectUIView<TeamTokenNotificationAnimationViewData> {
    void Render() override;

    Child<Animator> _animator;
    bool _teamTokenAnimOn = false;
};
