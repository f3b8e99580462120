#pragma once

#include <SDL_ttf.h>

/// SDL_ttf, which kerns the pairs that a font's table lacks, and through it the shaping library: loaded when a pair is
/// first measured rather than at every start, where the tables cover the game's own texts and neither is needed.
struct KerningLibrary {
    static constexpr const char* Name = "libSDL2_ttf-2.0.so.0";

    decltype(&TTF_Init) Init;
    decltype(&TTF_Quit) Quit;
    decltype(&TTF_OpenFontRW) OpenFontRW;
    decltype(&TTF_CloseFont) CloseFont;
    decltype(&TTF_SetFontHinting) SetFontHinting;
    decltype(&TTF_SizeUTF8) SizeUTF8;
    decltype(&TTF_Linked_Version) LinkedVersion;
    decltype(&TTF_GetHarfBuzzVersion) GetHarfBuzzVersion;
    decltype(&TTF_GetFreeTypeVersion) GetFreeTypeVersion;

    /// Loaded once, and kept until the program ends. Throws, saying why, when the library or one of its functions is
    /// missing.
    static const KerningLibrary& Load();
};
