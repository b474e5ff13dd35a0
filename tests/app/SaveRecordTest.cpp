// The save record and its file: byte layout, first run, round trip, the scramble, the
// plausibility rule, odd file sizes and contents, and writes the disk refuses.
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

#include "AppTestFixture.h"
#include "app/SaveRecordReader.h"
#include "engine/io/FileUtils.h"
#include "util/ZorvUtil.h"

namespace {

int32_t int32At(const std::vector<uint8_t>& bytes, size_t offset) {
    // Little-endian by definition of the file, independent of how the test reads memory.
    return static_cast<int32_t>(uint32_t(bytes[offset]) | uint32_t(bytes[offset + 1]) << 8 |
                                uint32_t(bytes[offset + 2]) << 16 |
                                uint32_t(bytes[offset + 3]) << 24);
}

using SaveRecordTest = AppTestFixture;

TEST_F(SaveRecordTest, RecordIsTheFirstBytesOfTheManager) {
    EXPECT_EQ(static_cast<void*>(app), static_cast<void*>(&app->record()));
    EXPECT_EQ(reinterpret_cast<uint8_t*>(&app->coinCount) - reinterpret_cast<uint8_t*>(app), 260);
}

TEST_F(SaveRecordTest, FieldsLandAtTheirFileOffsets) {
    struct Field {
        int32_t* field;
        size_t offset;
    };
    const Field fields[] = {
        {&app->userLevel, 256},       {&app->coinCount, 260},    {&app->charNoticeLevel, 264},
        {&app->launchCount, 272},     {&app->playCount, 276},    {&app->winCount, 280},
        {&app->totalRightCount, 284}, {&app->loseCount, 288},    {&app->winStreak, 292},
        {&app->bestWinStreak, 296},   {&app->selectedChar, 656}, {&app->charOwned[0], 660},
        {&app->charOwned[33], 792},
    };
    int32_t value = 0x01020304;
    for (const Field& f : fields) *f.field = value++;
    app->optSound = 1;
    app->optMusic = 0;
    app->optVibration = 1;
    app->reviewDone = 1;
    app->welcomeShown = 1;
    app->startCharChosen = 1;
    ASSERT_TRUE(app->Save());

    const std::vector<uint8_t> bytes = readUnscrambledSave();
    ASSERT_EQ(bytes.size(), 2816u);
    value = 0x01020304;
    for (const Field& f : fields) EXPECT_EQ(int32At(bytes, f.offset), value++) << f.offset;
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 2304, bytes.begin() + 2310),
              (std::vector<uint8_t>{1, 0, 1, 1, 1, 1}));
    for (size_t i = 0; i < 256; ++i) ASSERT_EQ(bytes[i], 0) << i;
    for (size_t i = 2310; i < 2816; ++i) ASSERT_EQ(bytes[i], 0) << i;
}

TEST_F(SaveRecordTest, FirstRunWithoutAFile) {
    ASSERT_TRUE(app->Load());
    EXPECT_EQ(app->userLevel, 1);
    EXPECT_EQ(app->coinCount, 0);
    EXPECT_EQ(app->charOwned[0], 1);
    EXPECT_EQ(app->charOwned[1], 1);
    for (int i = 2; i < kOwnedCharSlots; ++i) EXPECT_EQ(app->charOwned[i], 0) << i;
    EXPECT_EQ(app->optSound, 1);
    EXPECT_EQ(app->optMusic, 1);
    EXPECT_EQ(app->optVibration, 0);
    EXPECT_EQ(app->launchCount, 1);

    const std::vector<uint8_t> raw = readSaveFile();
    ASSERT_EQ(raw.size(), 2816u);
    EXPECT_NE(int32At(raw, 256), 1) << "the file must be stored scrambled";
    EXPECT_EQ(readUnscrambledSave(), recordBytes(app->record()));
}

TEST_F(SaveRecordTest, SaveLoadRoundTripCountsTheLaunchOnly) {
    app->Load();
    app->userLevel = 17;
    app->coinCount = 12345;
    app->bestWinStreak = 9;
    app->selectedChar = 7;
    app->charOwned[7] = 1;
    app->optMusic = 0;
    app->reviewDone = 1;
    app->Save();
    S_SAVE_RECORD expected = app->record();
    expected.launchCount += 1;

    app->Init_Var();
    app->Load();
    EXPECT_EQ(recordBytes(app->record()), recordBytes(expected));
    EXPECT_EQ(app->launchCount, 2);
}

// The reserved head is zero, so the stored file begins with the scramble bytes themselves. Saves
// written by earlier builds must stay readable: a different build setting breaks them.
TEST_F(SaveRecordTest, StoredFileKeepsTheSaveFormatsScrambleBytes) {
    ASSERT_TRUE(app->Load());
    const std::vector<uint8_t> raw = readSaveFile();
    ASSERT_EQ(raw.size(), 2816u);
    const std::vector<uint8_t> formatKey = {0x5A, 0xC3, 0x17, 0xE9};
    for (size_t i = 0; i < 256; ++i) ASSERT_EQ(raw[i], formatKey[i % 4]) << i;
}

