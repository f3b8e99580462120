#pragma once

#include "data/pipelines/KilnPath.h"

#include <string_view>

class Container;
class RepositoryBinder;

/// The one place where the game's tables and caches, and the box of the profile, come into being.
namespace RepositoryInstaller {

void InstallBindings(Container& container);

/// Where the manifest with this file name lies, according to the asset loading profile.
KilnPath GetAssetManifestPath(const RepositoryBinder& bind, std::string_view fileName);

} // namespace RepositoryInstaller
