/*
 * Fills the chooser from its state: the parent view hands each button and the item list their
 * data, and each item draws its own title, icon and selection marks. A press on an item leaves as
 * EventButtonPressed.
 */
#include "game/altbuilding/screen/DecorationChooserView.h"

#include "engine/system/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/events/UIViewExtensions.h"

REGISTER_COMPONENT(DecorationChooserItemView);
REGISTER_COMPONENT(DecorationChooserItemGroupView);
REGISTER_COMPONENT(DecorationChooserView);

DecorationChooserItemView::DecorationChooserItemView() : _title("Title"), _image("Picture") {}

void DecorationChooserItemView::DoSetUp(IUIWindow& window) {
    UIViewExtensions::TrySubscribe(_button.Get(), EventButtonPressed);
}

void DecorationChooserItemView::Render() {
    SetAsset(*AltShopIconTranslator::Instance().Translate(State->DecorationAddress));
    _title->SetText(State->Title);
    _activeBackground->SetActive(State->Selected);
    _label->SetActive(State->Selected);
    _inactiveBackground->SetActive(!State->Selected);
}

void DecorationChooserItemView::Show(const AssetBundleStringHash& bundle) {
    SpritePtr sprite = bundle.GetSprite();
    // The spinner stands in for as long as the bundle yields no sprite. It has to be set before
    // the sprite is moved from.
    _spinner->SetActive(!sprite);
    _image->SetSprite(std::move(sprite));
}

void DecorationChooserItemView::Hide() {
    Show({});
}

void DecorationChooserView::Render() {
    _accept->SetState(State->AcceptButtonData);
    _cancel->SetState(State->CancelButtonData);
    _items->SetState(State->DecorationItems);
}

SceneObject& DecorationChooserView::NextControl(Random& random) const {
    if (!State->AcceptButtonData.Disabled)
        return _accept->Object();
    // The data and the elements on screen can differ in number, so the smaller one bounds the
    // draw: 3 options with 5 elements pass 3 to Next.
    const size_t shown = std::min(State->DecorationItems.size(), _items->Elements().size());
    return _items->Elements().at(random.Next(static_cast<int>(shown)))->Object();
}
