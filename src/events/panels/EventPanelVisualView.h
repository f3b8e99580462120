#pragma once

#include "events/panels/EventPanelViewData.h"

class EventService;
class Image;
class KilnStoreView;
class Label;
class Library;
class UniversalAssetCache;
class UniversalBundleView;

/// The event's artwork on its panel, the festival's own icon, and the hints: the red one of a new alternative
/// festival, and the count of a travel event's building goal.
///
///     a `KilnStoreView` "Art" and a `UniversalBundleView` "Bundle"; "LocalIcon" holding an `Image` "FestivalIcon";
///     "AssetIcon"; "RedHint"; "BuildHint" holding a `Label` "BuildHintText"
class EventPanelVisualView final : public UIView<EventPanelVisualViewData> {
public:
    static constexpr const char* FestivalIconSheet = "LoadedSprites/Symbol_Festival_Icon";

    void SetState(const ViewData& state) override;

private:
    void Render() override;

    Child<SceneObject> _localIcon{"LocalIcon"};
    Child<Image> _eventLocalIcon{"FestivalIcon"};
    Child<SceneObject> _assetIcon{"AssetIcon"};
    Child<SceneObject> _buildHint{"BuildHint"};
    Child<SceneObject> _redHint{"RedHint"};
    Child<Label> _buildHintText{"BuildHintText"};
    Child<KilnStoreView> _storeView{"Art"};
    Child<UniversalBundleView> _bundleView{"Bundle"};
    Inject<UniversalAssetCache> _universalAssetCache;
    Inject<EventService> _eventService;
    Inject<Library> _data;
};
