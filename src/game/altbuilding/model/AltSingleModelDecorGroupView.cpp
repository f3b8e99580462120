/*
 * Turns a record of location and decors into a dressed, animated figure. `Render` asks for a new
 * asset only when the location changes; `Show` then builds the figure, and `Hide` takes it away.
 * Each decor's `Dirtied` event leads to `ChangeDecor`, which swaps either a material or a part.
 * Nearly all of this depends on `_modelRoot`, which is null until the figure has loaded, so
 * requests made earlier are dropped or kept until `Show` applies them. `LateUpdate` handles the
 * camera and the turning of the flat figure.
 */
#include "game/altbuilding/model/AltSingleModelDecorGroupView.h"

#include "engine/animation/Animator.h"
#include "engine/assets/BundleTemplates.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/di/SignalBus.h"
#include "engine/system/Random.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "game/altbuilding/AltTranslators.h"
#include "game/altbuilding/assets/UniversalRefHolder.h"
#include "game/altbuilding/model/AltTaskSlotChecker.h"
#include "game/altbuilding/model/CharacterAnimationState.h"
#include "game/altbuilding/model/ModelSceneService.h"
#include "shell/popups/PopupOrchestrator.h"

#include <cmath>
#include <numbers>

REGISTER_COMPONENT(AltSingleModelDecorGroupView);

void AltSingleModelDecorGroupView::Configure(const Markup& markup) {
    markup.Read("scene", _scene);
}

void AltSingleModelDecorGroupView::OnCreated() {
    // The camera draws into the texture shared for this scene, so the pictures elsewhere need no
    // link to this view.
    if (auto* camera = Object().GetComponent<Camera>())
        camera->SetOutput(_modelSceneService->CharacterTexture(_scene));
}

// `std::exchange` stores the new location and compares with the old one in a single step.
// `ChangeDecor` checks decors against the stored value, so it has to be up to date before any
// dressing starts.
void AltSingleModelDecorGroupView::Render() {
    // The same figure may come with a new record, as it does after a change of account.
    if (State->Location == std::exchange(_previousLocation, State->Location))
        return Dress();
    // The old figure goes before the new one is asked for. Dressing is left to `Show`, as there is
    // nothing to dress until then.
    ClearAsset();
    SetAsset(*AltModelTranslator::Instance().Translate(State->Location));
}

void AltSingleModelDecorGroupView::Show(const AssetBundleStringHash& bundle) {
    const Template source = _bundleTemplates->Load(bundle.Key.Value(), bundle.Value);
    if (!source)
        return;
    // The order matters from here on: `ChangeMaterial` looks its materials up in `_bundle`, and
    // dressing and the face both need `_modelRoot`. The signal goes out once the figure is
    // dressed, so listeners do not meet a bare one.
    _bundle = bundle;
    _modelRoot = Templates::Instantiate(source, *_holder);
    Dress();
    ApplyFace();
    _signal->Fire(CharacterLoadedSignal{State->Location, _scene});
    SetUpAnimator();
}

void AltSingleModelDecorGroupView::Hide() {
    if (_modelRoot)
        _modelRoot->Destroy();
    // An empty root is what turns `ChangeDecor`, `ApplyFace` and `GetCameraTransform` into no-ops,
    // and what stops a `ChangePart` that is still waiting for its bundle.
    _modelRoot = nullptr;
    _animator = nullptr;
    _bundle = {};
}

void AltSingleModelDecorGroupView::Dress() {
    for (const auto& decor : State->Decors) {
        // Dressing happens on every render, so the old subscription is taken off first. Without
        // that, one change would call `ChangeDecor` once for each render so far.
        decor->Dirtied.Remove(this);
        decor->Dirtied.Add(this, [this, &changed = *decor] { ChangeDecor(changed.DecorView); });
        ChangeDecor(decor->DecorView);
    }
}

