/*
 * Shows an event's picture, from a bundle for one event type and from the store view for the
 * others, together with the hints around it. SetState picks the source of the art, while Render
 * chooses between the festival's own icon and that art and switches the hints.
 */
#include "events/panels/EventPanelVisualView.h"

#include "assets/game/SpriteSheetResourceLoader.h"
#include "assets/game/UniversalAssetCache.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/kinds/TlEventTypeExtensions.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/core/EventService.h"
#include "events/core/EventTranslator.h"
#include "ui/assetviews/KilnStoreView.h"
#include "ui/assetviews/UniversalViews.h"
#include "ui/localization/Localization.h"

REGISTER_COMPONENT(EventPanelVisualView);

void EventPanelVisualView::SetState(const ViewData& state) {
    UIView::SetState(state);
    // While an event's art downloads, the store view shows its stand-in, the generic event art.
    if (state.Type == TlEventType::SuperRaid) {
        const auto key = EventTranslator::Instance().Translate(state.Type);
        // Without a key or a loadable bundle the bundle view is hidden. The store view gets no new
        // state on this path.
        const bool usable = key && _universalAssetCache->CanBeLoaded(*key);
        _bundleView->Object().SetActive(usable);
        if (usable)
            _bundleView->SetState(*key);
        return;
    }
    // Hides a bundle that an earlier state may have shown.
    _bundleView->Object().SetActive(false);
    _storeView->SetState({ObjectStorageAddress::EventMain(state.Type)});
}

void EventPanelVisualView::Render() {
    const auto icon =
        State.IsNormalFestival
            ? SpriteSheetResourceLoader::Instance->GetOrLoadSync({FestivalIconSheet, "Symbol_Festival_Icon"})
            : std::nullopt;
    // Exactly one of the two icon objects is active. A festival icon that fails to load falls back
    // to the art.
    _localIcon->SetActive(icon.has_value());
    _assetIcon->SetActive(!icon);
    if (icon)
        _eventLocalIcon->SetSprite(icon->Sprite);
    const auto stats = _data->Get<GameStats>();
    // Without stats the hint stays hidden, as nothing tells whether it was already shown.
    _redHint->SetActive(TlEventTypeExtensions::IsFestivalEvent(State.Type) && stats &&
                        !stats->IconFestivalNewEventHintShown && _eventService->IsEventAlternative(State.Type));
    _buildHint->SetActive(TlEventTypeExtensions::HasTravelGoals(State.Type));
    _buildHintText->SetText(Localize("AchievementsSubBuild", State.MaxProgress));
}
