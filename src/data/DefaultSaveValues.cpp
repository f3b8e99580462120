/*
 * Ties each starting amount to its key. The strings are the data's format, so a member can be
 * renamed but its key can't.
 */
#include "data/DefaultSaveValues.h"

#include "engine/json/JsonMapper.h"

void DefaultSaveValues::Map(JsonMapper& m) {
    m("Coins", Coins);
    m("Energy", Energy);
    m("Gems", Gems);
    m("SpinTokens", SpinTokens);
    m("Rolls", Rolls);
    m("AltRolls", AltRolls);
    m("BuildTokens", BuildTokens);
    m("SuperUndo", SuperUndo);
    m("Undo", Undo);
    m("Magnifier", Magnifier);
    m("WildCard", WildCard);
    m("GoldenPieces", GoldenPieces);
}
