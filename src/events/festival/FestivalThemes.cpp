/*
 * Holds the looks of the festivals in a fixed table and finds the row for an event type. The table
 * and the fallback are built at compile time and never change, so a lookup needs no setup and has
 * no order to keep. Rows may share texts and symbols, as the newbie festival does with the music
 * one, and a row may have an empty template while keeping its own subtitle and symbol, as
 * AttackMania does.
 */
#include "events/festival/FestivalThemes.h"

#include <algorithm>
#include <array>

namespace {

using enum TlEventType;

// clang-format off
constexpr std::array Themes = {
    FestivalTheme{SunnyDays, "Blueprints/Windows/EventMain/Carnival/SunnyDays", "SunnyDaysSubTitle", "SunIco", " <sprite name=\"Sun\">"},
    FestivalTheme{MusicNights, "Blueprints/Windows/EventMain/Carnival/MusicNights", "MusicNightsSubTitle", "GuitarIco", " <sprite name=\"Music\">"},
    FestivalTheme{SportEvent, "Blueprints/Windows/EventMain/Carnival/SportEvent", "SportEventSubTitle", "BallIco", " <sprite name=\"Sport\">"},
    FestivalTheme{MotorEvent, "Blueprints/Windows/EventMain/Carnival/MotorEvent", "MotorEventSubTitle", "WheelIco", " <sprite name=\"Motor\">"},
    FestivalTheme{Halloween, "Blueprints/Windows/EventMain/Carnival/Halloween", "HalloweenEventSubTitle", "PumpkinIco", " <sprite name=\"Pumpkin\">"},
    FestivalTheme{NewYears, "Blueprints/Windows/EventMain/Carnival/NewYears", "NewYearsEventSubTitle", "FireworkIco", " <sprite name=\"NewYear\">"},
    FestivalTheme{Christmas, "Blueprints/Windows/EventMain/Carnival/Christmas", "ChristmasEventSubtitle", "OrnamentIco", " <sprite name=\"Christmas\">"},
    FestivalTheme{NewbieFestival, "Blueprints/Windows/EventMain/Carnival/NewbieFestival", "MusicNightsSubTitle", "GuitarIco", " <sprite name=\"Music\">"},
    FestivalTheme{SuperRaid, "Blueprints/Windows/EventMain/Carnival/GenericUniversalEvent", "SunnyDaysSubTitle", "SunIco", " <sprite name=\"Sun\">"},
    FestivalTheme{AttackMania, "", "AttackManiaSubTitle", "BombIco", " <sprite name=\"icon-Bomb2\">"},
    FestivalTheme{CandyRush, "Blueprints/Windows/EventMain/Carnival/Generic", "CandyRushSubTitle", "CandyRushIco", " <sprite name=\"CandyRushIco\">"},
    FestivalTheme{CoolFrenzy, "Blueprints/Windows/EventMain/Carnival/Generic", "CoolFrenzySubTitle", "IceCreamIco", " <sprite name=\"IceCreamIco\">"},
    FestivalTheme{DreamVacation, "Blueprints/Windows/EventMain/Carnival/Generic", "DreamVacationSubTitle", "SeaStarIco", " <sprite name=\"SeaStarIco\">"},
    FestivalTheme{GemCollector, "Blueprints/Windows/EventMain/Carnival/Generic", "GemCollectorSubTitle", "GemIco", " <sprite name=\"GemIco\">"},
    FestivalTheme{RoadTrip, "Blueprints/Windows/EventMain/Carnival/Generic", "RoadTripSubTitle", "RoadTripIco", " <sprite name=\"RoadTripIco\">"},
    FestivalTheme{RockNRoll, "Blueprints/Windows/EventMain/Carnival/Generic", "RockNRollSubTitle", "RnRIco", " <sprite name=\"RnRIco\">"},
    FestivalTheme{TripShot, "Blueprints/Windows/EventMain/Carnival/Generic", "TripShotSubTitle", "TripShotIco", " <sprite name=\"TripShotIco\">"},
    FestivalTheme{WalkOfFame, "Blueprints/Windows/EventMain/Carnival/WalkOfFame", "WalkOfFameSubTitle", "FameIcn", " <sprite name=\"FameIcn\">"},
    FestivalTheme{CelebrityMansions, "Blueprints/Windows/EventMain/Carnival/CelebrityMansions", "CelebrityMansionsSubTitle", "MansionIcn", " <sprite name=\"MansionIcn\">"},
    FestivalTheme{PaparazziFinds, "Blueprints/Windows/EventMain/Carnival/PaparazziFinds", "PaparazziFindsSubTitle", "PaparazziIcn", " <sprite name=\"PaparazziIcn\">"},
};
// clang-format on

constexpr FestivalTheme Other{None, "", "SunnyDaysSubTitle", "SunIco", " <sprite name=\"Sun\">"};

} // namespace

// The reference points into constant data that lives as long as the program, so callers may keep
// it. Callers that load the template must allow for an empty one, which both the fallback and a
// listed row can give.
const FestivalTheme& FestivalThemeOf(TlEventType type) {
    // Rows are matched by their type and not by position, so they can be reordered freely. A type
    // listed twice would give its first row.
    const auto theme = std::ranges::find(Themes, type, &FestivalTheme::Type);
    // The fallback's own type is None, so the result does not tell which type was asked for: a
    // lookup of PiggyBank, which has no row, returns a theme of type None.
    return theme == Themes.end() ? Other : *theme;
}
