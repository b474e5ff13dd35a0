// The notebook of missed quizzes and its file form.
//
// [SECTION] Entries and the learned rule
// [SECTION] File form
#include "quiz/Notebook.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "quiz/ContentTables.h"

// [SECTION] Entries and the learned rule ----------------------------------------------------------

void Notebook::clear() {
    m_entries.clear();
    m_rounds = 0;
}

int Notebook::learnedCount() const {
    return static_cast<int>(std::count_if(m_entries.begin(), m_entries.end(),
                                          [](const NotebookEntry& e) { return e.learned(); }));
}

const NotebookEntry* Notebook::find(int32_t quiz) const {
    for (const NotebookEntry& e : m_entries) {
        if (e.quiz == quiz) return &e;
    }
    return nullptr;
}

NotebookEntry* Notebook::findMutable(int32_t quiz) {
    return const_cast<NotebookEntry*>(find(quiz));
}

bool Notebook::addMiss(int32_t quiz, int64_t when) {
    if (quiz < 0 || quiz >= kQuizCount) return false;
    NotebookEntry entry;
    if (NotebookEntry* old = findMutable(quiz)) {
        entry = *old;
        m_entries.erase(m_entries.begin() + (old - m_entries.data()));
    }
    entry.quiz = quiz;
    if (entry.missCount < INT32_MAX) ++entry.missCount;
    entry.lastMissed = when;
    entry.learnedAt = 0;
    entry.rightInRow = 0;
    m_entries.insert(m_entries.begin(), entry);
    while (size() > kCapacity) dropOne();
    return true;
}

// The oldest learned quiz goes first: what the player knows now is the least worth keeping.
void Notebook::dropOne() {
    auto oldestLearned = m_entries.end();
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it->learned() &&
            (oldestLearned == m_entries.end() || it->learnedAt <= oldestLearned->learnedAt)) {
            oldestLearned = it;
        }
    }
    m_entries.erase(oldestLearned != m_entries.end() ? oldestLearned : std::prev(m_entries.end()));
}

int32_t Notebook::beginPracticeRound() {
    if (m_rounds < INT32_MAX) ++m_rounds;
    return m_rounds;
}

std::vector<int32_t> Notebook::practiceQuizzes(int count) const {
    std::vector<int32_t> quizzes;
    for (const NotebookEntry& e : m_entries) {
        if (static_cast<int>(quizzes.size()) >= count) break;
        if (!e.learned()) quizzes.push_back(e.quiz);
    }
    return quizzes;
}

bool Notebook::addPracticeAnswer(int32_t quiz, bool right, int64_t when, int32_t day) {
    NotebookEntry* entry = findMutable(quiz);
    if (!entry) return false;
    if (!right) {
        addMiss(quiz, when);
        return false;
    }
    if (entry->learned()) return false;
    // A second right answer straight after the first shows memory of the last few seconds,
    // not of the quiz: it counts only on another day or a couple of rounds later.
    const bool counts = entry->rightInRow == 0 || day != entry->lastRightDay ||
                        m_rounds - entry->lastRightRound >= kRoundsApart;
    if (!counts) return false;
    ++entry->rightInRow;
    entry->lastRightDay = day;
    entry->lastRightRound = m_rounds;
    if (entry->rightInRow < kRightToLearn) return false;
    entry->learnedAt = std::max<int64_t>(when, 1);
    return true;
}

// [SECTION] File form -----------------------------------------------------------------------------
//
// Little-endian throughout. Header: magic, version, entry count, practice rounds, zero,
// checksum (FNV-1a over the whole file with the checksum field taken as zero). Entries follow,
// newest miss first: quiz, miss count, last miss (64 bits), learned at (64 bits), right in a
// row, day and round of the last right answer.

