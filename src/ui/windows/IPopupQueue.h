#pragma once

#include "ui/windows/IWiredController.h"
#include "ui/windows/UiBlueprintType.h"

#include <any>

class SceneObject;

/// A request to show a popup.
struct ShowData {
    IWiredController* Controller = nullptr;
    std::any Parameters;

    UiBlueprintType Type() const { return Controller ? Controller->BlueprintType() : UiBlueprintType::None; }
    void Open() const { Controller->Open(Parameters); }
};

/// The popups' queue, as the window manager uses it; the shell keeps it.
class IPopupQueue {
public:
    virtual ~IPopupQueue() = default;

    virtual void AddPopup(ShowData data) = 0;
    virtual void Close(IWiredController& controller, bool delayOpen) = 0;
    virtual void CloseCurrent(bool withBackButton) = 0;
    virtual void ClearPopup(UiBlueprintType type) = 0;
    virtual void ClearAll() = 0;

    virtual UiBlueprintType CurrentPopup() const = 0;
    /// The sub-popup in front; one that another covers has given it its place.
    virtual UiBlueprintType CurrentSubPopup() const = 0;
    virtual bool IsClear() const = 0;
    virtual bool HasAnyPopupUp() const = 0;
    virtual bool IsPopup(UiBlueprintType type) const = 0;
    virtual bool IsSubPopup(UiBlueprintType type) const = 0;
    virtual bool ActiveOrQueued(UiBlueprintType type) const = 0;
};

/// The object under which the window manager makes the popups' windows.
class IPopupsLayer {
public:
    virtual ~IPopupsLayer() = default;
    virtual SceneObject& Layer() = 0;
};
