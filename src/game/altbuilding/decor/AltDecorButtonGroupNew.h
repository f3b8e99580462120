#pragma once

#include "game/altbuilding/decor/AltDecorViewGroupData.h"
#include "ui/views/RefreshUIView.h"

struct AltBuildingSettings;

/// The buttons on a location's decorations: its children, each a <DecorButton> named as in the task's row. A room's
/// template keeps them back until they are first shown. Both events carry the button's `AltDecorButtonViewData`.
class AltDecorButtonGroupNew final : public RefreshUIView<AltDecorViewGroupData> {
public:
    static constexpr const char* EventDecorChoosePressed = "DECOR_CHOOSE_PRESSED";
    static constexpr const char* EventDecorChooseCantPress = "DECOR_CHOOSE_CANT_PRESS";

    void Render() override;
    /// Makes the buttons that the room's template kept back, once. Render calls it when they are first shown.
    void MakeButtons();

private:
    void OnCreated() override;
    void ListenTo(const SceneObject& button);
    void SetDecorButtonActive(const SceneObject& button, const AltDecorButtonViewData& data) const;
    void OnPressed(const StringHash& name) const;

    Inject<AltBuildingSettings> _settings;
};
