// The director's main-thread queue and the desktop runner: work handed over from other threads
// runs once, in order, on the main thread at the next frame; a headless run launches the app,
// steps the asked game time on the fake clock, writes its screenshot and refuses bad options.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/DesktopMain.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Scene.h"

using namespace eng;

TEST(DirectorTest, QueueFromOtherThreadsRunsOnTheMainThreadInOrder) {
    HeadlessRunner run;
    const auto mainThread = std::this_thread::get_id();
    std::vector<int> order;
    std::atomic<int> offMain{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 250; ++i)
                Director::instance().runOnMainThread([&, t, i] {
                    if (std::this_thread::get_id() != mainThread) ++offMain;
                    order.push_back(t * 1000 + i);
                });
        });
    }
    for (auto& th : threads) th.join();
    EXPECT_TRUE(order.empty());  // nothing runs before the next frame
    run.step(1);
    ASSERT_EQ(order.size(), 1000u);
    EXPECT_EQ(offMain.load(), 0);
    std::vector<int> last(4, -1);  // each thread's calls keep their order
    for (int v : order) {
        EXPECT_GT(v % 1000, last[v / 1000]);
        last[v / 1000] = v % 1000;
    }
}

namespace {

struct Launches {
    int count = 0;
    int64_t clockAtEnd = 0;
};
Launches g_launches;

class CountingApp : public Application {
public:
    bool applicationDidFinishLaunching() override {
        ++g_launches.count;
        auto scene = Scene::create();
        scene->schedule([](float) { g_launches.clockAtEnd = Clock::wallSeconds(); }, 0, "clock");
        Director::instance().runWithScene(scene);
        return true;
    }
};

int runMain(std::vector<std::string> args) {
    args.insert(args.begin(), "tovrel");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    return runDesktopMain(static_cast<int>(argv.size()), argv.data(),
                          [] { return std::make_unique<CountingApp>(); });
}

}  // namespace

TEST(DirectorTest, HeadlessDesktopRunStepsGameTimeAndWritesItsScreenshot) {
    std::string shot = std::string(TOVREL_BINARY_DIR) + "/desktop_main_test.png";
    std::remove(shot.c_str());
    g_launches = {};
    std::string dataDir = std::string(TOVREL_BINARY_DIR) + "/desktop_main_data";
    EXPECT_EQ(runMain({"--headless", "--seconds", "2", "--clock", "5000", "--screenshot", shot,
                       "--data-dir", dataDir}),
              0);
    EXPECT_EQ(g_launches.count, 1);
    EXPECT_EQ(g_launches.clockAtEnd, 5002);
    EXPECT_TRUE(FileUtils::exists(shot));
    EXPECT_EQ(FileUtils::writableDir(), dataDir + "/");
    EXPECT_EQ(Director::instance().runningScene(), nullptr);  // ended cleanly

    g_launches = {};
    EXPECT_EQ(runMain({"--seconds", "soon"}), 2);
    EXPECT_EQ(runMain({"--help"}), 0);
    EXPECT_EQ(g_launches.count, 0);  // neither launches the app
    Clock::useRealClock();
}
