/*
 * Builds a strip of cells from the content service's list, shifts them together and ticks as they
 * pass the pay line. Awake and the event, login and avatar handlers all build through SetReel,
 * which replaces the cells and starts on a random symbol. Moving and Move both go through DoMove,
 * which shifts the cells, notes the one on the pay line and then lets Pooling wrap the ends.
 * _views must stay in top-to-bottom order, because Pooling reads the strip's extent from its first
 * and last cells.
 */
#include "game/spinner/reels/ReelColumn.h"

#include "engine/async/Time.h"
#include "engine/base/Log.h"
#include "engine/base/Markup.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/Templates.h"
#include "engine/system/Random.h"
#include "events/core/EventService.h"
#include "game/spinner/SpinnerBaseService.h"
#include "game/spinner/reels/ReelColumnItem.h"
#include "game/spinner/reels/ReelSpinView.h"
#include "shell/events/EventSignals.h"
#include "ui/audio/AudioController.h"

#include <cmath>

struct AvatarChangedSignal;
struct LoggedInGameSignal;

REGISTER_COMPONENT(ReelColumn);

namespace {

/// Below this, a cell that goes down past the pay line ticks.
constexpr float TickBand = 300;
constexpr float SecondsBetweenTicks = 0.075f;

} // namespace

void ReelColumn::Configure(const Markup& markup) {
    markup.Read("spinner", _spinnerType);
    markup.Read("element-size", ElementSize);
}

void ReelColumn::Awake() {
    _cellModel->SetActive(false);
    if (_spinnerType == SpinnerType::Pyramid)
        SetReel(SpinnerType::Pyramid);
    else
        SetReel(std::monostate{});
}

void ReelColumn::OnEnable() {
    _signal->Subscribe<EventChangedSignal>(this, &ReelColumn::SetCorrectReels);
    _signal->Subscribe<EventDataValidatedSignal>(this, &ReelColumn::SetCorrectReels);
    _signal->Subscribe<LoggedInGameSignal>(this, &ReelColumn::SetCorrectReels);
    _signal->Subscribe<AvatarChangedSignal>(this, &ReelColumn::AvatarChanged);
}

void ReelColumn::OnDisable() {
    _signal->Unsubscribe<EventChangedSignal>(this);
    _signal->Unsubscribe<EventDataValidatedSignal>(this);
    _signal->Unsubscribe<LoggedInGameSignal>(this);
    _signal->Unsubscribe<AvatarChangedSignal>(this);
}

void ReelColumn::SetCorrectReels() {
    // The pyramid's strip does not depend on events, so these signals leave it as it is.
    if (_spinnerType == SpinnerType::Pyramid)
        return;
    const auto overriding = _events->CheckIfAnyEventOverridesSpinnerReels();
    // The strip already belongs to this event. Building it again would destroy the cells and put
    // another random symbol on the pay line.
    if (overriding && *overriding == _currentEvent)
        return;
    if (overriding) {
        _currentEvent = *overriding;
        return SetReel(*overriding);
    }
    // An event that comes back must build its strip again.
    _currentEvent = TlEventType::None;
    SetReel(std::monostate{});
}

// A cell looks for its badge-themed picture when it is drawn, so the strip is built anew after the
// avatar changes.
void ReelColumn::AvatarChanged() {
    if (_spinnerType == SpinnerType::Pyramid)
        return;
    if (_currentEvent != TlEventType::None && _events->IsEventActive(_currentEvent))
        SetReel(_currentEvent);
    else
        SetReel(std::monostate{});
}

void ReelColumn::ClearReel() {
    for (const Ref<ReelColumnItem>& cell : _views)
        if (cell)
            cell->Object().Destroy();
    _views.clear();
}

void ReelColumn::SetReel(const ReelContentFor& info) {
    const ActiveSpinType type = _reelContent->GetReelContent(info, _currentOrder);
    ClearReel();
    const int count = static_cast<int>(_currentOrder.size());
    // Without symbols there is no start cell to read below, so the reel is left with no cells.
    if (count == 0)
        return;
    const int start = _random->Range(0, count - 1);
    // An odd strip is laid out half a cell off the grid, because the move below adds the start
    // cell's height, half cell included, to every cell. Nine cells of 200 run from 700 to -900;
    // with start 4, at -100, all go down by 100 and cell 3 moves from 100 to 0.
    const float offset = count % 2 == 1 ? ElementSize / 2 : 0;
    const auto* spinner = std::get_if<SpinnerType>(&info);
    const SpinnerType pictures = spinner ? *spinner : _spinnerBase->GetSpinnerType();
    for (int i = 0; i < count; ++i) {
        const ReelInfo& entry = _currentOrder[i];
        SceneObject& cell = Templates::Clone(*_cellModel, *_content, {.Name = "Reel" + ToString(entry.ResultType)});
        cell.SetActive(true);
        cell.SetAnchoredPosition({0, -offset - static_cast<float>(i - count / 2) * ElementSize});
        cell.SetSiblingIndex(i);
        auto& item = cell.RequireComponent<ReelColumnItem>();
        item.SetUp(entry, type, pictures);
        _views.emplace_back(item);
    }
    // Eight cells of 200 run from 800 to -600. Start 2 stands at 400, so the strip rises by 400
    // and cell 6 comes from -400 to the pay line.
    Moving(_views[start]->Object().AnchoredPosition().Y);
    // DoMove looks for the pay-line cell before Pooling wraps the ends. With eight cells and start
    // 0, all rise by 800 and none is at 0 until Pooling takes cell 0 from 1600 down to it, so this
    // call has to record it.
    CheckCurrent();
}

