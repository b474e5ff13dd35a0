#include "engine/audio/null/RecordingAudioBackend.h"

#include <memory>

#include "engine/audio/AudioPlayer.h"

namespace eng {

RecordingAudioBackend& RecordingAudioBackend::install() {
    auto recorder = std::make_unique<RecordingAudioBackend>();
    RecordingAudioBackend& ref = *recorder;
    AudioPlayer::instance().setBackend(std::move(recorder));
    return ref;
}

std::vector<AudioCall> RecordingAudioBackend::calls() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_log;
}

std::vector<std::string> RecordingAudioBackend::ops() const {
    std::vector<std::string> out;
    for (const AudioCall& c : calls()) out.push_back(c.op);
    return out;
}

void RecordingAudioBackend::clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_log.clear();
}

void RecordingAudioBackend::record(AudioCall call) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_log.size() >= kMaxLog) m_log.erase(m_log.begin());
    m_log.push_back(std::move(call));
}

void RecordingAudioBackend::record(const char* op, const std::string& path) {
    AudioCall call;
    call.op = op;
    call.path = path;
    record(std::move(call));
}

bool RecordingAudioBackend::playMusic(const std::string& path, bool loop) {
    AudioCall call;
    call.op = "playMusic";
    call.path = path;
    call.loop = loop;
    record(std::move(call));
    return NullAudioBackend::playMusic(path, loop);
}

void RecordingAudioBackend::stopMusic() {
    record("stopMusic");
}
void RecordingAudioBackend::pauseMusic() {
    record("pauseMusic");
}
void RecordingAudioBackend::resumeMusic() {
    record("resumeMusic");
}

bool RecordingAudioBackend::playEffect(int id, const std::string& path, bool loop, float pitch,
                                       float pan, float gain) {
    const bool played = NullAudioBackend::playEffect(id, path, loop, pitch, pan, gain);
    AudioCall call;
    call.op = "playEffect";
    call.path = path;
    call.loop = loop;
    call.pitch = pitch;
    call.pan = pan;
    call.gain = gain;
    call.id = played ? id : 0;
    record(std::move(call));
    return played;
}

void RecordingAudioBackend::stopAllEffects() {
    record("stopAllEffects");
}
void RecordingAudioBackend::pauseAllEffects() {
    record("pauseAllEffects");
}
void RecordingAudioBackend::resumeAllEffects() {
    record("resumeAllEffects");
}
void RecordingAudioBackend::preloadEffect(const std::string& path) {
    record("preloadEffect", path);
}
void RecordingAudioBackend::unloadEffect(const std::string& path) {
    record("unloadEffect", path);
}

}  // namespace eng
