// The audio player: one music channel and any number of effects, played through the installed
// back end. The desktop runner installs the SDL one; until then, and in headless runs, the
// silent back end plays nothing with the same logic, and tests install a recording one to
// assert what game code asked for. Paths are full paths.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace eng {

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
    // file). The silent back end gives an existing file an id: it "played" without sound.
    int playEffect(const std::string& path, bool loop = false, float pitch = 1, float pan = 0,
                   float gain = 1);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    void preloadEffect(const std::string& path);
    void unloadEffect(const std::string& path);

    // Stops the music and every effect; the back end stays installed.
    void end();

    // Replaces the back end (the old one is closed); null installs the silent one. The music
    // state starts over.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    bool hasDevice() const;  // the installed back end makes real sound

private:
    AudioPlayer();
    ~AudioPlayer();

    std::unique_ptr<AudioBackend> m_backend;
    bool m_musicPlaying = false;
    int m_nextEffectId = 1;
};

}  // namespace eng
