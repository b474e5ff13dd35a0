// AppManager: the save record, its file, and the run's transient values.
//
// [SECTION] Instance and start values
// [SECTION] Persistence
// [SECTION] Progress and economy
// [SECTION] Advertisements and host queries
// [SECTION] Sounds
#include "app/AppManager.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <vector>

#include "app/SaveRecordReader.h"
#include "app/SoundCatalogue.h"
#include "engine/action/Act.h"
#include "engine/core/Clock.h"
#include "engine/scene/Node.h"
#include "platform/HostCallbacks.h"
#include "platform/PPlatformAddon.h"
#include "quiz/ContentTables.h"
#include "util/ZorvUtil.h"

namespace {

// Coins credited for each purchasable product (the host's product index).
constexpr int32_t kProductCoins[] = {100, 200, 500, 1000, 2000};

// Places owned from a level on, and the place announced when a win reaches that level.
struct PlaceStep {
    int32_t fromLevel;
    int32_t placesOwned;
};
constexpr PlaceStep kPlaceSteps[] = {{16, 5}, {11, 4}, {6, 3}, {3, 2}};

// Chance in 100 of an interstitial after a lost game, by level; 100 from level 10 on.
struct AdChance {
    int32_t upToLevel;
    int32_t percent;
};
constexpr AdChance kAdChances[] = {{2, 30}, {5, 50}, {9, 70}};
constexpr int32_t kMenuAdPercent = 10;

constexpr int32_t kFirstDrawnChar = 2;  // rows 0 and 1 are starting characters
constexpr int32_t kShareEventType = 2;

// One line on stderr about the save file; the game carries on either way.
void tellAboutSave(const std::string& what) {
    std::fprintf(stderr, "tovrel: %s\n", what.c_str());
}

int32_t secondsMod(int32_t m) {
    const int64_t r = eng::Clock::wallSeconds() % m;
    return static_cast<int32_t>(r < 0 ? r + m : r);
}

}  // namespace

// [SECTION] Instance and start values -------------------------------------------------------------

AppManager* AppManager::GetInstance() {
    // Never destroyed: by the time static objects are torn down the app has already ended the
    // audio player, which released every effect, and unloading then would only reopen the
    // audio device during exit.
    static AppManager* instance = new AppManager();  // thread-safe one-time construction
    return instance;
}

AppManager::AppManager() {
    Init_Var();
    ZorvUtil::PreLoadEff(kSoundFolder, SOUND_FILE[13], true);
    ZorvUtil::PreLoadEff(kSoundFolder, SOUND_FILE[3], true);
}

AppManager::~AppManager() = default;

void AppManager::Init_Var() {
    std::memset(&record(), 0, sizeof(S_SAVE_RECORD));
    appInfo = S_APP_INFO();
    currentBg = -1;
    popupType = 0;
    popupParam = 0;
    noticeCalled = false;
    lastGameWon = false;
    lastQuizId = 0;
    lastRemainPlayers = 0;
    revivalCount = 0;
    gameCoinsCredited = 0;
    gameRightCredited = 0;
    lastGameBg = 0;
    streakAtStart = 0;
    shopInMenu = false;
    newLevel = 0;
    bookNewLevel = 0;
    skinNewLevel = 0;
    std::fill(std::begin(newBadge), std::end(newBadge), false);
    m_publishedWinCount.store(0);
    m_keepAsideTag.clear();
    m_keepAsideWhat.clear();
    m_keepAsideUse.clear();
    m_keepAsideFailTold = false;
    m_saveFailing = false;
}

// [SECTION] Persistence ---------------------------------------------------------------------------

bool AppManager::Save() {
    m_publishedWinCount.store(winCount);
    if (!m_keepAsideTag.empty() && !keepOriginalSave()) return true;
    S_SAVE_RECORD copy = record();
    uint8_t* bytes = reinterpret_cast<uint8_t*>(&copy);
    ZorvUtil::SimpleEncrypt(bytes, kSaveRecordSize);
    // A refused write keeps the values in memory; the next Save writes the whole record again.
    if (ZorvUtil::SaveFile(kSaveFileName, bytes, kSaveRecordSize)) {
        m_saveFailing = false;
    } else if (!m_saveFailing) {
        m_saveFailing = true;
        tellAboutSave(std::string("the progress could not be saved (") + std::strerror(errno) +
                      "); it is kept and saved again at the next change");
    }
    return true;
}

