/*
 * Shows many records through a few views, which are moved and given new records as the list
 * scrolls. The position is held by `_offset`, the record on the first view, and `_lead`, how far
 * that view begins before the viewport. Drags, wheel and inertia go through Move into Scroll,
 * which recycles views, holds the list at its ends and sets the positions. Place jumps to a record
 * and keeps it there frame by frame until Move drops the placement.
 */
#include "ui/lists/PooledList.h"

#include "engine/async/Time.h"
#include "engine/base/Markup.h"
#include "engine/layout/LayoutGroup.h"
#include "engine/scene/Templates.h"
#include "ui/views/WindowElements.h"

void PooledList::Configure(const Markup& markup) {
    Settings.Read(markup);
    markup.Read("pool", _poolSize);
}

const std::vector<Ref<UIViewBase>>& PooledList::Views() {
    if (_content->ChildCount() == 0)
        return _views;
    if (_views.empty())
        TakeViews(0);
    // The rest of the pool is made with the first record: a list that is never filled holds its one row only.
    if (_pooled || StateCount() == 0)
        return _views;
    _pooled = true;
    const int made = _content->ChildCount();
    // Counts children, not views: a Content with 3 children and a pool of 8 gets 5 clones, and one
    // that already has 8 gets none.
    while (_content->ChildCount() < _poolSize) {
        SceneObject& row = Templates::Clone(_content->ChildAt(0), *_content, {.Active = false});
        if (_window)
            SetUpElements(row, *_window);
    }
    TakeViews(made);
    return _views;
}

void PooledList::TakeViews(int from) {
    for (int index = from; index < _content->ChildCount(); ++index) {
        SceneObject& child = _content->ChildAt(index);
        if (auto* view = child.GetComponent<UIViewBase>()) {
            _views.emplace_back(view);
            child.SetActive(false);
        }
    }
}

void PooledList::CheckIfForceResort() {
    if (Settings.ForceResorting)
        std::ranges::stable_sort(_views, {}, [](const Ref<UIViewBase>& view) {
            return dynamic_cast<const IViewOriginalPosition&>(*view).GetOriginalPosition();
        });
}

// Records and views

void PooledList::Show(int view) {
    UIViewBase& shown = *_views[view];
    SetStateToView(_offset + view, shown);
    shown.SetActive(true);
    // A view as long as its record's content takes its length now, so that the views around it are placed by it.
    if (auto* layout = shown.Object().GetComponent<LayoutGroup>())
        layout->Rebuild();
}

void PooledList::Rebind() {
    const int views = static_cast<int>(Views().size());
    _shown = std::min(views, StateCount());
    // With 8 views, a list cut from 20 records to 10 moves an offset of 12 back to 2.
    _offset = std::clamp(_offset, 0, StateCount() - _shown);
    for (int view = 0; view < views; ++view) {
        if (view < _shown)
            Show(view);
        else
            _views[view]->SetActive(false);
    }
    Scroll(0, !_placement);
}

void PooledList::Place(int index, Direction where, float shift) {
    StopMovement();
    index = std::clamp(index, 0, std::max(StateCount() - 1, 0));
    const int views = static_cast<int>(Views().size());
    // With 8 views, record 20 gives an offset of 20, 16 or 13 for start, middle or end. Rebind
    // then clamps it to the records there are.
    _offset = index - (where == Direction::StartEnd ? 0 : where == Direction::Middle ? views / 2 : views - 1);
    _lead = 0;
    Rebind();
    _placement = {index, where, shift};
    Seek(*_placement);
}

void PooledList::Seek(const Placement& placement) {
    // Repeating this moves nothing further: after a shift of 30 the record's distance is -30, and
    // the sum is 0.
    if (IsStateRepresentedByView(placement.Index))
        Scroll(DistanceTo(placement.Index, placement.Where) + placement.Shift, false);
}

bool PooledList::Move(float distance) {
    _placement.reset();
    return Scroll(distance);
}

