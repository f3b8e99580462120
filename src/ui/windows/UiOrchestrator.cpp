/*
 * Opens, closes and switches the main scene's windows, and keeps the current screen in step with
 * them. A request, by kind or by class, is resolved to a controller, gets its window made if none
 * is found, and then goes to the popup queue or opens at once. Closing follows the same split and
 * puts the current screen back to the active section. Section moves write the index in
 * `SectionsState` first, because `SectionChanged` reads the front section from there. A coroutine
 * started in `Initialize` polls the back key and uses the same paths.
 */
#include "ui/windows/UiOrchestrator.h"

#include "assets/core/ResourceRefcountService.h"
#include "data/configs/ConfigManifestService.h"
#include "data/records/MaintenanceParameters.h"
#include "engine/async/Wait.h"
#include "engine/base/Log.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/input/Input.h"
#include "net/connection/ConnectionDroppedSignal.h"
#include "net/telemetry/EventQueue.h"
#include "ui/layout/CanvasReference.h"
#include "ui/windows/BaseWindowSimple.h"
#include "ui/windows/CurrentScreenType.h"
#include "ui/windows/IPopupQueue.h"
#include "ui/windows/ISectionScreens.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/ScreenSignals.h"
#include "ui/windows/SectionsState.h"
#include "ui/windows/UIWindowLoader.h"
#include "ui/windows/UiBlueprintData.h"
#include "ui/windows/WiredWindow.h"

#include <algorithm>

REGISTER_SERVICE(UiOrchestrator, IAssetLifetimeManager);
REGISTER_SERVICE(CurrentScreenType);
REGISTER_SWEPT_CACHE(UiOrchestrator, 90);

namespace {

// Checks all children of a node before going below them. Among siblings of that name the last one
// with a window wins, and `root` itself is never matched.
BaseWindowSimple* WalkForWindow(const SceneObject& root, std::string_view name) {
    for (std::vector<const SceneObject*> stack{&root}; !stack.empty();) {
        const SceneObject* node = stack.back();
        stack.pop_back();
        BaseWindowSimple* match = nullptr;
        for (const SceneObject* child : node->Children()) {
            if (auto* window = child->Name() == name ? child->GetComponent<BaseWindowSimple>() : nullptr)
                match = window;
            stack.push_back(child);
        }
        if (match)
            return match;
    }
    return nullptr;
}

/// The window of that name below `root`. The windows are few beside the objects of a scene, so they are asked
/// first; only two of one name below `root` need the walk, which finds the one nearest the top.
BaseWindowSimple* FindWindowBelow(const SceneObject& root, std::string_view name) {
    BaseWindowSimple* found = nullptr;
    for (const BaseWindowSimple* window : BaseWindowSimple::All()) {
        const SceneObject& object = window->Object();
        if (object.Name() != name || &object == &root || !object.IsInside(root))
            continue;
        // An object may carry several windows. Comparing by its first one keeps them from looking
        // like two objects of one name, which would start the walk.
        BaseWindowSimple* first = object.GetComponent<BaseWindowSimple>();
        if (found && first != found)
            return WalkForWindow(root, name);
        found = first;
    }
    return found;
}

} // namespace

void UiOrchestrator::Initialize() {
    _signal->Subscribe<MaintenanceRequiredSignal>(
        this, [this](const auto& signal) { Open(UiBlueprintType::MaintenanceRequired, signal.Parameters); });
    _signal->Subscribe<ConnectionDroppedSignal>(this, [this] { Open(UiBlueprintType::ConnectionDropped); });
    // `GoToSection` has already announced the section when the move began, so listeners hear of it
    // again once the scroll has ended.
    _signal->Subscribe<OnSectionScrollDoneSignal>(this, &UiOrchestrator::SectionChanged);
    WatchBackKey();
}

IWiredController* UiOrchestrator::FindController(UiBlueprintType type) const {
    // The map is filled on first use; later calls only look up. If two controllers had one kind,
    // the later one would take the entry.
    if (_controllerCache.empty())
        for (IWiredController* controller : _controllers)
            _controllerCache[controller->BlueprintType()] = controller;
    const auto found = _controllerCache.find(type);
    return found == _controllerCache.end() ? nullptr : found->second;
}

