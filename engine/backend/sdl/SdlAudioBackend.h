// SDL_mixer implementation of the audio back end: music on the mixer's music stream, effects
// on mixer channels, decoded chunks cached by path. Only this back end includes SDL_mixer.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace eng {

class SdlAudioBackend : public AudioBackend {
public:
    // The opened back end, or null when no device can be opened. orDummy: falls back to the
    // silent dummy driver, so that files can still be decoded (asset checks).
    static std::unique_ptr<SdlAudioBackend> openDevice(bool orDummy = false);

    SdlAudioBackend() = default;
    ~SdlAudioBackend() override;
    bool open(bool dummyDriver);  // opens the device; false when there is none

    bool isDevice() const override { return true; }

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

    bool canDecode(const std::string& path);  // whether the file decodes as a sound

private:
    Mix_Chunk* chunk(const std::string& path);
    Mix_Chunk* pitchedChunk(const std::string& path, float pitch);
    void freeMusic();

    bool m_open = false;
    bool m_ownsAudioSubsystem = false;
    Mix_Music* m_music = nullptr;
    std::map<std::string, Mix_Chunk*> m_chunks;
    std::map<std::pair<std::string, int>, Mix_Chunk*> m_pitched;  // pitch in 1/100 steps
};

}  // namespace eng