TEST_F(SaveRecordTest, ScrambleIsItsOwnInverseAndRepeatsEveryFourBytes) {
    std::mt19937 rng(7);
    std::vector<uint8_t> data(2816);
    for (uint8_t& b : data) b = static_cast<uint8_t>(rng());
    const std::vector<uint8_t> original = data;
    std::vector<uint8_t> once = scrambled(data);
    EXPECT_NE(once, original);
    EXPECT_EQ(scrambled(once), original);

    std::vector<uint8_t> zeros = scrambled(std::vector<uint8_t>(11, 0));
    for (size_t i = 4; i < zeros.size(); ++i) EXPECT_EQ(zeros[i], zeros[i - 4]) << i;
}

TEST_F(SaveRecordTest, PlausibilityRule) {
    struct Case {
        int32_t level, coins, plays;
        bool plausible;
    };
    const Case cases[] = {{0, 0, 0, true},         {1, 5, 3, true},
                          {-1, 0, 0, false},       {1, -1, 0, false},
                          {1, 0, -1, false},       {INT32_MAX, INT32_MAX, 0, true},
                          {INT32_MIN, 0, 0, false}};
    SaveRecordReader::firstRunValues(app->record());
    for (const Case& c : cases) {
        app->userLevel = c.level;
        app->coinCount = c.coins;
        app->playCount = c.plays;
        EXPECT_EQ(app->check_save_file(), c.plausible)
            << c.level << " " << c.coins << " " << c.plays;
    }
}

// Neither reading of the file is plausible: taking either as it is would alternate between the
// two on every launch. The game's own reading stays, with only the impossible counter reset.
TEST_F(SaveRecordTest, ImplausibleInBothReadingsResetsTheBadCounterAndStaysPut) {
    app->Load();
    app->userLevel = 6;
    app->coinCount = -5;
    app->selectedChar = 1;
    app->Save();

    app->Init_Var();
    app->Load();
    EXPECT_EQ(app->coinCount, 0);
    EXPECT_EQ(app->userLevel, 6);
    EXPECT_EQ(app->selectedChar, 1);
    EXPECT_EQ(app->launchCount, 2);
    S_SAVE_RECORD expected = app->record();
    EXPECT_EQ(readUnscrambledSave(), recordBytes(expected)) << "written back scrambled";

    app->Init_Var();
    app->Load();
    expected.launchCount += 1;
    EXPECT_EQ(recordBytes(app->record()), recordBytes(expected));
}

TEST_F(SaveRecordTest, UnscrambledFileIsTakenUnchanged) {
    S_SAVE_RECORD plain{};
    plain.userLevel = 8;
    plain.coinCount = 300;
    plain.charOwned[0] = plain.charOwned[1] = plain.charOwned[5] = 1;
    plain.optSound = 1;
    writeSaveFile(recordBytes(plain));

    app->Load();
    EXPECT_EQ(app->userLevel, 8);
    EXPECT_EQ(app->coinCount, 300);
    EXPECT_EQ(app->charOwned[5], 1);
    EXPECT_EQ(app->launchCount, 1);
    EXPECT_EQ(readUnscrambledSave(), recordBytes(app->record()));
}

