/*
 * Hands the fields of one state struct to the five child views of a yes/no dialog. `SetState`
 * replaces them all at once and keeps no copy, so a caller must fill the whole struct each time.
 */
#pragma once

#include "engine/ui/Label.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/widgets/DisplayViews.h"
#include "ui/windows/WiredWindow.h"

struct SimpleConfirmDialogViewData {
    SimpleUiButtonViewData ButtonYesData;
    SimpleUiButtonViewData ButtonNoData;
    SimpleUiTextViewData TextData;
    std::string TextYesData;
    std::string TextNoData;
};

class SimpleConfirmDialogWindow final
    : public WiredWindow<class SimpleConfirmDialogController, SimpleConfirmDialogViewData> {
    void SetState(const ViewData& state) override {
        _buttonYes->SetState(state.ButtonYesData);
        _buttonNo->SetState(state.ButtonNoData);
        _text->SetState(state.TextData);
        _textYes->SetText(state.TextYesData);
        _textNo->SetText(state.TextNoData);
    }

    Child<SimpleUiButton> _buttonYes{"Yes"};
    Child<SimpleUiButton> _buttonNo{"No"};
    Child<SimpleUiText> _text{"Question"};
    /* The captions lie beneath the button objects, so renaming "Yes" or "No" in the layout breaks
       these paths as well as those of the buttons. */
    Child<Label> _textYes{"Yes/Text"};
    Child<Label> _textNo{"No/Text"};
};
