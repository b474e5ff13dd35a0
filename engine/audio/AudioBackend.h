// The device side of the audio player: one music channel and mixed effects. The player keeps
// the logical state; a back end only makes sound (or, the null ones, pretends to). The desktop
// runner installs the SDL one; until then the player uses the silent one. Implementations must
// accept any call in any order, including paths that do not exist, and never throw.
#pragma once

#include <string>

namespace eng {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual bool isDevice() const = 0;  // makes real sound (false for the null back ends)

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
};

}  // namespace eng
