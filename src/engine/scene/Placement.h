#pragma once

class Markup;
class SceneObject;

/// Applies a template element's anchor, pivot, pos, size, width, height, margin, scale, rotation and z.
void ApplyPlacement(const Markup& markup, SceneObject& object);
