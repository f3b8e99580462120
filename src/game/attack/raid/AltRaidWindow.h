/*
 * Declares the raid screen where one of the closed cases is picked, as pairs of plain state
 * structs and the views that draw them. The window's state holds the list of characters for the
 * group, the bet's multiplier and a footer, and each character's state nests the player it stands
 * for. State goes down from window to group to character to user; SELECT_RAID_CASE names the event
 * for a choice going back up. The reaction is no part of a character's state: it is handed to
 * ShowReaction.
 */
#pragma once

#include "engine/async/Async.h"
#include "game/attack/RaidService.h"
#include "shell/players/UserFrameView.h"
#include "ui/views/UIGroupView.h"
#include "ui/views/UIView.h"
#include "ui/widgets/PlaceholderViews.h"
#include "ui/windows/WiredWindow.h"

class Image;
class Label;
class UserData;

/// The player whose case a raid character holds.
struct RaidUserViewData {
    std::shared_ptr<UserData> User;
    std::shared_ptr<UserFrameViewData> UserFrameData = std::make_shared<UserFrameViewData>();
    PlayerNameViewData PlayerNameData;
    bool Disabled = false;

    // The shared pointers compare by address, not by content. Each default-built state makes its
    // own UserFrameData, so two of them are unequal although they hold the same values; a copy of
    // a state stays equal to it.
    bool operator==(const RaidUserViewData&) const = default;
};

class RaidUserView final : public UIView<RaidUserViewData> {
    void OnSettingState(const ViewData& oldState, const ViewData& newState) override;
    void Render() override {}

    Child<UserFrameView> _frame;
    OptionalChild<PlayerNameView> _name{"PlayerName"};
};

/// How a character takes what its case held.
struct RaidCharacterReactionViewData {
    RewardSize Size = RewardSize::Small;
    // Starts disabled, so a reaction has to be switched on explicitly by whoever fills it in.
    bool Disabled = true;

    bool operator==(const RaidCharacterReactionViewData&) const = default;
};

class RaidCharacterReactionView final : public UIView<RaidCharacterReactionViewData> {
    void Render() override;

    Child<SceneObject> _small{"Small"};
    Child<SceneObject> _medium{"Medium"};
    Child<SceneObject> _big{"Big"};
};

NAMED_ENUM(RaidCaseState, Closed = 0, Open, Won);

/// One of the three raid characters with their case.
struct RaidCharacterViewData {
    int Id = 0;
    RaidCaseState CaseState = RaidCaseState::Closed;
    std::string Reward;
    ::RewardSize RewardSize = ::RewardSize::Small;
    RaidUserViewData RaidUser;

    // Takes in RaidUser, and with it the address comparison of its pointers: a character rebuilt
    // with a new frame object counts as changed even if id, case and reward are the same.
    bool operator==(const RaidCharacterViewData&) const = default;
};

class RaidCharacterView final : public UIView<RaidCharacterViewData> {
public:
    static constexpr const char* EventSelect = "SELECT_RAID_CASE";
    static constexpr float REGULAR_CASE_OPEN_DELAY = 1.5f;
    static constexpr float EMOJI_APPEAR_TIME = 2.5f;

private:
    void OnSettingState(const ViewData& oldState, const ViewData& newState) override;
    void OnDisable() override;
    void Render() override;
    // Takes the reaction by value because a coroutine that suspends can outlive its caller's
    // arguments; a reference could dangle by the time it resumes.
    Async<> ShowReaction(RaidCharacterReactionViewData reaction);
    Async<> OpenCase();

    Child<RaidUserView> _user;
    Child<RaidCharacterReactionView> _reaction{"Reaction"};
    Child<SceneObject> _closedCase{"ClosedCase"};
    Child<SceneObject> _openCase{"OpenCase"};
    Child<SceneObject> _wonCase{"WonCase"};
    OptionalChild<SceneObject> _select{"Select"};
    // Lies below OpenCase, as _wonPrize does below WonCase: renaming a case object in the layout
    // breaks the prize's path too.
    Child<Label> _openPrize{"OpenCase/Prize"};
    Child<Label> _wonPrize{"WonCase/Prize"};
    Async<> _reactionWait;
    Async<> _openWait;
};

class RaidCharacterGroup final : public UIGroupView<RaidCharacterViewData> {};

/// The bet that multiplies the loot; hidden at a bet of 1.
struct RaidWinViewData {
    int Win = 1;
    bool Disabled = true;

    bool operator==(const RaidWinViewData&) const = default;
};

class RaidWinView final : public UIView<RaidWinViewData> {
    void Render() override;

    Child<Label> _text{"Text"};
};

struct AltRaidWindowViewData {
    std::vector<RaidCharacterViewData> RaidCharacters;
    RaidWinViewData WinData;
    EmptyViewViewData FooterView{false};
};

class AltRaidController;

/// Three characters of other players' locations, each with a closed case: the player picks one.
class AltRaidWindow final : public WiredWindow<AltRaidController, AltRaidWindowViewData> {
public:
    void SetState(const ViewData& state) override;
    std::unique_ptr<IAutomationAction> GetAction(std::string_view target) override;

private:
    void OnEnable() override;

    Child<RaidCharacterGroup> _characters{"Characters"};
    Child<RaidWinView> _win{"Win"};
    Child<EmptyView> _footer{"Footer"};
    Child<Image> _picture{"Picture"};
    Inject<class ModelSceneService> _models;
    Inject<class Random> _random;
};
