// The notebook of missed quizzes: when a quiz counts as learned, what a full notebook lets go
// of, what a practice round asks, and the file form read back (anything it does not recognise
// leaves the notebook empty instead of half read).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quiz/ContentTables.h"
#include "quiz/Notebook.h"

namespace {

constexpr int64_t kT0 = 1700000000;

// One practice answer: in which round (counted from the first), on which day, right or not.
struct Answer {
    int round;
    int day;
    bool right;
};

struct LearnCase {
    const char* name;
    std::vector<Answer> answers;
    bool learned;
    int rightInRow;
};

void play(Notebook& nb, int32_t quiz, const std::vector<Answer>& answers) {
    int64_t t = kT0;
    for (const Answer& a : answers) {
        while (nb.practiceRounds() < a.round) nb.beginPracticeRound();
        nb.addPracticeAnswer(quiz, a.right, t += 60, a.day);
    }
}

TEST(NotebookLearning, TwoRightAnswersApartMakeAQuizLearned) {
    const LearnCase cases[] = {
        {"once right", {{1, 10, true}}, false, 1},
        {"next round, same day", {{1, 10, true}, {2, 10, true}}, false, 1},
        {"two rounds apart", {{1, 10, true}, {3, 10, true}}, true, 2},
        {"next day", {{1, 10, true}, {2, 11, true}}, true, 2},
        {"too soon, then far enough from the first",
         {{1, 10, true}, {2, 10, true}, {3, 10, true}},
         true,
         2},
        {"a wrong answer starts over",
         {{1, 10, true}, {2, 11, false}, {3, 11, true}, {4, 11, true}},
         false,
         1},
        {"after a wrong one, two apart again",
         {{1, 10, true}, {2, 10, false}, {3, 12, true}, {4, 13, true}},
         true,
         2},
        {"wrong only", {{1, 10, false}, {3, 11, false}}, false, 0},
    };
    for (const LearnCase& c : cases) {
        SCOPED_TRACE(c.name);
        Notebook nb;
        ASSERT_TRUE(nb.addMiss(42, kT0));
        play(nb, 42, c.answers);
        const NotebookEntry* e = nb.find(42);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->learned(), c.learned);
        EXPECT_EQ(e->rightInRow, c.rightInRow);
        EXPECT_EQ(nb.learnedCount(), c.learned ? 1 : 0);
    }
}

TEST(NotebookLearning, MissesCountAndALearnedQuizMissedAgainIsNotLearnedAnyMore) {
    Notebook nb;
    nb.addMiss(7, kT0);
    play(nb, 7, {{1, 10, false}, {2, 11, true}, {3, 12, true}});
    ASSERT_TRUE(nb.find(7)->learned());
    EXPECT_EQ(nb.find(7)->missCount, 2);  // the game's miss and practice's
    EXPECT_TRUE(nb.practiceQuizzes().empty());

    nb.addMiss(7, kT0 + 9999);  // missed again in a game
    EXPECT_FALSE(nb.find(7)->learned());
    EXPECT_EQ(nb.find(7)->missCount, 3);
    EXPECT_EQ(nb.find(7)->rightInRow, 0);
    EXPECT_EQ(nb.practiceQuizzes(), std::vector<int32_t>{7});
}

TEST(NotebookLearning, PracticeAsksTheQuizzesNotLearnedNewestMissFirst) {
    Notebook nb;
    for (int32_t q = 0; q < 14; ++q) nb.addMiss(q, kT0 + q);
    play(nb, 13, {{1, 1, true}, {2, 2, true}});  // learned: not asked again
    nb.addMiss(3, kT0 + 100);                    // missed again: asked first
    const std::vector<int32_t> expected = {3, 12, 11, 10, 9, 8, 7, 6, 5, 4};
    EXPECT_EQ(nb.practiceQuizzes(), expected);
    EXPECT_EQ(nb.size(), 14);
    EXPECT_EQ(nb.entries().front().quiz, 3);
}

TEST(NotebookCapacity, AFullNotebookLetsGoOfItsOldestLearnedQuizFirst) {
    Notebook nb;
    for (int32_t q = 0; q < Notebook::kCapacity; ++q) nb.addMiss(q, kT0 + q);
    // Learned in the order 50, 20, 80: 50 is the oldest learned.
    for (int32_t q : {50, 20, 80}) {
        nb.beginPracticeRound();
        nb.addPracticeAnswer(q, true, kT0 + 1000 + q, 1);
        nb.beginPracticeRound();
        nb.beginPracticeRound();
        nb.addPracticeAnswer(q, true, kT0 + 2000 + nb.practiceRounds(), 1);
    }
    ASSERT_EQ(nb.learnedCount(), 3);

    nb.addMiss(1000, kT0 + 5000);
    EXPECT_EQ(nb.size(), Notebook::kCapacity);
    EXPECT_EQ(nb.find(50), nullptr);
    EXPECT_NE(nb.find(20), nullptr);
    EXPECT_NE(nb.find(0), nullptr) << "the oldest miss stays while a learned quiz can go";

    nb.addMiss(1001, kT0 + 5001);
    nb.addMiss(1002, kT0 + 5002);
    EXPECT_EQ(nb.learnedCount(), 0);
    nb.addMiss(1003, kT0 + 5003);  // none learned left: the oldest miss goes
    EXPECT_EQ(nb.find(0), nullptr);
    EXPECT_NE(nb.find(1), nullptr);
    EXPECT_EQ(nb.size(), Notebook::kCapacity);

    nb.addMiss(1, kT0 + 6000);  // already there: moves up, nothing dropped
    EXPECT_EQ(nb.size(), Notebook::kCapacity);
    EXPECT_EQ(nb.entries().front().quiz, 1);
    EXPECT_NE(nb.find(2), nullptr);
}