TEST_F(SaveRecordTest, FileSizes) {
    S_SAVE_RECORD saved;
    SaveRecordReader::firstRunValues(saved);
    saved.userLevel = 4;
    saved.coinCount = 77;
    saved.playCount = 10;
    saved.optSound = 0;
    const std::vector<uint8_t> full = scrambled(recordBytes(saved));

    struct Case {
        size_t size;
        int32_t level, coins;  // expected after Load
        uint8_t sound;
        bool keptAside;  // not what the game writes: the file itself is kept beside the new one
    };
    // 0 bytes: nothing to keep, a first run. 100 bytes: only the reserved head; every field the
    // file does not reach takes its first-run value. 258 bytes: the low half of userLevel
    // exists and is kept. 3000 bytes: the first 2816 count.
    const Case cases[] = {{0, 1, 0, 1, false},
                          {100, 1, 0, 1, true},
                          {258, 4, 0, 1, true},
                          {2816, 4, 77, 0, false},
                          {3000, 4, 77, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        std::vector<uint8_t> file(c.size, 0xAB);
        std::copy_n(full.begin(), std::min(c.size, full.size()), file.begin());
        writeSaveFile(file);
        app->Init_Var();
        app->Load();
        EXPECT_EQ(app->userLevel, c.level);
        EXPECT_EQ(app->coinCount, c.coins);
        EXPECT_EQ(app->optSound, c.sound);
        EXPECT_EQ(readSaveFile().size(), 2816u);
        EXPECT_EQ(readUnscrambledSave(), recordBytes(app->record()));
        EXPECT_EQ(std::filesystem::exists(m_dir + "uTovrel.100.damaged"), c.keptAside);
    }
}

TEST_F(SaveRecordTest, RandomBytesNeverCrashAndAreWrittenBackScrambled) {
    std::mt19937 rng(42);
    for (int round = 0; round < 20; ++round) {
        std::vector<uint8_t> file(rng() % 4000);
        for (uint8_t& b : file) b = static_cast<uint8_t>(rng());
        writeSaveFile(file);
        app->Init_Var();
        app->Load();
        EXPECT_EQ(readSaveFile().size(), 2816u);
        EXPECT_EQ(readUnscrambledSave(), recordBytes(app->record()));
    }
}

TEST_F(SaveRecordTest, UnreadableFileIsAFirstRun) {
    std::filesystem::create_directory(savePath());  // a directory where the file should be
    app->Load();
    EXPECT_EQ(app->userLevel, 1);
    EXPECT_EQ(app->charOwned[1], 1);
    EXPECT_EQ(app->launchCount, 1);
}

TEST_F(SaveRecordTest, MissingWritableDirectoryIsCreated) {
    eng::FileUtils::setWritableDir(m_dir + "a/b/c");
    app->Load();
    EXPECT_EQ(std::filesystem::file_size(m_dir + "a/b/c/" + kSaveFileName), 2816u);
}

TEST_F(SaveRecordTest, UnusableWritableDirectoryKeepsValuesInMemory) {
    // A regular file where the directory should be: nothing can be created below it, even
    // for a privileged user.
    std::ofstream(m_dir + "blocker") << "x";
    eng::FileUtils::setWritableDir(m_dir + "blocker/data");
    EXPECT_TRUE(app->Load());
    app->coinCount = 50;
    EXPECT_TRUE(app->Save());
    EXPECT_EQ(app->coinCount, 50);
    EXPECT_EQ(app->userLevel, 1);
}

TEST_F(SaveRecordTest, ReadOnlyDirectoryKeepsValuesInMemory) {
    app->Load();
    ::chmod(m_dir.c_str(), 0555);
    const bool enforced = ::access(m_dir.c_str(), W_OK) != 0;
    app->coinCount = 60;
    EXPECT_TRUE(app->Save());
    ::chmod(m_dir.c_str(), 0755);
    if (!enforced) GTEST_SKIP() << "permissions are not enforced for this user";
    EXPECT_EQ(int32At(readUnscrambledSave(), 260), 0);
    app->Save();
    EXPECT_EQ(int32At(readUnscrambledSave(), 260), 60);
}

TEST_F(SaveRecordTest, WriteRefusedMidwayLeavesTheOldFileAndTheNextSaveWrites) {
    app->Load();
    app->coinCount = 100;
    app->Save();
    const std::vector<uint8_t> before = readSaveFile();

    for (int64_t cut : {0, 1, 1000, 2815}) {
        SCOPED_TRACE(cut);
        ZorvUtil::SetWriteFaultAfter(cut);
        app->coinCount = 200;
        EXPECT_TRUE(app->Save());
        EXPECT_EQ(readSaveFile(), before) << "old record intact";
        EXPECT_EQ(dataDirEntries(), std::vector<std::string>{kSaveFileName}) << "no temp left";
        EXPECT_EQ(app->coinCount, 200);
    }
    ZorvUtil::SetWriteFaultAfter(-1);
    app->Save();
    EXPECT_EQ(int32At(readUnscrambledSave(), 260), 200);
}

TEST_F(SaveRecordTest, SaveFileAndLoadFileArguments) {
    const uint8_t data[3] = {1, 2, 3};
    EXPECT_FALSE(ZorvUtil::SaveFile("x.bin", nullptr, 3));
    EXPECT_FALSE(ZorvUtil::SaveFile("x.bin", data, 0));
    EXPECT_TRUE(ZorvUtil::SaveFile("x.bin", data, 3));

    uint8_t* buffer = reinterpret_cast<uint8_t*>(1);
    int64_t size = -1;
    ZorvUtil::LoadFile("x.bin", nullptr, &size);  // missing out-argument: untouched
    EXPECT_EQ(size, -1);
    ZorvUtil::LoadFile("x.bin", &buffer, &size);
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(size, 3);
    EXPECT_EQ(std::memcmp(buffer, data, 3), 0);
    delete[] buffer;
    ZorvUtil::LoadFile("absent.bin", &buffer, &size);
    EXPECT_EQ(buffer, nullptr);
    EXPECT_EQ(size, 0);
}

}  // namespace