void AltSingleModelDecorGroupView::ChangeDecor(const DecorViewSetting& setting) {
    const DecorAddress& address = setting.Data.Address;
    // A decor of another location may still report a change after the figure was switched. Its
    // slots belong to a different figure, so it is ignored.
    if (!_modelRoot || address.Slot.NoValue() || address.LocationAddress != _previousLocation)
        return;
    // Dots in the slot become path separators: "mat_Arms.Left.2" yields the slot "Arms.Left" and
    // index 2, and the part is looked up as "Arms/Left".
    if (const auto material = AltTaskSlotChecker::IsMaterial(address.Slot.Value()))
        ChangeMaterial(setting, Strings::Replace(material->Slot, ".", "/"), material->Index);
    else
        ChangePart(setting.Data);
}

void AltSingleModelDecorGroupView::ShowFace(int pose) {
    // Remembered even while no figure is there; `Show` applies it after loading.
    _face = pose;
    ApplyFace();
}

void AltSingleModelDecorGroupView::ApplyFace() const {
    SceneObject* face = _modelRoot ? _modelRoot->Find("Face") : nullptr;
    if (!face)
        return;
    // With three poses, a request for 1 shows child 1, while 3 or -1 falls back to child 0.
    const int shown = _face >= 0 && _face < face->ChildCount() ? _face : 0;
    for (int pose = 0; pose < face->ChildCount(); ++pose)
        face->ChildAt(pose).SetActive(pose == shown);
}

/// A part's materials are the images on and below it.
void AltSingleModelDecorGroupView::ChangeMaterial(const DecorViewSetting& setting, const std::string& slot,
                                                  int index) const {
    // The key is the decor's base name and the option number: base "coat" with option 2 looks for
    // "coat_2".
    const BundleAsset* material =
        _bundle.GetAsset(AssetKind::Material, Format("{}_{}", setting.UriBase.Value(), setting.Data.DecorationID));
    // The index counts images over the part and everything below it. A missing material, or a part
    // with too few images, leaves the look as it is.
    for (const SceneObject* part : GetCorrespondingTransform(slot))
        if (const auto images = part->GetComponentsInChildren<Image>(); material && index < std::ssize(images))
            ImageLinker{.Image = images[index]}.SetAsset(material);
}

// Takes the data by value, because the coroutine can outlive the caller's setting while it waits.
Async<> AltSingleModelDecorGroupView::ChangePart(DecorData data) {
    const auto& [location, slot] = data.Address;
    // Few options have a bundle of their own, and for the others this does not wait.
    UniversalRefHolder::Uris own{
        *AltModelCustomizationTranslator::Instance().Translate({location, slot, data.DecorationID})};
    if (!_refHolder->AreUrisLoaded(own)) {
        co_await _refHolder->LoadUris(own);
        // The choice may have changed during the wait. If option 1 was loading when option 2 was
        // picked, the decor no longer matches and option 1 gives up, so the latest choice stays
        // on.
        if (const auto decor = State->FindDecor(data.Address); !decor || decor->DecorView.Data != data || !_modelRoot)
            co_return;
    }
    // The options are the part's children in order, and the decoration's number is the child's
    // index. With four children and number 2, only the third stays active; a number out of range
    // turns them all off.
    for (const SceneObject* part : GetCorrespondingTransform(slot.Value()))
        for (int option = 0; option < part->ChildCount(); ++option)
            part->ChildAt(option).SetActive(option == data.DecorationID);
}

/// "Hands|Ring" is the "Ring" of every child of "Hands".
std::vector<SceneObject*> AltSingleModelDecorGroupView::GetCorrespondingTransform(const std::string& slot) const {
    // Only the first two names are used. The root is not checked here, so callers must make sure a
    // figure is loaded.
    const auto names = Strings::Words(slot, "|");
    SceneObject* first = names.empty() ? nullptr : _modelRoot->Find(names[0]);
    if (!first)
        return {};
    if (names.size() == 1)
        return {first};
    std::vector<SceneObject*> parts;
    for (const SceneObject* child : first->Children())
        if (SceneObject* part = child->Find(names[1]))
            parts.push_back(part);
    return parts;
}

void AltSingleModelDecorGroupView::SetUpAnimator() {
    _animator = _modelRoot->GetComponent<Animator>();
    if (!_animator)
        return Log::Error("No animator on root object, should not be the case");
    _animator->KeepStateOnDisable = true;
    // These components belong to the figure just built, so each new figure needs its own
    // subscriptions.
    for (auto* state : _modelRoot->GetComponentsInChildren<CharacterAnimationState>())
        state->OnAnimationDone.Add(this, [this](const AnimatorAnimationInfo& info) {
            _signal->Fire(AnimationAnimationChangedSignal{{info, "character"}});
        });
    // The flags are set before the trigger, so the animator already has them when it picks its
    // transition.
    UpdateParameters();
    _animator->SetTrigger("idle");
}