// A `TypeId` gives no static type to convert from, so the registration's own cast is used: with
// several bases, the interface may lie at another address than the service. The result is null if
// the class can't be resolved or isn't registered as an `IWiredController`.
IWiredController* UiOrchestrator::FindController(TypeId controller) const {
    if (const auto service = _container->Resolve(controller, {}, false))
        for (const auto& interface : ServiceType::Registered(controller).Implements)
            if (interface.Type == TypeId::Of<IWiredController>())
                return static_cast<IWiredController*>(interface.Cast(service.get()));
    return nullptr;
}

void UiOrchestrator::Open(TypeId controller, std::any parameters) {
    if (IWiredController* found = FindController(controller))
        OpenController(found, std::move(parameters));
    else
        Log::Info("Tried to open controller with invalid type: {}", controller.Name());
}

void UiOrchestrator::Open(UiBlueprintType type, std::any parameters) {
    if (type == UiBlueprintType::None)
        Log::Error("Tried to open controller with no type, something clearly wrong");
    else if (IWiredController* controller = FindController(type))
        OpenController(controller, std::move(parameters));
    else
        Log::Error("Tried to open controller that doesn't exist, something clearly wrong");
}

// The close comes first, with the extra frame of delay before the next popup. Both steps accept
// null, so an unknown class on one side doesn't stop the other, and, unlike in `Open`, nothing is
// logged for it.
void UiOrchestrator::OpenAndClose(TypeId open, TypeId close, std::any parameters) {
    CloseController(FindController(close), true);
    OpenController(FindController(open), std::move(parameters));
}

void UiOrchestrator::OpenAndClose(UiBlueprintType open, TypeId close, std::any parameters) {
    CloseController(FindController(close), true);
    OpenController(FindController(open), std::move(parameters));
}

void UiOrchestrator::OpenAndClose(TypeId open, UiBlueprintType close, std::any parameters) {
    CloseController(FindController(close), true);
    OpenController(FindController(open), std::move(parameters));
}

SceneObject* UiOrchestrator::GetRootForController(const IWiredController& controller) const {
    const UiBlueprintType type = controller.BlueprintType();
    // Tested before `OnCanvas`, so a kind in both goes into the section. A null result makes
    // `OpenController` return without opening anything.
    if (_blueprintData->InMainMechanicSection.contains(type) || IsExceptionPopup(type))
        return _canvas->Object().Find("Sections/Content/SpinnerSection");
    return _blueprintData->OnCanvas.contains(type) ? &_canvas->Object() : &_popupsRoot->Layer();
}

void UiOrchestrator::OpenController(IWiredController* controller, std::any parameters) {
    SceneObject* root = controller ? GetRootForController(*controller) : nullptr;
    if (!root)
        return;
    const UiBlueprintType type = controller->BlueprintType();
    // The intended root is searched first, then the canvas, so a window that stands under another
    // root is reused instead of made twice.
    const BaseWindowSimple* window = FindWindowBelow(*root, ToString(type));
    if (!window)
        window = FindWindowBelow(_canvas->Object(), ToString(type));
    // An active window ends the call, and so does a failed creation. An inactive window, or one
    // just made, goes on to be opened.
    if (window ? window->IsActive() : !CreateWindow(*controller, *root))
        return;

    // From here the queue decides when the window opens, so neither the chest's order nor the
    // announcement below applies to it.
    if (GoesThroughQueue(type))
        return _popupOrchestrator->AddPopup({controller, std::move(parameters)});
    // A claimed chest is shown over the popups until it is tapped away, even where an earlier claim left its window
    // beneath them.
    if (SceneObject* made = controller->TryGetTransform(); made && _blueprintData->ChestClaims.contains(type))
        made->SetAsLastSibling();
    controller->Open(parameters);
    if (!_blueprintData->UndefinedBlueprints.contains(type))
        AnnounceScreen(type);
}

