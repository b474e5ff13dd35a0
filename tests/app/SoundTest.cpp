// The sound catalogue and the switches: effects only with optSound, music only with optMusic,
// vibration only with optVibration, one music track at a time, and delayed effects that
// belong to their node. Asserted on a recording audio back end, no device needed.
#include <filesystem>
#include <set>

#include "AppTestFixture.h"
#include "app/SoundCatalogue.h"
#include "engine/action/Act.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Scene.h"
#include "host/DesktopHost.h"

namespace {

class SoundTest : public AppTestFixture {
protected:
    void SetUp() override {
        AppTestFixture::SetUp();
        eng::FileUtils::setAssetsRoot(TOVREL_TEST_ASSETS);
        app->Load();  // first-run options: sound and music on, vibration off
        host.install();
        player().stopMusic();
        audio->clear();
    }
    void TearDown() override {
        player().stopMusic();
        host.uninstall();
        eng::Director::instance().reset();
        AppTestFixture::TearDown();
    }
    static eng::AudioPlayer& player() { return eng::AudioPlayer::instance(); }
    static std::string soundPath(int index) {
        return eng::FileUtils::fullPath(std::string("sounds/") + SOUND_FILE[index]);
    }
    // The calls of one kind, as "op path" strings.
    std::vector<std::string> calls(const std::string& op) const {
        std::vector<std::string> out;
        for (const eng::AudioCall& c : audio->calls()) {
            if (c.op == op) out.push_back(c.path);
        }
        return out;
    }

    DesktopHost host{HostMode::Scripted};
};

TEST_F(SoundTest, CatalogueNamesFortyThreeDistinctFilesThatExist) {
    std::set<std::string> names(SOUND_FILE, SOUND_FILE + kSoundCount);
    EXPECT_EQ(names.size(), 43u);
    EXPECT_STREQ(SOUND_FILE[0], "bgm1.mp3");
    EXPECT_STREQ(SOUND_FILE[2], "eff_button.mp3");
    EXPECT_STREQ(SOUND_FILE[42], "eff_press2.mp3");
    for (int i = 0; i < kSoundCount; ++i) {
        EXPECT_TRUE(std::filesystem::exists(soundPath(i))) << SOUND_FILE[i];
    }
}

TEST_F(SoundTest, EffectsFollowTheSoundSwitch) {
    const uint32_t id = app->PlayEff(16, false);
    EXPECT_NE(id, UINT32_MAX);
    EXPECT_EQ(calls("playEffect"), (std::vector<std::string>{soundPath(16)}));
    const eng::AudioCall call = audio->calls().back();
    EXPECT_FALSE(call.loop);
    EXPECT_EQ(call.pitch, 1.0f);
    EXPECT_EQ(call.pan, 0.0f);
    EXPECT_EQ(call.gain, 1.0f);

    audio->clear();
    app->optSound = 0;
    EXPECT_EQ(app->PlayEff(16, false), UINT32_MAX);
    EXPECT_EQ(app->PlayEff(99, false), UINT32_MAX) << "outside the catalogue";
    EXPECT_TRUE(calls("playEffect").empty());
}

TEST_F(SoundTest, ButtonFeedback) {
    app->PlayDefaultButton();  // first-run options
    EXPECT_EQ(calls("playEffect"), (std::vector<std::string>{soundPath(2)}));
    EXPECT_TRUE(host.calls().empty()) << "no vibration on a first run";

    audio->clear();
    app->optSound = 0;
    app->optVibration = 1;
    app->PlayDefaultButton();
    EXPECT_TRUE(calls("playEffect").empty());
    EXPECT_EQ(host.calls(), (std::vector<HostCall>{{"Vibrate", "(I)V", {10}}}));
}

TEST_F(SoundTest, OneMusicTrackAtATime) {
    app->playBGM(0);
    EXPECT_EQ(calls("playMusic"), (std::vector<std::string>{soundPath(0)}));
    EXPECT_TRUE(audio->calls().back().loop);
    app->playBGM(1);  // still the menu music
    EXPECT_EQ(calls("playMusic").size(), 1u);
    app->stopBGM();
    app->playBGM(1);
    EXPECT_EQ(calls("playMusic"), (std::vector<std::string>{soundPath(0), soundPath(1)}));

    app->optMusic = 0;  // music already playing keeps playing
    app->playBGM(0);
    EXPECT_TRUE(player().isMusicPlaying());
    app->stopBGM();
    app->playBGM(0);
    EXPECT_FALSE(player().isMusicPlaying());
    EXPECT_EQ(calls("playMusic").size(), 2u);
    app->stopBGM();  // nothing playing: no call
    EXPECT_EQ(calls("stopMusic").size(), 2u);
}

TEST_F(SoundTest, DelayedEffectsBelongToTheirNode) {
    auto scene = eng::Scene::create();
    auto kept = eng::Node::create();
    auto removed = eng::Node::create();
    auto paused = eng::Node::create();
    scene->addChild(kept);
    scene->addChild(removed);
    scene->addChild(paused);
    eng::Director::instance().runWithScene(scene);
    eng::Director::instance().stepFrame(0);

    app->PlayEffAfterDelay(0.5f, 3, kept.get(), false, 1.0f);
    app->PlayEffAfterDelay(0.5f, 4, removed.get(), false, 1.0f);
    app->PlayEffAfterDelay(0.5f, 5, paused.get(), false, 1.0f);
    app->makeEffAfterDelay(0.25f, "eff_go.mp3", kept.get(), true, 0.5f);  // half speed: 0.5 s
    paused->pause();
    eng::Director::instance().stepFrames(6);  // 0.1 s
    removed->removeFromParent();
    EXPECT_TRUE(calls("playEffect").empty());

    eng::Director::instance().stepFrames(30);  // 0.6 s in all
    EXPECT_EQ(calls("playEffect"), (std::vector<std::string>{soundPath(3), soundPath(15)}));

    audio->clear();
    app->optSound = 0;  // read when the effect plays, not when it was scheduled
    paused->resume();
    eng::Director::instance().stepFrames(60);
    EXPECT_TRUE(calls("playEffect").empty());
}

}  // namespace
