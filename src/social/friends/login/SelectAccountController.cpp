/*
 * Shows the device's account beside the one found on the server and passes the player's pick to
 * AccountSwitchService. The controller rebuilds both rows from that service on each update, and a
 * row's button brings its own data back to SelectedAccount. Each row draws a default picture first
 * and replaces it when FbImageLoader has the real one, at once or later through OnRetrieved.
 */
#include "social/friends/login/SelectAccountController.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/players/UserFrameView.h"
#include "social/friends/login/AccountSwitchService.h"
#include "social/friends/pictures/FbImageLoader.h"
#include "ui/localization/Localization.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(SelectAccountController);
// Neither the back key nor a tap outside closes it, so the player leaves by picking an account.
REGISTER_WINDOW_KIND(SelectAccount,
                     {.SubPopup = true, .ScreenPiece = true, .BackCloses = false, .TapOutsideCloses = false});
REGISTER_COMPONENT(SelectAccountEntryView);
REGISTER_COMPONENT(AccountEntryGroup);
REGISTER_COMPONENT(SelectAccountWindow);

void SelectAccountEntryView::Render() {
    _heading->SetText(Localize(State.Network ? "SelectAccountNetwork" : "SelectAccountDevice"));
    // An account without a chapter has only just begun.
    _chapter->SetText(State.ChapterLevel < 0 ? Localize("SelectAccountNoChapter")
                                             : Localize("Chapter", State.ChapterLevel));
    if (const SpritePtr picture = UserPictures::DefaultPicture(*_settings, 0))
        _picture->SetSprite(picture);
    // GetOrRequest answers with the default avatar while the real picture is loading. A loaded
    // sprite is named after its network id, so comparing the name tells the two apart.
    if (!State.FbId.empty())
        if (const FacebookImageAsset asset = _pictures->GetOrRequest(FbImageAddress::Large("", State.FbId), this);
            asset.Image && asset.Image->Name == State.FbId)
            _picture->SetSprite(asset.Image);
}

void SelectAccountEntryView::OnRetrieved(const FacebookImageAsset& asset, const FbImageCacheKey&, CacheResult result) {
    // The row may have been given another account since it asked, so an answer for a different id
    // is dropped.
    if (result.Success && asset.Image && asset.Address.FbID == State.FbId)
        _picture->SetSprite(asset.Image);
}

void SelectAccountController::OnWindowBound() {
    On(SelectAccountEntryView::EventSelected, &SelectAccountController::SelectedAccount);
}

void SelectAccountController::OnUpdate() {
    const MinAccountInfo& mine = _accounts->MyAccount();
    const MinAccountInfo& found = _accounts->ServerAccount();
    // The device's account comes first. The last value is Network, which picks the heading, and
    // Village serves as the chapter level.
    SetState({{{mine.FbId, mine.Village, false}, {found.FbId, found.Village, true}}});
}

void SelectAccountController::SelectedAccount(const SelectAccountEntryViewData& entry) {
    Dismiss();
    _accounts->ChoseAccount(entry.FbId);
}
