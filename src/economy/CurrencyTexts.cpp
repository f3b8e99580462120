/*
 * Turns a currency and its count into the words or short figures shown on screen. The four
 * Localization methods range from a full phrase to a bare abbreviated number, and each picks a
 * form by currency type. They share AmountPhrases, a short-lived helper that joins the count with
 * translated names. The methods also call one another for types whose shorter form is the same as
 * a longer one, so a change to one form can show in several.
 */
#include "core/extensions/NumberExtensions.h"
#include "data/currency/PlayerCurrency.h"
#include "ui/localization/Localization.h"

namespace {

/// The phrases from which the texts of an amount are put together.
struct AmountPhrases {
    static constexpr int64_t MinutesPerHour = 60;
    static constexpr int64_t MinutesPerDay = 1440;

    std::string Grouped() const { return NumberExtensions::PrettyString(Count); }
    // The count goes through PrettyString here, whereas Counted prints the plain digits.
    std::string Grouped(std::string_view one, std::string_view many) const {
        return Grouped() + " " + Texts.NameAfter(Count, one, many);
    }
    std::string Counted(std::string_view key) const { return Format("{} {}", Count, Texts.GetValue(key)); }
    std::string Counted(std::string_view one, std::string_view many) const {
        return Format("{} {}", Count, Texts.NameAfter(Count, one, many));
    }
    std::string Times() const { return Format("x{}", Count); }
    // Empty for a count of 1 unless forced, when it is "x1". A count of 0 is also hidden unless
    // forced.
    std::string TimesIfSeveral(bool force) const { return Count > 1 || force ? Times() : ""; }
    std::string Times(std::string_view one, std::string_view many) const {
        return "x" + Counted(Count == 1 ? one : many);
    }
    // A count below 2, zero included, shows the singular name without a number; 3 shows "3" and
    // the plural.
    std::string NameOrCounted(std::string_view one, std::string_view many) const {
        return Count < 2 ? Texts.GetValue(one) : Counted(many);
    }
    // Only exactly 1 drops the number, so 0 still shows as "0" and the name. The same key serves
    // every count.
    std::string Chests(std::string_view key) const { return Count == 1 ? Texts.GetValue(key) : Counted(key); }

    std::string Units(int64_t units, std::string_view one, std::string_view many) const {
        // The translated text is itself the pattern into which the number is put, so word order is
        // left to the translation.
        return CompositeFormat(Texts.GetValue(units < 2 ? one : many), units);
    }
    std::string Duration() const {
        // Counts are minutes, and only the largest whole unit is shown; the remainder is dropped.
        // 1500 gives 1500 / 1440 = 1 day, 150 gives 2 hours, and 45 stays 45 minutes. The larger
        // unit must be tested first, or 1500 would show as 25 hours.
        if (Count >= MinutesPerDay)
            return Units(Count / MinutesPerDay, "ShieldDay", "ShieldDays");
        if (Count >= MinutesPerHour)
            return Units(Count / MinutesPerHour, "ShieldHour", "ShieldHours");
        return Units(Count, "ShieldMinutes", "ShieldMinutes");
    }
    std::string ShortDuration() const {
        // From one hour up to a day the form is a bare "h": 150 gives "2h". A day or more uses the
        // long form.
        if (Count >= MinutesPerHour)
            return Count >= MinutesPerDay ? Duration() : Format("{}h", Count / MinutesPerHour);
        // The long form needs a placeholder in this text, which must not show here.
        const bool isPattern = Texts.GetValue("ShieldMinutes").find("{0}") != std::string::npos;
        return isPattern ? Duration() : Counted("ShieldMinutes");
    }

    // Declared in the order in which the methods below fill them, since the braces assign by
    // position. Texts is a reference, so the helper must not outlive the Localization it came
    // from.
    const Localization& Texts;
    int64_t Count;
};

} // namespace

