/*
 * Lets the player choose how many cars work one field, then assigns them. Open takes the field and
 * works out the starting count and its upper limit; SetViewDatas turns those and the current field
 * into window data on opening, on every update and after each change. ChangeCars moves the count
 * by one, and StartWork checks it against the other side's cars before the collector service
 * assigns it. Which side of the field is the player's depends on _isVisiting, so Open settles that
 * flag before counting any cars.
 */
#include "treeoflife/windows/getwork/TolGetToWorkController.h"

#include "core/extensions/DateTimeExtensions.h"
#include "core/extensions/NumberExtensions.h"
#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/currency/PlayerCurrency.h"
#include "data/profile/MeUserData.h"
#include "economy/signals/TutorialSignals.h"
#include "engine/base/Format.h"
#include "engine/di/SignalBus.h"
#include "engine/json/Json.h"
#include "net/telemetry/EventQueue.h"
#include "shell/alerts/AlertController.h"
#include "treeoflife/TolCache.h"
#include "treeoflife/TolCollectorService.h"
#include "treeoflife/TolService.h"
#include "treeoflife/windows/getwork/TolJeepsAssignedSignal.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

class TolSpeedIncreaseController;

REGISTER_SERVICE(TolGetToWorkController);
REGISTER_WINDOW_KIND(TolGetToWork, {.SubPopup = true, .Dimmed = false});

namespace {

std::string Power(int cars) {
    // Appends fixed decimals to a whole number: 3 cars become "3.00".
    return Format("{}.00", cars);
}

} // namespace

void TolGetToWorkController::Open(const std::any& parameters) {
    // Clears what an earlier opening left behind, so that a call without a field starts with none.
    _resourceProgress.reset();
    _inProgress = _changingAssignedCars = _isVisiting = false;
    _enemyCars = 0;
    _assignedCars = 1;
    _maxCars = 0;
    // The pointer form of any_cast gives null for any other type instead of throwing. The field
    // then stays unset, and SetViewDatas and StartWork return early.
    if (const auto* field = std::any_cast<TolResourceProgress>(&parameters)) {
        _resourceProgress = *field;
        // A home user id marks the field as another player's. This has to come before MyCarsOn,
        // which reads the flag.
        _isVisiting = !field->HomeUserId.empty();
        const int mine = MyCarsOn(*field);
        _enemyCars = _isVisiting ? field->HomeCollectorCount() : field->VisitorCollectorCount();
        // Cars already on this field can be assigned again, so they count with the free ones: 2
        // here and 3 free allow 5.
        _maxCars = mine + _collectors->FreeCollectors();
        if (mine < 1) {
            // Proposes one car more than the other side has, since StartWork refuses a tie.
            // Against 2 cars the proposal is 3; with just 2 available the limit below cuts it to
            // 2, which StartWork then refuses.
            _assignedCars = std::max(mine, _enemyCars + 1);
        } else {
            _assignedCars = mine;
            _inProgress = true;
        }
        if (_maxCars < _assignedCars)
            _assignedCars = _maxCars;
        if (_maxCars == 0)
            _assignedCars = 0;
    }
    // Comes last, so that anything the base class sets off finds the counts ready.
    WiredController::Open(parameters);
}

void TolGetToWorkController::OnWindowBound() {
    On("CLOSE", [this] { _orchestrator->Close<TolGetToWorkController>(); });
    On(EventDecreaseClicked, [this] { ChangeCars(-1); });
    On(EventIncreaseClicked, [this] { ChangeCars(1); });
    On(EventStartClicked, &TolGetToWorkController::StartWork);
    On(EventSpeedupClicked, &TolGetToWorkController::Speedup);
}

void TolGetToWorkController::OnOpen() {
    _state.CarViewData = {};
    SetViewDatas();
}

void TolGetToWorkController::OnUpdate() {
    SetViewDatas();
}

// The player is the visitor on another's tree and the home side on their own.
int TolGetToWorkController::MyCarsOn(const TolResourceProgress& field) const {
    return _isVisiting ? field.VisitorCollectorCount() : field.HomeCollectorCount();
}

// Returns the stored copy on a visit, otherwise the field at the same index in the cached tree.
// Null means that no field was given, the tree is absent or the index is outside its list.
TolResourceProgress* TolGetToWorkController::LiveField() {
    if (!_resourceProgress)
        return nullptr;
    if (_isVisiting)
        return &*_resourceProgress;
    const auto tree = _library->Get<TolCache>();
    const int index = _resourceProgress->Index;
    if (!tree || index < 0 || index >= static_cast<int>(tree->Progress.Resources.size()))
        return nullptr;
    // Leads into the cached tree itself, so callers ask for it anew each time instead of storing
    // it.
    return &tree->Progress.Resources[static_cast<size_t>(index)];
}

