/*
 * Draws the album's rows and tiles, each tile holding at most one reference to a map icon. A map's
 * tile stays hidden until its icon is there, either at once from the loader or later through
 * OnRetrieved. The key of the held icon is kept apart from the state, because a reused tile may
 * already show another map when the old icon has to be released.
 */
#include "game/collectibles/map/CollectibleMapWindow.h"

#include "engine/base/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/collectibles/map/CollectibleMapController.h"
#include "ui/localization/Localization.h"

REGISTER_COMPONENT(CollectibleMapItem);
REGISTER_COMPONENT(CollectibleMapItemGroup);
REGISTER_COMPONENT(CollectibleMapRowItem);
REGISTER_COMPONENT(CollectibleMapItemViewGroup);
REGISTER_COMPONENT(CollectibleMapWindow);

void CollectibleMapItem::Render() {
    _tile->SetActive(false);
    if (State.ComingSoon) {
        _tile->SetActive(true);
        _completedPanel->SetActive(false);
        _unlocked->SetActive(false);
        _comingSoon->SetActive(true);
        _locked->SetActive(false);
        _progressPanel->SetActive(false);
        _notification->Object().SetActive(false);
        _title->SetText(Localize("PuzzleComingSoon"));
        return;
    }
    AskForIcon();
    _title->SetText(State.Title);
    _unlocksAt->SetText(State.UnlocksAtText);
    _locked->SetActive(State.Locked);
    _unlocked->SetActive(!State.Locked);
    _progressText->SetText(Format("{}/{}", State.CollectedAmount, State.MaxAmount));
    // The cast avoids integer division: 3 placed pieces fill a third of the bar, not 0.
    _progressFill->SetFillAmount(static_cast<float>(State.CollectedAmount) / PiecesShown);
    // This case goes first because the waiting pieces are not in CollectedAmount yet, so the count
    // alone would show progress instead of the claim text.
    if (State.CanComplete) {
        _progressPanel->SetActive(false);
        _completedPanel->SetActive(true);
        _completedText->SetText(Localize("Claim") + "!");
    } else {
        _progressPanel->SetActive(State.CollectedAmount != PiecesShown);
        _completedPanel->SetActive(State.CollectedAmount == PiecesShown);
        _completedText->SetText(Localize("Completed"));
    }
    _notification->SetState(State.NotificationData);
    _comingSoon->SetActive(false);
}

void CollectibleMapItem::AskForIcon() {
    // The same map with its sprite in place needs no new request. If the sprite is still on its
    // way, the old request is released and made anew.
    if (_assetKey == State.ID && _icon->GetSprite()) {
        _tile->SetActive(true);
        return;
    }
    ReleaseIcon();
    _assetKey = State.ID;
    if (const auto icon = _loader->GetOrRequestAsync(State.ID, QueuePriority::High, this))
        ApplyIcon(*icon);
}

void CollectibleMapItem::OnRetrieved(const PuzzleIcon& icon, const int& key, CacheResult result) {
    // The answer must match both the reference held and the map now shown; a late icon for an
    // earlier map is dropped.
    if (result.Success && _assetKey == key && key == State.ID)
        ApplyIcon(icon);
}

void CollectibleMapItem::ApplyIcon(const PuzzleIcon& icon) {
    _icon->SetSprite(icon.Sprite);
    _tile->SetActive(true);
    if (State.Callback)
        State.Callback(icon.LocationID);
}

void CollectibleMapItem::ReleaseIcon() {
    // Releases by the stored key, since State.ID may already name the next map.
    if (_assetKey)
        _loader->Release(*_assetKey, this);
    _assetKey.reset();
    _icon->SetSprite(nullptr);
}

void CollectibleMapItem::OnEnable() {
    UIView::OnEnable();
    // A tile that has no state yet equals the default one, and would otherwise ask for the icon of
    // map 0.
    if (!(State == CollectibleMapItemViewData{}) && !State.ComingSoon)
        AskForIcon();
}

void CollectibleMapItem::OnDisable() {
    ReleaseIcon();
}

void CollectibleMapRowItem::Render() {
    _items->SetState(State.MapItems);
}

void CollectibleMapWindow::SetState(const ViewData& state) {
    _info->SetState(state.InfoButtonData);
    _list->SetState(state.PuzzleCollection);
    _loader->SetState(state.LoaderViewData);
    // The list is moved after it has received its rows, so the position applies to the new
    // content.
    if (state.RefreshUi)
        _list->SetOffset(state.Position);
}
