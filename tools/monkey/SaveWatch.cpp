// The save after every frame.
//
// [SECTION] The file
// [SECTION] Coins
#include "SaveWatch.h"

#include <cstring>
#include <fstream>
#include <iterator>

#include "app/SaveRecordReader.h"
#include "layers/CLayerShop.h"
#include "quiz/ContentTables.h"

namespace {

constexpr int kMaxCoinsPerQuiz = 3;  // a bonus quiz

// Counters of the record that only ever grow.
struct Growing {
    const char* name;
    int32_t S_SAVE_RECORD::*field;
};
// A value may stay the same but not drop. coinCount is not listed because spending lowers it;
// explainCoins judges it instead.
constexpr Growing kGrowing[] = {
    {"userLevel", &S_SAVE_RECORD::userLevel},
    {"launchCount", &S_SAVE_RECORD::launchCount},
    {"playCount", &S_SAVE_RECORD::playCount},
    {"winCount", &S_SAVE_RECORD::winCount},
    {"loseCount", &S_SAVE_RECORD::loseCount},
    {"totalRightCount", &S_SAVE_RECORD::totalRightCount},
    {"bestWinStreak", &S_SAVE_RECORD::bestWinStreak},
};

// The byte offsets where two records differ, named by field where it matters.
std::string differences(const S_SAVE_RECORD& file, const S_SAVE_RECORD& memory) {
    // Works on copies, so clearing the streak leaves the caller's records as they are.
    S_SAVE_RECORD a = file, b = memory;
    // Restored in memory on a revival and saved with the next result.
    a.winStreak = b.winStreak = 0;
    const auto* pa = reinterpret_cast<const uint8_t*>(&a);
    const auto* pb = reinterpret_cast<const uint8_t*>(&b);
    std::string where;
    // Differences at bytes 8 and 9 give "8,9"; equal records give an empty string, which check
    // takes as a match.
    for (size_t i = 0; i < sizeof a; ++i)
        if (pa[i] != pb[i]) where += (where.empty() ? "" : ",") + std::to_string(i);
    return where;
}

}  // namespace

SaveWatch::SaveWatch(std::string savePath) : m_savePath(std::move(savePath)) {}

// A watched video is held as a claim until explainCoins matches it to coins, which may be some
// frames later.
void SaveWatch::heardVideo(int answer) {
    if (answer == 0) ++m_watchedVideos;
}

void SaveWatch::heardPurchase(int product, int result) {
    if (result == 1 && AppManager::productCoins(product) > 0) m_paidPurchases.insert(product);
}

void SaveWatch::revivalOffered(int price) {
    m_revivalOffered = price;
}

// Doubling and revival belong to the game just ended, so they lapse here. Watched videos and paid
// purchases are not tied to a game and stay claimable.
void SaveWatch::gameStarted() {
    m_gameCoins = 0;
    m_revivalOffered = -1;
    m_mayDouble = false;
    m_mayRevive = false;
}

// m_last is kept, so the first record after a restart is still compared with the last one before
// it.
void SaveWatch::appRestarted() {
    gameStarted();
    m_watchedVideos = 0;
    m_paidPurchases.clear();
}

// [SECTION] The file ------------------------------------------------------------------------------

