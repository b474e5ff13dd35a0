// The audio player: one music channel and any number of effects, on SDL_mixer when a device
// can be opened and silent otherwise. Without a device every call is a harmless no-op that is
// still recorded, so tests can assert what game code asked for. Paths are full paths.
#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace eng {

class AudioBackend;

// One request made of the player, as recorded in its log.
struct AudioCall {
    std::string op;    // "playMusic", "stopMusic", "playEffect", "stopAllEffects", ...
    std::string path;  // empty for calls without a path
    bool loop = false;
    float pitch = 1, pan = 0, gain = 1;
    int id = 0;  // the id playEffect returned
};

class AudioPlayer {
public:
    static AudioPlayer& instance();

    void playMusic(const std::string& path, bool loop);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    // True from a successful playMusic until stopMusic or end, also while paused (a paused track
    // is still the current music and resumes where it stopped).
    bool isMusicPlaying();

    // Returns the effect's id (1, 2, ...), or 0 when nothing played (missing or undecodable
    // file). Without a device an existing file still gets an id: it "played" silently.
    int playEffect(const std::string& path, bool loop = false, float pitch = 1, float pan = 0,
                   float gain = 1);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    void preloadEffect(const std::string& path);
    void unloadEffect(const std::string& path);

    // Stops everything and closes the device; the next call reopens it.
    void end();

    // Whether the file decodes as a sound (opens a silent device if needed). For asset checks.
    bool canDecode(const std::string& path);

    // Disables the device: the headless runner and tests that must stay silent call this before
    // any sound. Every call then goes to the silent path.
    void setDeviceEnabled(bool enabled);
    bool hasDevice();  // a real back end is open

    std::vector<AudioCall> recentCalls() const;  // oldest first, at most kMaxLog
    void clearRecentCalls();
    static constexpr size_t kMaxLog = 256;

private:
    AudioPlayer();
    ~AudioPlayer();
    AudioBackend* backend();
    void record(AudioCall call);

    mutable std::mutex m_logMutex;
    std::vector<AudioCall> m_log;
    std::unique_ptr<AudioBackend> m_backend;
    bool m_deviceEnabled = true;
    bool m_openTried = false;
    bool m_musicPlaying = false;
    int m_nextEffectId = 1;
};

}  // namespace eng
