/*
 * Finds and plays a slot's clips by the ending of their names, on the player that the room
 * supplies through GetViewAnimation.
 */
#include "game/altbuilding/decor/IDecorAnimation.h"

#include "engine/animation/AnimationPlayer.h"
#include "game/altbuilding/config/AltTaskConfig.h"

DecorAnimationAddress DecorAnimationAddress::FromTaskConfig(const AltTaskConfig& task, const ::DecorAddress& address) {
    std::string type = ToString(task.Type);
    // Lowers the first letter by its ASCII distance, 'B' 66 + 32 = 'b' 98, so the name must start
    // with a capital.
    type.front() += 'a' - 'A';
    return CustomAnimation(std::move(type), address);
}

ClipPtr IDecorAnimation::CanPlayAnimation(const DecorAnimationAddress& address) const {
    const AnimationPlayer* player = GetViewAnimation(address.Slot);
    return player ? player->FindEndingWith(address.Type) : nullptr;
}

void IDecorAnimation::PlayAnimation(const DecorAnimationAddress& address, const AnimationClip& clip) const {
    AnimationPlayer* player = GetViewAnimation(address.Slot);
    if (!player)
        return;
    player->Stop();
    player->Play(clip.Name);
    if (const ClipPtr idle = player->FindEndingWith("idle"))
        player->PlayQueued(idle->Name);
}
