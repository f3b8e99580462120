/*
 * Declares the controller behind the question list, which keeps its rows apart from the texts on
 * show.
 */
#pragma once

#include "engine/di/Roles.h"
#include "tools/support/FAQWindow.h"
#include "ui/windows/WiredController.h"

class Library;
class UiOrchestrator;
struct FAQData;

/// Lists common questions, and shows the answer to the one that is pressed.
class FAQController final : public WiredController<FAQWindowViewData>, public IInitializable {
public:
    static constexpr const char* EventBack = "BACK";

    void Initialize() override;

private:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::FAQ; }
    void OnWindowBound() override;
    void OnOpen() override;

    void ShowAnswer(int id);
    void Flip(bool toAnswer);

    Inject<Library> _data;
    Inject<UiOrchestrator> _ui;
    FAQWindowViewData _state{.BackButtonData{EventBack}};
    // Filled once in Initialize. It holds text keys, which are localised only when the list or an
    // answer is shown.
    std::vector<std::shared_ptr<FAQData>> _FAQData;
};
