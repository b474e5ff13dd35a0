// A stage for host-answer tests: a fresh writable directory, the fake clock, a loaded AppManager
// and a running scene whose "mainlayer" records every value the host hands it. Shared by the
// in-process callback tests and the JVM test, which is a program of its own.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/AppHostReceiver.h"
#include "app/AppManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Scene.h"
#include "platform/IntValueListener.h"

class RecordingLayer : public eng::Node, public CIntValueListener {
public:
    void onSendIntValue(int32_t value) override {
        // What a shop does: it reads the credited coins when it hears of the purchase.
        coinsWhenHeard.push_back(AppManager::GetInstance()->coinCount);
        values.push_back(value);
        threads.push_back(std::this_thread::get_id());
    }
    bool heardOnlyOn(std::thread::id thread) const {
        return std::all_of(threads.begin(), threads.end(),
                           [thread](std::thread::id t) { return t == thread; });
    }
    std::vector<int32_t> values;
    std::vector<int32_t> coinsWhenHeard;
    std::vector<std::thread::id> threads;
};

class MainLayerStage {
public:
    // Call with ASSERT_TRUE from a fixture's SetUp.
    bool setUp(const std::string& tempPrefix) {
        std::string templ = "/tmp/" + tempPrefix + "-XXXXXX";
        if (mkdtemp(templ.data()) == nullptr) return false;
        dir = templ;
        eng::FileUtils::setWritableDir(dir);
        eng::Clock::useFakeClock(1700000000);
        eng::Director::instance().reset();
        app = AppManager::GetInstance();
        AppHostReceiver::install();
        app->Init_Var();
        app->Load();
        scene = eng::Scene::create();
        auto recording = std::make_shared<RecordingLayer>();
        recording->setName("mainlayer");
        layer = recording.get();
        scene->addChild(recording);
        eng::Director::instance().runWithScene(scene);
        stepFrame();
        return true;
    }
    void tearDown() {
        eng::Director::instance().reset();
        eng::Clock::useRealClock();
        if (!dir.empty()) std::filesystem::remove_all(dir);
    }
    static void stepFrame() { eng::Director::instance().stepFrame(1.0 / 60.0); }

    std::string dir;
    AppManager* app = nullptr;
    std::shared_ptr<eng::Scene> scene;
    RecordingLayer* layer = nullptr;
};
