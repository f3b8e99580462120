#pragma once

#include "engine/scene/SceneObject.h"
#include "ui/automation/IAutomation.h"

class Input;

/// An action that touches the centre of an object, by the same road as a finger.
class PropAction : public Owner, public IAutomationAction {
public:
    explicit PropAction(SceneObject& prop);

protected:
    /// Puts the finger down, and answers where.
    Vec2 Press();
    void Release(Vec2 position);

private:
    Ref<SceneObject> _prop;
    Input& _input;
};

class PressOnProp final : public PropAction {
public:
    using PropAction::PropAction;
    Async<> Execute() override;
};

class LongPressOnProp final : public PropAction {
public:
    using PropAction::PropAction;
    Async<> Execute() override;
};

class DragProp final : public PropAction {
public:
    DragProp(SceneObject& prop, Vec2 offset) : PropAction(prop), _offset(offset) {}
    Async<> Execute() override;

private:
    Vec2 _offset;
};

class IdleAction final : public IAutomationAction {
public:
    Async<> Execute() override { return {}; }
};
