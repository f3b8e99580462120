#pragma once

#include "engine/scene/SceneObject.h"

/// Setters for parts that a template may leave out: each takes a pointer, `Ref` or `OptionalChild`, and does nothing
/// when that is empty. The engine's own setters already ignore a value that does not change.
namespace KilnUiExtensions {

void TrySetText(const auto& label, std::string_view text) {
    if (label)
        label->SetText(text);
}

void TrySetColor(const auto& graphic, Color color) {
    if (graphic)
        graphic->SetColor(color);
}

/// Also keeps the sprite shown when the new one is missing.
void TrySetSprite(const auto& image, const auto& sprite) {
    if (image && sprite)
        image->SetSprite(sprite);
}

void TrySetTexture(const auto& image, const auto& texture) {
    if (image && texture && image->GetTexture() != texture)
        image->SetTexture(texture);
}

void TrySetActive(const auto& object, bool active) {
    if (object)
        object->SetActive(active);
}

/// Switches a component's object.
void TrySetPropActive(const auto& component, bool active) {
    if (component)
        component->Object().SetActive(active);
}

void TrySetEnabled(const auto& component, bool enabled) {
    if (component)
        component->SetEnabled(enabled);
}

void TrySetInteractable(const auto& button, bool interactable) {
    if (button)
        button->SetInteractable(interactable);
}

void TrySetAnchoredPosition(const auto& object, Vec2 position) {
    if (object)
        object->SetAnchoredPosition(position);
}

/// Gives `object` the place, size, scale and rotation of `model`.
void TrySetRectTransform(const auto& object, const SceneObject* model) {
    if (!object || !model)
        return;
    object->SetLocalPosition(model->LocalPosition());
    object->SetScale(model->Scale());
    object->SetAnchors(model->AnchorMin(), model->AnchorMax());
    object->SetOffsets(model->OffsetMin(), model->OffsetMax());
    object->SetRotation(model->Rotation());
}

} // namespace KilnUiExtensions
