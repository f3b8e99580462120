/*
 * Runs two slots, one for a popup and one for a sub-popup, plus a sorted queue and a stack of
 * covered sub-popups. A request for a popup goes through the queue, while a sub-popup takes its
 * slot at once and pushes an open predecessor onto the stack. Closing empties the slot but leaves
 * a mark, which holds the queue until a `ScreenChangedSignal` with `OnClose` reports that the
 * window has gone. That report then uncovers a sub-popup or opens the next popup, and updates the
 * dimmer.
 */
#include "shell/popups/PopupOrchestrator.h"

#include "core/threading/AsyncProcessor.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/SceneObject.h"
#include "shell/popups/PopupsRoot.h"
#include "ui/audio/AudioController.h"
#include "ui/windows/ScreenSignals.h"
#include "ui/windows/UiBlueprintData.h"

#include <algorithm>
#include <utility>

REGISTER_SERVICE(PopupOrchestrator, IPopupQueue);
REGISTER_COMPONENT(PopupsRoot);

void PopupOrchestrator::Initialize() {
    _signal->Subscribe<ScreenChangedSignal>(this, &PopupOrchestrator::OnScreenChanged);
    _signal->Subscribe<OnAccountSwitch>(this, &PopupOrchestrator::ClearAll);
}

void PopupOrchestrator::AddPopup(ShowData data) {
    const UiBlueprintType type = data.Type();
    if (type == UiBlueprintType::None || type == CurrentSubPopup())
        return;
    if (IsSubPopup(type)) {
        // A covered sub-popup that is asked for again moves to the slot, so its old entry must go
        // or it would be held twice.
        std::erase_if(_coveredSubPopups, [type](const Covered& covered) { return covered.Data.Type() == type; });
        if (_currentSubPopupData.Controller && _currentSubPopupData.Controller->IsOpen())
            _coveredSubPopups.push_back({_currentSubPopupData, HasPopup() ? _popupOpenings : 0});
        return Open(std::move(data), true);
    }
    if (!IsQueued(type)) {
        _queue.push_back(std::move(data));
        SortList();
    }
    // Tried even when the kind was queued already; it does nothing while something is showing or
    // closing.
    OpenNext();
}

void PopupOrchestrator::SortList() {
    // High priority goes first, from the start of the list; the others follow, from its end.
    std::ranges::sort(_queue, {}, [this](const ShowData& request) {
        // The rank is the distance from the end of the list. In a list of four, the last entry
        // gets 0 and the first gets 3; with high priority they get -1 and -4. All negative ranks
        // thus come before the rest, and among them the first in the list leads.
        const auto& popups = _blueprintData->Popups;
        const auto fromEnd = std::find(popups.rbegin(), popups.rend(), request.Type()) - popups.rbegin();
        return _blueprintData->HighPriorityPopups.contains(request.Type()) ? -1 - fromEnd : fromEnd;
    });
}

void PopupOrchestrator::OpenNext() {
    // With nothing waiting, the free place goes to a covered sub-popup instead.
    if (_queue.empty())
        return Uncover();
    if (!IsClear())
        return;
    // Taken out of the queue before it opens, because opening fires signals whose handlers may
    // change the queue.
    ShowData next = std::move(_queue.front());
    _queue.erase(_queue.begin());
    Open(std::move(next), false);
}

// The slot is filled before the window opens, so that a popup that fails to open can find itself
// there and clear itself through `ClearPopup`.
void PopupOrchestrator::Open(ShowData next, bool subPopup) {
    (subPopup ? _currentSubPopupData : _currentPopupData) = next;
    // Each opening gets a new number, against which covered sub-popups are compared later.
    if (!subPopup)
        ++_popupOpenings;
    _audioController->PlayPopupSound(next.Type(), false);
    _audioController->TuneDownThemeSound();
    if (SceneObject* window = next.Controller->TryGetTransform())
        BringForward(*window);
    next.Open();
    // A popup that would not open has cleared itself, and left the background to what is still up.
    const bool opened = (subPopup ? CurrentSubPopup() : CurrentPopup()) == next.Type();
    if (opened && !_blueprintData->WithoutBackground.contains(CurrentPopup()))
        ShowBackground(true);
    _signal->Fire(ScreenChangedSignal{next.Type()});
}

