/*
 * Runs the name prompt from the typed text to the saved name. The controller keeps the whole
 * window state in `_state`; input and picture events change it or `_name` and end in `Refresh`,
 * which works out what depends on the name and pushes everything to the window. The window only
 * hands each part to its widget. Confirming writes the name to the player's record, while closing
 * leaves it to `NameChangeService` to judge the result.
 */
#include "social/friends/rename/NameChangeController.h"

#include "data/Library.h"
#include "data/settings/GameSettingsSettings.h"
#include "engine/base/Strings.h"
#include "engine/base/Utf8.h"
#include "engine/ui/Image.h"
#include "shell/players/UserFrameView.h"
#include "social/friends/pictures/FbImageLoader.h"
#include "social/friends/rename/NameChangeService.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/events/UIViewExtensions.h"
#include "ui/localization/Localization.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(NameChangeController);
// A tap outside does not close this prompt.
REGISTER_WINDOW_KIND(NameChange, {.PopupRank = 11, .TapOutsideCloses = false});
REGISTER_COMPONENT(NameChangeWindow);
REGISTER_COMPONENT(NameChangeImageView);

using ImageType = MeUserData::NameChangeImageType;

ImageType NameChangeImageView::Next(ImageType type, bool right) {
    constexpr int Types = 3;
    int next = static_cast<int>(type) + (right ? 1 : -1);
    // The steps wrap within 1 and 2, so that 0 is not reached. From 1 a step left gives 0 and
    // becomes `Girl`; from 2 a step right gives 3 and becomes `Boy`.
    if (next <= 0)
        next = static_cast<int>(ImageType::Girl);
    else if (next >= Types)
        next = static_cast<int>(ImageType::Boy);
    return static_cast<ImageType>(next);
}

void NameChangeImageView::OnCreated() {
    UIView::OnCreated();
    // An arrow without a `ButtonDelegate` is passed over and simply does not react.
    if (auto* left = _left->GetComponent<ButtonDelegate>())
        left->Clicked.Add(this, [this] { Step(false); });
    if (auto* right = _right->GetComponent<ButtonDelegate>())
        right->Clicked.Add(this, [this] { Step(true); });
}

void NameChangeImageView::Render() {
    // The arrows choose between default looks, so they are hidden while the Facebook picture is
    // the chosen type.
    _left->SetActive(State.Type != ImageType::Facebook);
    _right->SetActive(State.Type != ImageType::Facebook);
    // With the Facebook type the boy's picture stands in first, so there is something to see until
    // the real one is there.
    _shown = State.Type == ImageType::Facebook ? ImageType::Boy : State.Type;
    if (const SpritePtr picture = PictureOf(_shown))
        _picture->SetSprite(picture);
    if (!State.User || State.User->FbId.empty())
        return;
    // Passing `this` makes the view the listener for a picture that is not at hand yet; it then
    // arrives through `OnRetrieved`.
    const FacebookImageAsset asset =
        _pictures->GetOrRequest(FbImageAddress::Small(State.User->UserId(), State.User->FbId), this);
    // Both the address and the image's name must carry this player's Facebook id, so another
    // player's picture is not shown.
    if (asset.Image && asset.Address.FbID == State.User->FbId && asset.Image->Name == State.User->FbId)
        _picture->SetSprite(asset.Image);
}

void NameChangeImageView::OnRetrieved(const FacebookImageAsset& asset, const FbImageCacheKey&, CacheResult result) {
    UserPictures::ShowLate(*_picture, asset, result, State.User.get());
}

void NameChangeImageView::Step(bool right) {
    _shown = Next(_shown, right);
    const SpritePtr picture = PictureOf(_shown);
    if (picture)
        _picture->SetSprite(picture);
    // Sent even when no picture was found; the look has changed all the same, and `Image` is then
    // null.
    UIViewExtensions::Send(*this, EventChanged, ChangedImage{picture, _shown});
}

SpritePtr NameChangeImageView::PictureOf(ImageType type) const {
    return UserPictures::DefaultPicture(*_settings, type == ImageType::Girl ? 1 : 0);
}

void NameChangeWindow::SetState(const ViewData& state) {
    _confirm->SetState(state.NameChangedButtonData);
    _image->SetState(state.ImageViewData);
    _input->SetState(state.InputFieldData);
    _title->SetState(state.TitleData);
    _output->SetState(state.OutputData);
    _placeholder->SetState(state.PlaceHolderData);
    _buttonBackground->SetState(state.ButtonBackgroundData);
}

bool NameChangeController::IsValid(std::string_view name) {
    // Counts characters and not bytes: five letters of two bytes each count as 5, not 10.
    const size_t length = Utf8::Length(name);
    return length >= _min && length <= _max;
}

void NameChangeController::OnWindowBound() {
    // These strings must equal the event names in `NameChangeWindowViewData`, or the input and the
    // button have no effect.
    On<std::string>("EVENT NAME INPUT CHANGED", [this](const std::string& text) { InputChanged(text); });
    On("EVENT PRESSED CHANGE", &NameChangeController::Confirm);
    On(NameChangeImageView::EventChanged, &NameChangeController::Refresh);
}

void NameChangeController::OnOpen() {
    // The field is the one of the last showing, with what was typed there: only a higher count makes it take the text.
    const int shown = _state.InputFieldData.Dirty;
    _state = {};
    _state.InputFieldData.Dirty = shown;
    const auto me = _library->Get<MeUserData>();
    if (!me)
        return;
    const bool defaultName = me->CustomName == Localize("Player");
    // A player who still has the default name is offered the Facebook first name instead.
    _name = defaultName ? me->FbFirstName : me->CustomName;
    _state.OutputData.Text = _name;
    _state.InputFieldData.Text = _name;
    // If the last showing ended at 4, the reset state gets 4 back and this makes it 5.
    ++_state.InputFieldData.Dirty;
    _state.TitleData.Text = Localize("CreateYourTraveler");
    _state.PlaceHolderData.Text = Localize("EnterYourNameHere");
    Refresh();
}

void NameChangeController::OnClose() {
    _service->PressedLater();
}

void NameChangeController::InputChanged(const std::string& text) {
    // Measured before trimming, so 14 letters and two spaces are refused as 16. `_name` keeps its
    // last value, and the refresh shows the state again.
    if (Utf8::Length(text) > _max) {
        Refresh();
        return;
    }
    // Spaces at the ends do not count towards the minimum: "ab" with a space on each side is 2
    // long and cannot be confirmed.
    _name = std::string(Strings::Trim(text));
    _state.OutputData.Text = _name;
    Refresh();
}

void NameChangeController::Confirm() {
    if (!IsValid(_name))
        return;
    const auto me = _library->Get<MeUserData>();
    const auto data = _library->Get<NameChangeData>();
    if (!me || !data)
        return;
    // Set before the service is told and before the prompt goes, so that whoever reads the record
    // from here on finds the new name.
    me->CustomName = _name;
    _service->Changed(*data);
    Dismiss();
}

void NameChangeController::Refresh() {
    const auto me = _library->Get<MeUserData>();
    if (me)
        _state.ImageViewData = {me, me->ImageType()};
    // One result drives both the button and its background, so the two cannot disagree.
    const bool valid = IsValid(_name);
    _state.NameChangedButtonData.Disabled = !valid;
    _state.ButtonBackgroundData = EmptyViewViewData(!valid);
    _state.PlaceHolderData.Disabled = !_name.empty();
    SetState(_state);
}
