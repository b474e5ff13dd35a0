#include "engine/audio/AudioPlayer.h"

#include "engine/audio/AudioBackend.h"
#include "engine/backend/sdl/SdlAudioFactory.h"
#include "engine/io/FileUtils.h"

namespace eng {

namespace {
AudioCall simpleCall(const char* op, const std::string& path = "") {
    AudioCall call;
    call.op = op;
    call.path = path;
    return call;
}
}  // namespace

AudioPlayer& AudioPlayer::instance() {
    static AudioPlayer player;
    return player;
}

AudioPlayer::AudioPlayer() = default;
AudioPlayer::~AudioPlayer() = default;

AudioBackend* AudioPlayer::backend() {
    if (!m_deviceEnabled) return nullptr;
    if (!m_backend && !m_openTried) {
        m_openTried = true;
        m_backend = SdlAudioFactory::open(false);
    }
    return m_backend.get();
}

void AudioPlayer::record(AudioCall call) {
    std::lock_guard<std::mutex> lock(m_logMutex);
    if (m_log.size() >= kMaxLog) m_log.erase(m_log.begin());
    m_log.push_back(std::move(call));
}

void AudioPlayer::playMusic(const std::string& path, bool loop) {
    AudioCall call = simpleCall("playMusic", path);
    call.loop = loop;
    record(call);
    if (!FileUtils::exists(path)) return;  // a missing track plays nothing and is not "playing"
    if (AudioBackend* b = backend()) {
        m_musicPlaying = b->playMusic(path, loop);
    } else {
        m_musicPlaying = true;
    }
}

void AudioPlayer::stopMusic() {
    record(simpleCall("stopMusic"));
    if (AudioBackend* b = backend()) b->stopMusic();
    m_musicPlaying = false;
}

void AudioPlayer::pauseMusic() {
    record(simpleCall("pauseMusic"));
    if (AudioBackend* b = backend()) b->pauseMusic();
}

void AudioPlayer::resumeMusic() {
    record(simpleCall("resumeMusic"));
    if (AudioBackend* b = backend()) b->resumeMusic();
}

bool AudioPlayer::isMusicPlaying() {
    return m_musicPlaying;
}

int AudioPlayer::playEffect(const std::string& path, bool loop, float pitch, float pan,
                            float gain) {
    AudioCall call = simpleCall("playEffect", path);
    call.loop = loop;
    call.pitch = pitch;
    call.pan = pan;
    call.gain = gain;
    if (FileUtils::exists(path)) {
        int id = m_nextEffectId;
        AudioBackend* b = backend();
        if (!b || b->playEffect(id, path, loop, pitch, pan, gain)) {
            call.id = id;
            m_nextEffectId = id == 0x7fffffff ? 1 : id + 1;
        }
    }
    record(call);
    return call.id;
}

void AudioPlayer::stopAllEffects() {
    record(simpleCall("stopAllEffects"));
    if (AudioBackend* b = backend()) b->stopAllEffects();
}

void AudioPlayer::pauseAllEffects() {
    record(simpleCall("pauseAllEffects"));
    if (AudioBackend* b = backend()) b->pauseAllEffects();
}

void AudioPlayer::resumeAllEffects() {
    record(simpleCall("resumeAllEffects"));
    if (AudioBackend* b = backend()) b->resumeAllEffects();
}

void AudioPlayer::preloadEffect(const std::string& path) {
    record(simpleCall("preloadEffect", path));
    if (!FileUtils::exists(path)) return;
    if (AudioBackend* b = backend()) b->preloadEffect(path);
}

void AudioPlayer::unloadEffect(const std::string& path) {
    record(simpleCall("unloadEffect", path));
    if (AudioBackend* b = backend()) b->unloadEffect(path);
}

void AudioPlayer::end() {
    record(simpleCall("end"));
    m_backend.reset();
    m_openTried = false;
    m_musicPlaying = false;
}

bool AudioPlayer::canDecode(const std::string& path) {
    if (!FileUtils::exists(path)) return false;
    if (AudioBackend* b = backend()) return b->canDecode(path);
    std::unique_ptr<AudioBackend> probe = SdlAudioFactory::open(true);
    return probe && probe->canDecode(path);
}

void AudioPlayer::setDeviceEnabled(bool enabled) {
    m_deviceEnabled = enabled;
    if (!enabled) m_backend.reset();
    m_openTried = false;
}

bool AudioPlayer::hasDevice() {
    return backend() != nullptr;
}

std::vector<AudioCall> AudioPlayer::recentCalls() const {
    std::lock_guard<std::mutex> lock(m_logMutex);
    return m_log;
}

void AudioPlayer::clearRecentCalls() {
    std::lock_guard<std::mutex> lock(m_logMutex);
    m_log.clear();
}

}  // namespace eng
