#include "engine/backend/sdl/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace eng {

namespace {
constexpr int kChannels = 32;  // effects playing at once; more are dropped, not queued
}

namespace {

// Sends the process's standard error to nowhere for as long as it lives.
class QuietStderr {
public:
    QuietStderr() {
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (m_saved < 0 || null < 0 || ::dup2(null, STDERR_FILENO) < 0) restore();
        if (null >= 0) ::close(null);
    }
    ~QuietStderr() { restore(); }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    void restore() {
        if (m_saved < 0) return;
        std::fflush(stderr);
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
        m_saved = -1;
    }
    int m_saved = -1;
};

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::openDevice(bool orDummy) {
    auto backend = std::make_unique<SdlAudioBackend>();
    if (backend->open(false)) return backend;
    if (orDummy) {
        backend = std::make_unique<SdlAudioBackend>();
        if (backend->open(true)) return backend;
    }
    return nullptr;
}

SdlAudioBackend::~SdlAudioBackend() {
    if (!m_open) return;
    Mix_HaltChannel(-1);
    freeMusic();
    for (auto& [path, c] : m_chunks) Mix_FreeChunk(c);
    for (auto& [key, c] : m_pitched) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
    if (m_ownsAudioSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioBackend::open(bool dummyDriver) {
    if (dummyDriver) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    // The sound libraries print their own lines for every device they try and miss; whoever
    // opens the player tells the one that matters (no sound at all).
    QuietStderr quiet;
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        m_ownsAudioSubsystem = true;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Mix_Quit();
        if (m_ownsAudioSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_ownsAudioSubsystem = false;
        return false;
    }
    Mix_AllocateChannels(kChannels);
    m_open = true;
    return true;
}

void SdlAudioBackend::freeMusic() {
    if (!m_music) return;
    Mix_HaltMusic();
    Mix_FreeMusic(m_music);
    m_music = nullptr;
}

bool SdlAudioBackend::playMusic(const std::string& path, bool loop) {
    freeMusic();
    m_music = Mix_LoadMUS(path.c_str());
    if (!m_music) return false;
    return Mix_PlayMusic(m_music, loop ? -1 : 1) == 0;
}

void SdlAudioBackend::stopMusic() {
    Mix_HaltMusic();
}
void SdlAudioBackend::pauseMusic() {
    Mix_PauseMusic();
}
void SdlAudioBackend::resumeMusic() {
    Mix_ResumeMusic();
}

Mix_Chunk* SdlAudioBackend::chunk(const std::string& path) {
    auto it = m_chunks.find(path);
    if (it != m_chunks.end()) return it->second;
    Mix_Chunk* c = Mix_LoadWAV(path.c_str());
    if (c) m_chunks[path] = c;
    return c;
}

// SDL_mixer has no pitch control: a pitched copy of the chunk is resampled once (linear
// interpolation over 16-bit frames) and cached, so repeated pitched plays cost nothing more.
Mix_Chunk* SdlAudioBackend::pitchedChunk(const std::string& path, float pitch) {
    Mix_Chunk* base = chunk(path);
    int key = static_cast<int>(std::lround(pitch * 100));
    if (!base || key == 100 || key <= 0) return base;
    auto it = m_pitched.find({path, key});
    if (it != m_pitched.end()) return it->second;
    int freq, channels;
    Uint16 format;
    if (!Mix_QuerySpec(&freq, &format, &channels) || SDL_AUDIO_BITSIZE(format) != 16) return base;
    const auto* src = reinterpret_cast<const Sint16*>(base->abuf);
    size_t srcFrames = base->alen / (2 * channels);
    double step = key / 100.0;
    size_t dstFrames = static_cast<size_t>(srcFrames / step);
    if (dstFrames == 0) return base;
    auto* dst = static_cast<Sint16*>(SDL_malloc(dstFrames * channels * 2));
    if (!dst) return base;
    for (size_t f = 0; f < dstFrames; ++f) {
        double pos = f * step;
        size_t i = std::min(static_cast<size_t>(pos), srcFrames - 1);
        size_t j = std::min(i + 1, srcFrames - 1);
        double frac = pos - static_cast<double>(i);
        for (int c = 0; c < channels; ++c) {
            double v = src[i * channels + c] * (1 - frac) + src[j * channels + c] * frac;
            dst[f * channels + c] = static_cast<Sint16>(v);
        }
    }
    Mix_Chunk* pitched = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(dst), dstFrames * channels * 2);
    if (!pitched) {
        SDL_free(dst);
        return base;
    }
    pitched->allocated = 1;  // Mix_FreeChunk releases the buffer with the chunk
    m_pitched[{path, key}] = pitched;
    return pitched;
}

bool SdlAudioBackend::playEffect(int, const std::string& path, bool loop, float pitch, float pan,
                                 float gain) {
    Mix_Chunk* c = pitchedChunk(path, pitch);
    if (!c) return false;
    int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (channel < 0) return false;
    float g = std::clamp(gain, 0.0f, 1.0f);
    Mix_Volume(channel, static_cast<int>(g * MIX_MAX_VOLUME));
    float p = std::clamp(pan, -1.0f, 1.0f);
    auto left = static_cast<Uint8>(255 * std::min(1.0f, 1.0f - p));
    auto right = static_cast<Uint8>(255 * std::min(1.0f, 1.0f + p));
    Mix_SetPanning(channel, left, right);
    return true;
}

void SdlAudioBackend::stopAllEffects() {
    Mix_HaltChannel(-1);
}
void SdlAudioBackend::pauseAllEffects() {
    Mix_Pause(-1);
}
void SdlAudioBackend::resumeAllEffects() {
    Mix_Resume(-1);
}
void SdlAudioBackend::preloadEffect(const std::string& path) {
    chunk(path);
}

void SdlAudioBackend::unloadEffect(const std::string& path) {
    auto it = m_chunks.find(path);
    if (it == m_chunks.end()) return;
    // A chunk may not be freed while a channel plays it.
    for (int ch = 0; ch < kChannels; ++ch) {
        Mix_Chunk* playing = Mix_Playing(ch) ? Mix_GetChunk(ch) : nullptr;
        if (playing == it->second) Mix_HaltChannel(ch);
        for (auto p = m_pitched.begin(); p != m_pitched.end(); ++p)
            if (p->first.first == path && playing == p->second) Mix_HaltChannel(ch);
    }
    Mix_FreeChunk(it->second);
    m_chunks.erase(it);
    for (auto p = m_pitched.begin(); p != m_pitched.end();) {
        if (p->first.first == path) {
            Mix_FreeChunk(p->second);
            p = m_pitched.erase(p);
        } else {
            ++p;
        }
    }
}

bool SdlAudioBackend::canDecode(const std::string& path) {
    if (m_chunks.count(path)) return true;
    Mix_Chunk* c = Mix_LoadWAV(path.c_str());
    if (!c) return false;
    Mix_FreeChunk(c);
    return true;
}

}  // namespace eng
