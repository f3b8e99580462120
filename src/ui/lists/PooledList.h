#pragma once

#include "engine/input/PointerHandlers.h"
#include "ui/lists/PooledScrollSettings.h"
#include "ui/views/UIView.h"

#include <optional>

class IViewOriginalPosition {
public:
    virtual ~IViewOriginalPosition() = default;
    virtual int GetOriginalPosition() const = 0;
};

/// What all pooled lists share: any number of records, shown through a fixed pool of views that are recycled as they
/// leave the viewport, with drags, inertia, the wheel, and a flush stop at both ends.
///
/// Its object is the viewport, and the views are the children of "Content". `pool="8"` repeats the first of them up
/// to that number, which must cover the viewport with one to spare; the repeats are made when the first record comes.
/// Distances are positive toward later records.
class PooledList : public Component,
                   public IUIView,
                   public IWindowElement,
                   public IPotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    /// Where in the viewport a record is put.
    enum class Direction { StartEnd, EndStart, Middle };

    PooledScrollSettings Settings;

    /// In display order.
    const std::vector<Ref<UIViewBase>>& Views();
    /// The record that the first view shows.
    int Offset() const { return _offset; }
    int GetActiveViewCount() const { return _shown; }
    int GetVisibleViewCount() const;
    float GetViewHeight() { return Views().empty() ? 0 : _views.front()->Object().Size().Y; }
    bool IsDragging() const { return _dragging; }
    bool IsMoving() const;

    /// False if an end of the list has cut the movement short.
    bool Move(float distance);

    bool IsActive() const final { return _active; }
    void SetActive(bool state) final { Object().SetActive(_active = state); }
    void SetUp(IUIWindow& window) override { _window = window; }
    void UpdateElement() final {}
    void Unload(IUIWindow& window) final {}

    void OnPotentialDrag(const PointerEvent& event) override { StopMovement(); }
    bool WantsDrag(const PointerEvent& event) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override { _dragging = false; }
    void OnScroll(const PointerEvent& event) override;

protected:
    /// Below this speed the list is at rest.
    static constexpr float RestSpeed = 0.5f;

    virtual int StateCount() const = 0;
    virtual void SetStateToView(int index, UIViewBase& view) = 0;
    virtual bool AcceptsInput() const { return !Settings.InActiveBlockScroll && !Settings.BlockScroll; }
    /// Whether records that do not fill the viewport rest at its end.
    virtual bool RestsAtEnd() const { return false; }
    /// One frame of whatever moves the list by itself.
    virtual void Advance();

    void Configure(const Markup& markup) override;
    void OnCreated() override { Views(); }
    void LateUpdate() override;
    void OnDisable() override;

    /// Stops, and shows a record as near to that place as the ends allow; `shift` then moves on from there.
    /// The place is kept through changes of size until the list is next moved. The views are laid out around the
    /// record as they are: one that lies outside the viewport is recycled only once the list moves.
    void Place(int index, Direction where, float shift = 0);
    /// Hands the views their records again, staying where the list is.
    void Rebind();
    void StopMovement();
    void CheckIfForceResort();

    bool IsStateRepresentedByView(int index) const { return index >= _offset && index < _offset + _shown; }
    /// How far the list must move to put a record there. It must be on a view.
    float DistanceTo(int index, Direction where) const;
    bool IsPartlyVisible(int index) const;
    /// How far a record's view sticks out of the viewport along the list, 0 when it lies wholly inside. It must be
    /// on a view.
    float OutsideViewport(int index) const;
    bool IsFullyVisible(int index, float tolerance = 0) const;
    std::optional<int> FirstFullyVisible(bool reversed) const;
    std::optional<int> NearestToCenter() const;

    /// Critically damped smoothing of `Delta` toward a speed, and a move by it.
    bool MoveSmoothly(float targetSpeed, float maxChange);

    /// The step of the last frame.
    float Delta = 0;

private:
    struct Placement {
        int Index;
        Direction Where;
        float Shift;
    };

    int Axis() const { return Settings.Direction == ScrollDirection::Vertical; }
    float Forward(Vec2 movement) const { return Axis() == 1 ? movement.Y : -movement.X; }
    float ViewportLength() const { return Object().Size()[Axis()]; }
    float Length(int view) const { return _views[view]->Object().Size()[Axis()]; }
    /// From the viewport's start to a view's.
    float StartOf(int view) const;

    void Show(int view);
    void Seek(const Placement& placement);
    bool Scroll(float distance, bool recycle = true);
    void Recycle();
    void Arrange();
    void TakeViews(int from);

    Child<SceneObject> _content{"Content"};
    std::vector<Ref<UIViewBase>> _views;
    /// The window the rows that are made later join.
    Ref<IUIWindow> _window;
    int _poolSize = 0;
    bool _pooled = false;
    int _offset = 0;
    int _shown = 0;
    /// How far the first view begins before the viewport does.
    float _lead = 0;
    std::optional<Placement> _placement;
    float _velocity = 0;
    float _wheelTravel = 0;
    int64_t _lastDragFrame = 0;
    bool _dragging = false;
    bool _active = false;
};

/// A pooled list of one kind of record. For object data `T` is the `shared_ptr`.
template <class T, class List = PooledList>
class PooledListOf : public List {
public:
    std::vector<T> States;

    virtual void SetState(const std::vector<T>& states) = 0;

    /// The first record that lies wholly inside the viewport, or the default record.
    T FirstVisibleItem(bool reversed = false) const {
        const auto index = this->FirstFullyVisible(reversed);
        return index ? States[*index] : T{};
    }

protected:
    int StateCount() const final { return static_cast<int>(States.size()); }
    void SetStateToView(int index, UIViewBase& view) override {
        dynamic_cast<ISetState<T>&>(view).SetState(States[index]);
    }

    /// -1 if no record equals it.
    int IndexOf(const T& state) const {
        const auto found = std::ranges::find(States, state);
        return found == States.end() ? -1 : static_cast<int>(found - States.begin());
    }
};
