/*
 * Drives the registered badges through the panel's life. The first update binds their events,
 * hands their places to the state and refreshes them; from then on each update ticks them. Other
 * services reach the panel through the registry's `StepAside`, and the bot through the target that
 * a badge names.
 */
#include "shell/sidepanel/SidePanelController.h"

#include "engine/di/SignalBus.h"
#include "shell/events/EventSignals.h"
#include "shell/mechanic/MainMechanicService.h"
#include "shell/sidepanel/SideBadges.h"
#include "ui/automation/AutomationActions.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(SidePanelController);
REGISTER_WINDOW_KIND(SidePanel, {.ScreenPiece = true});

void SidePanelController::Initialize() {
    _badges->SetPanel([this](bool aside) { StepAside(aside); });
    _signal->Subscribe<EventDataConfigLoadedSignal>(this, &SidePanelController::ReinitializeEventProgress);
}

void SidePanelController::OnWindowBound() {
    // The window may come before the features have added their badges; the first frame binds them then.
    if (_initialized)
        BindBadges();
}

// Runs from the first update or, after it, from each window binding, so a new window gets its
// subscriptions too.
void SidePanelController::BindBadges() {
    for (const SideBadge& badge : _badges->All())
        if (badge.Bind)
            badge.Bind(Window->EventDispatcher());
}

void SidePanelController::OnUpdate() {
    // `exchange` returns the old flag, so this block runs on the first update only.
    if (!std::exchange(_initialized, true)) {
        BindBadges();
        // Places and shift are collected just this once: a badge has to be in the registry by now
        // to get a place in a column.
        SetState({.Places = _badges->Places(), .RightColumnShift = _badges->RightColumnShift()});
        UpdateAllStates();
    }
    for (const SideBadge& badge : _badges->All())
        if (badge.Tick)
            badge.Tick();
}

void SidePanelController::UpdateAllStates() {
    _badges->RefreshAll();
}

SceneObject* SidePanelController::AutomationTarget() const {
    if (!IsOpen() || !Window)
        return nullptr;
    // The badge with the lowest `Order` goes first. An empty id, an object that isn't found or an
    // inactive one passes the turn to the next badge.
    for (const SideBadge& badge : _badges->All())
        if (badge.AutomationTarget)
            if (const std::string id = badge.AutomationTarget(); !id.empty())
                if (SceneObject* target = Window->Object().Find(id); target && target->IsActiveInHierarchy())
                    return target;
    return nullptr;
}

bool SidePanelController::CanAutomate(IAutomationStrategy&) {
    return AutomationTarget() != nullptr;
}

std::unique_ptr<IAutomationAction> SidePanelController::Automate(IAutomationStrategy&) {
    // Looked up again rather than kept from `CanAutomate`, as the badge may have gone in between;
    // null then gives no action.
    SceneObject* target = AutomationTarget();
    return target ? std::make_unique<PressOnProp>(*target) : nullptr;
}

void SidePanelController::ReinitializeEventProgress() {
    _badges->Reinitialize();
}

float SidePanelController::PartWidth(std::string_view path) const {
    // A missing window and one of another type both end as null, and so as width 0.
    const auto* window = Window ? dynamic_cast<const SidePanelWindow*>(Window.Get()) : nullptr;
    return window ? window->PartWidth(path) : 0;
}

void SidePanelController::StepAside(bool aside) {
    if (aside) {
        _mainMechanicService->ClearBadgePopup();
        _orchestrator->CloseController(this);
    } else {
        _orchestrator->Open<SidePanelController>();
    }
}