// A claimed chest waits for its tap over the window that it was claimed from, which often opens a moment later: the
// claim closes that window, and the queue brings the next up once it has gone.
void PopupOrchestrator::BringForward(SceneObject& window) const {
    window.SetAsLastSibling();
    const SceneObject* parent = window.Parent();
    if (!parent)
        return;
    for (const SceneObject* sibling : parent->Children())
        if (sibling != &window && sibling->IsActiveSelf() &&
            std::ranges::any_of(_blueprintData->ChestClaims,
                                [sibling](UiBlueprintType claim) { return sibling->Name() == ToString(claim); })) {
            // Taking the claim's index moves the claim one step up, so this window ends right
            // beneath it.
            window.SetSiblingIndex(sibling->SiblingIndex());
            return;
        }
}

// Covered sub-popups leave by their own path, without touching the slots. For the others, the mark
// is set and the slot emptied before the controller closes, so a report that arrives during
// `Close` already finds both in order.
void PopupOrchestrator::Close(IWiredController& controller, bool delayOpen) {
    const UiBlueprintType type = controller.BlueprintType();
    if ((!IsPopup(type) && !IsSubPopup(type)) || CloseCovered(controller))
        return;
    _delayOpen = delayOpen;
    _audioController->PlayPopupSound(type, true);
    _audioController->TuneUpThemeSound();
    if (IsSubPopup(type)) {
        _lastClosingSubPopup = type;
        _currentSubPopupData = {};
    } else {
        _lastClosingPopup = type;
        // The level opens without the queue, so another popup may be showing over it when it closes.
        if (type == CurrentPopup())
            _currentPopupData = {};
    }
    controller.Close();
    _signal->Fire(ScreenClosedSignal{type});
}

void PopupOrchestrator::OnScreenChanged(const ScreenChangedSignal& signal) {
    // Only the end of a closing that was asked for here matters; openings and other screens pass
    // by.
    if (!signal.OnClose || !IsAnyClosing())
        return;
    if (signal.Type == _lastClosingPopup)
        _lastClosingPopup = UiBlueprintType::None;
    else if (signal.Type == _lastClosingSubPopup)
        _lastClosingSubPopup = UiBlueprintType::None;
    else
        return;

    // The other half of an open-and-close request is waiting already, and opens over what was covered.
    if (_queue.empty())
        Uncover();
    CheckBackGround();
    // The delay leaves a frame in which another request can join the queue and be sorted before
    // the next popup is chosen.
    if (_delayOpen)
        _async->DelayToNextFrame(this, &PopupOrchestrator::OpenNext);
    else
        OpenNext();
}

// The last covered sub-popup returns only to an empty slot with no closing under way. If it was
// covered during opening 2 and the popup has since opened again as 3, the numbers differ and it
// stays covered until that popup has gone.
void PopupOrchestrator::Uncover() {
    if (_coveredSubPopups.empty() || HasSubPopup() || IsAnyClosing())
        return;
    // A popup that opened later draws above it.
    if (HasPopup() && _coveredSubPopups.back().UnderOpening != _popupOpenings)
        return;
    Covered covered = std::move(_coveredSubPopups.back());
    _coveredSubPopups.pop_back();
    // One that closed while covered is dropped, and the one below it is tried.
    if (!covered.Data.Controller->IsOpen())
        return Uncover();
    _currentSubPopupData = std::move(covered.Data);
    // Back in front, as if it had opened again.
    _signal->Fire(ScreenChangedSignal{CurrentSubPopup()});
}

// Matches the controller itself rather than its kind. No closing mark is set, so the queue is not
// held up by a window that was not on top.
bool PopupOrchestrator::CloseCovered(IWiredController& controller) {
    const auto covered =
        std::ranges::find(_coveredSubPopups, &controller, [](const Covered& entry) { return entry.Data.Controller; });
    if (covered == _coveredSubPopups.end())
        return false;
    _coveredSubPopups.erase(covered);
    _audioController->PlayPopupSound(controller.BlueprintType(), true);
    controller.Close();
    _signal->Fire(ScreenClosedSignal{controller.BlueprintType()});
    CheckBackGround();
    return true;
}

void PopupOrchestrator::CloseCurrent(bool withBackButton) {
    IWiredController* top = TopController();
    // With both slots empty, a tap or the back button can still take away a dimmer that was left
    // behind.
    if (!top)
        ShowBackground(false);
    else if (withBackButton && top->StepBack())
        return;
    else if (!withBackButton || !_blueprintData->NonBackClosable.contains(top->BlueprintType()))
        Close(*top, false);
}

