#pragma once

#include "engine/scene/Child.h"

class Label;

/// Fills a label once, for texts that a plain `text="Key"` cannot give:
///
///     <Add type="LocalizationString" format="{0}: {1}" uppercased="true" append="!">
///       <Key name="Level"/> <Key name="12" translate="false"/>
///     </Add>
class LocalizationString : public Component {
public:
    struct MultiKey {
        std::string Key;
        bool Translate = true;
    };

    struct TextOptions {
        bool Uppercased = false;
        /// Wins over `Uppercased`.
        bool Lowercased = false;
        std::string Append;
        std::string Prepend;
        bool MultiString = false;
        std::string MultiStringFormat;
        std::vector<MultiKey> MultiKeys;
    };

    LocalizationString();

private:
    void Configure(const Markup& markup) override;
    void OnCreated() override;

    Child<Label> _text;
    std::string _key;
    TextOptions _options;
};
