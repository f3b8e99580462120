#include "authoring/packer/Definitions.h"
#include "authoring/packer/Steps.h"
#include "engine/base/Format.h"

namespace packer {

void JoinTexts(Workspace& workspace) {
    std::map<std::string, Definition> texts;
    for (const File& file : workspace.Take("texts/", ".txt")) {
        for (const Definition& text : ReadDefinitions(file)) {
            if ((text.Key + text.Value).find('|') != std::string::npos)
                Fail("{}: a text cannot hold '|', which separates the table's columns", text.Place);
            // Two features may well both need "Collect"; they only have to agree.
            const Definition& first = texts.emplace(text.Key, text).first->second;
            if (first.Value != text.Value)
                Fail("{}: \"{}\" has another text at {}", text.Place, text.Key, first.Place);
        }
    }
    std::string table;
    for (const auto& [key, text] : texts)
        table += Format("{}|{}\n", key, text.Value);
    workspace.Add(File("Localization/English.txt", table));
}

void AddFont(Workspace& workspace) {
    const File font = workspace.FromPackage("@expo-google-fonts/baloo-2/800ExtraBold/Baloo2_800ExtraBold.ttf");
    workspace.Add(font.MovedTo("fonts/Baloo2_800ExtraBold.ttf"));
}

} // namespace packer
