// Shared static helpers.
#include "util/ZorvUtil.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>

#include "engine/audio/AudioPlayer.h"
#include "engine/io/FileUtils.h"
#include "platform/PPlatformAddon.h"
#include "quiz/Random.h"

void ZorvUtil::mixArray(int32_t* src, int32_t* dst, int32_t count, int32_t seedOffset) {
    Random::setSeed(
        static_cast<uint64_t>(static_cast<int64_t>(seedOffset) + Random::clockSeconds()));
    if (count <= 0) {
        return;
    }
    for (int32_t i = 0; i < count; ++i) {
        dst[i] = 0;
    }
    // Draw without replacement: the last element still in play fills the hole left by the draw.
    // This exact order fixes the permutation for a seed; an in-place shuffle would differ.
    int32_t remaining = count;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t k = Random::next() % remaining;
        dst[i] = src[k];
        src[k] = src[count - 1 - i];
        --remaining;
    }
}

// --- Files and the save scramble -------------------------------------------------------------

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
    return done == length;
}

// The rename is only durable once the directory entry itself reaches the disk.
void syncDirectory(const std::string& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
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
            uint8_t* data = new uint8_t[end > 0 ? end : 1];
            if (std::fread(data, 1, static_cast<size_t>(end), f) == static_cast<size_t>(end)) {
                *buffer = data;
                *size = end;
            } else {
                delete[] data;
            }
        }
    }
    std::fclose(f);
}

bool ZorvUtil::SaveFile(const std::string& name, const uint8_t* data, int64_t length) {
    if (!data || length < 1) return false;
    const std::string dir = eng::FileUtils::writableDir();
    const std::string path = dir + name;
    const std::string temp = path + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    bool ok = writeAll(fd, data, length);
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    syncDirectory(dir);
    return true;
}

void ZorvUtil::SimpleEncrypt(uint8_t* buffer, int64_t length) {
    if (!buffer) return;
    for (int64_t i = 0; i < length; ++i) buffer[i] ^= kScrambleKey[i % 4];
}

void ZorvUtil::SetWriteFaultAfter(int64_t bytes) {
    g_writeFaultAfter.store(bytes < 0 ? -1 : bytes);
}

// --- Audio -----------------------------------------------------------------------------------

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