bool UiOrchestrator::CreateWindow(IWiredController& controller, SceneObject& root) {
    const UiBlueprintType type = controller.BlueprintType();
    const auto loaded = _uIWindowLoader->GetOrLoadSync(type);
    if (!loaded) {
        Log::Error("There is no template {}", UIWindowLoader::GetUIPath(type));
        return false;
    }
    // Set only once the template is there, so a failed load leaves the controller as it was.
    controller.SetCanUnload(false);
    // The name is what `FindWindowBelow` looks for next time. Made inactive, the window isn't
    // taken for one that is showing already.
    Templates::Instantiate(loaded->Blueprint, root, {.Name = ToString(type), .Active = false});
    _sectionController->OnWindowMade(root);
    return true;
}

// Opening and closing both ask here and so take the same route. A kind that the server group turns
// into a full screen goes around the queue, even though the queue knows it as a popup.
bool UiOrchestrator::GoesThroughQueue(UiBlueprintType type) const {
    return !IsExceptionPopup(type) && (_popupOrchestrator->IsPopup(type) || _popupOrchestrator->IsSubPopup(type));
}

void UiOrchestrator::AnnounceScreen(UiBlueprintType type) {
    // A kind that isn't a section is logged but still becomes the current screen.
    // `CurrentActiveSection` keeps its value, so the next close leads back to that section.
    if (_blueprintData->Sections.contains(type))
        _blueprintData->CurrentActiveSection = type;
    else
        Log::Error("{} is not a section or a popup or a subpopup. Investigate?", ToString(type));

    // The sections' window stands for whichever section is in front, so the index decides, and
    // `SectionChanged` overwrites the active section set above.
    if (type == UiBlueprintType::Sections)
        return SectionChanged();
    _current->Type = type;
    _signal->Fire(ScreenChangedSignal{type});
}

void UiOrchestrator::CloseController(IWiredController* controller, bool delayOpen) {
    if (!controller)
        return;
    // Read before anything is closed, since the signal at the end depends on the state at entry.
    const bool wasOpen = controller->IsOpen();
    // A controller that isn't open may still be waiting, so its kind is cleared from the queue. No
    // screen signal follows in that case.
    if (!wasOpen)
        _popupOrchestrator->ClearPopup(controller->BlueprintType());
    else if (GoesThroughQueue(controller->BlueprintType()))
        _popupOrchestrator->Close(*controller, delayOpen);
    else
        controller->Close();

    // Written before the signal, so a listener that reads `CurrentScreenType` finds the section
    // and not the closed window.
    _current->Type = _blueprintData->CurrentActiveSection;
    if (wasOpen)
        _signal->Fire<ScreenChangedSignal>();
}

void UiOrchestrator::GoToSection(int index, SectionChangeType changeType, UiBlueprintType from,
                                 std::function<void()> changedSection, std::function<void()> finishedSection) {
    if (index < 0)
        return;
    // The distance needs the old index, so it is taken before the move: from 0 to 2 it is 2, and
    // for the section already in front it is 0.
    _signal->Fire(GoingToSectionSignal{true, std::abs(_sectionsState->PositionIndex - index)});
    // No scroll will follow, so both callbacks run at once, and a `FinishedScrolling` still
    // waiting from an earlier move is left in place.
    if (index == _sectionsState->PositionIndex) {
        if (changedSection)
            changedSection();
        if (finishedSection)
            finishedSection();
        return SectionChanged();
    }

    // Written before the visitors and `SectionChanged` run, as the latter derives the current
    // screen from it.
    _sectionsState->PositionIndex = index;
    // Replaces the callback of a move still under way, which then doesn't run.
    _sectionsState->FinishedScrolling = std::move(finishedSection);
    // Moves that come from the header skip this round, but not the `Arrived` calls below.
    if (from != UiBlueprintType::Header)
        for (ISectionVisitor* visitor : _visitors)
            visitor->BeforeGoingTo(index);
    Log::Info("The section in front: {}", ToString(_sectionController->ScreenAtIndex(index)));
    _eventQueue->Enqueue("section", ToString(_sectionController->ScreenAtIndex(index)));
    // Called as the move begins, not when the scroll ends. Work that needs the section at rest
    // belongs in `finishedSection` or behind `OnSectionScrollDoneSignal`.
    for (ISectionVisitor* visitor : _visitors)
        visitor->Arrived(_sectionController->ScreenAtIndex(index));
    SectionChanged();
    // The tutorial and `changedSection` come last, when the current screen is already the new
    // section.
    _tutorial->OnSectionChosen(index);
    if (changedSection)
        changedSection();
}

