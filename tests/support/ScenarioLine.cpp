/*
 * Turns scenario text into commands with typed arguments. Read goes through a file and has Parse
 * split each line into words, the first of which Rest turns into the command. The typed getters
 * convert only when a command asks, so a wrong kind of argument is found when the line runs, not
 * when the file is read.
 */
#include "tests/support/ScenarioLine.h"

#include "engine/base/Format.h"
#include "engine/base/Parse.h"

#include <fstream>

namespace {

constexpr std::string_view WordSeparators = " \t\r";

// `rest` must start at the opening quotation mark; it is left just after the closing one. Text
// that follows without a space becomes an argument of its own.
std::string TakeQuotedText(std::string_view& rest) {
    std::string text;
    for (size_t i = 1; i < rest.size(); ++i) {
        if (rest[i] == '"') {
            rest.remove_prefix(i + 1);
            return text;
        }
        // A backslash makes the next character literal, except that `\n` is a line break. If the
        // backslash is the last character, `i` passes the end; the `min` keeps the index valid,
        // and the loop ends in the failure below.
        const bool escaped = rest[i] == '\\' && ++i < rest.size();
        text += escaped && rest[i] == 'n' ? '\n' : rest[std::min(i, rest.size() - 1)];
    }
    Fail("a quotation mark is not closed");
}

std::string TakeBareWord(std::string_view& rest) {
    // Without a separator the word runs to the end of the line. A quotation mark inside a bare
    // word is an ordinary character.
    const std::string word(rest.substr(0, rest.find_first_of(WordSeparators)));
    rest.remove_prefix(word.size());
    return word;
}

} // namespace

const ScenarioLine::Argument& ScenarioLine::At(size_t index) const {
    if (index >= Arguments.size())
        Fail("{} needs at least {} argument(s)", Command, index + 1);
    return Arguments[index];
}

int64_t ScenarioLine::Integer(size_t index) const {
    if (const auto value = ParseLong(Text(index)))
        return *value;
    Fail("'{}' is not a whole number", Text(index));
}

float ScenarioLine::Decimal(size_t index) const {
    if (const auto value = ParseFloat(Text(index)))
        return *value;
    Fail("'{}' is not a number", Text(index));
}

TimeSpan ScenarioLine::Duration(size_t index) const {
    constexpr std::pair<std::string_view, double> Units[] = {
        {"seconds", 1}, {"minutes", 60}, {"hours", 3600}, {"days", 86400}};
    const std::string& name = Text(index + 1);
    // Accepts the singular by adding an "s" to it: "1 hour" and "3 hours" both match "hours", the
    // latter giving 10800 seconds.
    const auto* unit =
        std::ranges::find_if(Units, [&](auto known) { return known.first == name || known.first == name + "s"; });
    if (unit == std::end(Units))
        Fail("the unit is seconds, minutes, hours or days");
    return TimeSpan::FromSeconds(Decimal(index) * unit->second);
}

ScenarioLine ScenarioLine::Rest(size_t index) const {
    ScenarioLine rest = *this;
    // Text throws when the index is out of range, before the erase could run past the end. For the
    // arguments 3, tap, Play and index 1, the command is tap and Play its only argument. File,
    // number and source stay those of the whole line.
    rest.Command = Text(index);
    rest.Arguments.erase(rest.Arguments.begin(), rest.Arguments.begin() + static_cast<ptrdiff_t>(index) + 1);
    return rest;
}

ScenarioLine ScenarioLine::Parse(std::string source) {
    ScenarioLine line{.Source = std::move(source)};
    for (std::string_view rest = line.Source;;) {
        // The `min` covers a line with only separators left, where the search finds nothing.
        rest.remove_prefix(std::min(rest.find_first_not_of(WordSeparators), rest.size()));
        // A # starts a comment only where a word would begin; inside a word, as in `a#b`, it is
        // kept.
        if (rest.empty() || rest.front() == '#')
            break;
        const bool quoted = rest.front() == '"';
        line.Arguments.push_back({quoted ? TakeQuotedText(rest) : TakeBareWord(rest), quoted});
    }
    // A blank line or a comment gives an empty Command, by which Read leaves it out.
    return line.Arguments.empty() ? line : line.Rest(0);
}

std::vector<ScenarioLine> ScenarioLine::Read(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream)
        Fail("cannot read {}", file.string());

    std::vector<ScenarioLine> lines;
    std::string source;
    for (int number = 1; std::getline(stream, source); ++number) {
        ScenarioLine line;
        try {
            line = Parse(source);
        } catch (const std::exception& error) {
            // A line that cannot be parsed never reaches a scenario's trail, so its place has to
            // go into the message here.
            Fail("{}:{}: {}", file.string(), number, error.what());
        }
        line.File = file;
        line.Number = number;
        if (!line.Command.empty())
            lines.push_back(std::move(line));
    }
    return lines;
}
