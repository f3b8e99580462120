/*
 * Reads language tables from files and checks which text each key gives. The first test writes its
 * own small tables, so that odd lines, a missing language and missing keys can be tried in one
 * place. The second uses the shipped English texts and compares the ways in which an amount can be
 * written.
 */
#include "ui/localization/Localization.h"

#include "data/currency/PlayerCurrency.h"
#include "engine/system/Resources.h"
#include "tests/support/TempFolder.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

TEST(Localization, ChoosesTheDeviceLanguageAndFallsBackWithoutThrowing) {
    const TempFolder folder;
    const std::filesystem::path texts = std::filesystem::path(folder.Path()) / "Localization";
    std::filesystem::create_directories(texts);
    // Each row names a language, its file and its id. The streams are temporaries that close at
    // the end of their statement, so the files are complete before the table reads them.
    std::ofstream(texts / "LanguagePathMapSpinner.txt") << "French,Localization/fr,4\r\nGerman,Localization/de,7";
    std::ofstream(texts / "fr.txt") << "Zut|Zut alors|!\nHello|Salut, toi\nHello|again\nno separator\nAh|\r\nBye|Salut";
    std::ofstream(texts / "de.txt") << "Hello,Hallo, du";

    Localization table;
    table.Initialize(LocalizationType::Spinner, Resources(folder.Path()), "German");
    // The comma separates in this file, so the text ends at the second one and the rest is left
    // out.
    EXPECT_EQ(table.GetValue("Hello"), "Hallo");
    EXPECT_EQ(table.LanguageId, 7);

    table.Initialize(LocalizationType::Spinner, Resources(folder.Path()), "Danish");
    // Danish has no row, so the French texts are used. Their separator is the bar, which leaves
    // the comma in the text, and of the two lines for Hello the first one counts.
    EXPECT_EQ(table.GetValue("Hello"), "Salut, toi");
    EXPECT_EQ(table.GetValue("Unknown"), "Unknown");
    // The fallback does not take over the id 4 of French, nor does the 7 from before remain.
    EXPECT_EQ(table.LanguageId, 0);
    // Texts are found whatever the order of the file, up to the next separator, empty ones too.
    EXPECT_EQ(table.GetValue("Zut"), "Zut alors");
    EXPECT_EQ(table.GetValue("Bye"), "Salut");
    EXPECT_EQ(table.Find("Ah"), "");
    // Only whole keys match: A is merely the beginning of Ah.
    EXPECT_FALSE(table.Find("A"));
    EXPECT_FALSE(table.Find("Zz"));
    EXPECT_FALSE(table.Find("no separator"));
}

TEST(Localization, AmountsReadAsFullShortAndShortestTexts) {
    Localization table;
    table.Initialize(LocalizationType::Spinner, Resources(), "English");
    // The four parts are the full text, the amount, the short and the shortest form, and an empty
    // form leaves nothing between its slashes. Time is cut down to whole units: 150 minutes are
    // two and a half hours and read as 2 hours.
    const std::pair<PlayerCurrency, const char*> cases[] = {
        {PlayerCurrency::ShieldMinutes(30), "30 min/30 min/30 min/30 min"},
        {PlayerCurrency::ShieldMinutes(150), "2 hours/2 hours/2h/2h"},
        {PlayerCurrency::ShieldMinutes(1440), "1 day/1 day/1 day/1 day"},
        {PlayerCurrency::Energy(1200), "1,200 Lives/1,200/1,200/1,200"},
        {PlayerCurrency::Energy(1), "1 Life/1/1/1"},
        {PlayerCurrency::Coins(1), "1 Coin/1/1/1"},
        {{CurrencyType::HardCurrency, 1}, "1 Gem/1/1/1"},
        {{CurrencyType::HardCurrency, 2}, "2 Gems/2/2/2"},
        {{CurrencyType::TolGoldBar, 1}, "1 Gold bar/1/1/1"},
        {{CurrencyType::Bucks, 1}, "1 Buck/1/1 Buck/1"},
        {PlayerCurrency::GoldChest(1), "Gold chest//Gold chest/"},
        {PlayerCurrency::ToolBoxRegular(2), "x2 Toolboxes/x2/x2 Toolboxes/x2"},
        {PlayerCurrency::Undo(3), "x3 Undo/3/3/3"},
        {PlayerCurrency::Magnifier(2), "x2 Magnifier/2/2/2"},
        {PlayerCurrency::WildCard(1), "x1 Wild card/1/1/1"},
    };
    for (const auto& [amount, expected] : cases)
        EXPECT_EQ(Format("{}/{}/{}/{}", table.GetLocalizedText(amount), table.GetLocalizedAmount(amount),
                         table.GetShortLocalizedAmount(amount), table.GetShortestLocalizedAmount(amount)),
                  expected);
}