std::string Localization::GetLocalizedText(const PlayerCurrency& currency, bool withoutMultiplier) const {
    using enum CurrencyType;
    const AmountPhrases amount{*this, currency.Count};
    switch (currency.Type) {
    case Coins: return amount.Grouped("Coin", "Coins");
    case Energy: return amount.Grouped("Spin", "Spins");
    case GoldenPieces: return amount.NameOrCounted("GoldenPiece", "GoldenPieces");
    case TolGoldBar: return amount.Counted("GoldBar", "GoldItem");
    case ShieldMinutes: return amount.Duration();
    case HardCurrency: return amount.Counted("Gem", "Gems");
    case ChestBronze: return amount.Chests("BRONZE");
    case ChestSilver: return amount.Chests("SILVER");
    case ChestGold: return amount.Chests("GOLD");
    case TornadoToken: return amount.NameOrCounted("Tornado", "Tornadoes");
    case VipExperience: return amount.Grouped("Experience", "Experience");
    // The phrase starts with "x", so skipping one character turns "x3 ..." into "3 ...". No other
    // case reads withoutMultiplier.
    case ToolBoxRegular: return amount.Times("BasicToolbox", "BasicToolboxes").substr(withoutMultiplier ? 1 : 0);
    case ToolBoxSpecial: return amount.Times("SpecialToolbox", "SpecialToolboxes");
    case AvatarBadge: return "x1";
    case TeamToken: return amount.Times("TeamToken", "TeamTokens");
    case Bucks: return amount.Grouped("Buck", "Bucks");
    case SpinToken: return amount.Times("SpinToken", "SpinTokens");
    case MysteryBox: return GetValue("MysteryBox");
    case Rolls: return amount.Times("Roll", "Rolls");
    case SuperUndo: return "x" + amount.Counted("CurrencySuperUndo");
    case Undo: return "x" + amount.Counted("CurrencyUndo");
    case WildCard: return "x" + amount.Counted("CurrencyWildCard");
    case Magnifier: return "x" + amount.Counted("CurrencyMagnifier");
    // A type without a case gives an empty string, so a new currency needs a case here to have a
    // text.
    default: return "";
    }
}

std::string Localization::GetLocalizedAmount(const PlayerCurrency& currency, bool forceAmount) const {
    using enum CurrencyType;
    const AmountPhrases amount{*this, currency.Count};
    if (currency.IsChest() || currency.IsToolbox() || currency.Type == TeamToken)
        return amount.TimesIfSeveral(forceAmount);
    // For these types the full phrase replaces the bare number: 90 shield minutes read as one
    // hour, not "90".
    const bool asInFull =
        currency.Type == GoldenPieces || currency.Type == ShieldMinutes || currency.Type == AvatarBadge;
    return asInFull ? GetLocalizedText(currency) : amount.Grouped();
}

std::string Localization::GetShortestLocalizedAmount(const PlayerCurrency& currency, bool forceShow) const {
    using enum CurrencyType;
    const AmountPhrases amount{*this, currency.Count};
    if (currency.IsChest() || currency.IsToolbox())
        return amount.TimesIfSeveral(forceShow);
    switch (currency.Type) {
    case Energy: return amount.Grouped();
    case ShieldMinutes: return amount.ShortDuration();
    // The multiplier shows even for a single piece, as "x1"; forceShow affects only chests and
    // toolboxes.
    case GoldenPieces:
    case TornadoToken:
    case TeamToken: return amount.Times();
    case AvatarBadge: return "x1";
    default: return NumberExtensions::ShortForm(currency.Count);
    }
}

std::string Localization::GetShortLocalizedAmount(const PlayerCurrency& currency) const {
    using enum CurrencyType;
    if (currency.IsChest() || currency.IsToolbox())
        return GetLocalizedText(currency);
    switch (currency.Type) {
    // Shield time takes the "2h" style from the shortest form, and energy its grouped number.
    // TornadoToken has no case here and so gets the abbreviated number, not "x3".
    case Energy:
    case ShieldMinutes: return GetShortestLocalizedAmount(currency);
    case GoldenPieces:
    case AvatarBadge:
    case TeamToken:
    case Bucks:
    case SpinToken:
    case Rolls: return GetLocalizedText(currency);
    default: return NumberExtensions::ShortForm(currency.Count);
    }
}
