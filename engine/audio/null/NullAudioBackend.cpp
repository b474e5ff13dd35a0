#include "engine/audio/null/NullAudioBackend.h"

#include "engine/io/FileUtils.h"

namespace eng {

bool NullAudioBackend::playMusic(const std::string& path, bool) {
    return FileUtils::exists(path);
}

bool NullAudioBackend::playEffect(int, const std::string& path, bool, float, float, float) {
    return FileUtils::exists(path);
}

}  // namespace eng
