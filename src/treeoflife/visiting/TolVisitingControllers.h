#pragma once

#include "engine/system/DateTime.h"
#include "treeoflife/TolVisitingData.h"
#include "treeoflife/visiting/TolVisitingWindows.h"
#include "ui/windows/WiredController.h"

#include <optional>

class AlertController;
class Library;
class SocialService;
class TolCollectorService;
class TolService;
class TolSocialService;
class UiOrchestrator;
struct TolServiceSettings;

/// The neighbours: three nearby trees, then one for each friend.
class TolVisitFriendsController final : public WiredController<TolVisitFriendsWindowViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::TolVisitFriends; }
    void OnUpdate() override;
    const TolVisitFriendsWindowViewData& Shown() const { return _state; }

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void SetViewDatas();
    TolNeighborsItemViewData Neighbor(const TolVisitingData& tree, std::shared_ptr<UserData> user) const;
    void OnTabSwitched(const VillageTabButtonViewData& tab);
    void OnVisitClicked(const TolNeighborsItemViewData& item);

    Inject<Library> _data;
    Inject<UiOrchestrator> _orchestrator;
    Inject<TolService> _tolService;
    Inject<TolSocialService> _tolSocialService;
    Inject<SocialService> _socialService;

    VillageTabType _selectedTabType = VillageTabType::Neighbors;
    /// The header counts the time since the list opened.
    DateTime _openedAt;
    TolVisitFriendsWindowViewData _state;
};

/// Another player's tree. Cars may go there unless someone else is already taking its goods.
class EnemyTreeOfLifeController final : public WiredController<EnemyTreeOfLifeWindowViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::EnemyTreeOfLife; }
    /// Opens on a `TolVisitingData`; without one the tree shows empty and takes no cars.
    void Open(const std::any& parameters) override;
    void OnUpdate() override;
    const EnemyTreeOfLifeWindowViewData& Shown() const { return _state; }

private:
    void OnWindowBound() override;
    void OnClose() override;
    void CheckIfCanAssign();
    TolProgressViewData ConvertToView(TolResourceProgress& field, int index);
    void EmptyState();
    void PressedResource(const TolProgressViewData& item);

    Inject<Library> _data;
    Inject<TolService> _tolService;
    Inject<TolServiceSettings> _tolSettings;
    Inject<UiOrchestrator> _uiOrchestrator;
    Inject<TolCollectorService> _tolCollectorService;
    Inject<SocialService> _social;
    Inject<AlertController> _alertController;

    std::optional<TolVisitingData> _visitingData;
    bool _canAssign = false;
    EnemyTreeOfLifeWindowViewData _state;
};
