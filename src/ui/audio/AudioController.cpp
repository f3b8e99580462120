/*
 * Turns sound names into rows of a table and passes them as events to the main thread. Callers
 * name a sound, Find looks it up, and Raise posts the event with copies of its arguments. An event
 * without listeners at the time of the call is dropped, not kept for later.
 */
#include "ui/audio/AudioController.h"

#include "core/extensions/NumberExtensions.h"
#include "core/serialization/TextRows.h"
#include "core/threading/AsyncProcessor.h"
#include "engine/animation/Animations.h"
#include "engine/base/Parse.h"
#include "engine/di/Service.h"
#include "ui/windows/UiBlueprintType.h"

#include <ranges>

REGISTER_SERVICE(AudioController, IControlSounds);

void AudioController::EarlyInitialize() {
    // A second run would add the two animation listeners again.
    if (std::exchange(_initialized, true))
        return;
    const auto rows = ReadTextRows(*_resources, "SoundData", 7);
    // The first row is skipped. If a sound type appears twice, emplace keeps the earlier row.
    for (const TextRow& row : rows | std::views::drop(1)) {
        const auto isOn = [&row](size_t column) { return ParseBool(row[column]).value_or(false); };
        // Column 3 is read last because the initializers must follow the field order of
        // SoundModel. A flag that cannot be parsed counts as false.
        _soundMaps.emplace(row[0], SoundModel{.SoundType = row[0],
                                              .Path = row[1],
                                              .Volume = NumberExtensions::ParseAsFloat(row[2]),
                                              .Repeat = isOn(4),
                                              .Override = isOn(5),
                                              .Multiple = isOn(6),
                                              .TonedDownVolume = NumberExtensions::ParseAsFloat(row[3])});
    }
    _animations->SoundRequested.Add(this, [this](const std::string& soundType) { PlaySound(soundType); });
    _animations->SoundChecked.Add(this,
                                  [this](const std::string& soundType, bool& exists) { exists = HasSound(soundType); });
}

const SoundModel* AudioController::Find(std::string_view soundType) const {
    const auto found = _soundMaps.find(soundType);
    return found == _soundMaps.end() ? nullptr : &found->second;
}

void AudioController::Post(std::function<void()> action) {
    _async->MoveToMainThread(std::move(action));
}

void AudioController::PlaySound(std::string_view soundType, float delay) {
    if (const SoundModel* model = Find(soundType))
        Raise(OnUISoundPlay, *model, SoundBehaviourType::Clip_A, delay);
}

void AudioController::PlayPopupSound(UiBlueprintType type, bool closeSound) {
    // Closing is tested first, so a ChestFound popup opens with "ChestGift" but closes with
    // "PopupOut".
    PlaySound(closeSound ? "PopupOut" : type == UiBlueprintType::ChestFound ? "ChestGift" : "PopupIn");
}

void AudioController::StopSound(std::string_view soundType) {
    if (const SoundModel* model = Find(soundType))
        Raise(OnUISoundStop, *model);
}

void AudioController::PlayTheme(std::string_view soundType) {
    if (const SoundModel* model = Find(soundType))
        Raise(OnThemePlay, *model, SoundBehaviourType::Ambience_A, 0.f);
}

void AudioController::ChangeSoundState(bool state) {
    Raise(OnChangeSoundState, state);
}

void AudioController::ChangeMusicState(bool state) {
    // The state must go out before the theme: the listener drops a theme request while its music
    // flag is still off.
    Raise(OnChangeMusicState, state);
    state ? PlayTheme("HomeTheme") : StopThemeSound();
}