TEST(NotebookCapacity, NumbersThatAreNoQuizAreRefused) {
    Notebook nb;
    for (int32_t q : {-1, kQuizCount, 100000}) EXPECT_FALSE(nb.addMiss(q, kT0));
    EXPECT_TRUE(nb.empty());
    EXPECT_FALSE(nb.addPracticeAnswer(5, true, kT0, 1)) << "a quiz not in the notebook";
    EXPECT_TRUE(nb.empty());
}

// [file form]

Notebook sample() {
    Notebook nb;
    for (int32_t q : {1299, 0, 640, 77}) nb.addMiss(q, kT0 + q);
    nb.addMiss(640, kT0 + 9000);
    play(nb, 77, {{1, 3, true}, {3, 3, true}});
    play(nb, 0, {{4, 5, true}});
    return nb;
}

TEST(NotebookFileForm, WhatIsWrittenReadsBackTheSame) {
    const Notebook nb = sample();
    const std::vector<uint8_t> bytes = nb.encode();
    EXPECT_EQ(bytes.size(), Notebook::kHeaderSize + 4 * Notebook::kEntrySize);
    Notebook back;
    ASSERT_EQ(back.decode(bytes.data(), bytes.size()), Notebook::Decoded::Read);
    ASSERT_EQ(back.size(), nb.size());
    for (int i = 0; i < nb.size(); ++i) {
        const NotebookEntry& a = nb.entries()[i];
        const NotebookEntry& b = back.entries()[i];
        EXPECT_EQ(a.quiz, b.quiz);
        EXPECT_EQ(a.missCount, b.missCount);
        EXPECT_EQ(a.lastMissed, b.lastMissed);
        EXPECT_EQ(a.learnedAt, b.learnedAt);
        EXPECT_EQ(a.rightInRow, b.rightInRow);
        EXPECT_EQ(a.lastRightDay, b.lastRightDay);
        EXPECT_EQ(a.lastRightRound, b.lastRightRound);
    }
    EXPECT_EQ(back.practiceRounds(), nb.practiceRounds());
    EXPECT_EQ(back.learnedCount(), 1);

    Notebook empty;
    const std::vector<uint8_t> none = empty.encode();
    EXPECT_EQ(back.decode(none.data(), none.size()), Notebook::Decoded::Read);
    EXPECT_TRUE(back.empty());
}

TEST(NotebookFileForm, ChangedOrCutBytesAreNeverHalfRead) {
    const std::vector<uint8_t> good = sample().encode();
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        Notebook::Decoded expected;
    };
    auto changed = [&](size_t at, uint8_t value) {
        std::vector<uint8_t> b = good;
        b[at] = value;
        return b;
    };
    auto cut = [&](size_t size) { return std::vector<uint8_t>(good.begin(), good.begin() + size); };
    std::vector<uint8_t> longer = good;
    longer.push_back(0);
    const Case cases[] = {
        {"nothing", {}, Notebook::Decoded::Foreign},
        {"another magic", changed(0, 'X'), Notebook::Decoded::Foreign},
        {"a later version", changed(4, 2), Notebook::Decoded::Foreign},
        {"header only half there", cut(12), Notebook::Decoded::Damaged},
        {"last entry cut", cut(good.size() - 1), Notebook::Decoded::Damaged},
        {"a byte more", longer, Notebook::Decoded::Damaged},
        {"count says more", changed(8, 5), Notebook::Decoded::Damaged},
        {"a quiz number changed", changed(Notebook::kHeaderSize, 0x10), Notebook::Decoded::Damaged},
        {"a miss count changed", changed(Notebook::kHeaderSize + 4, 9), Notebook::Decoded::Damaged},
        {"the checksum changed", changed(21, good[21] ^ 1), Notebook::Decoded::Damaged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Notebook nb = sample();
        EXPECT_EQ(nb.decode(c.bytes.data(), c.bytes.size()), c.expected);
        EXPECT_TRUE(nb.empty());
        EXPECT_EQ(nb.practiceRounds(), 0);
    }
}

}  // namespace
