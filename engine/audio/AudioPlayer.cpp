#include "engine/audio/AudioPlayer.h"

#include "engine/audio/AudioBackend.h"
#include "engine/audio/null/NullAudioBackend.h"

namespace eng {

AudioPlayer& AudioPlayer::instance() {
    static AudioPlayer player;
    return player;
}

AudioPlayer::AudioPlayer() : m_backend(std::make_unique<NullAudioBackend>()) {}
AudioPlayer::~AudioPlayer() = default;

void AudioPlayer::setBackend(std::unique_ptr<AudioBackend> backend) {
    m_backend = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
    m_musicPlaying = false;
}

bool AudioPlayer::hasDevice() const {
    return m_backend->isDevice();
}

void AudioPlayer::playMusic(const std::string& path, bool loop) {
    m_musicPlaying = m_backend->playMusic(path, loop);
}

void AudioPlayer::stopMusic() {
    m_backend->stopMusic();
    m_musicPlaying = false;
}

void AudioPlayer::pauseMusic() {
    m_backend->pauseMusic();
}

void AudioPlayer::resumeMusic() {
    m_backend->resumeMusic();
}

bool AudioPlayer::isMusicPlaying() {
    return m_musicPlaying;
}

int AudioPlayer::playEffect(const std::string& path, bool loop, float pitch, float pan,
                            float gain) {
    const int id = m_nextEffectId;
    if (!m_backend->playEffect(id, path, loop, pitch, pan, gain)) return 0;
    m_nextEffectId = id == 0x7fffffff ? 1 : id + 1;
    return id;
}

void AudioPlayer::stopAllEffects() {
    m_backend->stopAllEffects();
}

void AudioPlayer::pauseAllEffects() {
    m_backend->pauseAllEffects();
}

void AudioPlayer::resumeAllEffects() {
    m_backend->resumeAllEffects();
}

void AudioPlayer::preloadEffect(const std::string& path) {
    m_backend->preloadEffect(path);
}

void AudioPlayer::unloadEffect(const std::string& path) {
    m_backend->unloadEffect(path);
}

void AudioPlayer::end() {
    stopMusic();
    stopAllEffects();
}

}  // namespace eng
