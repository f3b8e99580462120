/*
 * Puts a location's template under this object and keeps its views supplied with the state. Render
 * compares the state's location with the last one: the same location refreshes the views, another
 * one asks for its bundle, which Show turns into objects. Show adds the views, renders them,
 * dresses the figure and may pass the buttons to a holder elsewhere in the scene; Hide takes it
 * all down.
 */
#include "game/altbuilding/decor/DecorViewGroupLoader.h"

#include "engine/assets/BundleTemplates.h"
#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "game/altbuilding/AltTranslators.h"
#include "game/altbuilding/decor/AltDecorButtonGroupNew.h"
#include "game/altbuilding/decor/AltStaticDecorGroupViewNew.h"
#include "game/altbuilding/decor/LocationButtonHolderView.h"
#include "game/altbuilding/model/ModelSceneService.h"
#include "ui/views/WindowElements.h"

REGISTER_COMPONENT(DecorViewGroupLoader);

void DecorViewGroupLoader::Configure(const Markup& markup) {
    RefreshUIView::Configure(markup);
    markup.Read("character", _character);
    markup.Read("button-holder", _buttonHolder);
}

void DecorViewGroupLoader::SetState(const std::shared_ptr<ViewData>& state) {
    RefreshUIView::SetState(state);
    Render();
}

void DecorViewGroupLoader::Render() {
    if (!State)
        return;
    // The exchange stores the new location and yields the old one in one step; Show later reads
    // the stored one to choose the views.
    if (State->Location == std::exchange(_previousLocation, State->Location))
        RenderViews();
    else
        SetAsset(*LocationAssetTranslator::Instance().Translate(State->Location));
}

void DecorViewGroupLoader::RenderViews() const {
    const auto render = [this](RefreshUIView& view) {
        view.SetState(State);
        view.Render();
    };
    // Both references are null until a template has loaded, so a render before that does nothing,
    // and Show catches up with the current state.
    if (_sceneView)
        render(*_sceneView);
    if (_buttons)
        render(*_buttons);
}

void DecorViewGroupLoader::Show(const AssetBundleStringHash& bundle) {
    const Template source = _bundleTemplates->Load(bundle.Key.Value(), bundle.Value);
    if (!source)
        return;
    _loaded = Templates::Instantiate(source, Object());
    const int location = _previousLocation.Location;
    // A figure has buttons but no slots, so it gets no scene view.
    if (location == LocationNumber::Room)
        _sceneView = _loaded->AddComponent<AltStaticDecorGroupViewNew>();
    if (location != LocationNumber::Room && location != LocationNumber::Character)
        Log::Error("UNKNOWN LOCATION BLUEPRINT TYPE!");
    else if (SceneObject* icons = _loaded->Find("DecorIcons"))
        _buttons = icons->AddComponent<AltDecorButtonGroupNew>();

    if (IUIWindow* window = FindWindow())
        SetUpElements(*_loaded, *window);
    RenderViews();
    ShowCharacter();
    // Comes last because it moves the buttons out of the loaded tree, which is what SetUpElements
    // is given.
    if (_buttons && !_buttonHolder.empty())
        HandOverButtons(_buttons->Object());
}

void DecorViewGroupLoader::Hide() {
    // Buttons that were handed over no longer hang below the loaded object, so destroying that one
    // would leave them behind.
    if (_buttons)
        _buttons->Object().Destroy();
    if (_loaded) {
        _loaded->SetActive(false);
        _loaded->Destroy();
    }
    _loaded = nullptr;
    _sceneView = nullptr;
    _buttons = nullptr;
}

void DecorViewGroupLoader::ShowCharacter() const {
    SceneObject* character = _loaded->Find("Character");
    if (!character)
        return;
    const auto picture = _modelSceneService->CharacterTexture(_character);
    // Without a picture the figure and its shadow are both hidden, and the rest is skipped.
    character->SetActive(picture != nullptr);
    if (SceneObject* shadow = _loaded->Find("Shadow"))
        shadow->SetActive(picture != nullptr);
    if (!picture)
        return;
    character->SetUniformScale(ModelSceneService::PictureMargin);
    auto& image = character->RequireComponent<Image>();
    image.SetTexture(picture);
    _modelSceneService->AddPicture(_character, *character);
    image.SetColor(_modelSceneService->AmbientLight);
}

void DecorViewGroupLoader::HandOverButtons(SceneObject& buttons) const {
    // Climbs from the parent and searches below each ancestor in turn, so the nearest one with a
    // holder decides; if none has one, the buttons stay in the template.
    for (const SceneObject* above = Object().Parent(); above; above = above->Parent())
        if (const SceneObject* found = above->FindDeep(_buttonHolder)) {
            auto& holder = found->RequireComponent<LocationButtonHolderView>();
            return _sceneView ? holder.ReparentMainButtons(buttons) : holder.ReparentActorButtons(buttons);
        }
}

ClipPtr DecorViewGroupLoader::CanPlayAnimation(const DecorAnimationAddress& address) const {
    return _sceneView ? _sceneView->CanPlayAnimation(address) : nullptr;
}

void DecorViewGroupLoader::PlayAnimation(const DecorAnimationAddress& address, const AnimationClip& clip) const {
    if (_sceneView)
        _sceneView->PlayAnimation(address, clip);
}

SceneObject* DecorViewGroupLoader::GetDecorImageTransform(const StringHash& slot) const {
    return _sceneView ? _sceneView->GetDecorTransform(slot) : nullptr;
}
