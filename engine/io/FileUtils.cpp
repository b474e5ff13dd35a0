#include "engine/io/FileUtils.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "engine/core/Program.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#ifdef __EMSCRIPTEN__
// The page supplies the write-through; it keeps the writes in order.
EM_JS(void, eng_persist_writable_dir, (), {
    if (Module.persistWritableDir) Module.persistWritableDir();
});
#endif

namespace eng {

namespace {

struct Dirs {
    std::mutex mutex;
    std::string writable;  // empty until first use or set
    std::string assets = "assets/";
};

Dirs& dirs() {
    static Dirs d;
    return d;
}

std::string withSlash(std::string dir) {
    if (dir.empty() || dir.back() != '/') dir += '/';
    return dir;
}

std::string defaultWritableDir() {
    const std::string folder = Program::current().dataFolderName() + "/";
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return withSlash(xdg) + folder;
    if (const char* home = std::getenv("HOME"); home && *home == '/')
        return withSlash(home) + ".local/share/" + folder;
    return withSlash(std::filesystem::temp_directory_path().string()) + folder;
}

}  // namespace

std::string FileUtils::writableDir() {
    std::lock_guard<std::mutex> lock(dirs().mutex);
    if (dirs().writable.empty()) dirs().writable = defaultWritableDir();
    makeDirs(dirs().writable);
    return dirs().writable;
}

void FileUtils::setWritableDir(const std::string& dir) {
    std::lock_guard<std::mutex> lock(dirs().mutex);
    dirs().writable = withSlash(dir);
}

std::string FileUtils::assetsRoot() {
    std::lock_guard<std::mutex> lock(dirs().mutex);
    return dirs().assets;
}

void FileUtils::setAssetsRoot(const std::string& dir) {
    std::lock_guard<std::mutex> lock(dirs().mutex);
    dirs().assets = withSlash(dir);
}

std::string FileUtils::fullPath(const std::string& relativeAssetPath) {
    if (!relativeAssetPath.empty() && relativeAssetPath[0] == '/') return relativeAssetPath;
    return assetsRoot() + relativeAssetPath;
}

std::string FileUtils::findAsset(const std::string& relativeAssetPath) {
    if (relativeAssetPath.empty()) return "";
    std::string full = fullPath(relativeAssetPath);
    return exists(full) ? full : "";
}

std::string FileUtils::executableDir() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return "";
    return withSlash(exe.parent_path().string());
}

bool FileUtils::exists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

bool FileUtils::readFile(const std::string& path, std::vector<uint8_t>& out) {
    out.clear();
    if (!exists(path)) return false;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    uint8_t buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + n);
    bool ok = !std::ferror(f);
    std::fclose(f);
    if (!ok) out.clear();
    return ok;
}

bool FileUtils::writeFile(const std::string& path, const std::vector<uint8_t>& data) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = data.empty() || std::fwrite(data.data(), 1, data.size(), f) == data.size();
    ok = (std::fclose(f) == 0) && ok;
    return ok;
}

bool FileUtils::replaceFile(const std::string& path, const std::vector<uint8_t>& data) {
    const std::string temp = path + ".new";
    std::error_code ec;
    if (!writeFile(temp, data)) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    std::filesystem::rename(temp, path, ec);
    if (!ec) return true;
    std::filesystem::remove(temp, ec);
    return false;
}

bool FileUtils::makeDirs(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    return std::filesystem::is_directory(dir, ec);
}

void FileUtils::flushWritableDir() {
#ifdef __EMSCRIPTEN__
    eng_persist_writable_dir();
#endif
}

}  // namespace eng
