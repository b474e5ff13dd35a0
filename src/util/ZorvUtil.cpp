// Shared static helpers.
//
// [SECTION] Files and the save scramble
// [SECTION] Audio
#include "util/ZorvUtil.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "engine/audio/AudioPlayer.h"
#include "engine/io/FileUtils.h"
#include "platform/PPlatformAddon.h"

// [SECTION] Files and the save scramble -----------------------------------------------------------

namespace {

// Part of the save format: files written by earlier versions must stay readable. The bytes come
// from the build setting TOVREL_SAVE_KEY rather than living in the code. The high bit of the
// last default byte makes an unscrambled small int32 read as negative, so a file written
// without the scramble fails the plausibility check and is taken as stored.
#ifndef TOVREL_SAVE_KEY
#error "TOVREL_SAVE_KEY (the save file's four scramble bytes) must come from the build"
#endif
constexpr uint8_t kScrambleKey[4] = {TOVREL_SAVE_KEY};

std::atomic<int64_t> g_writeFaultAfter{-1};
std::atomic<int> g_moveAsideFault{0};

// Writes all of data, or as much as the injected fault lets through.
bool writeAll(int fd, const uint8_t* data, int64_t length) {
    int64_t allowed = length;
    const int64_t fault = g_writeFaultAfter.load();
    if (fault >= 0 && fault < length) allowed = fault;
    int64_t done = 0;
    while (done < allowed) {
        const ssize_t n = ::write(fd, data + done, static_cast<size_t>(allowed - done));
        if (n < 0 && errno == EINTR) continue;  // a signal arrived first: nothing was written
        if (n <= 0) return false;
        done += n;
    }
    if (done == length) return true;
    errno = ENOSPC;
    return false;
}

// Reads up to length bytes; stops early only at the end of the file. False on a read error.
bool readUpTo(int fd, uint8_t* data, int64_t length, int64_t* got) {
    *got = 0;
    while (*got < length) {
        const ssize_t n = ::read(fd, data + *got, static_cast<size_t>(length - *got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        *got += n;
    }
    return true;
}

// The rename is only durable once the directory entry itself reaches the disk.
void syncDirectory(const std::string& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Temporary files are "<name>.<pid>.tmp": each running copy of the game writes its own, so
// two copies on one directory never truncate each other's half-written file.
std::string tempSuffix(long pid) {
    return "." + std::to_string(pid) + ".tmp";
}

// The pid of a temporary file of name, or 0 when entry is not one.
long tempOwner(const std::string& entry, const std::string& name) {
    const std::string tail = ".tmp";
    if (entry.size() <= name.size() + 1 + tail.size() || entry.compare(0, name.size(), name) != 0 ||
        entry[name.size()] != '.' ||
        entry.compare(entry.size() - tail.size(), tail.size(), tail) != 0)
        return 0;
    const std::string digits =
        entry.substr(name.size() + 1, entry.size() - name.size() - 1 - tail.size());
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos ||
        digits.size() > 9)
        return 0;
    return std::atol(digits.c_str());
}

}  // namespace

void ZorvUtil::LoadFile(const std::string& name, uint8_t** buffer, int64_t* size) {
    if (!buffer || !size) return;
    *buffer = nullptr;
    *size = 0;
    const std::string path = eng::FileUtils::writableDir() + name;
    // A directory or device under that name opens on some systems but has no size to read.
    if (!eng::FileUtils::exists(path)) return;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return;
    if (std::fseek(f, 0, SEEK_END) == 0) {
        const long end = std::ftell(f);
        if (end >= 0 && std::fseek(f, 0, SEEK_SET) == 0) {
            // A file too large for memory is a failure like any other, never an abort.
            uint8_t* data = new (std::nothrow) uint8_t[end > 0 ? end : 1];
            if (data &&
                std::fread(data, 1, static_cast<size_t>(end), f) == static_cast<size_t>(end)) {
                *buffer = data;
                *size = end;
            } else {
                delete[] data;
            }
        }
    }
    std::fclose(f);
}

ZorvUtil::ReadResult ZorvUtil::ReadFileHead(const std::string& name, int64_t maxBytes,
                                            std::vector<uint8_t>& out, int64_t* fileSize) {
    out.clear();
    if (fileSize) *fileSize = 0;
    const std::string path = eng::FileUtils::writableDir() + name;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // Nothing there, not even the directory it would be in.
        return errno == ENOENT || errno == ENOTDIR ? ReadResult::Missing : ReadResult::Unreadable;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int err = S_ISDIR(st.st_mode) ? EISDIR : errno;
        ::close(fd);
        errno = err ? err : EINVAL;
        return ReadResult::Unreadable;
    }
    if (fileSize) *fileSize = st.st_size;
    const int64_t wanted = std::max<int64_t>(0, std::min<int64_t>(maxBytes, st.st_size));
    out.resize(static_cast<size_t>(wanted));
    int64_t got = 0;
    const bool ok = readUpTo(fd, out.data(), wanted, &got);
    const int err = errno;
    ::close(fd);
    if (!ok) {
        out.clear();
        errno = err;
        return ReadResult::Unreadable;
    }
    out.resize(static_cast<size_t>(got));  // the file shrank while we read it
    return ReadResult::Read;
}

bool ZorvUtil::SaveFile(const std::string& name, const uint8_t* data, int64_t length) {
    if (!data || length < 1) {
        errno = EINVAL;
        return false;
    }
    const std::string dir = eng::FileUtils::writableDir();
    const std::string path = dir + name;
    const std::string temp = path + tempSuffix(static_cast<long>(::getpid()));
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno == EEXIST) {
        // Left by an earlier process that had our pid, or by our own failed cleanup.
        ::unlink(temp.c_str());
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    }
    if (fd < 0) return false;
    bool ok = writeAll(fd, data, length);
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        const int err = errno;
        ::unlink(temp.c_str());
        errno = err;
        return false;
    }
    syncDirectory(dir);
    eng::FileUtils::flushWritableDir();
    return true;
}