namespace {

constexpr size_t kChecksumAt = 20;

void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void put64(std::vector<uint8_t>& out, uint64_t v) {
    put32(out, static_cast<uint32_t>(v));
    put32(out, static_cast<uint32_t>(v >> 32));
}

uint32_t get32(const uint8_t* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

uint64_t get64(const uint8_t* p) {
    return uint64_t{get32(p)} | uint64_t{get32(p + 4)} << 32;
}

uint32_t checksum(const uint8_t* bytes, size_t size) {
    uint32_t h = 2166136261u;
    for (size_t i = 0; i < size; ++i) {
        const bool inField = i >= kChecksumAt && i < kChecksumAt + 4;
        h = (h ^ (inField ? 0u : bytes[i])) * 16777619u;
    }
    return h;
}

bool plausible(const NotebookEntry& e) {
    return e.quiz >= 0 && e.quiz < kQuizCount && e.missCount >= 1 && e.lastMissed >= 0 &&
           e.learnedAt >= 0 && e.rightInRow >= 0 && e.rightInRow <= Notebook::kRightToLearn &&
           (e.rightInRow == Notebook::kRightToLearn) == e.learned() && e.lastRightRound >= 0;
}

}  // namespace

std::vector<uint8_t> Notebook::encode() const {
    std::vector<uint8_t> out;
    out.reserve(kHeaderSize + kEntrySize * m_entries.size());
    put32(out, kMagic);
    put32(out, kVersion);
    put32(out, static_cast<uint32_t>(m_entries.size()));
    put32(out, static_cast<uint32_t>(m_rounds));
    put32(out, 0);
    put32(out, 0);
    for (const NotebookEntry& e : m_entries) {
        put32(out, static_cast<uint32_t>(e.quiz));
        put32(out, static_cast<uint32_t>(e.missCount));
        put64(out, static_cast<uint64_t>(e.lastMissed));
        put64(out, static_cast<uint64_t>(e.learnedAt));
        put32(out, static_cast<uint32_t>(e.rightInRow));
        put32(out, static_cast<uint32_t>(e.lastRightDay));
        put32(out, static_cast<uint32_t>(e.lastRightRound));
    }
    const uint32_t sum = checksum(out.data(), out.size());
    for (int i = 0; i < 4; ++i) out[kChecksumAt + i] = static_cast<uint8_t>(sum >> (8 * i));
    return out;
}

Notebook::Decoded Notebook::decode(const uint8_t* bytes, size_t size) {
    clear();
    if (bytes == nullptr || size < 8 || get32(bytes) != kMagic || get32(bytes + 4) != kVersion) {
        return Decoded::Foreign;
    }
    if (size < kHeaderSize || size > kMaxFileSize) return Decoded::Damaged;
    const uint32_t count = get32(bytes + 8);
    const int32_t rounds = static_cast<int32_t>(get32(bytes + 12));
    if (count > kCapacity || size != kHeaderSize + kEntrySize * count || rounds < 0 ||
        get32(bytes + 16) != 0 || get32(bytes + kChecksumAt) != checksum(bytes, size)) {
        return Decoded::Damaged;
    }
    std::vector<NotebookEntry> entries;
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t* p = bytes + kHeaderSize + kEntrySize * i;
        NotebookEntry e;
        e.quiz = static_cast<int32_t>(get32(p));
        e.missCount = static_cast<int32_t>(get32(p + 4));
        e.lastMissed = static_cast<int64_t>(get64(p + 8));
        e.learnedAt = static_cast<int64_t>(get64(p + 16));
        e.rightInRow = static_cast<int32_t>(get32(p + 24));
        e.lastRightDay = static_cast<int32_t>(get32(p + 28));
        e.lastRightRound = static_cast<int32_t>(get32(p + 32));
        const bool twice = std::any_of(entries.begin(), entries.end(),
                                       [&](const NotebookEntry& o) { return o.quiz == e.quiz; });
        if (!plausible(e) || twice) return Decoded::Damaged;
        entries.push_back(e);
    }
    m_entries = std::move(entries);
    m_rounds = rounds;
    return Decoded::Read;
}