bool PooledList::Scroll(float distance, bool recycle) {
    // Fewer records may have been handed over without a focus.
    if (_offset + _shown > StateCount())
        Rebind();
    if (_shown == 0)
        return false;
    _lead += distance;
    if (recycle)
        Recycle();

    // Taken after Recycle, which changes `_lead` without moving anything on screen, so that a
    // difference at the end can come only from the clamping.
    const float wanted = _lead;
    // StartOf includes -_lead, so adding it back leaves the shown length. Five views of 100 with
    // gaps of 10 in a viewport of 400 give 550 - 10 - 400 = 140, the lead at which the last view
    // ends flush.
    const float overhang = StartOf(_shown) + _lead - Settings.Padding - ViewportLength();
    if (_offset + _shown >= StateCount())
        _lead = std::min(_lead, overhang);
    // The start is clamped after the end, so it wins when the records are too short for the
    // viewport: an overhang of -190 ends as a lead of 0, or stays -190 if the list rests at its
    // end.
    if (_offset == 0)
        _lead = std::max(_lead, RestsAtEnd() ? std::min(overhang, 0.f) : 0.f);
    Arrange();
    return _lead == wanted;
}

void PooledList::Recycle() {
    // A view is recycled once it and its gap have passed the start: with 100 and 10, a lead of 230
    // becomes 10 and the offset grows by 2. The test for a positive lead keeps views without
    // length from being recycled at rest.
    while (_offset + _shown < StateCount() && _lead > 0 && _lead >= Length(0) + Settings.Padding) {
        _lead -= Length(0) + Settings.Padding;
        std::ranges::rotate(_views, _views.begin() + 1);
        _views.back()->Object().SetAsLastSibling();
        ++_offset;
        Show(_shown - 1);
    }
    while (_offset > 0 && _lead < 0) {
        std::ranges::rotate(_views, _views.end() - 1);
        _views.front()->Object().SetAsFirstSibling();
        --_offset;
        // The view gets its record before its length is added, since Show may change that length.
        Show(0);
        _lead += Length(0) + Settings.Padding;
    }
}

void PooledList::Arrange() {
    const Rect viewport = Object().LocalRect();
    const Vec2 contentOrigin = _content->LocalPosition().XY();
    float start = -_lead;
    for (int view = 0; view < _shown; ++view) {
        SceneObject& object = _views[view]->Object();
        Vec3 position = object.LocalPosition();
        if (Axis() == 1)
            position.Y = viewport.Max.Y - start - object.LocalRect().Max.Y - contentOrigin.Y;
        else
            position.X = viewport.Min.X + start - object.LocalRect().Min.X - contentOrigin.X;
        object.SetLocalPosition(position);
        start += Length(view) + Settings.Padding;
    }
}

// Geometry

float PooledList::StartOf(int view) const {
    float start = -_lead;
    for (int before = 0; before < view; ++before)
        start += Length(before) + Settings.Padding;
    return start;
}

float PooledList::DistanceTo(int index, Direction where) const {
    // For a view of 100 that starts at 300 in a viewport of 400, the distance is 300 to the start,
    // 150 to the middle and 0 to the end.
    const float share = where == Direction::StartEnd ? 0 : where == Direction::Middle ? 0.5f : 1;
    return StartOf(index - _offset) + (Length(index - _offset) - ViewportLength()) * share;
}

bool PooledList::IsPartlyVisible(int index) const {
    if (!IsStateRepresentedByView(index))
        return false;
    const float start = StartOf(index - _offset);
    return start < ViewportLength() && start + Length(index - _offset) > 0;
}

float PooledList::OutsideViewport(int index) const {
    const float start = StartOf(index - _offset);
    const float end = start + Length(index - _offset);
    return std::max({-start, end - ViewportLength(), 0.f});
}

bool PooledList::IsFullyVisible(int index, float tolerance) const {
    constexpr float Rounding = 0.01f;
    return IsStateRepresentedByView(index) && DistanceTo(index, Direction::StartEnd) >= -tolerance - Rounding &&
           DistanceTo(index, Direction::EndStart) <= tolerance + Rounding;
}

int PooledList::GetVisibleViewCount() const {
    int visible = 0;
    for (int index = _offset; index < _offset + _shown; ++index)
        visible += IsPartlyVisible(index);
    return visible;
}

std::optional<int> PooledList::FirstFullyVisible(bool reversed) const {
    for (int step = 0; step < _shown; ++step)
        if (const int index = _offset + (reversed ? _shown - 1 - step : step); IsFullyVisible(index))
            return index;
    return std::nullopt;
}

