#pragma once

#include <functional>

class IFileSystem;
class PersistentFolder;
class Preferences;

namespace PersistentPathTerminator {

/// Empties a cache that keeps a subfolder of its own, which `Delete` would leave. The folder that owns one registers
/// it when the game starts: `RUN_AT_STARTUP(PersistentPathTerminator::AddCache(...))`.
using CacheCleaner = void (*)(IFileSystem& files, const PersistentFolder& folder);
void AddCache(CacheCleaner clear);

/// Makes the device forget the player: the saves, caches, bundles and preferences. Other subfolders stay. Throws
/// `FileError`.
void Delete(IFileSystem& files, const PersistentFolder& folder, Preferences& preferences);

} // namespace PersistentPathTerminator