bool AppManager::check_save_file() const {
    return SaveRecordReader::plausible(record());
}

bool AppManager::flagOn(uint8_t stored, bool firstRun) {
    return stored <= 1 ? stored == 1 : firstRun;
}

int32_t AppManager::currentChar() const {
    return selectedChar >= 0 && selectedChar < kCharCount ? selectedChar : 0;
}

// A save file the game cannot take as it is may hold the player's progress behind a passing
// fault or a damaged byte: it moves aside before anything replaces it. False while it cannot
// be moved; that is said once, and the file is left alone until it can be.
bool AppManager::keepOriginalSave() {
    const std::string kept = ZorvUtil::MoveAside(kSaveFileName, m_keepAsideTag);
    const std::string file = std::string("the save file ") + kSaveFileName + " ";
    if (kept.empty() && errno == ENOENT) {  // gone meanwhile: nothing is left to keep
        m_keepAsideTag.clear();
        return true;
    }
    if (kept.empty()) {
        if (!m_keepAsideFailTold) {
            m_keepAsideFailTold = true;
            tellAboutSave(file + m_keepAsideWhat + " and could not be moved aside (" +
                          std::strerror(errno) +
                          "); it is left as it is and not overwritten, and the game goes on with " +
                          m_keepAsideUse);
        }
        return false;
    }
    tellAboutSave(file + m_keepAsideWhat + "; it is kept as " + kept +
                  " and the game goes on with " + m_keepAsideUse);
    m_keepAsideTag.clear();
    return true;
}

void AppManager::keepAsideBeforeSaving(const std::string& tag, const std::string& what,
                                       const std::string& use) {
    m_keepAsideTag = tag;
    m_keepAsideWhat = what;
    m_keepAsideUse = use;
    m_keepAsideFailTold = false;
}

namespace {

// What was wrong with a file that was read, in the words of the message; empty when nothing.
std::string whatWasWrong(SaveRecordReader::Verdict verdict, int64_t fileSize,
                         const std::vector<std::string>& repaired) {
    using Verdict = SaveRecordReader::Verdict;
    std::vector<std::string> faults;
    if (fileSize > kSaveRecordSize) {
        faults.push_back("is " + std::to_string(fileSize) + " bytes long (a record is " +
                         std::to_string(kSaveRecordSize) + ")");
    } else if (verdict != Verdict::FirstRun && fileSize < kSaveRecordSize) {
        faults.push_back("is only " + std::to_string(fileSize) + " bytes long");
    }
    if (verdict == Verdict::Noise) faults.push_back("holds no record");
    if (!repaired.empty()) {
        constexpr size_t kNamed = 4;
        std::string names;
        for (size_t i = 0; i < std::min(kNamed, repaired.size()); ++i)
            names += (i ? ", " : "") + repaired[i];
        if (repaired.size() > kNamed)
            names += " and " + std::to_string(repaired.size() - kNamed) + " more";
        faults.push_back("holds values no screen writes (" + names + ")");
    }
    std::string what;
    for (size_t i = 0; i < faults.size(); ++i)
        what += (i == 0 ? "" : i + 1 == faults.size() ? " and " : ", ") + faults[i];
    return what;
}

}  // namespace

// One order whatever the file holds: at most the record's bytes are read, the record is
// judged, and a file that was not taken exactly as it is moves aside before the Save that
// ends the load could replace it.
bool AppManager::Load() {
    ZorvUtil::RemoveStaleTemps(kSaveFileName);
    std::vector<uint8_t> head;
    int64_t fileSize = 0;
    const ZorvUtil::ReadResult read =
        ZorvUtil::ReadFileHead(kSaveFileName, kSaveRecordSize, head, &fileSize);
    if (read == ZorvUtil::ReadResult::Unreadable) {
        keepAsideBeforeSaving("unreadable",
                              std::string("could not be read (") + std::strerror(errno) + ")",
                              "a new record");
    }
    std::vector<std::string> repaired;
    const SaveRecordReader::Verdict verdict =
        SaveRecordReader::decode(head.data(), head.size(), record(), &repaired);
    const std::string what = whatWasWrong(verdict, fileSize, repaired);
    if (read == ZorvUtil::ReadResult::Read && !what.empty()) {
        const bool nothingKept = verdict == SaveRecordReader::Verdict::Noise;
        keepAsideBeforeSaving("damaged", what, nothingKept ? "a new record" : "what could be read");
    }
    if (launchCount < INT32_MAX) launchCount += 1;  // a counter, not a reason to overflow
    Save();
    return true;
}

