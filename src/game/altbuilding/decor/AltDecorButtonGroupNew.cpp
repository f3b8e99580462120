/*
 * Shows a location's decoration buttons in the state of their tasks and turns a press into an
 * event. Render makes the kept-back buttons on the first showing, then looks up each child's row
 * in the shared state by the child's name, so object names and row names have to match. A press
 * goes the same way: its handler keeps the name and finds the row when the button is pressed.
 */
#include "game/altbuilding/decor/AltDecorButtonGroupNew.h"

#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "engine/widgets/Button.h"
#include "game/altbuilding/AltBuildingSettings.h"
#include "ui/events/UIViewExtensions.h"
#include "ui/views/WindowElements.h"

namespace {

// The switch below fills the colours by position, icon before background; a look that gives no
// scale gets 2.3.
struct DecorButtonLook {
    Color Icon, Background;
    float Scale = 2.3f;
};

DecorButtonLook LookOfDecorButton(DecorButtonState state, const AltBuildingSettings& settings) {
    switch (state) {
    case DecorButtonState::Available: return {settings.AvailableIconColor, settings.AvailableBgColor};
    case DecorButtonState::Built: return {settings.BuiltIconColor, settings.BuiltBgColor, 1};
    case DecorButtonState::Next: return {settings.NextIconColor, settings.NextBgColor};
    default: return {settings.NotAvailableIconColor, settings.NotAvailableBgColor};
    }
}

} // namespace

void AltDecorButtonGroupNew::OnCreated() {
    for (const SceneObject* child : Object().Children())
        ListenTo(*child);
}

// The handler holds a copy of the name rather than a row, as the rows may be replaced before the
// press.
void AltDecorButtonGroupNew::ListenTo(const SceneObject& child) {
    if (auto* button = child.GetComponentInChildren<Button>())
        button->Clicked.Add(this, [this, name = child.Name()] { OnPressed(name); });
}

void AltDecorButtonGroupNew::MakeButtons() {
    // Once nothing is kept back this returns early, so later renders don't add a second handler to
    // the same buttons.
    if (!Templates::MakeDeferred(Object()))
        return;
    IUIWindow* window = FindWindow();
    for (const SceneObject* child : Object().Children()) {
        ListenTo(*child);
        if (window)
            SetUpElements(*child, *window);
    }
}

void AltDecorButtonGroupNew::Render() {
    // While the buttons are disabled, the kept-back ones stay unmade.
    Object().SetActive(!State->DecorButtonsDisabled);
    if (State->DecorButtonsDisabled)
        return;
    MakeButtons();
    for (const SceneObject* child : Object().Children())
        if (const auto* data = State->FindButton(child->Name()))
            SetDecorButtonActive(*child, *data);
}

void AltDecorButtonGroupNew::SetDecorButtonActive(const SceneObject& button, const AltDecorButtonViewData& data) const {
    const auto show = [&](std::string_view part, bool shown) {
        if (SceneObject* object = button.Find(part))
            object->SetActive(shown);
    };
    const bool built = data.ButtonState == DecorButtonState::Built;
    show("target", data.ShowTarget);
    show("icon", data.ButtonState != DecorButtonState::None);
    show("bubble", data.ButtonState == DecorButtonState::Next);
    show("icon/halo", data.ButtonState == DecorButtonState::Available);

    // A button without these two parts still gets the visibility set above, but no colours, sign
    // or scale.
    const SceneObject *background = button.FindDeep("icon/bg"), *sign = button.FindDeep("icon/icon");
    if (!background || !sign)
        return;
    const DecorButtonLook look = LookOfDecorButton(data.ButtonState, *_settings);
    background->RequireComponent<Image>().SetColor(look.Background);
    sign->RequireComponent<Image>().SetColor(look.Icon);
    sign->RequireComponent<Image>().SetSpriteNamed(built ? "building/sign_edit" : "sign_plus");
    button.Find("icon")->SetScale({look.Scale, look.Scale, 1});
}

void AltDecorButtonGroupNew::OnPressed(const StringHash& name) const {
    if (const auto* data = State->FindButton(name)) {
        // NotAvailable alone is refused; a press on a Next or Built button is sent as chosen.
        const bool refused = data->ButtonState == DecorButtonState::NotAvailable;
        UIViewExtensions::Send(*this, refused ? EventDecorChooseCantPress : EventDecorChoosePressed, *data);
    }
}