void ReelColumn::Moving(float y) {
    DoMove({0, y});
}

bool ReelColumn::Move(Vec2 delta) {
    DoMove(delta);
    return true;
}

void ReelColumn::DoMove(Vec2 delta) {
    bool upward = false;
    for (const Ref<ReelColumnItem>& cell : _views) {
        SceneObject& object = cell->Object();
        const Vec2 old = object.AnchoredPosition();
        const Vec2 moved = old + delta;
        if (old.Y >= 0 && old.Y < TickBand && moved.Y <= 0)
            _crossed = true;
        if (old.Y < 0 && moved.Y >= 0)
            _crossed = upward = true;
        if (std::abs(moved.Y) < 1)
            CurrentElement = cell->GetTypeIndex();
        object.SetAnchoredPosition(moved);
    }
    Pooling();
    _timePassed += Time::Delta();
    if (_sounds->SoundOld)
        return;
    // _crossed stays set until a tick plays, so a crossing too soon after the last tick is heard
    // on a later move.
    if (_crossed && _timePassed >= SecondsBetweenTicks && !_skip) {
        _audio->PlaySound("SlotTik");
        _timePassed = 0;
        _crossed = false;
    } else if (_skip) {
        _skip = false;
    }
    // Set after the tick test, so an upward crossing silences the next move and not this one.
    if (upward)
        _skip = true;
}

void ReelColumn::Pooling() {
    if (_views.empty() || ElementSize <= 0)
        return;
    const float top = _views.front()->Object().AnchoredPosition().Y;
    const float bottom = _views.back()->Object().AnchoredPosition().Y;
    // The cast drops the fraction, so the strip may sit up to a cell off centre. Eight cells of
    // 200 moved down by 300 from 800 and -600 end at 500 and -900: the middle is -200, the shift
    // -1, and the last cell goes up by 1600 to 700, right above the first.
    const int shift = static_cast<int>((top + bottom) * 0.5f / ElementSize);
    const float whole = ElementSize * static_cast<float>(_views.size());
    for (int i = 0; i < std::abs(shift); ++i) {
        if (shift >= 1) {
            Ref<ReelColumnItem> first = _views.front();
            _views.pop_front();
            SceneObject& object = first->Object();
            object.SetAnchoredPosition(object.AnchoredPosition() - Vec2{0, whole});
            object.SetAsLastSibling();
            _views.push_back(first);
        } else {
            Ref<ReelColumnItem> last = _views.back();
            _views.pop_back();
            SceneObject& object = last->Object();
            object.SetAnchoredPosition(object.AnchoredPosition() + Vec2{0, whole});
            object.SetAsFirstSibling();
            _views.push_front(last);
        }
    }
}

// Accepts a cell less than 2 units from the pay line, where DoMove wants less than 1. If none is
// that near, CurrentElement keeps its value.
void ReelColumn::CheckCurrent() {
    for (const Ref<ReelColumnItem>& cell : _views) {
        if (std::abs(cell->Object().AnchoredPosition().Y) >= 2)
            continue;
        if (cell->GetTypeIndex() != CurrentElement)
            Log::Info("Reel was way off Current wasnt the same!!! {}", CurrentElement);
        CurrentElement = cell->GetTypeIndex();
        return;
    }
}

int ReelColumn::PositionInList(SpinResultType ofType) const {
    const auto found = std::ranges::find(_currentOrder, ofType, &ReelInfo::ResultType);
    return found == _currentOrder.end() ? 0 : static_cast<int>(found - _currentOrder.begin());
}

void ReelColumn::ChangeToBlur(bool isBlurry) {
    const SpinnerType pictures = _spinnerBase->GetSpinnerType();
    for (const Ref<ReelColumnItem>& cell : _views)
        if (cell->IsBlurry() != isBlurry)
            cell->SetUp(isBlurry, pictures);
}
