/*
 * Reads a recipe line by line into notes and settings. The first word decides: an instrument's
 * name adds a phrase of notes, and anything else must be a setting. The length of a beat is
 * carried from line to line, so a tempo counts only for the lines below it. Helpers report just
 * what is wrong, and Parse adds the file and line.
 */
#include "authoring/packer/sound/SoundRecipe.h"

#include "engine/base/Format.h"

#include <charconv>
#include <cmath>
#include <ranges>

namespace packer {
namespace {

using Words = std::vector<std::string_view>;

// The words are views into the text, which must outlive them. Repeated separators give no empty
// words, which lets callers look at a word's first character.
Words SplitRecipe(std::string_view text, char separator) {
    Words words;
    for (const auto word : std::views::split(text, separator))
        if (!word.empty())
            words.emplace_back(word.begin(), word.end());
    return words;
}

float RecipeNumber(std::string_view text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole word, so "1.5x" fails, and so do "inf" and "nan".
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        Fail("\"{}\" is not a number", text);
    return value;
}

float PositiveRecipeNumber(std::string_view text) {
    const float value = RecipeNumber(text);
    if (value <= 0)
        Fail("{} must be above 0", text);
    return value;
}

/// "A4", "F#5", "Bb3", or hertz.
float Hertz(std::string_view pitch) {
    // The place in this string is the number of semitones above C, with "?" holding the places of
    // the black keys: F is 5 and A is 9.
    const size_t letter = std::string_view("C?D?EF?G?A?B").find(pitch[0]);
    if (letter == std::string_view::npos || pitch[0] == '?')
        return PositiveRecipeNumber(pitch);
    pitch.remove_prefix(1);
    const int accidental = pitch.starts_with('#') ? 1 : pitch.starts_with('b') ? -1 : 0;
    const float octave = RecipeNumber(pitch.substr(accidental == 0 ? 0 : 1));
    // Counts from A4, at 440 Hz. "F#5" is 5 + 1 - 9 = -3 semitones plus one octave, so 440 *
    // 2^0.75, or about 740 Hz.
    return 440 * std::exp2(octave - 4 + static_cast<float>(static_cast<int>(letter) + accidental - 9) / 12);
}

/// The options of one line of notes. Times are in beats.
struct Phrase {
    // An Attack of -1 means that none was given; Set takes only values above 0, so the two can't
    // be confused.
    float At = 0, Step = 0.1f, Length = 0.3f, Gain = 1, Slide = 1, Fade = 1, Repeat = 1, Attack = -1;

    void Set(std::string_view name, std::string_view value) {
        static constexpr std::pair<std::string_view, float Phrase::*> Options[] = {
            {"at", &Phrase::At},         {"step", &Phrase::Step},    {"length", &Phrase::Length},
            {"gain", &Phrase::Gain},     {"slide", &Phrase::Slide},  {"fade", &Phrase::Fade},
            {"repeat", &Phrase::Repeat}, {"attack", &Phrase::Attack}};
        for (const auto& [option, field] : Options) {
            if (option == name) {
                this->*field = PositiveRecipeNumber(value);
                return;
            }
        }
        Fail("unknown option \"{}\"", name);
    }
};

void AddPhrase(SoundRecipe& recipe, const Instrument& instrument, const Words& words, float beat) {
    Phrase phrase;
    Words steps;
    // The whole line is read before any note is made, so an option applies to all its steps
    // wherever it stands. A "|" is only a mark for the eye.
    for (const std::string_view word : words | std::views::drop(1)) {
        if (const size_t equals = word.find('='); equals != std::string_view::npos)
            phrase.Set(word.substr(0, equals), word.substr(equals + 1));
        else if (word != "|")
            steps.push_back(word);
    }

    // The instrument's attack is in seconds already, but the phrase's is in beats.
    const float attack = phrase.Attack < 0 ? instrument.Attack : phrase.Attack * beat;
    float gain = phrase.Gain;
    // Repeat is cut to a whole number. Rests also take up a step and fade the gain: with fade=0.5,
    // the third step has a quarter of the gain even if the second is ".".
    for (size_t i = 0; i < steps.size() * static_cast<size_t>(phrase.Repeat); ++i, gain *= phrase.Fade) {
        const std::string_view step = steps[i % steps.size()];
        if (step == ".")
            continue;
        const float start = (phrase.At + phrase.Step * static_cast<float>(i)) * beat;
        // "C4+E4" gives two notes with the same start and gain.
        for (const std::string_view pitch : SplitRecipe(step, '+'))
            recipe.Notes.push_back(
                {&instrument, {Hertz(pitch), phrase.Slide, phrase.Length * beat, attack}, start, gain});
    }
}

// With "tempo 120" a beat is 0.5 seconds, and "loop 16" after it gives 8 seconds. A later tempo
// doesn't change that loop.
void ReadRecipeLine(SoundRecipe& recipe, const Words& words, float& beat) {
    if (const Instrument* instrument = Instrument::Find(words[0]))
        return AddPhrase(recipe, *instrument, words, beat);

    // A setting with too few or too many words becomes empty here and so ends in the error below.
    const std::string_view setting = words.size() == 2 ? words[0] : "";
    if (setting == "peak")
        recipe.PeakDecibels = std::min(0.f, RecipeNumber(words[1]));
    else if (setting == "room")
        recipe.Room = RecipeNumber(words[1]);
    else if (setting == "tempo")
        beat = 60 / PositiveRecipeNumber(words[1]);
    else if (setting == "loop")
        recipe.LoopLength = PositiveRecipeNumber(words[1]) * beat;
    else
        Fail("\"{}\" is neither an instrument nor a setting with its value", words[0]);
}

} // namespace

SoundRecipe SoundRecipe::Parse(std::string_view text, std::string_view file) {
    SoundRecipe recipe;
    float beat = 1;
    int number = 0;
    for (const auto line : std::views::split(text, '\n')) {
        // Blank lines and comments count too, so that errors name the right line.
        ++number;
        const Words words = SplitRecipe({line.begin(), line.end()}, ' ');
        if (words.empty() || words[0].starts_with('#'))
            continue;
        try {
            ReadRecipeLine(recipe, words, beat);
        } catch (const std::runtime_error& error) {
            Fail("{}:{}: {}", file, number, error.what());
        }
    }
    // A recipe of nothing but rests and settings fails here as well.
    if (recipe.Notes.empty())
        Fail("{}:1: the recipe has no notes", file);
    return recipe;
}

} // namespace packer
