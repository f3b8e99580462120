/*
 * Builds a label's text once, on creation, from the options that `Configure` has read. The
 * format's parts go in first, then the case is changed, then the ends are added, so `append` and
 * `prepend` keep their own case.
 */
#include "ui/localization/LocalizationString.h"

#include "core/extensions/StringExtensions.h"
#include "engine/base/Markup.h"
#include "engine/base/Strings.h"
#include "engine/ui/Label.h"
#include "ui/localization/Localization.h"

REGISTER_COMPONENT(LocalizationString);

LocalizationString::LocalizationString() = default;

void LocalizationString::Configure(const Markup& markup) {
    markup.Read("key", _key);
    markup.Read("uppercased", _options.Uppercased);
    markup.Read("lowercased", _options.Lowercased);
    markup.Read("append", _options.Append);
    markup.Read("prepend", _options.Prepend);
    _options.MultiString = markup.Read("format", _options.MultiStringFormat);
    for (const Markup& child : markup.Children)
        if (child.Tag == "Key")
            _options.MultiKeys.push_back({child.Require("name"), child.Get("translate", true)});
}

void LocalizationString::OnCreated() {
    std::string text = _options.MultiString ? _options.MultiStringFormat : Localize(_key);
    for (size_t i = 0; _options.MultiString && i < _options.MultiKeys.size(); ++i) {
        const MultiKey& part = _options.MultiKeys[i];
        // Part 0 replaces "{0}", part 1 "{1}" and so on, one after another, so a placeholder
        // inside an inserted text is filled by a later part.
        text = Strings::Replace(text, Format("{{{}}}", i), part.Translate ? Localize(part.Key) : part.Key);
    }
    if (_options.Lowercased)
        text = StringExtensions::ToLower(text);
    else if (_options.Uppercased)
        text = StringExtensions::ToUpper(text);
    // An empty text stays empty, without a lone `prepend` or `append`.
    _text->SetText(text.empty() ? text : _options.Prepend + text + _options.Append);
}
