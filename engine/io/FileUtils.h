// File access of the engine: the app's writable directory, asset lookup under the assets root
// and whole-file reading. Paths are plain strings; nothing here interprets file contents or
// touches anything outside the directories it is given.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

class FileUtils {
public:
    // Writable directory of the app, always ending with '/', created on first use. Default: the
    // per-user data directory ($XDG_DATA_HOME/<data folder>/, else ~/.local/share/<data folder>/).
    static std::string writableDir();
    static void setWritableDir(const std::string& dir);

    // Root of the game's assets ("pzImage…", "sounds/", "font/"), ending with '/'.
    static std::string assetsRoot();
    static void setAssetsRoot(const std::string& dir);

    // Assets root + relative path; an absolute path passes through unchanged. Does not check that
    // the file exists (see exists / findAsset).
    static std::string fullPath(const std::string& relativeAssetPath);
    // fullPath when that file exists, otherwise "" (the "not found" answer of the lookup).
    static std::string findAsset(const std::string& relativeAssetPath);

    // The folder of the running program, ending with '/'; "" when the system does not say.
    static std::string executableDir();

    static bool exists(const std::string& path);  // a regular file
    static bool readFile(const std::string& path, std::vector<uint8_t>& out);
    static bool writeFile(const std::string& path, const std::vector<uint8_t>& data);
    // Writes beside the file, then renames over it: a reader sees the old file or the new one,
    // never half of one.
    static bool replaceFile(const std::string& path, const std::vector<uint8_t>& data);
    static bool makeDirs(const std::string& dir);

    // After a file of the writable directory is written whole (renamed into place): where the
    // directory is only a copy of a slower store (a browser's), starts writing it through, in
    // order after any write still running. Elsewhere the file is already where it stays.
    static void flushWritableDir();
};

}  // namespace eng
