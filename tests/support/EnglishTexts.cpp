#include "tests/support/EnglishTexts.h"

#include "engine/base/Parse.h"
#include "engine/di/Container.h"
#include "engine/system/Resources.h"

EnglishTexts::EnglishTexts(const Resources& resources) {
    const std::string table = resources.Load("Localization/English");
    for (const std::string_view row : Split(table, '\n'))
        if (const auto cells = Split(row, '|'); cells.size() > 1)
            _texts.emplace(cells[0], cells[1]);
}

void EnglishTexts::BindIn(Container& container) {
    if (!container.TryResolve<ITextSource>())
        container.BindInstance<ITextSource>(std::make_shared<EnglishTexts>(container.Resolve<Resources>()));
}

std::optional<std::string> EnglishTexts::FindText(std::string_view key) const {
    const auto found = _texts.find(key);
    return found == _texts.end() ? std::nullopt : std::optional(found->second);
}