void AltSingleModelDecorGroupView::UpdateParameters() {
    // Figures differ in the parameters their animators have, so each is checked before it is set.
    for (const char* name : {"preview", "bag", "hand_prop", "effects"})
        if (_animator && _animator->HasParameter(name))
            _animator->SetBool(name, (State->AnimatorParams & *AnimatorParamExtensions::StringToParam(name)) !=
                                         AnimatorParams::None);
}

void AltSingleModelDecorGroupView::PlayAnimation(const std::string& trigger) {
    if (!_animator)
        return;
    UpdateParameters();
    // An idle that was asked for in the same frame would cut this short.
    ResetTrigger("idle");
    ResetTrigger("randomIdle");
    _animator->SetInteger("randomValue", _random->Range(1, 101));
    _animator->SetTrigger(trigger);
}

void AltSingleModelDecorGroupView::ResetTrigger(const std::string& trigger) {
    if (_animator)
        _animator->ResetTrigger(trigger);
}

void AltSingleModelDecorGroupView::ResetIdle(CharacterIdleType type) {
    constexpr int Draws = 12, PlainDraws = 9;
    if (!_animator)
        return;
    UpdateParameters();
    // A mixed call turns random on a draw of 9 or more, but never straight after another random
    // idle. The flag starts as true, so the first mixed call is plain. `RandomIdleOnly` skips both
    // conditions.
    _wasLastIdleRandom =
        type == CharacterIdleType::RandomIdleOnly ||
        (type == CharacterIdleType::IdleOrRandom && _random->Next(Draws) >= PlainDraws && !_wasLastIdleRandom);
    // A separate draw, which leaves the choice among the random idles to the animator.
    if (_wasLastIdleRandom)
        _animator->SetInteger("randomValue", _random->Next(Draws));
    _animator->SetTrigger(_wasLastIdleRandom ? "randomIdle" : "idle");
}

SceneObject* AltSingleModelDecorGroupView::GetCameraTransform() const {
    // Only the two location scenes have a camera mark; for the raid the result is null, and
    // `LateUpdate` then leaves the holder's scale alone.
    if (!_modelRoot || (_scene != CharacterScene::LocationMain && _scene != CharacterScene::LocationCustomize))
        return nullptr;
    // Asked every frame: the camera is looked for again only once it has gone or moved, or the scene has changed.
    const std::string_view name = _scene == CharacterScene::LocationMain ? "CameraMain" : "CameraCharacter";
    SceneObject* camera = _camera.Get();
    if (!camera || camera->Parent() != _modelRoot.Get() || camera->Name() != name)
        _camera = camera = _modelRoot->Find(name);
    return camera;
}

void AltSingleModelDecorGroupView::LateUpdate() {
    // Behind the dimmer, and while no picture of her is on the screen, the room's figure holds still: her camera
    // keeps its last picture, so that a popup waiting for a tap, or another section, leaves nothing to draw again.
    if (_scene == CharacterScene::LocationMain) {
        const bool films = !_popups->IsDimmed() && _modelSceneService->IsPictureSeen(_scene);
        if (auto* lens = Object().GetComponent<Camera>(); lens && lens->IsEnabled() != films)
            lens->SetEnabled(films);
    }
    const SceneObject* camera = GetCameraTransform();
    if (!camera)
        return;
    // The figure is flat. The root keeps her nearly as wide as a round one, and edge-on for only an instant.
    const float facing = std::cos(camera->Rotation().Y * std::numbers::pi_v<float> / 180);
    // The sign carries the mirroring and the root the width: at 60 degrees the cosine is 0.5 and
    // the scale about 0.71, at 120 degrees it is about -0.71, showing her from behind. The root is
    // taken of the absolute value, since a negative one would give NaN.
    _holder->SetScale({std::copysign(std::sqrt(std::abs(facing)), facing), 1, 1});
}