// Everything here follows from `PositionIndex`, so a repeated call writes the same section and
// fires the signal again.
void UiOrchestrator::SectionChanged() {
    _blueprintData->CurrentActiveSection = _sectionController->ScreenAtIndex(_sectionsState->PositionIndex);
    _current->Type = _blueprintData->CurrentActiveSection;
    _signal->Fire<ScreenChangedSignal>();
}

Async<> UiOrchestrator::WatchBackKey() {
    while (true) {
        // Waiting at the top of the loop gives one check a frame; without it the loop would not
        // yield while no key is pressed.
        co_await NextFrame();
        bool skipsFrame = false;
        // A window that fails to open must not end the watch.
        if (_input->WasPressed(Key::Escape))
            Faults::Guard([&] { skipsFrame = GoBack(); });
        // A press in the frame right after a handled one goes unseen, so one close doesn't run
        // into the next. If `GoBack` fails, the flag stays false and no frame is skipped.
        if (skipsFrame)
            co_await NextFrame();
    }
}

// The order of the checks is the priority of the back key: the lock and the tutorial, the holders,
// the windows over the popups, the popups, and last the sections. The first that applies ends the
// call. False doesn't mean that nothing happened: the last step moves or asks to quit, and returns
// false as well.
bool UiOrchestrator::GoBack() {
    if (_mutex->IsLocked() || _tutorial->HoldsBackKey())
        return false;
    if (AnyOpen(_blueprintData->BackKeyHolders))
        return false;
    Log::Info("Curent Popup is {}", ToString(_popupOrchestrator->CurrentPopup()));
    // A window that stands over the popups without being one of them, as the privacy window (which, closed
    // unanswered, asks again later), goes first.
    for (const UiBlueprintType type : _blueprintData->BackClosesBeforePopups)
        if (IsControllerOpen(type)) {
            CloseController(FindController(type), false);
            return true;
        }
    // While a popup is up, the press ends here whatever the queue does with it, and the sections
    // stay where they are.
    if (_popupOrchestrator->HasAnyPopupUp()) {
        _popupOrchestrator->CloseCurrent(true);
        return true;
    }
    const UiBlueprintType section = _blueprintData->CurrentActiveSection;
    // A popup that the back key leaves open keeps it so while it stands open outside the queue, as the level does,
    // which opens at once over whatever is in front: the sections behind it neither move nor ask to quit. The home
    // section's own window, as the board that holds it in its group, stays open behind the others and is no such popup.
    const UiBlueprintType home = _sectionController->ScreenAtIndex(SectionIndex::MainMechanic);
    // The current section is left out of the search. Otherwise a section listed as not closable
    // would end the press here, and the steps below would not be reached.
    if (std::ranges::any_of(_blueprintData->NonBackClosable, [&](UiBlueprintType type) {
            return type != section && type != home && IsControllerOpen(type);
        }))
        return true;
    if (_blueprintData->SectionsKeepingBackKey.contains(section))
        return true;

    // From the shop, index 0, the key scrolls to the main mechanic, index 2; pressed again there,
    // it opens the quit window.
    if (_sectionsState->PositionIndex == SectionIndex::MainMechanic)
        Open(UiBlueprintType::Quit);
    else
        GoToSection(SectionIndex::MainMechanic, SectionChangeType::Other, section);
    return false;
}

void UiOrchestrator::RemoveActivePopup() {
    _popupOrchestrator->ClearAll();
}

bool UiOrchestrator::IsScreenClear() const {
    return _popupOrchestrator->IsClear();
}

bool UiOrchestrator::PopupActiveOrQueued(UiBlueprintType type) const {
    return _popupOrchestrator->ActiveOrQueued(type);
}

