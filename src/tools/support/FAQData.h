#pragma once

#include "engine/json/JsonMapper.h"

/// A question and its answer, both as text keys.
struct FAQData {
    int ID = 0;
    std::string Question;
    std::string Answer;

    void Map(JsonMapper& m) {
        m("ID", ID);
        m("QuestionKey", Question);
        m("AnswerKey", Answer);
    }
};
