// The desktop's leader board, kept beside the save so a best score outlives the run: one line a
// board, "<name> <score>", under a heading line, written whole the way the save is (a reader sees
// the old file or the new one). Boards have names a player can read, in the file and on the
// host's panel; a line that does not read as a board is skipped.
#pragma once

#include <cstdint>
#include <map>
#include <string>

class LeaderBoardFile {
public:
    static constexpr const char* kFileName = "leaderboard.txt";  // in the data folder
    static constexpr size_t kMaxBytes =
        4096;  // far above any honest file: a bigger one is not ours

    // Best score by board number; empty when there is no file or nothing in it reads.
    static std::map<int, int64_t> load();
    static bool save(const std::map<int, int64_t>& boards);

    // In the file ("level"; others "board<N>") and on the panel ("최고 레벨"; others "기록 N").
    static std::string fileName(int board);
    static std::string shownName(int board);
    static bool parseLine(const std::string& line, int& board, int64_t& score);
};
