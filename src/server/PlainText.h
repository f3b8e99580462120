#pragma once

#include <string>
#include <string_view>

/// What players write for others to read, such as a team's name, its description and its chat, kept to text.
namespace server::PlainText {

/// The text without what is not text: control characters (but line breaks, where `lines`, and tabs, which are
/// spaces), the marks that turn the
/// direction of what follows, invisible characters other than the joiners and selectors that emoji and some scripts
/// need, characters that nothing draws, and the marks beyond the fourth on one character. Without `lines`, every
/// run of spaces is one space. Spaces at either end go.
std::string Clean(std::string_view text, bool lines);
/// The characters that show something: not spaces, marks, joiners or selectors.
size_t Visible(std::string_view text);
/// The form in which two names are the same, compatibility-composed with letter case folded: width, case, accents
/// composed or not, and characters that nothing draws make no difference, nor do runs of spaces.
std::string Key(std::string_view name);

} // namespace server::PlainText
