// The save file when things go wrong: files that once broke the game, a huge file, a second
// copy of the game on the same directory being killed, a save that cannot be read, writes the
// disk refuses, and saved values no screen could have written.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <thread>

#include "AppTestFixture.h"
#include "app/SaveRecordReader.h"
#include "engine/io/FileUtils.h"
#include "util/ZorvUtil.h"

namespace {

const std::string kSaveFixtures = std::string(TOVREL_SOURCE_DIR) + "/tests/app/fixtures/saves/";

std::vector<uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

std::vector<uint8_t> readFixture(const std::string& name) {
    return readFile(kSaveFixtures + name);
}

size_t lineCount(const std::string& text) {
    return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

class SaveFileFaultsTest : public AppTestFixture {
protected:
    // Loads the way a launch does and returns what the game said on stderr.
    std::string launch() {
        app->Init_Var();
        testing::internal::CaptureStderr();
        app->Load();
        return testing::internal::GetCapturedStderr();
    }
    std::string saveAndTell() {
        testing::internal::CaptureStderr();
        app->Save();
        return testing::internal::GetCapturedStderr();
    }
};

// The fixtures were made from a record with level 7, 1234 coins, launchCount 9 and character 5
// selected and owned. Each is launched twice: the second launch must give back the first
// launch's record, counting the launch only, and say nothing. A file the first launch could
// not take as it is stays beside the new save, byte for byte.
TEST_F(SaveFileFaultsTest, FilesThatOnceBrokeTheGameLoadSoundlyAndStayPut) {
    struct Case {
        const char* file;
        int32_t level, coins, launches;
        int32_t currentChar;
        bool soundOn;
        bool keptAside;
    };
    const Case cases[] = {
        // The flipped sign bit makes the level impossible: only the level starts over.
        {"bitflip_userLevel_sign.100", 1, 1234, 13, 5, true, true},
        // The same flip with bytes after the record: the length does not change the judgement.
        {"long_damaged.100", 1, 1234, 10, 5, true, true},
        // Nothing of the record beyond the reserved head: a first run in every field.
        {"truncated_100.100", 1, 0, 1, 0, true, true},
        {"all_zero.100", 1, 0, 1, 0, true, false},
        // Erased flash: neither reading has the zeros of a record, so nothing of it is taken.
        {"all_ff.100", 1, 0, 1, 0, true, true},
        {"launch_int_max.100", 7, 1234, INT32_MAX, 5, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        const std::vector<uint8_t> original = readFixture(c.file);
        writeSaveFile(original);
        const std::string said = launch();
        EXPECT_EQ(app->userLevel, c.level);
        EXPECT_EQ(app->coinCount, c.coins);
        EXPECT_EQ(app->launchCount, c.launches);
        EXPECT_EQ(app->selectedChar, c.currentChar);
        EXPECT_EQ(app->isSoundOn(), c.soundOn);
        EXPECT_TRUE(app->check_save_file());
        EXPECT_EQ(readSaveFile().size(), 2816u);
        EXPECT_EQ(lineCount(said), c.keptAside ? 1u : 0u) << said;
        EXPECT_EQ(readFile(m_dir + "uTovrel.100.damaged"),
                  c.keptAside ? original : std::vector<uint8_t>());

        S_SAVE_RECORD first = app->record();
        EXPECT_EQ(launch(), "");
        if (first.launchCount < INT32_MAX) first.launchCount += 1;
        EXPECT_EQ(recordBytes(app->record()), recordBytes(first));
    }
}

// A real record with one field damaged the way a flipped bit or a stray write would: the field
// takes a safe value, everything else is kept, and the file moves aside once, naming the field.
// Large values a long-time player can reach are no damage.
TEST_F(SaveFileFaultsTest, EveryFieldTheGameReadsIsCheckedAtLoad) {
    using R = S_SAVE_RECORD;
    using Change = std::function<void(R&)>;
    struct Case {
        const char* what;
        Change damage;
        Change repair;         // what the load must make of the damage
        const char* repaired;  // the field the message names, null when nothing was damaged
    };
    const Change none = [](R&) {};
    const Case cases[] = {
        {"negative level", [](R& r) { r.userLevel = INT32_MIN; }, [](R& r) { r.userLevel = 1; },
         "userLevel"},
        {"negative coins", [](R& r) { r.coinCount = -5; }, [](R& r) { r.coinCount = 0; },
         "coinCount"},
        {"negative notice level", [](R& r) { r.charNoticeLevel = -1; },
         [](R& r) { r.charNoticeLevel = 0; }, "charNoticeLevel"},
        {"negative launches", [](R& r) { r.launchCount = -3; }, [](R& r) { r.launchCount = 0; },
         "launchCount"},
        {"negative games", [](R& r) { r.playCount = -1; }, [](R& r) { r.playCount = 0; },
         "playCount"},
        {"negative wins", [](R& r) { r.winCount = -7; }, [](R& r) { r.winCount = 0; }, "winCount"},
        {"negative best streak", [](R& r) { r.bestWinStreak = -1; },
         [](R& r) { r.bestWinStreak = 0; }, "bestWinStreak"},
        // An owned entry keeps what the game made of it: above 0 was owned, the rest was not.
        {"owned entry of 2", [](R& r) { r.charOwned[7] = 2; }, [](R& r) { r.charOwned[7] = 1; },
         "charOwned[7]"},
        {"negative owned entry", [](R& r) { r.charOwned[9] = -1; },
         [](R& r) { r.charOwned[9] = 0; }, "charOwned[9]"},
        {"starter not owned", [](R& r) { r.charOwned[1] = 0; }, [](R& r) { r.charOwned[1] = 1; },
         "charOwned[1]"},
        {"starter of 0x100", [](R& r) { r.charOwned[0] = 0x100; }, [](R& r) { r.charOwned[0] = 1; },
         "charOwned[0]"},
        // The selection falls back to the first owned character when it names none.
        {"selected out of range", [](R& r) { r.selectedChar = 40; },
         [](R& r) { r.selectedChar = 0; }, "selectedChar"},
        {"selected negative", [](R& r) { r.selectedChar = -1; }, [](R& r) { r.selectedChar = 0; },
         "selectedChar"},
        {"selected not owned", [](R& r) { r.selectedChar = 9; }, [](R& r) { r.selectedChar = 0; },
         "selectedChar"},
        {"selected whose entry lost ownership", [](R& r) { r.charOwned[5] = INT32_MIN; },
         [](R& r) { r.charOwned[5] = 0, r.selectedChar = 0; }, "selectedChar"},
        {"sound of 3", [](R& r) { r.optSound = 3; }, [](R& r) { r.optSound = 1; }, "optSound"},
        {"music of 2", [](R& r) { r.optMusic = 2; }, [](R& r) { r.optMusic = 1; }, "optMusic"},
        {"vibration of 2", [](R& r) { r.optVibration = 2; }, [](R& r) { r.optVibration = 0; },
         "optVibration"},
        {"review of 0x80", [](R& r) { r.reviewDone = 0x80; }, [](R& r) { r.reviewDone = 0; },
         "reviewDone"},
        {"welcome of 7", [](R& r) { r.welcomeShown = 7; }, [](R& r) { r.welcomeShown = 0; },
         "welcomeShown"},
        {"starting character chosen of 255", [](R& r) { r.startCharChosen = 255; },
         [](R& r) { r.startCharChosen = 0; }, "startCharChosen"},
        // What a long-time player, or counters stopping at the top of their range, can leave.
        {"coins at the top", [](R& r) { r.coinCount = INT32_MAX; }, none, nullptr},
        {"high level", [](R& r) { r.userLevel = 5000000; }, none, nullptr},
        {"launches at the top", [](R& r) { r.launchCount = INT32_MAX; }, none, nullptr},
        {"every character owned",
         [](R& r) { std::fill(std::begin(r.charOwned), std::end(r.charOwned), 1); }, none, nullptr},
        {"level 0 of an earlier build", [](R& r) { r.userLevel = 0; }, none, nullptr},
        // Nothing reads the reserved bytes; a few set (a later build's fields) are kept.
        {"a reserved byte set", [](R& r) { r.reservedInts2[3] = 0x40; }, none, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        S_SAVE_RECORD saved;
        SaveRecordReader::firstRunValues(saved);
        saved.userLevel = 7;
        saved.coinCount = 1234;
        saved.launchCount = 9;
        saved.selectedChar = 5;
        saved.charOwned[5] = 1;
        c.damage(saved);
        const std::vector<uint8_t> file = scrambled(recordBytes(saved));
        writeSaveFile(file);
        S_SAVE_RECORD expected = saved;
        c.repair(expected);
        if (expected.launchCount < INT32_MAX) expected.launchCount += 1;

        const std::string said = launch();
        EXPECT_EQ(recordBytes(app->record()), recordBytes(expected));
        if (c.repaired) {
            EXPECT_EQ(lineCount(said), 1u) << said;
            EXPECT_NE(said.find(c.repaired), std::string::npos) << said;
            EXPECT_EQ(readFile(m_dir + "uTovrel.100.damaged"), file);
        } else {
            EXPECT_EQ(said, "");
            EXPECT_EQ(dataDirEntries(), std::vector<std::string>{kSaveFileName});
        }
        EXPECT_EQ(launch(), "") << "the repaired record is read back as it was saved";
    }
}

// A file that must move aside but cannot (the rename fails with EIO): nothing replaces it, the
// game goes on with what it read, says so once, and the progress of the run is written as soon
// as the old file has moved.
TEST_F(SaveFileFaultsTest, SaveThatCannotMoveAsideIsNeverOverwritten) {
    struct Case {
        const char* what;
        const char* fixture;  // null: a directory where the file should be
        const char* keptAs;
        int32_t level;  // what the run goes on with
    };
    const Case cases[] = {
        {"damaged and long", "long_damaged.100", "uTovrel.100.damaged", 1},
        {"damaged", "bitflip_userLevel_sign.100", "uTovrel.100.damaged", 1},
        {"erased", "all_ff.100", "uTovrel.100.damaged", 1},
        {"unreadable", nullptr, "uTovrel.100.unreadable", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        std::vector<uint8_t> original;
        if (c.fixture) {
            original = readFixture(c.fixture);
            writeSaveFile(original);
        } else {
            std::filesystem::create_directory(savePath());
            std::ofstream(savePath() + "/progress") << "keep me";
        }
        ZorvUtil::SetMoveAsideFault(EIO);
        const std::string said = launch();
        EXPECT_EQ(lineCount(said), 1u) << said;
        EXPECT_NE(said.find("Input/output error"), std::string::npos) << said;
        EXPECT_NE(said.find("not overwritten"), std::string::npos) << said;
        EXPECT_TRUE(app->check_save_file());
        EXPECT_EQ(app->userLevel, c.level);

        app->coinCount = 40;
        EXPECT_EQ(saveAndTell(), "") << "said once";
        if (c.fixture) {
            EXPECT_EQ(readSaveFile(), original);
        }
        EXPECT_EQ(dataDirEntries(), std::vector<std::string>{kSaveFileName});

        ZorvUtil::SetMoveAsideFault(0);
        const std::string moved = saveAndTell();
        EXPECT_EQ(lineCount(moved), 1u) << moved;
        EXPECT_NE(moved.find(c.keptAs), std::string::npos) << moved;
        if (c.fixture) {
            EXPECT_EQ(readFile(m_dir + c.keptAs), original);
        } else {
            EXPECT_TRUE(std::filesystem::exists(m_dir + c.keptAs + "/progress"));
        }
        const std::vector<uint8_t> bytes = readUnscrambledSave();
        ASSERT_EQ(bytes.size(), 2816u);
        S_SAVE_RECORD r;
        std::memcpy(&r, bytes.data(), sizeof r);
        EXPECT_EQ(r.coinCount, 40);
    }
}

TEST_F(SaveFileFaultsTest, WhateverALoadAcceptsComesBackUnchanged) {
    std::mt19937 rng(11);
    for (int round = 0; round < 200; ++round) {
        std::vector<uint8_t> file(rng() % 3000);
        for (uint8_t& b : file) b = static_cast<uint8_t>(rng());
        // Damage a real record now and then, the way a flipped bit would.
        if (round % 2 == 0 && file.size() > 300) file[256 + rng() % 44] ^= 0x80;
        S_SAVE_RECORD accepted;
        SaveRecordReader::decode(file.data(), file.size(), accepted);
        ASSERT_TRUE(SaveRecordReader::plausible(accepted)) << round;
        const std::vector<uint8_t> saved = scrambled(recordBytes(accepted));
        S_SAVE_RECORD reread;
        EXPECT_EQ(SaveRecordReader::decode(saved.data(), saved.size(), reread),
                  SaveRecordReader::Verdict::Scrambled);
        ASSERT_EQ(recordBytes(reread), recordBytes(accepted)) << round;
    }
}

// A sparse file of 40 GiB once aborted every start-up: only the record's bytes are read.
TEST_F(SaveFileFaultsTest, HugeFileReadsOnlyTheRecord) {
    S_SAVE_RECORD saved;
    SaveRecordReader::firstRunValues(saved);
    saved.userLevel = 12;
    saved.coinCount = 345;
    writeSaveFile(scrambled(recordBytes(saved)));
    if (::truncate(savePath().c_str(), 40LL << 30) != 0)
        GTEST_SKIP() << "no sparse files here: " << std::strerror(errno);

    const std::string said = launch();
    EXPECT_EQ(app->userLevel, 12);
    EXPECT_EQ(app->coinCount, 345);
    EXPECT_EQ(lineCount(said), 1u) << said;
    EXPECT_NE(said.find("42949672960 bytes"), std::string::npos) << said;
    EXPECT_EQ(readSaveFile().size(), 2816u);
    EXPECT_EQ(std::filesystem::file_size(m_dir + "uTovrel.100.damaged"), 40ULL << 30);
}

// Two copies of the game on one data directory, saving all the time, killed at random
// moments: the file is always a whole record of one of them.
TEST_F(SaveFileFaultsTest, KilledSecondCopyNeverCostsTheSave) {
    app->Load();
    std::mt19937 rng(5);
    for (int round = 0; round < 150; ++round) {
        pid_t copies[2];
        for (int k = 0; k < 2; ++k) {
            copies[k] = ::fork();
            ASSERT_GE(copies[k], 0);
            if (copies[k] == 0) {
                app->coinCount = 1000 + k;
                for (;;) app->Save();
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(rng() % 3000));
        ::kill(copies[round % 2], SIGKILL);
        std::this_thread::sleep_for(std::chrono::microseconds(rng() % 1000));
        ::kill(copies[1 - round % 2], SIGKILL);
        for (pid_t p : copies) ::waitpid(p, nullptr, 0);

        const std::vector<uint8_t> bytes = readUnscrambledSave();
        ASSERT_EQ(bytes.size(), 2816u) << "round " << round;
        S_SAVE_RECORD r;
        std::memcpy(&r, bytes.data(), sizeof r);
        ASSERT_TRUE(r.coinCount == 1000 || r.coinCount == 1001 || r.coinCount == 0)
            << "round " << round << ": " << r.coinCount;
    }
    launch();  // clears what the killed copies left half-written
    EXPECT_EQ(dataDirEntries(), std::vector<std::string>{kSaveFileName});
}

TEST_F(SaveFileFaultsTest, TemporaryFilesOfRunningCopiesAreLeftAlone) {
    const std::string mine = std::string(kSaveFileName) + "." + std::to_string(::getpid()) + ".tmp";
    // Pids above the kernel's limit never run.
    const std::string gone = std::string(kSaveFileName) + ".999999999.tmp";
    const std::string running = std::string(kSaveFileName) + ".1.tmp";
    const std::string other = std::string(kSaveFileName) + ".x.tmp";
    for (const std::string& name : {gone, running, other}) std::ofstream(m_dir + name) << "x";
    launch();
    const std::vector<std::string> left = dataDirEntries();
    EXPECT_EQ(left, (std::vector<std::string>{kSaveFileName, running, other}));
    EXPECT_EQ(std::count(left.begin(), left.end(), mine), 0);
}

TEST_F(SaveFileFaultsTest, UnreadableSaveIsKeptAsideBeforeAnythingIsWritten) {
    // A directory where the file should be stands for any save that cannot be read.
    std::filesystem::create_directory(savePath());
    std::ofstream(savePath() + "/progress") << "keep me";

    std::string said = launch();
    EXPECT_EQ(lineCount(said), 1u) << said;
    EXPECT_NE(said.find("uTovrel.100.unreadable"), std::string::npos) << said;
    EXPECT_TRUE(std::filesystem::exists(m_dir + "uTovrel.100.unreadable/progress"));
    EXPECT_EQ(app->userLevel, 1);
    EXPECT_EQ(readSaveFile().size(), 2816u);

    said = launch();
    EXPECT_EQ(said, "");
    EXPECT_EQ(app->launchCount, 2);
}

TEST_F(SaveFileFaultsTest, UnreadableSaveThatCannotMoveIsNeverOverwritten) {
    std::filesystem::create_directory(savePath());
    std::ofstream(savePath() + "/progress") << "keep me";
    ::chmod(m_dir.c_str(), 0555);
    const bool enforced = ::access(m_dir.c_str(), W_OK) != 0;
    if (!enforced) {
        ::chmod(m_dir.c_str(), 0755);
        GTEST_SKIP() << "permissions are not enforced for this user";
    }
    const std::string said = launch();
    app->coinCount = 40;
    const std::string later = saveAndTell();
    ::chmod(m_dir.c_str(), 0755);
    EXPECT_EQ(lineCount(said), 1u) << said;
    EXPECT_EQ(later, "");
    EXPECT_TRUE(std::filesystem::exists(savePath() + "/progress"));
    // Once the directory takes writes again the old save moves aside and this run's is written.
    saveAndTell();
    EXPECT_TRUE(std::filesystem::exists(m_dir + "uTovrel.100.unreadable/progress"));
    EXPECT_EQ(readSaveFile().size(), 2816u);
}

TEST_F(SaveFileFaultsTest, RefusedWritesSaySoOnceAndTheNextGoodSaveHasEverything) {
    struct Fault {
        const char* name;
        std::function<bool(const std::string& dir)> start;  // false: cannot be staged here
        std::function<void(const std::string& dir)> end;
        size_t linesSaid;  // a removed directory is made again by the next save
    };
    const Fault faults[] = {
        {"disk full",
         [](const std::string&) {
             ZorvUtil::SetWriteFaultAfter(100);
             return true;
         },
         [](const std::string&) { ZorvUtil::SetWriteFaultAfter(-1); }, 1},
        {"directory removed",
         [](const std::string& dir) { return std::filesystem::remove_all(dir) > 0; },
         [](const std::string& dir) { std::filesystem::create_directories(dir); }, 0},
        {"read-only directory",
         [](const std::string& dir) {
             ::chmod(dir.c_str(), 0555);
             if (::access(dir.c_str(), W_OK) == 0) {
                 ::chmod(dir.c_str(), 0755);
                 return false;
             }
             return true;
         },
         [](const std::string& dir) { ::chmod(dir.c_str(), 0755); }, 1},
    };
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.name);
        launch();
        if (!f.start(m_dir)) continue;
        std::string said;
        for (int32_t coins : {10, 20, 30}) {
            app->coinCount = coins;
            said += saveAndTell();
        }
        EXPECT_EQ(lineCount(said), f.linesSaid) << said;
        EXPECT_EQ(app->coinCount, 30);
        f.end(m_dir);
        EXPECT_EQ(saveAndTell(), "");
        S_SAVE_RECORD r;
        const std::vector<uint8_t> bytes = readUnscrambledSave();
        ASSERT_EQ(bytes.size(), 2816u);
        std::memcpy(&r, bytes.data(), sizeof r);
        EXPECT_EQ(r.coinCount, 30);
    }
}

TEST_F(SaveFileFaultsTest, OutOfRangeSwitchesAndIndexReadAsFirstRunValues) {
    struct Flag {
        uint8_t stored;
        bool firstRun, on;
    };
    const Flag flags[] = {{0, true, false},    {1, true, true},   {2, true, true},
                          {165, false, false}, {255, true, true}, {1, false, true}};
    for (const Flag& f : flags) EXPECT_EQ(AppManager::flagOn(f.stored, f.firstRun), f.on);

    app->Load();
    struct Char {
        int32_t stored, used;
    };
    const Char chars[] = {{0, 0}, {33, 33}, {34, 0}, {-1, 0}, {384318629, 0}, {INT32_MIN, 0}};
    for (const Char& c : chars) {
        app->selectedChar = c.stored;
        EXPECT_EQ(app->currentChar(), c.used) << c.stored;
    }
    app->selectedChar = 384318629;
    EXPECT_EQ(app->getCharacterOpenState(0), CHAR_SELECTED);
    EXPECT_EQ(app->getCharacterOpenState(1), CHAR_OWNED);
}

}  // namespace