std::optional<int> PooledList::NearestToCenter() const {
    const auto distance = [this](int index) { return std::abs(DistanceTo(index, Direction::Middle)); };
    std::optional<int> nearest;
    for (int index = _offset; index < _offset + _shown; ++index)
        if (!nearest || distance(index) < distance(*nearest))
            nearest = index;
    return nearest;
}

// Input and motion

bool PooledList::WantsDrag(const PointerEvent& event) const {
    const Vec2 travel = event.Travel();
    // In a vertical list with a ratio of 2, a travel of 50 across and 20 along runs across, as 50
    // > 40.
    const bool runsAcross = std::abs(travel[1 - Axis()]) > std::abs(travel[Axis()]) * Settings.ScrollOverlayMinValue;
    const bool leftToParents = Settings.BlockScroll || (Settings.EnableScrollOverlay && runsAcross);
    return event.IsPastThreshold() && (Settings.InActiveBlockScroll || !leftToParents);
}

void PooledList::OnBeginDrag(const PointerEvent& event) {
    _dragging = AcceptsInput();
    if (_dragging)
        StopMovement();
}

void PooledList::OnDrag(const PointerEvent& event) {
    if (!_dragging)
        return;
    _lastDragFrame = Time::FrameCount();
    Delta = std::clamp(Forward(event.Delta), -Settings.SpeedClampFactor, Settings.SpeedClampFactor);
    Move(Delta);
}

void PooledList::OnScroll(const PointerEvent& event) {
    constexpr float NotchLength = 160;
    if (AcceptsInput())
        _wheelTravel -= (event.Delta.Y - event.Delta.X) * NotchLength;
}

void PooledList::StopMovement() {
    Delta = _velocity = _wheelTravel = 0;
}

bool PooledList::IsMoving() const {
    return _dragging || std::abs(Delta) > RestSpeed || _wheelTravel != 0;
}

void PooledList::OnDisable() {
    // Otherwise a list disabled in mid-drag would still count as dragged when enabled again, and
    // LateUpdate would not call Advance.
    _dragging = false;
    StopMovement();
}

void PooledList::LateUpdate() {
    // A list that shows nothing is not filled from here: its first records need a Rebind or a
    // Place.
    if (_shown != std::min(static_cast<int>(_views.size()), StateCount()) && _shown > 0)
        Rebind();

    // A finger that has come to rest flings nothing when it lets go.
    constexpr int RestingFrames = 4;
    if (!_dragging)
        Advance();
    else if (Time::FrameCount() - _lastDragFrame >= RestingFrames)
        Delta = 0;

    // The viewport or a view may have a new size.
    if (_placement)
        Seek(*_placement);
    else
        Scroll(0);
}

void PooledList::Advance() {
    if (_wheelTravel != 0) {
        constexpr float WheelRate = 18;
        // At 60 frames a second a step covers 0.3 of what is left, so 48 of 160. A remainder below
        // 1 goes in one step, as shares alone would leave an ever smaller rest.
        const float step =
            std::abs(_wheelTravel) < 1 ? _wheelTravel : _wheelTravel * Clamp01(WheelRate * Time::UnscaledDelta());
        _wheelTravel = Move(step) ? _wheelTravel - step : 0;
    } else if (std::abs(Delta) > RestSpeed && !MoveSmoothly(0, Settings.Speed)) {
        StopMovement();
    }
}

bool PooledList::MoveSmoothly(float targetSpeed, float maxChange) {
    const float seconds = Time::UnscaledDelta();
    const float smoothTime = std::max(Settings.DecelerationTime, 0.0001f);
    const float omega = 2 / smoothTime;
    const float x = omega * seconds;
    // Approximates exp(-x). With a smoothing time of 0.25 at 60 frames a second, x is 0.133 and
    // decay 0.875, so a Delta of 20 with no velocity yet falls to about 19.84.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = std::clamp(Delta - targetSpeed, -maxChange * smoothTime, maxChange * smoothTime);
    const float pull = (_velocity + omega * change) * seconds;
    const float next = Delta - change + (change + pull) * decay;

    // True once the new speed has reached or crossed the target. It then lands exactly on the
    // target, so the list does not swing back.
    const bool overshot = (targetSpeed > Delta) == (next > targetSpeed);
    _velocity = overshot ? 0 : (_velocity - omega * pull) * decay;
    Delta = overshot ? targetSpeed : next;
    return Move(Delta);
}
