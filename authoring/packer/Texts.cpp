/*
 * Produces the two things that text on screen needs: one table of strings and the font with its
 * kernings. JoinTexts merges the lists into a sorted table, so the order in which files define
 * their keys does not change it. AddFont ships the font unchanged and measures its kernings in a
 * cached job.
 */
#include "authoring/packer/Definitions.h"
#include "authoring/packer/Steps.h"
#include "engine/base/Format.h"
#include "engine/text/KerningTable.h"

#include <vector>

#include <SDL_ttf.h>

namespace packer {

void JoinTexts(Workspace& workspace) {
    std::map<std::string, Definition> texts;
    for (const File& file : workspace.Take("texts/", ".txt")) {
        for (const Definition& text : ReadDefinitions(file)) {
            if ((text.Key + text.Value).find('|') != std::string::npos)
                Fail("{}: a text cannot hold '|', which separates the table's columns", text.Place);
            // Two features may well both need "Collect"; they only have to agree.
            const Definition& first = texts.emplace(text.Key, text).first->second;
            // For a known key emplace keeps the earlier entry and returns it, so the message can
            // quote both places. A new entry is compared with itself and passes.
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
    // Its kernings, measured by the libraries that the game measures them with: their versions are part of the job.
    const std::string name = Format("fonts/Baloo2_800ExtraBold.kerning ({})", KerningTable::MeasuredBy());
    // The name is a label and a part of the cache key, not the product's path. Other library
    // versions change it, and the font is measured again.
    workspace.Run({{name, {font}, [](const Files& inputs) {
                        const std::string bytes = inputs.front().Bytes();
                        if (TTF_Init() != 0)
                            Fail("Cannot start the font library: {}", TTF_GetError());
                        // The stream reads from `bytes` without copying, so they must live until
                        // the font is closed. The 1 hands the stream to the library, which closes
                        // it along with the font.
                        TTF_Font* face =
                            TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1,
                                           KerningTable::MeasuringSize);
                        if (!face)
                            Fail("Cannot read the font: {}", TTF_GetError());
                        // Comes before the measuring, since hinting can change a glyph's metrics.
                        TTF_SetFontHinting(face, TTF_HINTING_NONE);
                        std::vector<char32_t> codes;
                        for (char32_t code = 0; code <= 0xFFFF; ++code)
                            if (KerningTable::Covers(code) && TTF_GlyphIsProvided32(face, code))
                                codes.push_back(code);
                        std::string table = KerningTable::Write(codes, [face](char32_t left, char32_t right) {
                            return KerningTable::Measure(face, left, right);
                        });
                        TTF_CloseFont(face);
                        TTF_Quit();
                        return Files{File("fonts/Baloo2_800ExtraBold.kerning", std::move(table))};
                    }}});
}

} // namespace packer