// A kind without a controller counts as closed, so the sets of `UiBlueprintData` may name kinds
// that have none.
bool UiOrchestrator::IsControllerOpen(UiBlueprintType type) const {
    const IWiredController* controller = FindController(type);
    return controller && controller->IsOpen();
}

// Asks the controllers anew at each call; an empty set gives false.
bool UiOrchestrator::AnyOpen(const std::set<UiBlueprintType>& types) const {
    return std::ranges::any_of(types, [this](UiBlueprintType type) { return IsControllerOpen(type); });
}

bool UiOrchestrator::AreChestsBeingClaimed() const {
    return AnyOpen(_blueprintData->ChestClaims);
}

bool UiOrchestrator::IsEventSpinnerOpen() const {
    return AnyOpen(_blueprintData->EventSpinners);
}

bool UiOrchestrator::IsAnyHeaderHidingWindowOpen() const {
    return AnyOpen(_blueprintData->HeaderHiding);
}

bool UiOrchestrator::CoversTheSections() const {
    // The kinds and their controllers stay as they were made: only which are open changes.
    if (!_canvasSections) {
        // Made before the loop, so that even a list that stays empty counts as built and isn't
        // gathered again. It takes the kinds that are both sections and on the canvas and have a
        // controller.
        _canvasSections.emplace();
        for (const UiBlueprintType type : _blueprintData->OnCanvas)
            if (const IWiredController* controller =
                    _blueprintData->Sections.contains(type) ? FindController(type) : nullptr)
                _canvasSections->push_back({.Controller = controller});
    }
    // If this is null, no window can lie among the sections, and the test for it below is skipped.
    const SceneObject* content = SectionsContent();
    for (CanvasSection& section : *_canvasSections) {
        const SceneObject* root = section.Controller->IsOpen() ? section.Controller->TryGetTransform() : nullptr;
        // In the main mechanic's section, as in a server group, it lies among the sections rather than over them.
        if (!root || !root->IsActiveInHierarchy() || (content && root->IsInside(*content)))
            continue;
        // A window stays the first of its root's: one added later comes after it. It is looked for again once it ends.
        const AWiredWindow* window = section.Window.Get();
        // The remembered window holds only for the root it was found on, so a new root or an ended
        // window leads to a new search.
        if (!window || section.Root.Get() != root) {
            window = root->GetComponent<AWiredWindow>();
            section.Root = root;
            section.Window = window;
        }
        // A root without an `AWiredWindow` can't tell that it is closing, so it counts as covering
        // while its controller is open.
        if (!window || !window->IsClosing())
            return true;
    }
    return false;
}

const SceneObject* UiOrchestrator::SectionsContent() const {
    // Looked for again only once it has gone or moved: the sections' window keeps it where its template put it.
    const SceneObject& canvas = _canvas->Object();
    const SceneObject* content = _sectionsContent.Get();
    const SceneObject* sections = content ? content->Parent() : nullptr;
    // Compares the two steps of the path from the bottom up, which spares a search by name at each
    // call. If the content is missing, the null is stored too, and the search is repeated next
    // time.
    if (!sections || sections->Parent() != &canvas || content->Name() != "Content" || sections->Name() != "Sections") {
        content = canvas.Find("Sections/Content");
        _sectionsContent = content;
    }
    return content;
}

bool UiOrchestrator::IsExceptionPopup(UiBlueprintType type) const {
    const auto group = _blueprintData->FullScreenInGroup.find(type);
    // The group is asked for only if the kind is listed; outside that group the kind behaves like
    // its other settings say.
    return group != _blueprintData->FullScreenInGroup.end() && _configManifestService->InGroup(group->second);
}

// Only counts the controllers that could be unloaded at that time. The unloading hooks of this
// class do nothing, so the count sets nothing in motion here.
int UiOrchestrator::GetUnloadableCount(DateTime timeNow) const {
    return static_cast<int>(std::ranges::count_if(
        _controllers, [&](const IWiredController* controller) { return controller->CanUnload(timeNow); }));
}
