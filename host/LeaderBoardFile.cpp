#include "host/LeaderBoardFile.h"

#include <sstream>
#include <vector>

#include "util/ZorvUtil.h"

namespace {

// The boards the game sends: each win sends the new level to board 0.
struct BoardName {
    int board;
    const char* file;
    const char* shown;
};
constexpr BoardName kBoardNames[] = {
    {0, "level", "최고 레벨"},
};
constexpr const char* kHeading = "# 보르밀 토브렐: best scores sent to the leader board";
constexpr const char* kOtherPrefix = "board";

bool parseNumber(const std::string& text, int64_t& out) {
    if (text.empty() || text.size() > 18) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    out = std::stoll(text);
    return true;
}

}  // namespace

std::string LeaderBoardFile::fileName(int board) {
    for (const BoardName& n : kBoardNames)
        if (n.board == board) return n.file;
    return kOtherPrefix + std::to_string(board);
}

std::string LeaderBoardFile::shownName(int board) {
    for (const BoardName& n : kBoardNames)
        if (n.board == board) return n.shown;
    return "기록 " + std::to_string(board);
}

bool LeaderBoardFile::parseLine(const std::string& line, int& board, int64_t& score) {
    std::istringstream in(line);
    std::string name, value, rest;
    if (!(in >> name >> value) || (in >> rest) || !parseNumber(value, score)) return false;
    for (const BoardName& n : kBoardNames) {
        if (name == n.file) {
            board = n.board;
            return true;
        }
    }
    int64_t number = 0;
    const std::string prefix = kOtherPrefix;
    if (name.compare(0, prefix.size(), prefix) != 0 ||
        !parseNumber(name.substr(prefix.size()), number) || number > 1000000)
        return false;
    board = static_cast<int>(number);
    return true;
}

std::map<int, int64_t> LeaderBoardFile::load() {
    std::vector<uint8_t> bytes;
    int64_t size = 0;
    std::map<int, int64_t> boards;
    if (ZorvUtil::ReadFileHead(kFileName, kMaxBytes + 1, bytes, &size) !=
            ZorvUtil::ReadResult::Read ||
        size > static_cast<int64_t>(kMaxBytes))
        return boards;
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    std::string line;
    while (std::getline(in, line)) {
        int board = 0;
        int64_t score = 0;
        if (line.empty() || line[0] == '#' || !parseLine(line, board, score)) continue;
        auto it = boards.find(board);
        if (it == boards.end() || it->second < score) boards[board] = score;
    }
    return boards;
}

bool LeaderBoardFile::save(const std::map<int, int64_t>& boards) {
    std::string text = std::string(kHeading) + "\n";
    for (const auto& [board, score] : boards)
        text += fileName(board) + " " + std::to_string(score) + "\n";
    return ZorvUtil::SaveFile(kFileName, reinterpret_cast<const uint8_t*>(text.data()),
                              static_cast<int64_t>(text.size()));
}
