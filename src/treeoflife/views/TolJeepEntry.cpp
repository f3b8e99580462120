/*
 * Draws one row of the list of worked fields from its state. Pictures take two paths: Render sets
 * one that the loader already has, and otherwise the loader calls back through OnRetrieved, which
 * sorts the picture to the player or the enemy by its Facebook id.
 */
#include "treeoflife/views/TolJeepEntry.h"

#include "data/records/UserData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "social/friends/pictures/FbImageLoader.h"

REGISTER_COMPONENT(TolJeepEntry);

void TolJeepEntry::Render() {
    if (State.User) {
        // The row passes itself as the listener, so an image that is not ready yet can still
        // arrive through OnRetrieved.
        if (const FacebookImageAsset asset =
                _pictures->GetOrRequest(FbImageAddress::Small(State.User->UserId(), State.User->FbId), this);
            asset.Image)
            _playerPicture->SetSprite(asset.Image);
    } else {
        _playerPicture->SetSprite(nullptr);
    }
    // The enemy's panel and the arrow belong together: without a second player there is nobody to
    // compare car counts with.
    _enemyPanel->SetActive(State.Enemy != nullptr);
    _arrowPanel->SetActive(State.Enemy != nullptr);
    if (State.Enemy) {
        if (const FacebookImageAsset asset =
                _pictures->GetOrRequest(FbImageAddress::Small(State.Enemy->UserId(), State.Enemy->FbId), this);
            asset.Image)
            _enemyPicture->SetSprite(asset.Image);
    } else {
        _enemyPicture->SetSprite(nullptr);
    }
    _title->SetText(State.Title);
    // The arrow points to whoever has more cars there; a tie goes to the player.
    _arrowToPlayer->SetActive(State.UserJeepsCount >= State.EnemyJeepsCount);
    _arrowToEnemy->SetActive(State.UserJeepsCount < State.EnemyJeepsCount);
    _timeText->SetText(State.TimeLeft);
    _itemImage->SetSprite(State.ItemIcon);
    _playerCount->SetText(std::to_string(State.UserJeepsCount));
    _enemyCount->SetText(std::to_string(State.EnemyJeepsCount));
}

// The state may have changed between request and answer, so the id is compared with the users
// shown now. A picture that matches neither is dropped.
void TolJeepEntry::SetTexture(const FacebookImageAsset& asset) {
    if (State.User && asset.Address.FbID == State.User->FbId)
        _playerPicture->SetSprite(asset.Image);
    else if (State.Enemy && asset.Address.FbID == State.Enemy->FbId)
        _enemyPicture->SetSprite(asset.Image);
}

void TolJeepEntry::OnRetrieved(const FacebookImageAsset& asset, const FbImageCacheKey& key, CacheResult result) {
    if (result.Success)
        SetTexture(asset);
}
