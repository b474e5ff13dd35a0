// Every sound the game plays: each file of the sound catalogue is in the manifest, exists and
// decodes with the engine's SDL audio back end, as does every other sound the manifest lists; the
// two music loops are 30 to 60 s long and the effects short.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "AssetManifest.h"
#include "Mp3Length.h"
#include "app/SoundCatalogue.h"
#include "engine/backend/sdl/SdlAudioBackend.h"

namespace {

std::string assetPath(const std::string& file) {
    return std::string(TOVREL_TEST_ASSETS) + "/" + file;
}

}  // namespace

TEST(SoundsTest, EveryCatalogueSoundIsListedAndDecodes) {
    AssetManifest manifest = AssetManifest::load(assetPath("manifest"));
    std::vector<std::string> files = manifest.files();
    auto decoder = eng::SdlAudioBackend::openDevice(true);
    ASSERT_TRUE(decoder) << "no audio driver, not even the dummy one";
    for (int i = 0; i < kSoundCount; ++i) {
        std::string file = std::string(kSoundFolder) + SOUND_FILE[i];
        SCOPED_TRACE("sound " + std::to_string(i) + " " + file);
        EXPECT_NE(std::find(files.begin(), files.end(), file), files.end())
            << "not in the manifest";
        ASSERT_TRUE(std::filesystem::is_regular_file(assetPath(file))) << "missing";
        EXPECT_TRUE(decoder->canDecode(assetPath(file))) << "does not decode";
    }
}

TEST(SoundsTest, EveryListedSoundDecodes) {
    AssetManifest manifest = AssetManifest::load(assetPath("manifest"));
    auto decoder = eng::SdlAudioBackend::openDevice(true);
    ASSERT_TRUE(decoder) << "no audio driver, not even the dummy one";
    int sounds = 0;
    for (const std::string& file : manifest.files()) {
        if (std::filesystem::path(file).extension() != ".mp3") continue;
        ++sounds;
        EXPECT_TRUE(decoder->canDecode(assetPath(file))) << file;
    }
    EXPECT_GE(sounds, kSoundCount);
}

TEST(SoundsTest, MusicLoopsAreLongAndEffectsShort) {
    for (int i = 0; i < kSoundCount; ++i) {
        const std::string file = std::string(kSoundFolder) + SOUND_FILE[i];
        const double length = Mp3Length::seconds(assetPath(file));
        SCOPED_TRACE(file);
        ASSERT_GT(length, 0) << "no MPEG audio frames";
        if (i == kMenuMusic || i == kGameMusic) {
            EXPECT_GE(length, 30.0);
            EXPECT_LE(length, 60.0);
        } else {
            EXPECT_LE(length, 5.0);
        }
    }
}
