#pragma once

#include "engine/base/Enum.h"

#include <string>

/// The keys that mean something by themselves. Escape is a phone's back key; F5 serves the developers' aids.
NAMED_ENUM(Key, None, Escape, Enter, Backspace, Delete, Left, Right, Up, Down, Home, End, F5);

/// A pressed key or, when `Code` is `None`, typed UTF-8 text.
struct KeyStroke {
    Key Code = Key::None;
    std::string Text;
};
