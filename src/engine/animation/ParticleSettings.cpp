/*
 * Fills the settings from the attributes of one element, then refuses a duration or lifetime that
 * a system could not run on.
 */
#include "engine/animation/ParticleSettings.h"

#include "engine/base/Markup.h"

void ParticleSettings::Read(const Markup& markup) {
    markup.Read("duration", Duration);
    markup.Read("loop", Loop);
    markup.Read("emits", Emits);
    markup.Read("rate", Rate);
    markup.Read("burst", Burst);
    markup.Read("lifetime", Lifetime);
    markup.Read("speed", Speed);
    markup.Read("direction", Direction);
    markup.Read("particle-size", ParticleSize);
    markup.Read("tilt", Tilt);
    markup.Read("spin", Spin);
    markup.Read("gravity", Gravity);
    markup.Read("drag", Drag);
    markup.Read("size-over-life", SizeOverLife);
    markup.Read("alpha-over-life", AlphaOverLife);
    markup.Read("additive", Additive);
    markup.Read("trail", Trail);
    // Colours are added to those already in the list.
    for (const std::string& color : markup.Get<std::vector<std::string>>("colors"))
        if (!Markup::Convert(color, Colors.emplace_back()))
            markup.Fail("\"" + color + "\" is not a colour");
    // X is the low end of the range. Ages are divided by the lifetime, and a loop without a
    // duration would burst at every step.
    if (Duration <= 0 || Lifetime.X <= 0)
        markup.Fail("needs a duration and a lifetime above 0");
}
