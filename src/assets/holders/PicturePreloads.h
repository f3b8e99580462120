#pragma once

#include "engine/base/TypeId.h"

#include <vector>

class Container;

/// The pictures of other players that are worth having before they are shown. The feature that knows those players
/// registers its preload from its own folder:
///
///     REGISTER_PICTURE_PRELOAD(&PreloadBotPicture);                   // in the feature's .cpp
namespace PicturePreloads {

using Preload = void (*)(Container& container);

void Register(Preload preload);
/// In the order of registration.
const std::vector<Preload>& All();

} // namespace PicturePreloads

#define REGISTER_PICTURE_PRELOAD(preload) RUN_AT_STARTUP(PicturePreloads::Register(preload))
