#pragma once

#include "engine/async/Async.h"
#include "engine/base/Math.h"
#include "game/altbuilding/scenes/AltSceneViews.h"
#include "game/attack/slingshot/AttackHolderView.h"
#include "shell/players/UserFrameView.h"
#include "ui/anim/UnitBuild.h"
#include "ui/views/UIGroupView.h"
#include "ui/views/UIView.h"
#include "ui/widgets/DisplayViews.h"
#include "ui/widgets/PlaceholderViews.h"
#include "ui/windows/WiredWindow.h"

class Animator;
class Label;
class VictimUser;

/// The victim's name plate over the attacked location.
struct AttackHeaderViewData {
    std::shared_ptr<VictimUser> User;
    std::shared_ptr<UserFrameViewData> UserFrameData = std::make_shared<UserFrameViewData>();
    /// Where the user info panel points to; set as the plate is tapped.
    Vec2 ScreenPosition;
    PlayerNameViewData PlayerNameData;
    bool Disabled = false;

    bool operator==(const AttackHeaderViewData&) const = default;
};

class AttackHeaderView final : public UIView<AttackHeaderViewData> {
public:
    static constexpr const char* EventOpenInfo = "OPEN_INFO";

private:
    void OnCreated() override;
    void OnSettingState(const ViewData& oldState, const ViewData& newState) override;
    void Render() override;

    Child<UserFrameView> _frame;
    Child<PlayerNameView> _name{"PlayerName"};
    Child<SceneObject> _info{"Info"};
    OptionalChild<SceneObject> _add{"Add"};
    Vec2 _infoPanelOffset{0, -60};
};

/// One shot of a double attack: its number, and what it brought once it has landed.
struct AttackIndexViewData {
    int Index = 0;
    bool Active = false;
    int64_t Loot = 0;

    bool operator==(const AttackIndexViewData&) const = default;
};

class AttackIndexView final : public UIView<AttackIndexViewData> {
    void Render() override;

    Child<Label> _title{"Title"};
    Child<Label> _loot{"Loot"};
    Child<SceneObject> _activeBackground{"ActiveBackground"};
};

class AttackIndexGroupView final : public UIGroupView<AttackIndexViewData> {};

/// The bet that multiplies the loot; hidden at a bet of 1.
struct AttackWinViewData {
    int Win = 1;
    bool Disabled = true;

    bool operator==(const AttackWinViewData&) const = default;
};

class AttackWinView final : public UIView<AttackWinViewData> {
    void Render() override;

    Child<Label> _text{"Text"};
};

/// The explosion where a ball hit, and, in a double attack, the count of that shot's coins.
struct AttackedViewData {
    bool Disabled = false;
    Vec2 Position;
    int64_t LootAmount = 0;
    /// The ball that just landed, or -1 for no count.
    int PlayAnimationNumber = -1;
    /// Tells one landing from the next, so that two shots at one place both play.
    int Shot = 0;

    bool operator==(const AttackedViewData&) const = default;
};

class AttackedView final : public UIView<AttackedViewData>, public IBuildAnimationFinished {
public:
    static constexpr const char* EventLootAmountPlayed = "LOOT_PLAYED";

    void AnimationFinished(int unitIndex) override;
    /// The coin count of a shot has played.
    void LootAmountPlayed(int index) const;

private:
    void OnCreated() override;
    void Render() override;
    Async<> ShowSmokeAgain();

    Child<UnitBuild> _unit{"Explosion"};
    Async<> _smoke;
    Child<Label> _coins{"Coins"};
    Child<Animator> _animator;
};

/// The shake of the screen as a ball lands.
struct AttackShakeViewData {
    float ShakeDuration = 0;
    float ShakeStrength = 0;
    float ShakeDecay = 0;
    /// Tells one shake from the next.
    int Shake = 0;

    bool operator==(const AttackShakeViewData&) const = default;
};

class AttackShakeView final : public UIView<AttackShakeViewData> {
    void Render() override;
    void Update() override;

    Vec3 _rest;
    float _left = 0;
    float _strength = 0;
};

/// A message that plays whenever it shows.
struct AttackShieldInfoViewData {
    bool Disabled = true;
    std::string Text;

    bool operator==(const AttackShieldInfoViewData&) const = default;
};

class AttackShieldInfoAnimation final : public UIView<AttackShieldInfoViewData> {
    void OnEnable() override;
    void Render() override;

    Child<Label> _text{"Text"};
    OptionalChild<Animator> _animator;
};

struct AltAttackWindowViewData {
    std::shared_ptr<AltLocationSceneViewData> LocationSection = std::make_shared<AltLocationSceneViewData>();
    AttackHolderViewData HolderData;
    EmptyViewViewData NetData{true};
    AttackHeaderViewData HeaderData{.Disabled = true};
    AttackWinViewData WinData;
    EmptyViewViewData SlingData{false};
    AttackedViewData AttackedData{.Disabled = true};
    std::vector<AttackIndexViewData> IndexGroupData;
    SimpleUiTextViewData InviteToTeamTip{.Disabled = true};
    AttackShakeViewData ShakeViewData;
};

class AltAttackController;

/// The attacked player's location with its name plate on top and the slingshot below.
class AltAttackWindow final : public WiredWindow<AltAttackController, AltAttackWindowViewData> {
public:
    void SetState(const ViewData& state) override;
    /// Null until the location's template has loaded.
    AltStaticDecorGroupViewNew* DecorGroupView() const;
    DecorViewGroupLoader* LocationLoader() const { return _location ? _location->Loader() : nullptr; }
    AttackHolderView& Holder() const { return *_holder; }
    /// Pulls the sling down from its middle, for automated play.
    std::unique_ptr<IAutomationAction> GetAction(std::string_view target) override;

private:
    Child<AltLocationSceneView> _location{"Location"};
    Child<AttackHolderView> _holder{"Sling"};
    Child<EmptyView> _net{"Net"};
    Child<AttackedView> _attacked{"Attacked"};
    Child<AttackHeaderView> _header{"Header"};
    Child<AttackWinView> _win{"Win"};
    Child<EmptyView> _sling{"SlingVisibility"};
    Child<AttackIndexGroupView> _index{"Shots"};
    Child<SimpleUiText> _inviteTip{"InviteTip"};
    Child<AttackShakeView> _shake{"Shake"};
};