std::string ZorvUtil::MoveAside(const std::string& name, const std::string& tag) {
    const std::string dir = eng::FileUtils::writableDir();
    for (int n = 1; n <= 100; ++n) {
        const std::string kept = name + "." + tag + (n > 1 ? "." + std::to_string(n) : "");
        struct stat st {};
        if (::lstat((dir + kept).c_str(), &st) == 0) continue;
        if (const int fault = g_moveAsideFault.load()) {
            errno = fault;
            return std::string();
        }
        if (std::rename((dir + name).c_str(), (dir + kept).c_str()) != 0) return std::string();
        syncDirectory(dir);
        eng::FileUtils::flushWritableDir();
        return kept;
    }
    errno = EEXIST;  // every name it could take is taken
    return std::string();
}

void ZorvUtil::RemoveStaleTemps(const std::string& name) {
    const std::string dir = eng::FileUtils::writableDir();
    DIR* d = ::opendir(dir.c_str());
    if (!d) return;
    while (const dirent* e = ::readdir(d)) {
        const long pid = tempOwner(e->d_name, name);
        if (pid <= 0) continue;
        // A running copy's file is left alone: it is about to be renamed into place.
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        ::unlink((dir + e->d_name).c_str());
    }
    ::closedir(d);
}

void ZorvUtil::SimpleEncrypt(uint8_t* buffer, int64_t length) {
    if (!buffer) return;
    for (int64_t i = 0; i < length; ++i) buffer[i] ^= kScrambleKey[i % 4];
}

void ZorvUtil::SetWriteFaultAfter(int64_t bytes) {
    g_writeFaultAfter.store(bytes < 0 ? -1 : bytes);
}

void ZorvUtil::SetMoveAsideFault(int error) {
    g_moveAsideFault.store(error);
}

// [SECTION] Audio ---------------------------------------------------------------------------------

namespace {

std::string soundPath(const std::string& folder, const std::string& file) {
    return eng::FileUtils::fullPath(folder + file);
}

}  // namespace

void ZorvUtil::StartBGM(const std::string& folder, const std::string& file, bool enabled,
                        bool loop) {
    eng::AudioPlayer& player = eng::AudioPlayer::instance();
    if (!enabled || player.isMusicPlaying()) return;
    player.playMusic(soundPath(folder, file), loop);
}

void ZorvUtil::StopBGM() {
    eng::AudioPlayer& player = eng::AudioPlayer::instance();
    if (player.isMusicPlaying()) player.stopMusic();
}

void ZorvUtil::PreLoadEff(const std::string& folder, const std::string& file, bool load) {
    if (load) {
        eng::AudioPlayer::instance().preloadEffect(soundPath(folder, file));
    } else {
        eng::AudioPlayer::instance().unloadEffect(soundPath(folder, file));
    }
}

uint32_t ZorvUtil::PlayEffFile(const std::string& folder, const std::string& file, bool enabled,
                               bool loop) {
    if (!enabled) return UINT32_MAX;
    const int id =
        eng::AudioPlayer::instance().playEffect(soundPath(folder, file), loop, 1.0f, 0.0f, 1.0f);
    return static_cast<uint32_t>(id);
}

void ZorvUtil::StopEffAll() {
    eng::AudioPlayer::instance().stopAllEffects();
}

void ZorvUtil::Vibrate(int32_t milliseconds, bool enabled) {
    if (enabled) PPlatformAddon::Vibrate(milliseconds);
}
