/*
 * Changes how labels look or watches their layout. The shadowed text writes both its labels in one
 * call, the outline is read from markup and applied on waking, and the layout probe gathers
 * requests between updates and publishes them once a frame.
 */
#include "ui/widgets/TextEffects.h"

#include "engine/base/Log.h"
#include "engine/base/Markup.h"
#include "engine/ui/Label.h"
#include "ui/views/KilnUiExtensions.h"

REGISTER_COMPONENT(KilnTextWithFakeShadow);
REGISTER_COMPONENT(UiOutlineChanger);
REGISTER_COMPONENT(FakeRichLabel);

const std::string& KilnTextWithFakeShadow::Text() const {
    return _text->Text();
}

void KilnTextWithFakeShadow::SetText(std::string_view text) {
    _text->SetText(text);
    KilnUiExtensions::TrySetText(_shadow, text);
}

void UiOutlineChanger::Configure(const Markup& markup) {
    markup.Read("color", _color);
    markup.Read("thickness", _outlineThickness);
}

void UiOutlineChanger::Awake() {
    // A thickness of 1 is the widest outline that still leaves the letters readable.
    constexpr float WidestOutlineInEms = 0.25f;
    if (!_text)
        return;
    _text->SetOutlineColor(_color);
    // The default thickness of 0.3 gives 0.3 * 0.25 = 0.075 em.
    _text->SetOutlineWidth(_outlineThickness * WidestOutlineInEms);
}

void FakeRichLabel::OnCreated() {
    _text->PreferredSizeChanged.Add(this, [this] {
        _layoutDirty = true;
        Log::Info("LAYOUT DIRTY");
    });
}

void FakeRichLabel::Update() {
    const Rect rect = _text->Object().WorldRect();
    // Reading the flag also clears it, so several requests between two updates count as one.
    IsSoDirty = std::exchange(_layoutDirty, false);
    // The stored rectangle is replaced in the same step, so each frame is compared with the one
    // before.
    Changed = std::exchange(_lastRect, rect) != rect;
    if (IsSoDirty && Changed)
        Log::Info("IMSODIRTY");
}
