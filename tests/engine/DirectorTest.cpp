// The director's main-thread queue, its scheduled calls and the desktop runner: work handed over
// from other threads runs once, in order, on the main thread at the next frame; scheduled calls
// run once when due and end with their owner or a reset; a headless run launches the app,
// steps the asked game time on the fake clock, writes its screenshot and refuses bad options.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <functional>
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

// The director's own timed calls: what ran by the end of each frame, for a script of
// schedule and unschedule requests made before the first frame or from inside a call.
TEST(DirectorTest, ScheduledCallsRunOnceInDueOrderAndEndWithTheirOwnerOrAReset) {
    struct Case {
        const char* name;
        std::function<void(std::vector<std::string>&)> plant;
        int frames;
        std::string expected;  // the calls that ran, in order
    };
    Director& d = Director::instance();
    const double f = d.frameInterval();
    const int a = 0, b = 0;  // owners
    const std::vector<Case> cases = {
        {"due order, then scheduling order",
         [&](auto& log) {
             d.schedule([&log] { log.push_back("late"); }, 2 * f, &a);
             d.schedule([&log] { log.push_back("x"); }, f, &a);
             d.schedule([&log] { log.push_back("y"); }, f, &b);
         },
         3, "x y late"},
        {"half a second of frames is half a second",
         [&](auto& log) { d.schedule([&log] { log.push_back("0.5"); }, 0.5, &a); }, 30, "0.5"},
        {"not before it is due",
         [&](auto& log) { d.schedule([&log] { log.push_back("x"); }, 0.5, &a); }, 29, ""},
        {"runs while the director is paused",
         [&](auto& log) {
             d.pause();
             d.schedule([&log] { log.push_back("x"); }, 0, &a);
         },
         1, "x"},
        {"unschedule drops only that owner's calls",
         [&](auto& log) {
             d.schedule([&log] { log.push_back("a"); }, f, &a);
             d.schedule([&log] { log.push_back("b"); }, f, &b);
             d.unschedule(&a);
         },
         2, "b"},
        {"a call may cancel one due in the same frame",
         [&](auto& log) {
             d.schedule(
                 [&log, &b] {
                     log.push_back("first");
                     Director::instance().unschedule(&b);
                 },
                 0, &a);
             d.schedule([&log] { log.push_back("second"); }, 0, &b);
         },
         2, "first"},
        {"a call scheduled from a call with no delay runs in the next frame",
         [&](auto& log) {
             d.schedule(
                 [&] {
                     log.push_back("1");
                     Director::instance().schedule([&log] { log.push_back("2"); }, 0, &a);
                 },
                 0, &a);
         },
         1, "1"},
        {"a reset drops every scheduled call",
         [&](auto& log) {
             d.schedule([&log] { log.push_back("x"); }, f, &a);
             d.reset();
         },
         3, ""},
        {"a call that resets the director ends the frame's other calls",
         [&](auto& log) {
             d.schedule(
                 [&log] {
                     log.push_back("reset");
                     Director::instance().reset();
                 },
                 0, &a);
             d.schedule([&log] { log.push_back("x"); }, 0, &b);
         },
         2, "reset"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessRunner run;
        std::vector<std::string> log;
        c.plant(log);
        run.step(c.frames);
        std::string ran;
        for (const std::string& s : log) ran += (ran.empty() ? "" : " ") + s;
        EXPECT_EQ(ran, c.expected);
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
