// The device side of the audio player: one music channel and mixed effects. The player keeps
// the logical state and the call log; a back end only makes sound. Implementations must accept
// any call in any order and never throw.
#pragma once

#include <string>

namespace eng {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual bool playMusic(const std::string& path, bool loop) = 0;  // false if it cannot play
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;

    // Plays an effect under the player's id; false if it cannot be decoded or mixed.
    virtual bool playEffect(int id, const std::string& path, bool loop, float pitch, float pan,
                            float gain) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void preloadEffect(const std::string& path) = 0;
    virtual void unloadEffect(const std::string& path) = 0;
    virtual bool canDecode(const std::string& path) = 0;
};

}  // namespace eng