void TolGetToWorkController::SetViewDatas() {
    const TolResourceProgress* field = LiveField();
    if (!field)
        return;
    // Members are set one by one and _state is never replaced, which keeps the event names that
    // its button data starts with.
    _state.GoodsTitle.Text = Localize("TolCollectTitle", TolService::ResourceName(field->Type));
    _state.CarAmountShortData.Text = std::to_string(_assignedCars);
    _state.CarAmountLongData.Text = Format("{}/{}", _assignedCars, _maxCars);
    _state.ItemIconData.Sprite = _tolService->ResourceImage(field->Type, field->Amount);
    // The second value is true for amounts below 2: an amount of 1 sets it, 2 does not.
    _state.ItemAmountData = {NumberExtensions::PrettyString(field->Amount), field->Amount < 2};
    // Uses the chosen count, not the assigned one, so the time follows each press before anything
    // is started.
    _state.TimeData.Text = DateTimeExtensions::ToPrettySimpleTime(_tolService->TimeLeft(*field, _assignedCars));
    _state.TimeLeftPanelData = EmptyViewViewData(!_inProgress && _assignedCars < 1);

    const auto me = _library->Get<MeUserData>();
    const TolGetToWorkUserViewData mine{.UserImage = {.User = me, .UniqueTimestamp = ServerTime::Now()},
                                        .UserName = me ? me->GetName() : std::string(),
                                        .Power = Power(_assignedCars),
                                        .ShowPower = true};
    // Stays disabled on the player's own tree while no visitor has cars there; on a visit the
    // owner is filled in even with no cars.
    TolGetToWorkUserViewData other{.Disabled = true};
    if (_isVisiting || field->VisitorCollectorCount() > 0) {
        const auto enemy = field->GetEnemyData(*_social);
        other = {.UserImage = {.User = enemy, .UniqueTimestamp = ServerTime::Now()},
                 .UserName = enemy ? enemy->GetName() : std::string(),
                 .Power = Power(_isVisiting ? field->HomeCollectorCount() : field->VisitorCollectorCount()),
                 .ShowPower = true};
    }
    // The window's sides are fixed as owner and visitor, so the player moves to the visitor's side
    // on a visit.
    _state.HomeData = _isVisiting ? other : mine;
    _state.VisitorData = _isVisiting ? mine : other;
    SetButtonPanelData();
    SetState(_state);
}

void TolGetToWorkController::SetButtonPanelData() {
    TolGetToWorkButtonViewData& panel = _state.ButtonPanelData;
    // Building the panel anew drops the last speedup cost and currency, which would otherwise
    // remain when no price can be calculated.
    panel = {.CollectTitle = Localize(_inProgress ? "Ok" : "Collect"), .IsSet = true};
    panel.CollectActive = _inProgress || _assignedCars > 0;
    // Work under way hides the start panel until the count is changed. Opening with 3 cars at work
    // gives false; pressing to 4 gives true.
    panel.StartButtonAvailable = !_inProgress || _changingAssignedCars;
    panel.SpeedupAvailable = false;
    PlayerCurrency price;
    if (const TolResourceProgress* field = LiveField();
        field && _tolService->CalculateSpeedupPrice(field->Progress, price)) {
        panel.SpeedupCost = std::to_string(price.Count);
        panel.SpeedupCurrency = price.Type;
        panel.SpeedupActive = _tolService->CanPurchaseSpeedup(field->Progress);
    }
}

// Keeps the count between 0 and _maxCars. With a limit of 4, a press up at 4 or down at 0 raises
// the alert and changes nothing.
void TolGetToWorkController::ChangeCars(int delta) {
    if (delta < 0 ? _assignedCars < 1 : _assignedCars >= _maxCars)
        return _alerts->ShowAlert(Localize("AlertCarAssignError"), AlertType::Error);
    _assignedCars += delta;
    _changingAssignedCars = true;
    // The refresh pushes the car as not ready, and the push below as ready. Two presses in a row
    // thus reach the car view as separate states, although both ask for the same jump.
    _state.CarViewData.Ready = false;
    SetViewDatas();
    _signals->Fire(PressedButtonSignal{"AssignedCarsChanged"});
    _state.CarViewData = {.Animation = TolGetToWorkCarView::Jump, .Ready = true};
    SetState(_state);
}

void TolGetToWorkController::StartWork() {
    _changingAssignedCars = false;
    const auto tree = _library->Get<TolCache>();
    // Until the assign task is marked done, any count but TutorialCars is ignored without an
    // alert: 4 returns here, 5 goes on. With no cached tree the check is skipped.
    if (tree && !tree->Tutorial.AssignTask && _assignedCars != TutorialCars)
        return;
    _signals->Fire(PressedButtonSignal{"TolGetToWork"});
    TolResourceProgress* field = LiveField();
    if (!field)
        return;
    const int current = MyCarsOn(*field);
    // Zero is refused only when the player has no cars here; otherwise it goes on as a request to
    // withdraw them.
    if (current == 0 && _assignedCars == 0)
        return _alerts->ShowAlert(Localize("AlertAssignAtleastOne"), AlertType::Error);
    // The player needs more cars than the other side: against 3, a choice of 3 is refused and 4
    // passes. Zero is exempt, so that cars can be withdrawn from a contested field.
    if (_assignedCars != 0 && _enemyCars >= _assignedCars)
        return _alerts->ShowAlert(Localize("AssignMoreCarsThanPlayer"), AlertType::Error);
    // Nothing changed on a field already being worked, so the button merely closes the window and
    // no assignment is sent.
    if (_assignedCars == current && _inProgress)
        return _orchestrator->Close<TolGetToWorkController>();
    // The last argument is true for the player's own tree. On failure the window stays open, and
    // neither the signal nor the telemetry event goes out.
    if (!_collectors->AssignCollectors(*field, _assignedCars, !_isVisiting))
        return _alerts->ShowAlert(Localize("AlertCarAssignError"), AlertType::Error);
    _signals->Fire<TolJeepsAssignedSignal>();
    _events->Enqueue("TolAssignCars", Json(Format("assigned cars = {} :: type = {} :: progress = {}", _assignedCars,
                                                  TolService::ResourceKey(field->Type), field->Progress)));
    _orchestrator->Close<TolGetToWorkController>();
}

void TolGetToWorkController::Speedup() {
    // One boost at a time: while one runs the player gets an alert and this window stays open.
    if (_tolService->IsBoostActive())
        return _alerts->ShowAlert(Localize("SpeedupAlreadyActive"), AlertType::Error);
    _orchestrator->OpenAndClose<TolSpeedIncreaseController, TolGetToWorkController>();
}
