#pragma once

#include "game/attack/target/AttackTargetWindow.h"
#include "ui/windows/WiredController.h"

class AttackService;
enum class SpinResultType;
class FacebookDataProvider;
class InteractionMutex;
class Library;
class MainMechanicService;
class ShareHandler;
class SocialService;
class UserFrames;
class VictimProvider;

/// Before an attack, when the player has tickets enough: whom to attack. The card proposes the server's victim; the
/// tabs list the player's friends and the players who did something to them.
class AttackTargetController final : public WiredController<AttackTargetWindowViewData> {
public:
    NESTED_ENUM(StateContextType, Default = 0, ShowListFriends, ShowListRevenge);
    /// The spin's lock holds this long after the window has opened.
    static constexpr float MutexReleaseAfterSeconds = 0.2f;

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::AttackTarget; }
    void OnUpdate() override;
    const AttackTargetWindowViewData& Shown() const { return _viewData; }
    StateContextType Context() const { return _stateContext; }
    std::unique_ptr<IAutomationAction> Automate(IAutomationStrategy& strategy) override;
    /// The players of the news, one for each user id, without the proposed target and those already paid back.
    static std::vector<std::shared_ptr<UserData>>
    RevengeUsers(const std::vector<std::shared_ptr<struct VillageNewsData>>& news, const std::string& proposed,
                 const std::function<bool(const std::string&)>& canRevenge);

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;
    void SetViewData();
    AttackTargetSimpleViewData RowOf(const std::shared_ptr<UserData>& user) const;
    std::vector<AttackTargetSimpleViewData> FriendsList(const std::string& proposed) const;
    std::vector<AttackTargetSimpleViewData> RevengeList(const std::string& proposed) const;
    void SwitchTab(const VillageTabButtonViewData& tab);
    void ShowList(StateContextType context);
    Async<> OnAttackClicked(AttackTargetSimpleViewData row);
    Async<> OnFbImageClicked();
    void Refresh();
    SpinResultType LastAttack() const;

    Inject<AttackService> _attacks;
    Inject<FacebookDataProvider> _facebook;
    Inject<InteractionMutex> _mutex;
    Inject<Library> _library;
    Inject<MainMechanicService> _mainMechanic;
    Inject<ShareHandler> _share;
    Inject<SocialService> _social;
    Inject<UserFrames> _frames;
    Inject<VictimProvider> _victims;

    AttackTargetWindowViewData _viewData;
    StateContextType _stateContext = StateContextType::Default;
    bool _updateStates = false;
    bool _mutexBlocked = false;
    double _checkNextMutexUpdate = 0;
    /// An attack is on its way; the window ignores further picks.
    bool _attacking = false;
};
