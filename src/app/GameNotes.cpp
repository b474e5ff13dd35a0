#include "app/GameNotes.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

#include "engine/core/Clock.h"
#include "util/ZorvUtil.h"

GameNotes* GameNotes::GetInstance() {
    static GameNotes* instance = new GameNotes();
    return instance;
}

void GameNotes::tell(const std::string& what) {
    std::fprintf(stderr, "tovrel: %s\n", what.c_str());
}

// A file that is there but cannot be read may be good again later: it is kept, not replaced.
bool GameNotes::moveAsideUnreadable() {
    const std::string kept = ZorvUtil::MoveAside(kNotesFileName, "unreadable");
    if (kept.empty()) return false;
    m_unreadableInPlace = false;
    tell(std::string("the notebook ") + kNotesFileName + " could not be read; it is kept as " +
         kept + " and a new notebook begins");
    return true;
}

void GameNotes::load() {
    m_notebook.clear();
    m_journal.begin();
    m_unreadableInPlace = false;
    m_saveFailing = false;
    ZorvUtil::RemoveStaleTemps(kNotesFileName);
    std::vector<uint8_t> bytes;
    int64_t fileSize = 0;
    // One byte more than the largest notebook, so a longer file is told from a full one.
    const ZorvUtil::ReadResult read = ZorvUtil::ReadFileHead(
        kNotesFileName, static_cast<int64_t>(Notebook::kMaxFileSize) + 1, bytes, &fileSize);
    if (read == ZorvUtil::ReadResult::Missing) return;
    if (read == ZorvUtil::ReadResult::Unreadable) {
        const std::string why = std::strerror(errno);
        m_unreadableInPlace = true;
        if (!moveAsideUnreadable()) {
            tell(std::string("the notebook ") + kNotesFileName + " could not be read (" + why +
                 ") nor moved aside; it is left as it is and not overwritten");
        }
        return;
    }
    const Notebook::Decoded decoded = fileSize > static_cast<int64_t>(Notebook::kMaxFileSize)
                                          ? Notebook::Decoded::Damaged
                                          : m_notebook.decode(bytes.data(), bytes.size());
    if (decoded == Notebook::Decoded::Read) return;
    m_notebook.clear();
    const bool foreign = decoded == Notebook::Decoded::Foreign;
    const std::string kept = ZorvUtil::MoveAside(kNotesFileName, foreign ? "foreign" : "damaged");
    tell(std::string("the notebook ") + kNotesFileName +
         (foreign ? " is not one this game wrote" : " was damaged") + "; a new notebook begins" +
         (kept.empty() ? std::string() : ", the old file kept as " + kept));
}

bool GameNotes::save() {
    if (m_unreadableInPlace && !moveAsideUnreadable()) return false;
    const std::vector<uint8_t> bytes = m_notebook.encode();
    if (ZorvUtil::SaveFile(kNotesFileName, bytes.data(), static_cast<int64_t>(bytes.size()))) {
        m_saveFailing = false;
        return true;
    }
    if (!m_saveFailing) {
        m_saveFailing = true;
        tell(std::string("the notebook could not be saved (") + std::strerror(errno) +
             "); it is kept and saved again at the next change");
    }
    return false;
}

void GameNotes::recordAnswer(int32_t quiz, int32_t playerSide, int32_t rightSide) {
    m_journal.addAnswer(quiz, playerSide, rightSide);
    if (playerSide == rightSide) return;
    if (m_notebook.addMiss(quiz, eng::Clock::wallSeconds())) save();
}

int32_t GameNotes::dayOf(int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (!localtime_r(&t, &local)) return static_cast<int32_t>(seconds / 86400);
    // Days since a fixed point of the local calendar: only whether two days differ matters.
    return static_cast<int32_t>((local.tm_year + 1900) * 400 + local.tm_yday);
}

bool GameNotes::recordPracticeAnswer(int32_t quiz, bool right) {
    const int64_t now = eng::Clock::wallSeconds();
    const bool learned = m_notebook.addPracticeAnswer(quiz, right, now, dayOf(now));
    save();
    return learned;
}
