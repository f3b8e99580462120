/*
 * Writes a text file through a temporary twin, reads it back with that twin in mind, and manages a
 * reserve file on the disk. A save writes the twin, reads it back, compares it and then replaces
 * the main file, which no earlier step touches. Steps that change the disk run through
 * FileFailureOf, which turns a FileError into a logged message, so that callers get a result value
 * instead.
 */
#include "data/saving/SaveFileOperations.h"

#include "core/extensions/FileExtensions.h"
#include "engine/base/Log.h"
#include "engine/system/IFileSystem.h"

#include <optional>

namespace {

/// Why the step failed, if it did.
template <class Step>
std::optional<std::string> FileFailureOf(Step step) {
    // An empty result means success, so callers negate it. Exceptions other than FileError pass
    // through.
    try {
        step();
        return std::nullopt;
    } catch (const FileError& error) {
        Log::Error("{}", error.what());
        return error.what();
    }
}

bool ReplaceWithTwin(IFileSystem& files, const std::string& pathMain, const std::string& pathTemp) {
    return !FileFailureOf([&] { FileExtensions::TryReplace(files, pathTemp, pathMain); });
}

} // namespace

namespace SaveFileOperations {

ReadResult ReadTextFileNoCompression(const IFileSystem& files, const std::string& path) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    auto text = files.TryRead(path);
    // An empty answer from TryRead does not say why, so Exists tells a missing file from an
    // unreadable one.
    if (!text)
        return {files.Exists(path) ? FileLoadError::FailedToRead : FileLoadError::FileNotFound};
    if (text->starts_with(ByteOrderMark))
        text->erase(0, ByteOrderMark.size());
    return {FileLoadError::None, *std::move(text)};
}

ReadResult ReadTextFileNoCompression(IFileSystem& files, const std::string& pathMain, const std::string& pathTemp,
                                     const std::function<bool(const std::string&)>& isWhole) {
    ReadResult twin = ReadTextFileNoCompression(files, pathTemp);
    if (!twin || !isWhole(twin.Text))
        return ReadTextFileNoCompression(files, pathMain);
    // Should this fail, the twin stays and the next load takes it again.
    ReplaceWithTwin(files, pathMain, pathTemp);
    // ReadFromTmp is 1, so ReadResult still counts it as success. The text is already in memory
    // and is returned whether or not the replacement worked.
    return {FileLoadError::ReadFromTmp, std::move(twin.Text)};
}

FileSaveError SaveTextFileNoCompression(IFileSystem& files, const std::string& pathMain, const std::string& pathTemp,
                                        std::string_view contents) {
    if (FileFailureOf([&] { files.Write(pathTemp, contents); }))
        return FileSaveError::FailedToWriteToTemp;

    const auto written = files.TryRead(pathTemp);
    if (written && *written != contents) // It might still parse, and must not be taken by the next load.
        FileFailureOf([&] { files.Delete(pathTemp); });
    // A twin that could not be read is an empty optional, which also differs from the contents. It
    // stays on the disk, where the next load judges it with isWhole.
    if (written != contents)
        return FileSaveError::FailedToReadTemp;

    return ReplaceWithTwin(files, pathMain, pathTemp) ? FileSaveError::None : FileSaveError::FailedToRename;
}

ReserveResult ReserveSpace(IFileSystem& files, const std::string& path, int64_t bytes) {
    const auto failure = FileFailureOf([&] { files.Write(path, std::string(static_cast<size_t>(bytes), '\0')); });
    if (failure) // A part of it would pass for the whole at the next start.
        DropReserve(files, path);
    return {!failure, failure.value_or("success")};
}

ReserveResult TryReserveMemory(IFileSystem& files, const std::string& path, int bytes) {
    // Existence is the whole test: the size of a file that is already there is not compared with
    // bytes.
    return IsMemoryReserved(files, path) ? ReserveResult{true, "already-reserved"} : ReserveSpace(files, path, bytes);
}

bool IsMemoryReserved(const IFileSystem& files, const std::string& path) {
    return files.Exists(path);
}

bool DropReserve(IFileSystem& files, const std::string& path) {
    return !FileFailureOf([&] { files.Delete(path); });
}

} // namespace SaveFileOperations
