/*
 * Shows the panel of one puzzle piece, places it at the piece, and sends the panel's state with
 * each button's event.
 */
#include "social/friends/info/InfoPanelView.h"

#include "engine/base/Format.h"
#include "engine/base/Markup.h"
#include "engine/scene/SceneObject.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/events/UIViewExtensions.h"

REGISTER_COMPONENT(InfoPanelView);

void InfoPanelView::Configure(const Markup& markup) {
    // An id that isn't found is reported as a markup error here, because Render uses every stored
    // part without testing it.
    for (const std::string& id : markup.Get<std::vector<std::string>>("hide-while-golden"))
        if (!_hiddenWhileGolden.emplace_back(Object().FindDeep(id)))
            markup.Fail(Format("there is no \"{}\"", id));
}

void InfoPanelView::DoSetUp(IUIWindow&) {
    // Asks for the state when a button is pressed, so an event carries the current piece and not
    // the one at set-up.
    const auto state = [this] { return StateForEvents(); };
    UIViewExtensions::TrySubscribe(_use.Get(), EventUse, state);
    UIViewExtensions::TrySubscribe(_share.Get(), EventShare, state);
    UIViewExtensions::TrySubscribe(_request.Get(), EventRequest, state);
    UIViewExtensions::TrySubscribe(_close.Get(), EventClose, state);
    UIViewExtensions::TrySubscribe(_useGolden.Get(), EventUseGolden, state);
}

void InfoPanelView::Render() {
    _goldenPart->SetActive(State->GoldenInUse || State->CanUseGoldenPiece);
    _goldenLocked->SetActive(!State->CanUseGoldenPiece);
    _useLocked->SetActive(!State->CanUse);
    _shareLocked->SetActive(!State->CanShare);
    _requestLocked->SetActive(!State->CanRequest);
    // The world position must come first. The local height is then overwritten, which keeps the
    // piece's X and Z but fixes Y at -200.
    Object().SetWorldPosition(State->Position);
    Vec3 local = Object().LocalPosition();
    local.Y = Height;
    Object().SetLocalPosition(local);
    for (const Ref<SceneObject>& part : _hiddenWhileGolden)
        part->SetActive(!State->GoldenInUse);
}
