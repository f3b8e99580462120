#include "shell/alerts/AlertView.h"

#include "engine/animation/Animator.h"
#include "engine/async/Time.h"
#include "engine/scene/Templates.h"
#include "shell/popups/PopupOrchestrator.h"
#include "ui/windows/BaseWindowSimple.h"
#include "ui/windows/UiOrchestrator.h"

#include <algorithm>
#include <cmath>

REGISTER_COMPONENT(AlertEntry);
REGISTER_COMPONENT(AlertView);

void AlertEntry::Configure(const Markup& markup) {
    markup.Read("normal-color", _normalColor);
    markup.Read("warning-color", _warningColor);
    markup.Read("error-color", _errorColor);
}

void AlertEntry::OnCreated() {
    Object().RequireComponent<Animator>().StateEntered.Add(this, [this](const AnimatorStateInfo& state) {
        if (state.IsName("Gone"))
            Object().SetActive(false);
    });
}

bool AlertEntry::Shows(std::string_view text, AlertType type) const {
    const Animator* animator = Object().GetComponent<Animator>();
    return Object().IsActiveSelf() && type == _type && _messageTextField->Text() == text && animator &&
           animator->IsInState("Show");
}

void AlertEntry::Hold() {
    auto& animator = Object().RequireComponent<Animator>();
    // Past the pop, where it stands still and whole.
    constexpr float Popped = 0.3f;
    const float length = animator.ClipLength("Show");
    if (length > Popped && animator.CurrentState().NormalizedTime * length > Popped)
        animator.Play("Show", Popped / length);
}

void AlertEntry::SetMessageType(AlertType type) {
    _type = type;
    switch (type) {
    case AlertType::Normal: return _messageTextField->SetColor(_normalColor);
    case AlertType::Warning: return _messageTextField->SetColor(_warningColor);
    case AlertType::Error: return _messageTextField->SetColor(_errorColor);
    case AlertType::None: return;
    }
}

void AlertView::OnCreated() {
    _restingTop = -Object().AnchoredPosition().Y;
}

void AlertView::Render() {
    if (State.Type == AlertType::None)
        return;
    // Alerts that come again and again, such as a key held past a limit, would otherwise stack copies of one toast.
    for (const Ref<AlertEntry>& entry : _alerts)
        if (entry->Shows(State.Title, State.Type))
            return entry->Hold();
    constexpr size_t MaxToasts = 6;
    KeepNewest(MaxToasts - 1);
    // A stack that was empty starts where it rests, and does not slide there over what it keeps clear of.
    if (!AnyShown())
        Object().SetAnchoredPosition({Object().AnchoredPosition().X, -ClearTop()});
    auto& entry = Templates::Clone(*_model, Object(), {.Active = true}).RequireComponent<AlertEntry>();
    entry.SetMessage(State.Title);
    entry.SetMessageType(State.Type);
    _alerts.emplace_back(entry);
}

void AlertView::KeepNewest(size_t count) {
    for (; _alerts.size() > count; _alerts.pop_front())
        _alerts.front()->Object().Destroy();
}

bool AlertView::AnyShown() const {
    return std::ranges::any_of(_alerts, [](const Ref<AlertEntry>& entry) { return entry->Object().IsActiveSelf(); });
}

void AlertView::LateUpdate() {
    if (!AnyShown())
        return;
    // Eased, so that the stack neither jumps nor follows a popup's overshoot.
    constexpr float Speed = 14;
    const Vec2 position = Object().AnchoredPosition();
    const float target = -ClearTop();
    const float step = 1 - std::exp(-Speed * Time::UnscaledDelta());
    const float y = std::abs(target - position.Y) < 0.5f ? target : position.Y + (target - position.Y) * step;
    if (y != position.Y)
        Object().SetAnchoredPosition({position.X, y});
}

float AlertView::ClearTop() const {
    constexpr float Gap = 14, LeastTop = 24;
    const SceneObject* title = FrontTitle();
    const SceneObject* screen = Object().Parent();
    // A level's board begins where toasts rest elsewhere, so there they cover the targets and hide no card.
    if (!title && InLevel())
        return LeastTop;
    if (!title || !screen)
        return _restingTop;
    const Rect area = title->WorldRect();
    const float top = screen->LocalRect().Max.Y;
    const float titleTop = top - screen->ToLocal(area.Max).Y;
    const float titleBottom = top - screen->ToLocal(area.Min).Y;
    const float height = Object().Size().Y;
    if (_restingTop + height <= titleTop || _restingTop >= titleBottom)
        return _restingTop;
    // Above the title a toast covers only the dimmed header.
    if (titleTop - Gap - height >= LeastTop)
        return titleTop - Gap - height;
    return titleBottom + Gap;
}

bool AlertView::InLevel() const {
    return _windows && _windows->IsControllerOpen(UiBlueprintType::Pairtile);
}

namespace {

/// A window can hold a ribbon for each of its pages; the one on show is the nearest active one.
const SceneObject* ShownRibbon(const SceneObject& window) {
    std::vector<const SceneObject*> nearestFirst{&window};
    for (size_t i = 0; i < nearestFirst.size(); ++i)
        for (const SceneObject* child : nearestFirst[i]->Children()) {
            if (!child->IsActiveSelf())
                continue;
            if (child->Name() == "Ribbon")
                return child;
            nearestFirst.push_back(child);
        }
    return nullptr;
}

} // namespace

const SceneObject* AlertView::FrontTitle() const {
    if (!_popups)
        return nullptr;
    // The chest's rewards fill the screen over the popups without being one of them.
    const IWiredController* chest = _windows ? _windows->FindController(UiBlueprintType::ChestClaim) : nullptr;
    if (chest && !chest->IsOpen())
        chest = nullptr;
    for (const IWiredController* controller : std::initializer_list<const IWiredController*>{
             chest, _popups->TopController(), _popups->CurrentController()}) {
        const BaseWindowSimple* window = controller ? controller->GetWindow() : nullptr;
        if (const SceneObject* title = window ? ShownRibbon(window->Object()) : nullptr;
            title && title->IsActiveInHierarchy())
            return title;
    }
    return nullptr;
}
