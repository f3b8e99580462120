#include "shell/alerts/AlertView.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Templates.h"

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

void AlertEntry::SetMessageType(AlertType type) {
    switch (type) {
    case AlertType::Normal: return _messageTextField->SetColor(_normalColor);
    case AlertType::Warning: return _messageTextField->SetColor(_warningColor);
    case AlertType::Error: return _messageTextField->SetColor(_errorColor);
    case AlertType::None: return;
    }
}

void AlertView::Render() {
    if (State.Type == AlertType::None)
        return;
    constexpr size_t MaxToasts = 6;
    KeepNewest(MaxToasts - 1);
    auto& entry = Templates::Clone(*_model, Object(), {.Active = true}).RequireComponent<AlertEntry>();
    entry.SetMessage(State.Title);
    entry.SetMessageType(State.Type);
    _alerts.emplace_back(entry);
}

void AlertView::KeepNewest(size_t count) {
    for (; _alerts.size() > count; _alerts.pop_front())
        _alerts.front()->Object().Destroy();
}
