// Clock, files and audio without a device: the fake clock moves only with frame steps, paths
// resolve under the assets root, and the audio player keeps its logic on a silent back end.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/app/HeadlessRunner.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/audio/null/RecordingAudioBackend.h"
#include "engine/backend/sdl/SdlAudioBackend.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/io/FileUtils.h"

using namespace eng;

TEST(ClockTest, FakeClockAdvancesOnlyWithFrameSteps) {
    HeadlessRunner run(540, 960, 1000);
    EXPECT_EQ(Clock::wallSeconds(), 1000);
    int64_t ms = Clock::millis();
    run.step(90);  // 1.5 s
    EXPECT_EQ(Clock::wallSeconds(), 1001);
    EXPECT_EQ(Clock::millis() - ms, 1500);
    Clock::advanceFake(0.5);
    EXPECT_EQ(Clock::wallSeconds(), 1002);
}

TEST(FileUtilsTest, PathsAndWholeFiles) {
    std::string dir = std::string(TOVREL_BINARY_DIR) + "/fileutils_test";
    FileUtils::setWritableDir(dir);
    std::string w = FileUtils::writableDir();
    EXPECT_EQ(w, dir + "/");
    std::vector<uint8_t> data = {1, 2, 3, 0, 255};
    ASSERT_TRUE(FileUtils::writeFile(w + "f.bin", data));
    std::vector<uint8_t> back;
    ASSERT_TRUE(FileUtils::readFile(w + "f.bin", back));
    EXPECT_EQ(back, data);
    EXPECT_FALSE(FileUtils::readFile(w + "missing", back));
    EXPECT_TRUE(back.empty());
    EXPECT_FALSE(FileUtils::readFile(w, back));  // a directory is not a file

    FileUtils::setAssetsRoot("/root/of/assets");
    EXPECT_EQ(FileUtils::fullPath("font/font.ttf"), "/root/of/assets/font/font.ttf");
    EXPECT_EQ(FileUtils::fullPath("/abs/x.png"), "/abs/x.png");
    EXPECT_EQ(FileUtils::findAsset("font/font.ttf"), "");
    FileUtils::setAssetsRoot(TOVREL_TEST_ASSETS);
    EXPECT_NE(FileUtils::findAsset("font/font.ttf"), "");
}

TEST(AudioPlayerTest, SilentPlayerKeepsMusicStateAndLogsCalls) {
    AudioPlayer& audio = AudioPlayer::instance();
    RecordingAudioBackend& recorder = RecordingAudioBackend::install();
    EXPECT_FALSE(audio.hasDevice());
    std::string music = std::string(TOVREL_TEST_ASSETS) + "/sounds/bgm1.mp3";
    std::string effect = std::string(TOVREL_TEST_ASSETS) + "/sounds/eff_button.mp3";

    audio.playMusic("/no/such.mp3", true);
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.playMusic(music, true);
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.pauseMusic();
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());

    int a = audio.playEffect(effect);
    int b = audio.playEffect(effect, false, 1.5f, -0.5f, 0.3f);
    EXPECT_GT(a, 0);
    EXPECT_GT(b, a);
    EXPECT_EQ(audio.playEffect("/no/such.mp3"), 0);
    audio.stopAllEffects();

    std::vector<AudioCall> calls = recorder.calls();
    ASSERT_EQ(calls.size(), 8u);
    EXPECT_EQ(calls[1].op, "playMusic");
    EXPECT_TRUE(calls[1].loop);
    EXPECT_EQ(calls[5].op, "playEffect");
    EXPECT_FLOAT_EQ(calls[5].pitch, 1.5f);
    EXPECT_EQ(calls[5].id, b);
    EXPECT_EQ(calls[6].id, 0);
    EXPECT_EQ(calls[7].op, "stopAllEffects");
}

TEST(AudioPlayerTest, SoundFilesDecodeWithoutAnAudioDevice) {
    auto audio = SdlAudioBackend::openDevice(true);
    ASSERT_TRUE(audio);
    EXPECT_TRUE(audio->canDecode(std::string(TOVREL_TEST_ASSETS) + "/sounds/eff_button.mp3"));
    std::string junk = std::string(TOVREL_BINARY_DIR) + "/not_a_sound.mp3";
    FileUtils::writeFile(junk, {1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_FALSE(audio->canDecode(junk));
    EXPECT_FALSE(audio->canDecode("/no/such.mp3"));
}

TEST(AudioPlayerTest, RealDeviceCallsAreHarmless) {
    // With the dummy driver of the test environment this opens a device; without one it stays
    // silent. Either way nothing may fail.
    AudioPlayer& audio = AudioPlayer::instance();
    audio.setBackend(SdlAudioBackend::openDevice());
    std::string effect = std::string(TOVREL_TEST_ASSETS) + "/sounds/eff_button.mp3";
    audio.preloadEffect(effect);
    EXPECT_GT(audio.playEffect(effect, false, 0.8f, 0.5f, 0.5f), 0);
    audio.pauseAllEffects();
    audio.resumeAllEffects();
    audio.unloadEffect(effect);
    audio.playMusic(std::string(TOVREL_TEST_ASSETS) + "/sounds/bgm1.mp3", true);
    audio.end();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.setBackend(nullptr);
    EXPECT_FALSE(audio.hasDevice());
}

TEST(AudioPlayerTest, HeadlessRunnerSilencesADeviceButKeepsATestsRecorder) {
    AudioPlayer& audio = AudioPlayer::instance();
    audio.setBackend(SdlAudioBackend::openDevice(true));
    ASSERT_TRUE(audio.hasDevice());
    { HeadlessRunner run; }
    EXPECT_FALSE(audio.hasDevice());

    RecordingAudioBackend& recorder = RecordingAudioBackend::install();
    HeadlessRunner run;
    audio.stopMusic();
    EXPECT_EQ(recorder.ops(), (std::vector<std::string>{"stopMusic"}));
}
