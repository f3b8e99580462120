#pragma once

class IFileSystem;
class PersistentFolder;
class Preferences;

namespace PersistentPathTerminator {

/// Makes the device forget the player: the saves, caches, bundles and preferences. Other subfolders stay. Throws
/// `FileError`.
void Delete(IFileSystem& files, const PersistentFolder& folder, Preferences& preferences);

} // namespace PersistentPathTerminator
