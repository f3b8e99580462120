#pragma once

#include "game/altbuilding/scenes/AltSceneViews.h"
#include "ui/views/SharedViewData.h"
#include "ui/widgets/PlaceholderViews.h"

/// The tabs of the building screen.
namespace AltBuildingTab {
inline constexpr const char* Main = "Main";
inline constexpr const char* Character = "Character";
inline constexpr const char* Location = "Location";
inline constexpr const char* All[] = {Main, Character, Location};
} // namespace AltBuildingTab

struct AltSceneSelectorViewData : ObjectViewData {
    std::string SelectedTab;
    SharedViewData<AltLocationSceneViewData> MainSection;
    SharedViewData<AltCharacterSceneViewData> CharacterSection;
    SharedViewData<AltLocationSceneViewData> LocationSection;
    /// The buttons that turn the figure.
    SharedViewData<CanvasObjectViewData> ArrowData;
};

/// Shows the scene of one tab.
class AltSceneSelector final : public RefreshUIView<AltSceneSelectorViewData> {
public:
    void SetState(const std::shared_ptr<ViewData>& state) override;
    /// Null on the character's tab.
    AltLocationSceneView* SelectedRoom() const;

private:
    void Render() override { _tabGroup.SwitchTab(State->SelectedTab); }

    Child<AltMainSceneView> _main{"MainScene"};
    Child<AltCharacterSceneView> _character{"CharacterScene"};
    Child<AltLocationSceneView> _location{"LocationScene"};
    Child<CanvasObjectView> _arrows{"Arrows"};
    TabGroup _tabGroup;
};
