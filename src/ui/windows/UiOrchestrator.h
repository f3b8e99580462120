#pragma once

#include "assets/core/CacheContracts.h"
#include "engine/async/Async.h"
#include "engine/di/Inject.h"
#include "engine/di/Roles.h"
#include "ui/windows/UiBlueprintType.h"

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

class AWiredWindow;
class CanvasReference;
class ConfigManifestService;
class EventQueue;
class Input;
class InteractionMutex;
class IWiredController;
class IPopupQueue;
class IPopupsLayer;
class ISectionScreens;
class ISectionVisitor;
class IWindowTutorial;
class SceneObject;
class SignalBus;
class UIWindowLoader;
struct CurrentScreenType;
struct SectionsState;
struct UiBlueprintData;

enum class SectionChangeType { Other, Click, Swipe };

/// The main scene's window manager: it makes windows when they are first needed, hands popups to their queue, moves
/// between the sections and answers the back key.
///
/// A controller is named by its kind or by its class, of which a forward declaration is enough. What lies below the
/// features names their windows by kind.
class UiOrchestrator final : public Owner, public IInitializable, public IAssetLifetimeManager {
public:
    void Initialize() override;

    /// A window that is showing already is left alone, and does not get the parameters.
    template <class T>
    void Open(std::any parameters = {}) {
        Open(TypeId::Of<T>(), std::move(parameters));
    }
    void Open(TypeId controller, std::any parameters = {});
    void Open(UiBlueprintType type, std::any parameters = {});

    template <class T>
    void Close() {
        CloseController(FindController(TypeId::Of<T>()));
    }
    /// With `delayOpen`, the next popup waits one more frame after this one has gone.
    void CloseController(IWiredController* controller, bool delayOpen = false);

    template <class TOpen, class TClose>
    void OpenAndClose(std::any parameters = {}) {
        OpenAndClose(TypeId::Of<TOpen>(), TypeId::Of<TClose>(), std::move(parameters));
    }
    void OpenAndClose(TypeId open, TypeId close, std::any parameters = {});
    /// The same, with one of the two named by its kind.
    void OpenAndClose(UiBlueprintType open, TypeId close, std::any parameters = {});
    void OpenAndClose(TypeId open, UiBlueprintType close, std::any parameters = {});

    /// `changedSection` runs inside this call, and `finishedSection` when the section has come to rest.
    void GoToSection(int index, SectionChangeType changeType = SectionChangeType::Other,
                     UiBlueprintType from = UiBlueprintType::None, std::function<void()> changedSection = {},
                     std::function<void()> finishedSection = {});
    /// Makes the section in front the current screen.
    void SectionChanged();
    void RemoveActivePopup();

    /// Both are null when there is none.
    IWiredController* FindController(UiBlueprintType type) const;
    IWiredController* FindController(TypeId controller) const;

    bool IsScreenClear() const;
    bool PopupActiveOrQueued(UiBlueprintType type) const;
    bool IsControllerOpen(UiBlueprintType type) const;
    // What the kinds that are open say of themselves in their registration (`WindowKinds.h`).
    bool AreChestsBeingClaimed() const;
    /// A window that plays a spinner of its own is open.
    bool IsEventSpinnerOpen() const;
    bool IsAnyHeaderHidingWindowOpen() const;
    /// A section of its own on the canvas is open over the sections, and not closing: it fills the screen.
    bool CoversTheSections() const;
    /// True for a kind that is listed as a popup, but opens like a full screen in the player's server group.
    bool IsExceptionPopup(UiBlueprintType type) const;
    int GetUnloadableCount(DateTime timeNow) const;

    // A window, once made, stays for the run.
    bool ShouldUnload(DateTime timeNow) override { return false; }
    void ProcessUnloading(DateTime timeNow) override {}

private:
    void OpenController(IWiredController* controller, std::any parameters);
    SceneObject* GetRootForController(const IWiredController& controller) const;
    bool CreateWindow(IWiredController& controller, SceneObject& root);
    bool GoesThroughQueue(UiBlueprintType type) const;
    bool AnyOpen(const std::set<UiBlueprintType>& types) const;
    void AnnounceScreen(UiBlueprintType type);

    /// The sections' content on the canvas, or null.
    const SceneObject* SectionsContent() const;
    Async<> WatchBackKey();
    /// True if a press in the next frame is to be ignored.
    bool GoBack();

    InjectAll<IWiredController> _controllers;
    Inject<Container> _container;
    Inject<CanvasReference> _canvas;
    Inject<IPopupsLayer> _popupsRoot;
    Inject<SignalBus> _signal;
    Inject<CurrentScreenType> _current;
    Inject<SectionsState> _sectionsState;
    Inject<UiBlueprintData> _blueprintData;
    Inject<ISectionScreens> _sectionController;
    Inject<InteractionMutex> _mutex;
    Inject<EventQueue> _eventQueue;
    Inject<IPopupQueue> _popupOrchestrator;
    Inject<UIWindowLoader> _uIWindowLoader;
    Inject<ConfigManifestService> _configManifestService;
    Inject<Input> _input;
    Inject<IWindowTutorial> _tutorial;
    InjectAll<ISectionVisitor> _visitors;
    mutable std::map<UiBlueprintType, IWiredController*> _controllerCache;
    /// A section that opens on the canvas, and the window last found on its root.
    struct CanvasSection {
        const IWiredController* Controller;
        Ref<const SceneObject> Root;
        Ref<const AWiredWindow> Window;
    };
    /// In the order of their kinds.
    mutable std::optional<std::vector<CanvasSection>> _canvasSections;
    mutable Ref<const SceneObject> _sectionsContent;
};
