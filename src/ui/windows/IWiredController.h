#pragma once

#include <any>

class BaseWindowSimple;
class DateTime;
class SceneObject;
enum class UiBlueprintType;

/// A window's controller, as the orchestrator and the popup queue know it.
class IWiredController {
public:
    virtual ~IWiredController() = default;

    virtual UiBlueprintType BlueprintType() const = 0;
    virtual void Open(const std::any& parameters) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    virtual bool ShouldUpdate() const = 0;
    virtual void OnUpdate() = 0;
    /// Both are null until a window is bound.
    virtual BaseWindowSimple* GetWindow() const = 0;
    virtual SceneObject* TryGetTransform() const = 0;
    virtual void SetCanUnload(bool state) = 0;
    virtual bool CanUnload(DateTime now) const = 0;
    /// Makes the controller deaf to its window's events.
    virtual void UnbindWindow() = 0;
    /// The back key asks the window on top first: true when it went back within itself, as by closing a panel that
    /// it showed over its own content, and so stays open.
    virtual bool StepBack() { return false; }
};