// [SECTION] Progress and economy ------------------------------------------------------------------

namespace {

// The record's counters stop at the ends of their range: a record near them (taken byte for
// byte from a file) must not wrap into nonsense on the next game or purchase.
void addClamped(int32_t& field, int64_t amount) {
    const int64_t sum = int64_t{field} + amount;
    field = static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

}  // namespace

void AppManager::addCoins(int64_t amount) {
    addClamped(coinCount, amount);
}

void AppManager::initGameStart() {
    gameCoinsCredited = 0;
    gameRightCredited = 0;
    revivalCount = 0;
    streakAtStart = winStreak;
}

bool AppManager::setGameResult(int32_t lastQuiz, int32_t gameCoins, int32_t gameRight,
                               int32_t remainPlayers) {
    // Only what was earned since the last result of this game is added, so a loss that a
    // revival undoes never pays twice.
    addClamped(coinCount, int64_t{gameCoins} - gameCoinsCredited);
    gameCoinsCredited = gameCoins;
    addClamped(playCount, 1);
    lastQuizId = lastQuiz;
    lastGameBg = currentBg;
    if (lastGameWon) {
        addClamped(userLevel, 1);
        PPlatformAddon::SendLeaderBoard(0, userLevel);
        newLevel = userLevel;
        newBadge[0] = true;
        addClamped(winCount, 1);
        addClamped(winStreak, 1);
        bestWinStreak = std::max(bestWinStreak, winStreak);
        lastRemainPlayers = 0;
        gameRight += 1;  // the quiz that won the game
    } else {
        winStreak = 0;
        lastRemainPlayers = remainPlayers;
        addClamped(loseCount, 1);
    }
    addClamped(totalRightCount, int64_t{gameRight} - gameRightCredited);
    gameRightCredited = gameRight;
    currentBg = -1;
    newBadge[2] = true;
    return Save();
}

int32_t AppManager::getCharacterOpenState(int32_t i) const {
    if (i < 0 || i >= kCharCount) return CHAR_LOCKED;
    if (charOwned[i] > 0) return i == currentChar() ? CHAR_SELECTED : CHAR_OWNED;
    if (userLevel < CHAR_DATA[i].openLevel) return CHAR_LOCKED;
    return CHAR_DATA[i].openType == kShareEventType ? CHAR_EVENT : CHAR_BUYABLE;
}

bool AppManager::isLvUp_Char(int32_t level) const {
    for (int32_t i = kFirstDrawnChar; i < kCharCount; ++i) {
        if (CHAR_DATA[i].openLevel == level) return true;
    }
    return false;
}

int32_t AppManager::get_lvup_bg_index(int32_t level) const {
    for (const PlaceStep& step : kPlaceSteps) {
        if (step.fromLevel == level) return step.placesOwned - 1;
    }
    return -1;
}

int32_t AppManager::get_owned_bg(int32_t level) const {
    for (const PlaceStep& step : kPlaceSteps) {
        if (level >= step.fromLevel) return step.placesOwned;
    }
    return 1;
}

void AppManager::setBG() {
    if (currentBg >= 0) return;
    currentBg = secondsMod(get_owned_bg(userLevel));
}

bool AppManager::isReview(int32_t level) const {
    return level > 0 && reviewDone == 0 && (level == 2 || level % 5 == 0);
}

int32_t AppManager::get_chk_share_char() const {
    for (int32_t i = kFirstDrawnChar; i < kCharCount; ++i) {
        const S_CHAR_DATA& row = CHAR_DATA[i];
        if (row.openType == kShareEventType && row.openLevel <= userLevel && charOwned[i] <= 0) {
            return i;
        }
    }
    return -1;
}

int32_t AppManager::getShareChar(int32_t level) const {
    if (level <= 0 || level % 5 != 0) return -1;
    return get_chk_share_char();
}

int32_t AppManager::get_dummy_character(int32_t number) const {
    int32_t sum = 0;
    for (int32_t i = kFirstDrawnChar; i < kCharCount; ++i) {
        sum += CHAR_DATA[i].weight;
        if (sum > number) return i;
    }
    return 0;
}

int32_t AppManager::getListByCharIndex(int32_t i) const {
    return i >= 0 && i < kCharCount ? i : 0;
}

int32_t AppManager::productCoins(int32_t product) {
    if (product < 0 || product >= static_cast<int32_t>(std::size(kProductCoins))) return -1;
    return kProductCoins[product];
}

void AppManager::Result_Purchase(int32_t product, int32_t result, const char* /*data*/,
                                 bool /*flag*/) {
    // A failure keeps the host's code, unless the screens would take that code for a gain.
    int32_t value = result < 0 ? result : kPurchaseFailed;
    if (result == 1) {
        value = productCoins(product);
        if (value > 0) {
            addClamped(coinCount, value);
            Save();  // credited before any screen hears of it
        }
    }
    HostCallbacks::deliverToMainLayer(value);
}

// [SECTION] Advertisements and host queries -------------------------------------------------------

bool AppManager::chkDisplayAD() const {
    if (!PPlatformAddon::isADFront()) return false;
    const int32_t r = secondsMod(100);
    for (const AdChance& chance : kAdChances) {
        if (userLevel <= chance.upToLevel) return r < chance.percent;
    }
    return true;
}

bool AppManager::chkDisplayAD_Menu() const {
    if (!PPlatformAddon::isADFront()) return false;
    return secondsMod(100) < kMenuAdPercent;
}

void AppManager::setBannerAD(bool show) {
    if (show) {
        PPlatformAddon::ShowBannerAD();
    } else {
        PPlatformAddon::HideBannerAD();
    }
}

int32_t AppManager::getIntValue(int32_t key) const {
    return key == 0 && winCount > 0 ? 1 : 0;
}

int32_t AppManager::getIntValueAnyThread(int32_t key) const {
    return key == 0 && m_publishedWinCount.load() > 0 ? 1 : 0;
}

int64_t AppManager::getInt64Value(int32_t /*key*/) const {
    return 0;
}

std::string AppManager::getStringValue(int32_t /*key*/) const {
    return std::string();
}

void AppManager::googleLoginSuccess() {}

// [SECTION] Sounds --------------------------------------------------------------------------------

uint32_t AppManager::PlayEff(int32_t index, bool loop) {
    const char* file = soundFile(index);
    if (!file) return UINT32_MAX;
    return ZorvUtil::PlayEffFile(kSoundFolder, file, isSoundOn(), loop);
}

void AppManager::PlayEffAfterDelay(float delay, int32_t index, eng::Node* node, bool useSpeed,
                                   float speed) {
    if (const char* file = soundFile(index)) makeEffAfterDelay(delay, file, node, useSpeed, speed);
}

void AppManager::makeEffAfterDelay(float delay, const std::string& file, eng::Node* node,
                                   bool useSpeed, float speed) {
    if (!node) return;
    // The wait belongs to the node: if the node stops, pauses or leaves, so does the sound.
    eng::TimedActionPtr wait = eng::Act::sequence(
        {eng::Act::delay(delay),
         eng::Act::callN([this, file](eng::Node* target) { PlayEffByData(target, file); })});
    if (useSpeed) {
        node->runAction(eng::Act::speed(wait, speed));
    } else {
        node->runAction(wait);
    }
}

uint32_t AppManager::PlayEffByData(eng::Node* /*node*/, const std::string& file) {
    return ZorvUtil::PlayEffFile(kSoundFolder, file, isSoundOn(), false);
}

void AppManager::PlayDefaultButton() {
    PlayEff(kButtonSound, false);
    ZorvUtil::Vibrate(10, isVibrationOn());
}

void AppManager::playBGM(int32_t index) {
    if (const char* file = soundFile(index)) {
        ZorvUtil::StartBGM(kSoundFolder, file, isMusicOn(), true);
    }
}

void AppManager::stopBGM() {
    ZorvUtil::StopBGM();
}
