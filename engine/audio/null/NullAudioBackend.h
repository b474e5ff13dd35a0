// The silent audio back end: every call succeeds without a device, so game logic runs the same
// with and without sound. A file that exists "plays"; a missing one does not, as on a device.
// The player uses it until a runner installs a real back end.
#pragma once

#include "engine/audio/AudioBackend.h"

namespace eng {

class NullAudioBackend : public AudioBackend {
public:
    bool isDevice() const override { return false; }

    bool playMusic(const std::string& path, bool loop) override;
    void stopMusic() override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    bool playEffect(int id, const std::string& path, bool loop, float pitch, float pan,
                    float gain) override;
    void stopAllEffects() override {}
    void pauseAllEffects() override {}
    void resumeAllEffects() override {}
    void preloadEffect(const std::string&) override {}
    void unloadEffect(const std::string&) override {}
};

}  // namespace eng
