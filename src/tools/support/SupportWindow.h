#pragma once

#include "ui/widgets/ButtonViews.h"
#include "ui/widgets/DisplayViews.h"
#include "ui/windows/WiredWindow.h"

struct SupportWindowViewData {
    SimpleUiInputViewData EmailData;
    /// The field of an ordinary message. A report has a fixed line and a smaller field instead.
    SimpleUiInputViewData MessageFullData;
    SimpleUiTextViewData MessagePartial1Data;
    SimpleUiInputViewData MessagePartial2Data;
    SimpleUiButtonViewData SendButton;
};

class SupportWindow final : public WiredWindow<class SupportController, SupportWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<SimpleUiInput> _email{"Email"};
    Child<SimpleUiInput> _message{"Message"};
    Child<SimpleUiTextAlt> _reportLine{"ReportLine"};
    Child<SimpleUiInput> _report{"Report"};
    Child<SimpleUiButton> _send{"Send"};
};

class SupportSentWindow final : public WiredWindow<class SupportSentController> {};
