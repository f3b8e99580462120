#pragma once

#include "engine/system/TimeSpan.h"
#include "shell/players/UserFrameView.h"
#include "ui/views/ObjectUIView.h"
#include "ui/views/UIGroupView.h"

class Image;
class Label;
class UserData;

// Rows of players to attack for the lists that show wanted players and ranked victims.

/// A wanted player: what they have, the attacks left on them and how long the mark lasts.
struct AttackTargetWantedViewData : ObjectViewData {
    std::shared_ptr<::UserData> UserData;
    std::shared_ptr<UserFrameViewData> UserFrameData;
    int64_t Coins = 0;
    int AttacksRemaining = 0;
    TimeSpan TimeRemaining;
    bool CanAttack = false;
};

class AttackTargetWantedView final : public ObjectUIView<AttackTargetWantedViewData> {
public:
    static constexpr const char* EventAttack = "ATTACK_CLICKED";

private:
    void OnCreated() override;
    void Render() override;

    Child<UserFrameView> _frame;
    Child<Label> _name{"Name"};
    Child<Label> _coins{"Coins"};
    Child<Label> _attacks{"Attacks"};
    Child<Label> _time{"Time"};
    std::string _shownUser;
    bool _drawn = false;
};

class AttackTargetWantedGroupView final : public UIGroupView<std::shared_ptr<AttackTargetWantedViewData>> {};

/// A player to choose as the victim, with their rank.
struct VictimEntryViewData : ObjectViewData {
    std::shared_ptr<UserData> User;
    int Position = 0;
    bool Revenge = false;
};

class VictimEntryView final : public ObjectUIView<VictimEntryViewData> {
public:
    static constexpr const char* EventChoose = "CHOOSE_VICTIM";

private:
    void OnCreated() override;
    void Render() override;

    Child<UserFrameView> _frame;
    Child<Label> _rank{"Rank"};
    Child<Label> _tickets{"Tickets"};
    Child<Label> _name{"Name"};
};

class VictimEntryViewGroup final : public UIGroupView<std::shared_ptr<VictimEntryViewData>> {};
