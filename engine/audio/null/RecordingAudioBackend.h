// A silent audio back end that remembers every request, so tests can assert what game code
// asked of the player without a device. Install one with install(); the player owns it.
#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/null/NullAudioBackend.h"

namespace eng {

// One request that reached the back end.
struct AudioCall {
    std::string op;    // "playMusic", "stopMusic", "playEffect", "stopAllEffects", ...
    std::string path;  // empty for calls without a path
    bool loop = false;
    float pitch = 1, pan = 0, gain = 1;
    int id = 0;  // the id playEffect returned (0: nothing played)
};

class RecordingAudioBackend : public NullAudioBackend {
public:
    // Makes a fresh recorder the audio player's back end; valid until the next setBackend.
    static RecordingAudioBackend& install();

    std::vector<AudioCall> calls() const;  // oldest first, at most kMaxLog
    std::vector<std::string> ops() const;  // just the op of each call
    void clear();
    static constexpr size_t kMaxLog = 256;

    bool playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool playEffect(int id, const std::string& path, bool loop, float pitch, float pan,
                    float gain) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void preloadEffect(const std::string& path) override;
    void unloadEffect(const std::string& path) override;

private:
    void record(AudioCall call);
    void record(const char* op, const std::string& path = "");

    mutable std::mutex m_mutex;
    std::vector<AudioCall> m_log;
};

}  // namespace eng
