// savedump FILE: prints the player's progress from a save file "uTovrel.100", read the way the
// game reads it at start-up (unscrambled, checked, first-run values where the file is short).
// For looking at what a run left behind; it writes nothing.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/SaveRecordReader.h"

namespace {

const char* verdictName(SaveRecordReader::Verdict v) {
    switch (v) {
        case SaveRecordReader::Verdict::FirstRun:
            return "first run";
        case SaveRecordReader::Verdict::Scrambled:
            return "as the game writes it";
        case SaveRecordReader::Verdict::Plain:
            return "unscrambled";
        case SaveRecordReader::Verdict::Repaired:
            return "damaged, repaired";
        case SaveRecordReader::Verdict::Noise:
            return "no record, first run";
    }
    return "?";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: savedump FILE\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "savedump: cannot read %s\n", argv[1]);
        return 1;
    }
    std::vector<uint8_t> bytes(kSaveRecordSize);
    in.read(reinterpret_cast<char*>(bytes.data()), kSaveRecordSize);
    bytes.resize(static_cast<size_t>(in.gcount()));
    S_SAVE_RECORD r{};
    std::vector<std::string> repaired;
    const auto verdict = SaveRecordReader::decode(bytes.data(), bytes.size(), r, &repaired);
    int owned = 0;
    for (int32_t o : r.charOwned) owned += o > 0 ? 1 : 0;
    std::printf("record: %s (%zu bytes)\n", verdictName(verdict), bytes.size());
    for (const std::string& field : repaired) std::printf("repaired: %s\n", field.c_str());
    std::printf("level %d, coins %d, launches %d\n", r.userLevel, r.coinCount, r.launchCount);
    std::printf("games %d, won %d, lost %d, right answers %d\n", r.playCount, r.winCount,
                r.loseCount, r.totalRightCount);
    std::printf("win streak %d (best %d)\n", r.winStreak, r.bestWinStreak);
    std::printf("character %d, %d owned\n", r.selectedChar, owned);
    std::printf("music %d, sound %d, welcomed %d, starting character chosen %d\n", r.optMusic,
                r.optSound, r.welcomeShown, r.startCharChosen);
    return 0;
}