// No closing report is awaited for such a window, so its mark is wiped along with its slot; a mark
// left standing would block the queue.
void PopupOrchestrator::ClearPopup(UiBlueprintType type) {
    if ((!IsPopup(type) && !IsSubPopup(type)) || IsQueued(type))
        return;
    std::erase_if(_coveredSubPopups, [type](const Covered& covered) { return covered.Data.Type() == type; });
    if (type == CurrentSubPopup()) {
        _lastClosingSubPopup = UiBlueprintType::None;
        _currentSubPopupData = {};
        Uncover();
    } else if (type == CurrentPopup()) {
        _lastClosingPopup = UiBlueprintType::None;
        _currentPopupData = {};
        Uncover();
    }
    CheckBackGround();
}

void PopupOrchestrator::ClearAll() {
    _queue.clear();
    // The list is emptied before the loop, so that whatever the closing windows trigger cannot
    // change the list being walked.
    for (const Covered& covered : std::exchange(_coveredSubPopups, {}))
        covered.Data.Controller->Close();
    for (const ShowData* slot : {&_currentPopupData, &_currentSubPopupData})
        if (slot->Controller && !_blueprintData->AccountSwitchUnclosable.contains(slot->Type()))
            Close(*slot->Controller, false);
    // Closing may have queued more.
    _queue.clear();
    // The queue must not go on waiting for the reports of windows closed here.
    _lastClosingPopup = _lastClosingSubPopup = UiBlueprintType::None;
    ShowBackground(false);
}

// A current popup of a kind without background leaves the dimmer as it is. Otherwise it shows
// while anything is up or closing, which keeps it from flickering between two popups.
void PopupOrchestrator::CheckBackGround() const {
    // A covered sub-popup is still on screen, unless a popup of the queue is about to open over it, which decides.
    if (!_blueprintData->WithoutBackground.contains(CurrentPopup()))
        ShowBackground(!IsClear() || (_queue.empty() && !_coveredSubPopups.empty()));
}

// A sub-popup covered during the present opening has the same number and lies above the popup, so
// it does not count; one with another number, or with 0, lies beneath.
SceneObject* PopupOrchestrator::WindowOverCovered() const {
    // Those covered while this popup was under them are drawn above it.
    const bool covers = HasPopup() && !_blueprintData->WithoutBackground.contains(CurrentPopup()) &&
                        std::ranges::any_of(_coveredSubPopups, [this](const Covered& covered) {
                            return covered.UnderOpening != _popupOpenings;
                        });
    return covers ? CurrentController()->TryGetTransform() : nullptr;
}

// The state is kept even when no listener is set, so `IsDimmed` answers without a view.
void PopupOrchestrator::ShowBackground(bool shown) const {
    _dimmed = shown;
    if (_backgroundCallback)
        _backgroundCallback(shown);
}

bool PopupOrchestrator::HasAnyPopupsWithExceptions() const {
    using enum UiBlueprintType;
    for (const UiBlueprintType exception : {BuildingEventMap, BuildingEventLocation, Tasks, TokenWheel})
        if (exception == CurrentPopup() || exception == CurrentSubPopup())
            return false;
    return HasAnyPopupUp();
}

bool PopupOrchestrator::HasBoardCoveringSubPopup() const {
    using enum UiBlueprintType;
    const UiBlueprintType type = CurrentSubPopup();
    return type == BoardGameMap || type == BoardGameAllBoardsComplete || type == BoardGameReward;
}

bool PopupOrchestrator::IsPopup(UiBlueprintType type) const {
    return std::ranges::count(_blueprintData->Popups, type) > 0;
}

bool PopupOrchestrator::IsSubPopup(UiBlueprintType type) const {
    return _blueprintData->SubPopups.contains(type);
}

bool PopupOrchestrator::IsQueued(UiBlueprintType type) const {
    return std::ranges::count(_queue, type, &ShowData::Type) > 0;
}

// Either mark is enough to hold back both the queue and the return of a covered sub-popup.
bool PopupOrchestrator::IsAnyClosing() const {
    return _lastClosingPopup != UiBlueprintType::None || _lastClosingSubPopup != UiBlueprintType::None;
}
