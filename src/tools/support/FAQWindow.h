/*
 * Defines the question window, where a list panel and an answer panel lie side by side in the same
 * data. Pressing an entry sends its ID, and the controller replies with a new state.
 */
#pragma once

#include "ui/lists/UIGroupViewPooled.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/widgets/PlaceholderViews.h"
#include "ui/windows/WiredWindow.h"

struct FAQQuestionEntryViewData {
    // Comes from FAQData and must be unique there, since the answer is looked up by it and the
    // first match wins.
    int ID = 0;
    std::string Title;

    bool operator==(const FAQQuestionEntryViewData&) const = default;
};

class FAQQuestionEntry final : public UIView<FAQQuestionEntryViewData> {
public:
    /// Carries the entry's ID.
    static constexpr const char* EventGetAnswer = "GET ANSWER";

private:
    void OnCreated() override;
    void Render() override;

    Child<Label> _title{"Text"};
    Child<ButtonDelegate> _button;
};

class FAQQuestionEntryGroup final : public UIGroupViewPooled<FAQQuestionEntryViewData> {};

struct FAQWindowViewData {
    std::vector<FAQQuestionEntryViewData> EntryData;
    SimpleUiButtonViewData BackButtonData;
    EmptyViewViewData FAQContainer;
    EmptyViewViewData AnswerContainer;
    // Already localised, and kept after going back to the list until another question replaces it.
    std::string Answer;
};

class FAQWindow final : public WiredWindow<class FAQController, FAQWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<FAQQuestionEntryGroup> _entries;
    Child<SimpleUiButton> _back{"Back"};
    Child<EmptyView> _questionPanel{"Questions"};
    Child<EmptyView> _answerPanel{"AnswerPanel"};
    Child<Label> _answer{"Answer"};
};
