// The game's sound catalogue: every sound file by its fixed number. Numbers 0 and 1 are the
// menu and game music, the rest effects. Data only; playing goes through AppManager.
#pragma once

constexpr int kSoundCount = 43;
constexpr int kMenuMusic = 0;
constexpr int kGameMusic = 1;
constexpr int kButtonSound = 2;
constexpr const char* kSoundFolder = "sounds/";

extern const char* const SOUND_FILE[kSoundCount];

// The file of sound number index, or null for a number outside the catalogue.
inline const char* soundFile(int index) {
    return index >= 0 && index < kSoundCount ? SOUND_FILE[index] : nullptr;
}
