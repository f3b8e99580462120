#include "shell/mechanic/MainMechanicService.h"

#include "engine/base/Log.h"
#include "engine/di/Service.h"
#include "ui/windows/CurrentScreenType.h"
#include "ui/windows/UiOrchestrator.h"

REGISTER_SERVICE(MainMechanicService);
REGISTER_SERVICE(MainMechanicSettings);

IMainMechanic& MainMechanicService::Find(MechanicType type) {
    for (IMainMechanic* mechanic : _mechanics)
        if (mechanic->Mechanic() == type)
            return *mechanic;
    return _playScreen;
}

UiBlueprintType MainMechanicService::GetBlueprintType() const {
    switch (GetMechanic()) {
    case MechanicType::PlayScreen: return UiBlueprintType::PlayScreen;
    // The slot machine's screen is current when its window is: otherwise it could never be switched to automatic
    // spinning, and would stop every automatic spin as soon as a section scroll ended.
    case MechanicType::Spinner: return UiBlueprintType::Spinner;
    case MechanicType::Cards: return UiBlueprintType::Cards;
    case MechanicType::BoardGame: return UiBlueprintType::BoardGame;
    default: return UiBlueprintType::None;
    }
}

bool MainMechanicService::IsMainMechanicBlueprintTypeCurrentScreen() const {
    return GetBlueprintType() != UiBlueprintType::None && GetBlueprintType() == _currentScreen->Type;
}

AutospinCondition MainMechanicService::CheckPopupsAndTryAutoSpin() {
    std::string dropped;
    return CheckPopupsAndTryAutoSpin(dropped);
}

AutospinCondition MainMechanicService::CheckPopupsAndTryAutoSpin(std::string& additionalData) {
    additionalData.clear();
    return Active().CheckPopupsAndTryAutoSpin(additionalData);
}

bool MainMechanicService::IsAddOnInfoOn() {
    return Find(GetMechanic() == MechanicType::Spinner ? MechanicType::Spinner : MechanicType::Cards).IsAddOnInfoOn();
}

// Each mechanic's windows are named by their kind, which the orchestrator finds among the controllers.
void MainMechanicService::OpenAndClose(TypeId other, const std::any& parameters) {
    switch (GetMechanic()) {
    case MechanicType::PlayScreen: return _orchestrator->OpenAndClose(UiBlueprintType::PlayScreen, other, parameters);
    case MechanicType::Cards: return _orchestrator->OpenAndClose(UiBlueprintType::Cards, other, parameters);
    case MechanicType::BoardGame:
        _orchestrator->CloseController(_orchestrator->FindController(other));
        OpenKind(UiBlueprintType::BoardGame, parameters);
        return OpenKind(UiBlueprintType::BoardScene, parameters);
    case MechanicType::Spinner: return _orchestrator->OpenAndClose(UiBlueprintType::Spinner, other, parameters);
    }
}

void MainMechanicService::CloseAndOpen(TypeId other, const std::any& parameters) {
    switch (GetMechanic()) {
    case MechanicType::PlayScreen: return _orchestrator->OpenAndClose(other, UiBlueprintType::PlayScreen, parameters);
    case MechanicType::Cards: return _orchestrator->OpenAndClose(other, UiBlueprintType::Cards, parameters);
    case MechanicType::BoardGame:
        _orchestrator->CloseController(_orchestrator->FindController(UiBlueprintType::BoardGame));
        _orchestrator->CloseController(_orchestrator->FindController(UiBlueprintType::BoardScene));
        return _orchestrator->Open(other, parameters);
    // The slot machine hands its place to the pyramid's machine like any other screen: left where it is, the pyramid
    // would hide the header and the badges over a machine that still spins lives.
    case MechanicType::Spinner: return _orchestrator->OpenAndClose(other, UiBlueprintType::Spinner, parameters);
    }
}

void MainMechanicService::OpenKind(UiBlueprintType type, const std::any& parameters) {
    if (_orchestrator->FindController(type))
        _orchestrator->Open(type, parameters);
    else
        Log::Info("Tried to open controller with invalid type: {}", ToString(type));
}
