// SDL_mixer implementation of the audio back end: music on the mixer's music stream, effects
// on mixer channels, decoded chunks cached by path. Only this back end includes SDL_mixer.
#pragma once

#include <map>
#include <string>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace eng {

class SdlAudioBackend : public AudioBackend {
public:
    SdlAudioBackend() = default;
    ~SdlAudioBackend() override;
    bool open(bool dummyDriver);  // opens the device; false when there is none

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
    bool canDecode(const std::string& path) override;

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
