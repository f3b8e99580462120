#pragma once

#include "events/badges/EventBadgeViews.h"
#include "ui/views/SpawnableView.h"

/// An event's badge, made from the template that its data names, and made again when that changes.
class EventBadgeSpawnableView final : public BaseSpawnableRefreshableView<EventBadgeViewData> {
public:
    using BaseSpawnableRefreshableView::BaseSpawnableRefreshableView;

protected:
    Template GetResource(const EventBadgeViewData& viewData) override;
    bool NeedsViewChange(const EventBadgeViewData& viewData) const override;

private:
    std::string _path;
};
