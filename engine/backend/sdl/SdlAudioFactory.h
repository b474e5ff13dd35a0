// Opens the SDL_mixer audio back end. Declared without SDL types so that the player above the
// back end stays free of SDL headers. Returns null when no device can be opened.
#pragma once

#include <memory>

namespace eng {

class AudioBackend;

class SdlAudioFactory {
public:
    // forDecodingOnly: opens the silent dummy driver when no real device exists, so that files
    // can still be decoded (asset checks).
    static std::unique_ptr<AudioBackend> open(bool forDecodingOnly);
};

}  // namespace eng
