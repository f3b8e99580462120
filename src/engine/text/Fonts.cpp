/*
 * Every call to `Main` shares one font, valid while its `Fonts` lives.
 */
#include "engine/text/Fonts.h"

#include "engine/system/Resources.h"
#include "engine/text/Font.h"

Fonts::Fonts(const Resources& resources) : _resources(resources), _emoji(resources) {}

// Defined here because `unique_ptr` needs `Font` complete to delete it.
Fonts::~Fonts() = default;

Font& Fonts::Main() {
    if (!_main)
        _main = std::make_unique<Font>(_resources.PathOf("fonts/Baloo2_800ExtraBold.ttf"));
    return *_main;
}
