// The notebook's own file "uTovrel.notes" beside the save: read back as written, files that
// are not a notebook (or no longer one) moved aside and said once while the game goes on with
// an empty notebook, a second copy of the game writing and being killed, a write that stops
// half way, and a file that cannot be read at all.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <thread>

#include "AppTestFixture.h"
#include "app/GameNotes.h"
#include "util/ZorvUtil.h"

namespace {

const std::string kFixtures = std::string(TOVREL_SOURCE_DIR) + "/tests/app/fixtures/notes/";

std::vector<uint8_t> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

size_t lineCount(const std::string& text) {
    return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

class NotebookFileTest : public AppTestFixture {
protected:
    void TearDown() override {
        ZorvUtil::SetWriteFaultAfter(-1);
        AppTestFixture::TearDown();
    }
    std::string notesPath() const { return m_dir + kNotesFileName; }
    void plant(const std::vector<uint8_t>& bytes) const {
        std::ofstream(notesPath(), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    // Loads the way a launch does and returns what the game said.
    std::string launch() {
        testing::internal::CaptureStderr();
        notes->load();
        return testing::internal::GetCapturedStderr();
    }
    std::string saveAndTell(bool* saved = nullptr) {
        testing::internal::CaptureStderr();
        const bool ok = notes->save();
        if (saved) *saved = ok;
        return testing::internal::GetCapturedStderr();
    }
    // A notebook read straight from the file on disk, the way the next launch would.
    Notebook onDisk() const {
        const std::vector<uint8_t> bytes = readBytes(notesPath());
        Notebook nb;
        EXPECT_EQ(nb.decode(bytes.data(), bytes.size()), Notebook::Decoded::Read);
        return nb;
    }

    GameNotes* notes = GameNotes::GetInstance();
};

TEST_F(NotebookFileTest, WhatIsSavedIsWhatTheNextLaunchReads) {
    EXPECT_EQ(launch(), "") << "no file: a first run, nothing to say";
    EXPECT_TRUE(notes->notebook().empty());
    EXPECT_FALSE(std::filesystem::exists(notesPath())) << "nothing written before a miss";

    notes->recordAnswer(640, 0, 1);  // a miss is written at once
    notes->recordAnswer(12, 1, 1);   // a right answer in a game changes nothing
    notes->recordAnswer(77, 1, 0);
    EXPECT_EQ(onDisk().size(), 2);

    notes->notebook().beginPracticeRound();
    notes->recordPracticeAnswer(77, true);
    launch();
    const Notebook& nb = notes->notebook();
    ASSERT_EQ(nb.size(), 2);
    EXPECT_EQ(nb.entries()[0].quiz, 77);
    EXPECT_EQ(nb.entries()[0].rightInRow, 1);
    EXPECT_EQ(nb.entries()[1].quiz, 640);
    EXPECT_EQ(nb.entries()[1].lastMissed, 1700000000);
    EXPECT_EQ(nb.practiceRounds(), 1);

    // The save record is another file and keeps its size.
    app->Init_Var();
    app->Load();
    EXPECT_EQ(readSaveFile().size(), 2816u);
    EXPECT_EQ(dataDirEntries(), (std::vector<std::string>{kSaveFileName, kNotesFileName}));
}

TEST_F(NotebookFileTest, FilesThatAreNoNotebookAreKeptAsideAndToldOnce) {
    struct Case {
        const char* file;
        const char* keptAs;
    };
    const Case cases[] = {
        {"bitflip.notes", "uTovrel.notes.damaged"},
        {"truncated.notes", "uTovrel.notes.damaged"},
        {"duplicate.notes", "uTovrel.notes.damaged"},
        {"quiz_out_of_range.notes", "uTovrel.notes.damaged"},
        {"learned_without_answers.notes", "uTovrel.notes.damaged"},
        {"count_too_large.notes", "uTovrel.notes.damaged"},
        {"text.notes", "uTovrel.notes.foreign"},
        {"save_record.notes", "uTovrel.notes.foreign"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        const std::vector<uint8_t> planted = readBytes(kFixtures + c.file);
        ASSERT_FALSE(planted.empty());
        plant(planted);

        const std::string said = launch();
        EXPECT_EQ(lineCount(said), 1u) << said;
        EXPECT_NE(said.find(c.keptAs), std::string::npos) << said;
        EXPECT_TRUE(notes->notebook().empty());
        EXPECT_EQ(readBytes(m_dir + c.keptAs), planted) << "kept byte for byte";

        notes->recordAnswer(5, 0, 1);  // the game goes on with a new notebook
        EXPECT_EQ(onDisk().size(), 1);
        EXPECT_EQ(launch(), "") << "said once: the new notebook reads without a word";
        EXPECT_EQ(notes->notebook().size(), 1);
    }
}

TEST_F(NotebookFileTest, TheNotebookOfAGoodFileIsReadWhole) {
    plant(readBytes(kFixtures + "good.notes"));
    EXPECT_EQ(launch(), "");
    const Notebook& nb = notes->notebook();
    ASSERT_EQ(nb.size(), 3);
    EXPECT_EQ(nb.entries()[0].quiz, 640);
    EXPECT_EQ(nb.entries()[0].missCount, 2);
    EXPECT_TRUE(nb.entries()[1].learned());
    EXPECT_EQ(nb.learnedCount(), 1);
    EXPECT_EQ(nb.practiceRounds(), 4);
    EXPECT_EQ(nb.practiceQuizzes(), (std::vector<int32_t>{640, 0}));
}

TEST_F(NotebookFileTest, AHugeFileIsNotReadInto) {
    {
        std::ofstream out(notesPath(), std::ios::binary);
        out.seekp(static_cast<std::streamoff>(1) << 32);  // 4 GiB, sparse
        out.put('x');
    }
    const std::string said = launch();
    EXPECT_EQ(lineCount(said), 1u) << said;
    EXPECT_TRUE(notes->notebook().empty());
    EXPECT_TRUE(std::filesystem::exists(m_dir + "uTovrel.notes.damaged"));
    EXPECT_FALSE(std::filesystem::exists(notesPath()));
}

TEST_F(NotebookFileTest, AWriteThatStopsHalfWayLeavesTheOldNotebook) {
    launch();
    notes->recordAnswer(1, 0, 1);
    const std::vector<uint8_t> before = readBytes(notesPath());

    ZorvUtil::SetWriteFaultAfter(30);  // the disk fills up inside the first entry
    notes->notebook().addMiss(2, 1700000100);
    bool saved = true;
    std::string said = saveAndTell(&saved);
    EXPECT_FALSE(saved);
    EXPECT_EQ(lineCount(said), 1u) << said;
    notes->notebook().addMiss(3, 1700000200);
    EXPECT_EQ(saveAndTell(), "") << "a disk that stays full is said once";
    EXPECT_EQ(readBytes(notesPath()), before);

    ZorvUtil::SetWriteFaultAfter(-1);
    EXPECT_EQ(saveAndTell(&saved), "");
    EXPECT_TRUE(saved);
    EXPECT_EQ(onDisk().size(), 3) << "the next save writes everything kept meanwhile";
    EXPECT_EQ(dataDirEntries(), std::vector<std::string>{kNotesFileName}) << "no torn temporary";
}

// Two copies of the game on one data directory, writing all the time, killed at random
// moments: the file is always a whole notebook of one of them, and the next launch clears
// what they left half written.
TEST_F(NotebookFileTest, TwoCopiesKilledWhileWritingNeverLeaveATornNotebook) {
    launch();
    std::mt19937 rng(7);
    for (int round = 0; round < 60; ++round) {
        pid_t copies[2];
        for (int k = 0; k < 2; ++k) {
            copies[k] = ::fork();
            ASSERT_GE(copies[k], 0);
            if (copies[k] == 0) {
                Notebook& nb = notes->notebook();
                nb.clear();
                for (int32_t q = 0; q < 100 + 50 * k; ++q) nb.addMiss(q, 1700000000 + q);
                for (;;) notes->save();
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(rng() % 3000));
        ::kill(copies[round % 2], SIGKILL);
        std::this_thread::sleep_for(std::chrono::microseconds(rng() % 1000));
        ::kill(copies[1 - round % 2], SIGKILL);
        for (pid_t p : copies) ::waitpid(p, nullptr, 0);

        if (!std::filesystem::exists(notesPath())) continue;  // killed before the first rename
        const int size = onDisk().size();
        ASSERT_TRUE(size == 100 || size == 150) << "round " << round << ": " << size;
    }
    EXPECT_EQ(launch(), "");
    EXPECT_EQ(dataDirEntries(), std::vector<std::string>{kNotesFileName});
}

TEST_F(NotebookFileTest, AFileThatCannotBeReadIsNeverOverwritten) {
    std::filesystem::create_directory(notesPath());  // stands for any file that cannot be read
    std::filesystem::create_directory(m_dir + "uTovrel.notes.unreadable");  // and the name taken
    for (int n = 2; n <= 100; ++n) {
        std::filesystem::create_directory(m_dir + "uTovrel.notes.unreadable." + std::to_string(n));
    }
    const std::string said = launch();
    EXPECT_EQ(lineCount(said), 1u) << said;
    EXPECT_NE(said.find("not overwritten"), std::string::npos) << said;
    notes->recordAnswer(9, 0, 1);
    EXPECT_TRUE(std::filesystem::is_directory(notesPath())) << "still there, untouched";
    EXPECT_EQ(notes->notebook().size(), 1) << "the notebook is kept in memory meanwhile";

    std::filesystem::remove(m_dir + "uTovrel.notes.unreadable");
    notes->recordAnswer(10, 0, 1);  // now it can move aside, and the notebook is written
    EXPECT_TRUE(std::filesystem::is_directory(m_dir + "uTovrel.notes.unreadable"));
    EXPECT_EQ(onDisk().size(), 2);
}

}  // namespace
