#pragma once

#include "engine/base/Math.h"
#include "ui/views/SharedViewData.h"
#include "ui/views/SpawnableView.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class UIEventDispatcher;

template <class TViewData>
using BadgeSlot = SharedViewData<ViewDataWrapper<TViewData>>;

/// `fill` writes the badge's data, and answers whether it shows.
template <class TViewData, class Fill>
void FillBadge(const BadgeSlot<TViewData>& slot, Fill fill) {
    slot->Disabled = !fill(slot->ViewData);
    slot->Dirtied.Invoke();
}

/// The side panel's four columns.
enum class SideColumn { LeftTop, LeftBottom, Right, BuildSection };

/// A badge that the bot of a development build may ask the panel to press, by one of its names.
struct SideBadgePress {
    std::vector<std::string> Names;
    /// The badge's object, or null while there is none to press.
    std::function<SceneObject*()> Target;
};

/// A column as a badge adds its views to it; those that show keep the order in which they were added.
struct SideBadgeColumn {
    SceneObject& Parent;
    IUIWindow& Window;
    std::vector<std::shared_ptr<IOrderView>>& Views;
    std::vector<SideBadgePress>& Presses;

    /// One view of a template of Blueprints/Windows/SidePanels.
    template <class TViewData>
    std::shared_ptr<PathSpawnableRefreshableView<TViewData>> Add(std::string_view name,
                                                                 const BadgeSlot<TViewData>& slot) {
        const auto view = std::make_shared<PathSpawnableRefreshableView<TViewData>>(
            "Blueprints/Windows/SidePanels/" + std::string(name), Parent, Window);
        view->SetState(slot);
        Views.push_back(view);
        return view;
    }

    /// A view for each slot, which picks its template from its data.
    template <class TSpawnableView>
    std::vector<std::shared_ptr<TSpawnableView>> AddEach(const auto& slots) {
        std::vector<std::shared_ptr<TSpawnableView>> added;
        for (const auto& slot : slots) {
            const auto view = std::make_shared<TSpawnableView>(Parent, Window);
            view->SetState(slot);
            Views.push_back(view);
            added.push_back(view);
        }
        return added;
    }

    /// Makes `view` the badge that the bot presses when it asks by one of `names`: its object once it has one, and
    /// while its slot is hidden only where `evenHidden`.
    template <class TView>
    void PressWith(std::vector<std::string> names, const std::shared_ptr<TView>& view, bool evenHidden = false) {
        Presses.push_back({std::move(names), [view = std::weak_ptr(view), evenHidden]() -> SceneObject* {
                               const auto shown = view.lock();
                               return shown && (evenHidden || !shown->Disabled()) ? shown->Spawned() : nullptr;
                           }});
    }
};

/// Where a badge stands: a column, and its place there from the top.
struct SideBadgePlace {
    SideColumn Column = SideColumn::Right;
    int Order = 0;
    std::function<void(SideBadgeColumn&)> Make;
};

/// A feature's badges beside the main screen. The feature keeps their slots, refreshes them on its own signals, and
/// answers the taps on them.
struct SideBadge {
    std::string Name;
    /// Its turn when the whole panel refreshes.
    int Order = 0;
    std::vector<SideBadgePlace> Places;
    /// Fills every slot again: whether each shows, and with what.
    std::function<void()> Refresh;
    /// Subscribes to the panel's events, once its window is there; the window's unbinding ends the subscriptions.
    std::function<void(UIEventDispatcher&)> Bind;
    /// Each frame while the panel is open.
    std::function<void()> Tick;
    /// The id of the badge that the bot of a development build may press now, or empty.
    std::function<std::string()> AutomationTarget;
    /// How far the right column moves when the panel is first laid out, for a feature that takes room beside it.
    std::function<Vec2()> RightColumnShift;
};

/// The registry of the side panel's badges. Each feature adds its own in its `Initialize`.
class SideBadges final {
public:
    void Add(SideBadge badge);
    /// In the order of their refreshes.
    const std::vector<SideBadge>& All() const { return _badges; }
    /// Every place of every badge, by column and then from the top.
    std::vector<SideBadgePlace> Places() const;

    void RefreshAll();
    /// The same, with every progress bar on a badge starting afresh.
    void Reinitialize();
    /// True during `Reinitialize`.
    bool Reinitializing() const { return _reinitializing; }
    /// The sum of the badges' shifts of the right column.
    Vec2 RightColumnShift() const;

    /// A feature whose screen takes the main screen's place asks the panel to make way, and to come back after.
    void StepAside(bool aside) const;
    /// The panel answers `StepAside`.
    void SetPanel(std::function<void(bool aside)> stepAside) { _stepAside = std::move(stepAside); }

    /// The controls of the screens beside the panel that its badges keep above, while they show (`SideBadgeFloor`).
    void AddFloor(const SceneObject& floor) { _floors.push_back(&floor); }
    void RemoveFloor(const SceneObject& floor) { std::erase(_floors, &floor); }
    const std::vector<const SceneObject*>& Floors() const { return _floors; }

private:
    std::vector<SideBadge> _badges;
    std::vector<const SceneObject*> _floors;
    std::function<void(bool)> _stepAside;
    bool _reinitializing = false;
};