std::string SaveWatch::check(const AppManager& app) {
    // A missing file reads as 0 bytes and is reported by the size test.
    std::ifstream in(m_savePath, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    if (bytes.size() != kSaveRecordSize)
        return "the save file is " + std::to_string(bytes.size()) + " bytes";
    S_SAVE_RECORD now;
    std::vector<std::string> repaired;
    const auto verdict = SaveRecordReader::decode(bytes.data(), bytes.size(), now, &repaired);
    if (verdict != SaveRecordReader::Verdict::Scrambled) {
        std::string names;
        for (const std::string& n : repaired) names += " " + n;
        return "the save file is not a record as the game writes it:" + names;
    }
    // Memory and file must agree after every frame checked, so a change has to be saved in the
    // frame that makes it.
    const std::string unsaved = differences(now, app.record());
    if (!unsaved.empty())
        return "the game holds a record the file does not (bytes " + unsaved + ")";
    // The first record is only a baseline, so a start save may hold any number of coins.
    if (!m_haveRecord) {
        m_haveRecord = true;
        m_last = now;
        m_records = 1;
        return "";
    }
    // An unchanged record needs no explaining, and open claims wait for a later change.
    if (std::memcmp(&now, &m_last, sizeof now) == 0) return "";
    ++m_records;
    for (const Growing& g : kGrowing) {
        if (now.*g.field < m_last.*g.field)
            return std::string(g.name) + " went back from " + std::to_string(m_last.*g.field) +
                   " to " + std::to_string(now.*g.field);
    }
    const std::string coins = explainCoins(m_last, now);
    m_last = now;
    return coins;
}

// [SECTION] Coins ---------------------------------------------------------------------------------

void SaveWatch::credit(const std::string& source, int64_t coins) {
    // Both maps get the same key together; Monkey's report looks up the event count with at() for
    // each coin source and would throw if one were absent.
    m_coinsBySource[source] += coins;
    m_eventsBySource[source] += 1;
}

// The coins of one change of the record: at most one game result (0 to 3 coins for each quiz it
// counts as passed) and at most one other thing a screen gives or takes.
std::string SaveWatch::explainCoins(const S_SAVE_RECORD& before, const S_SAVE_RECORD& now) {
    // Widened before subtracting, so the difference cannot overflow 32 bits.
    const int64_t delta = int64_t{now.coinCount} - before.coinCount;
    const bool result = now.playCount == before.playCount + 1;
    if (now.playCount > before.playCount + 1) return "two game results in one frame";
    // Two more right answers allow the result 0 to 6 coins; without a result it must account for
    // exactly 0.
    const int64_t resultMost =
        result ? kMaxCoinsPerQuiz * (int64_t{now.totalRightCount} - before.totalRightCount) : 0;

    struct Other {
        std::string source;
        int64_t coins;
        int product = -1;
    };
    // The empty entry stands for no other source. It is tried first, so a change the game result
    // can explain alone uses up no claim.
    std::vector<Other> others = {{"", 0}};
    for (int product : m_paidPurchases)
        others.push_back({"purchase", AppManager::productCoins(product), product});
    // A doubled win pays the game's coins once more and needs a watched video, as the shop reward
    // does.
    if (m_watchedVideos > 0 && !result) {
        others.push_back({"shop video", CLayerShop::kVideoCoins});
        if (m_mayDouble && m_gameCoins > 0) others.push_back({"doubled win", m_gameCoins});
    }
    if (m_mayRevive && !result && m_revivalOffered > 0)
        others.push_back({"revival", -int64_t{m_revivalOffered}});
    int bought = -1;
    for (int i = 0; i < kOwnedCharSlots; ++i) {
        if (now.charOwned[i] == 1 && before.charOwned[i] != 1) {
            if (bought >= 0) return "two characters owned in one frame";
            bought = i;
        }
    }
    // Only a character with openType 0 is matched to a payment; another one's arrival must fit
    // without a price.
    if (bought >= 0 && CHAR_DATA[bought].openType == 0)
        others.push_back({"character", -int64_t{CHAR_DATA[bought].price}});

    for (const Other& other : others) {
        // What is left after the other source must fit the game result. If a revival costs 30 and
        // the delta is -30, then -30 - (-30) = 0 fits even without a result.
        const int64_t fromResult = delta - other.coins;
        if (fromResult < 0 || fromResult > resultMost) continue;
        if (result) {
            credit("game result", fromResult);
            // Added up until gameStarted clears it, so several results in one game all count
            // towards a doubling.
            m_gameCoins += fromResult;
            const bool won = now.winCount > before.winCount;
            // A win opens the doubling and a loss the revival, each result replacing the choice
            // left by the one before.
            m_mayDouble = won;
            m_mayRevive = !won;
        }
        if (other.source == "purchase") {
            // Erasing through the iterator takes out one entry, so a payment explains coins only
            // once.
            m_paidPurchases.erase(m_paidPurchases.find(other.product));
        } else if (other.source == "shop video" || other.source == "doubled win") {
            --m_watchedVideos;
            // The doubling is spent too, so another watched video cannot double the same win
            // again.
            if (other.source == "doubled win") m_mayDouble = false;
        } else if (other.source == "revival") {
            m_mayRevive = false;
        }
        if (!other.source.empty()) credit(other.source, other.coins);
        return "";
    }
    return "coins went from " + std::to_string(before.coinCount) + " to " +
           std::to_string(now.coinCount) + " with nothing on the screens giving " +
           std::to_string(delta);
}
