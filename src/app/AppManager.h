// The application-state singleton: the 2816-byte save record the player keeps, the transient
// values of the current run, the rules of progress, coins and advertisement pacing, and the
// sound operations that respect the player's switches. Main thread only, no locks; every change
// of a saved field is followed by Save() in the same step. It draws nothing.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/AppInfo.h"

namespace eng {
class Node;
class Sprite;
}  // namespace eng
struct S_SELECT_MENU_TABLE;

#if !defined(__BYTE_ORDER__) || __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
#error "The save record is stored as the little-endian bytes of S_SAVE_RECORD"
#endif

constexpr int kSaveRecordSize = 2816;
constexpr int kOwnedCharSlots = 34;
constexpr const char* kSaveFileName = "uTovrel.100";

// Character open states (getCharacterOpenState).
enum {
    CHAR_SELECTED = 0,
    CHAR_OWNED = 1,
    CHAR_LOCKED = 2,
    CHAR_EVENT = 3,
    CHAR_BUYABLE = 4,
};

// The save file's content before scrambling. Reserved areas stay zero; they keep the offsets
// (and the file size) that saved files already have.
struct S_SAVE_RECORD {
    uint8_t reservedHead[256];
    int32_t userLevel;
    int32_t coinCount;
    int32_t charNoticeLevel;
    int32_t reservedInt3;
    int32_t launchCount;
    int32_t playCount;
    int32_t winCount;
    int32_t totalRightCount;
    int32_t loseCount;
    int32_t winStreak;
    int32_t bestWinStreak;
    int32_t reservedInts1[89];
    int32_t selectedChar;
    int32_t charOwned[kOwnedCharSlots];
    int32_t reservedInts2[377];
    uint8_t optSound;
    uint8_t optMusic;
    uint8_t optVibration;
    uint8_t reviewDone;
    uint8_t welcomeShown;
    uint8_t startCharChosen;
    uint8_t reservedTail[506];
};

// One standard toast: the host's answer `type` heard in `context` (kToastAnyContext: any)
// shows MSG_TEXT[message].
struct ToastRule {
    int32_t type;
    int32_t context;
    int32_t message;
};
constexpr int32_t kToastAnyContext = -1;
constexpr int32_t kToastContextShop = 100;
constexpr int32_t kToastContextRevival = 101;
constexpr int kStandardToastCount = 5;
extern const ToastRule kStandardToasts[kStandardToastCount];
// The message of the first rule that matches, -1 when no toast is shown.
int32_t findToastMessage(int32_t type, int32_t context);

static_assert(sizeof(S_SAVE_RECORD) == kSaveRecordSize, "save record size");
static_assert(offsetof(S_SAVE_RECORD, userLevel) == 256, "userLevel");
static_assert(offsetof(S_SAVE_RECORD, coinCount) == 260, "coinCount");
static_assert(offsetof(S_SAVE_RECORD, charNoticeLevel) == 264, "charNoticeLevel");
static_assert(offsetof(S_SAVE_RECORD, reservedInt3) == 268, "reservedInt3");
static_assert(offsetof(S_SAVE_RECORD, launchCount) == 272, "launchCount");
static_assert(offsetof(S_SAVE_RECORD, playCount) == 276, "playCount");
static_assert(offsetof(S_SAVE_RECORD, winCount) == 280, "winCount");
static_assert(offsetof(S_SAVE_RECORD, totalRightCount) == 284, "totalRightCount");
static_assert(offsetof(S_SAVE_RECORD, loseCount) == 288, "loseCount");
static_assert(offsetof(S_SAVE_RECORD, winStreak) == 292, "winStreak");
static_assert(offsetof(S_SAVE_RECORD, bestWinStreak) == 296, "bestWinStreak");
static_assert(offsetof(S_SAVE_RECORD, reservedInts1) == 300, "reservedInts1");
static_assert(offsetof(S_SAVE_RECORD, selectedChar) == 656, "selectedChar");
static_assert(offsetof(S_SAVE_RECORD, charOwned) == 660, "charOwned");
static_assert(offsetof(S_SAVE_RECORD, reservedInts2) == 796, "reservedInts2");
static_assert(offsetof(S_SAVE_RECORD, optSound) == 2304, "optSound");
static_assert(offsetof(S_SAVE_RECORD, optMusic) == 2305, "optMusic");
static_assert(offsetof(S_SAVE_RECORD, optVibration) == 2306, "optVibration");
static_assert(offsetof(S_SAVE_RECORD, reviewDone) == 2307, "reviewDone");
static_assert(offsetof(S_SAVE_RECORD, welcomeShown) == 2308, "welcomeShown");
static_assert(offsetof(S_SAVE_RECORD, startCharChosen) == 2309, "startCharChosen");
static_assert(offsetof(S_SAVE_RECORD, reservedTail) == 2310, "reservedTail");

// The record is the first base, so its fields read as AppManager's own (app->coinCount) and
// its bytes are the first 2816 bytes of the object.
class AppManager : public S_SAVE_RECORD {
public:
    static AppManager* GetInstance();

    // Zeroes the record and sets every transient value to its start value. The constructor
    // starts from here; tests call it to begin from a fresh process state.
    void Init_Var();

    S_SAVE_RECORD& record() { return *this; }
    const S_SAVE_RECORD& record() const { return *this; }

    // --- Persistence ----------------------------------------------------------------------
    bool Save();  // always true: a refused write keeps the values in memory for the next Save
    bool Load();  // reads or creates the record, counts the launch, saves; always true
    bool check_save_file() const;

    // --- Saved switches and indexes as the game uses them -----------------------------------
    // A record is kept byte for byte, even one from a damaged file: where a saved value
    // switches or indexes something, a value no screen writes reads as its first-run value.
    static bool flagOn(uint8_t stored, bool firstRun);  // 0 off, 1 on, anything else firstRun
    bool isSoundOn() const { return flagOn(optSound, true); }
    bool isMusicOn() const { return flagOn(optMusic, true); }
    bool isVibrationOn() const { return flagOn(optVibration, false); }
    int32_t currentChar() const;  // selectedChar, or 0 when it is no row of the character table

    // --- Progress and economy -------------------------------------------------------------
    void initGameStart();
    bool setGameResult(int32_t lastQuiz, int32_t gameCoins, int32_t gameRight,
                       int32_t remainPlayers);
    // Coins gained (or spent, negative) outside a game result, stopped at the ends of the
    // range; the caller saves.
    void addCoins(int64_t amount);
    int32_t getCharacterOpenState(int32_t i) const;
    bool isLvUp_Char(int32_t level) const;
    int32_t get_lvup_bg_index(int32_t level) const;
    int32_t get_owned_bg(int32_t level) const;
    void setBG();
    bool isReview(int32_t level) const;
    int32_t get_chk_share_char() const;
    int32_t getShareChar(int32_t level) const;
    int32_t get_dummy_character(int32_t number) const;
    int32_t getListByCharIndex(int32_t i) const;
    static int32_t productCoins(int32_t product);  // coins of product 0..4, -1 for any other
    // What the screens hear of a purchase the host failed with a code that is not negative:
    // they read such values as coins gained (or a video watched), so it is passed on as this.
    static constexpr int32_t kPurchaseFailed = -2;
    void Result_Purchase(int32_t product, int32_t result, const char* data, bool flag);
    bool chkDisplayAD() const;
    bool chkDisplayAD_Menu() const;
    void setBannerAD(bool show);

    // --- Answers to host queries ----------------------------------------------------------
    int32_t getIntValue(int32_t key) const;
    // The same answer for a host thread: read from what the last Save published, so the
    // query never races with the main thread's writes.
    int32_t getIntValueAnyThread(int32_t key) const;
    int64_t getInt64Value(int32_t key) const;
    std::string getStringValue(int32_t key) const;
    void googleLoginSuccess();

    // --- Sounds -----------------------------------------------------------------------------
    uint32_t PlayEff(int32_t index, bool loop);
    void PlayEffAfterDelay(float delay, int32_t index, eng::Node* node, bool useSpeed, float speed);
    void makeEffAfterDelay(float delay, const std::string& file, eng::Node* node, bool useSpeed,
                           float speed);
    uint32_t PlayEffByData(eng::Node* node, const std::string& file);
    void PlayDefaultButton();
    void playBGM(int32_t index);
    void stopBGM();

    // --- Interface builders ----------------------------------------------------------------
    // Pieces several screens share. Each adds its nodes to the parent it is given (which owns
    // them) and returns the main node; positions are design points, texts use the game font.
    static constexpr int kCoinLabelTag = 0;   // number label on a coin box
    static constexpr int kLevelLabelTag = 1;  // number label on a level box
    static constexpr int kCoinBurstTag = 0;   // coin-burst container on its parent

    // Wide or narrow coin box centred at (x, y), showing value (negative: the saved coins).
    eng::Sprite* makeCoinBox(eng::Node* parent, int32_t value, float x, float y, bool wide);
    // The box's label shows value, or coinCount when value is negative.
    void updateCoinBox(eng::Node* box, int32_t value);
    // The in-game coin counter: "+value" from 1 on, else value alone.
    void updateGamePlusCoin(eng::Node* box, int32_t value);
    // The plus mark at the right end of a coin box (menus make it the shop button).
    eng::Sprite* _addCoinPlus(eng::Node* box, bool show);
    // Coin burst over the box, the coin sound, and the box updated to value 0.25 s later.
    void makeAniCoinPlus(eng::Node* parent, eng::Node* box, int32_t value, bool inGame);
    // The ten-frame coin burst centred at (x, y), removed when it has played once.
    void make_ani_plus_star(eng::Node* parent, float x, float y);
    // Level box centred at (x, y) showing level.
    eng::Sprite* makeLevelBox(eng::Node* parent, int32_t level, float x, float y);
    void updateLvBox(eng::Node* box, int32_t level);
    // The magnitude of value in picture digits, centred at (x, y) in a (36n + 4) x 56 container.
    eng::Sprite* make_img_num(eng::Node* parent, int64_t value, float x, float y, int mark);
    // Character 0..33 (any other index shows 0) in frame kind 0 (two-frame loop) or 1..3 (stills).
    eng::Sprite* make_character(eng::Node* parent, int32_t character, int frameKind, float x,
                                float y, int align, float scale);
    // The popup body centred at (270 + dx, 526 + dy).
    eng::Sprite* make_sprite_pop_default(eng::Node* parent, float dx, float dy);
    // The popup springs open from scale 0 to 1 in 0.8 s, then onOpened runs.
    void make_open_ani_pop(eng::Node* body, std::function<void()> onOpened);
    // A popup button picture of kind 0..5 centred at (x, y); null for any other kind.
    eng::Sprite* make_default_button(eng::Node* parent, int kind, float x, float y);
    // One (second < 0) or two buttons at the foot of a default popup body, appended to table;
    // nothing when first is negative. A button the full table cannot take is not drawn.
    void make_popup_button(eng::Node* body, S_SELECT_MENU_TABLE& table, int first, int second);
    // The shine behind a winner, centred at (x, y), turning 80 degrees a second forever.
    eng::Sprite* makeAniShine(eng::Node* parent, float x, float y, bool visible, int opacity);
    // A banner at height y that fades in after delay, stays showTime seconds and goes.
    void showImgToast(eng::Node* parent, const std::string& text, float y, float showTime,
                      float delay);
    // The standard toast for a host answer, shown on the running scene 0.15 s later.
    void setToast(int32_t type, int32_t context);
    void onToast(int32_t type, int32_t context);
    // The background of place currentBg (chosen by setBG first), covering the screen.
    eng::Sprite* make_main_bg(eng::Node* parent);

    // --- Transient values (never saved) ---------------------------------------------------
    S_APP_INFO appInfo;
    int32_t currentBg = -1;
    int32_t popupType = 0;
    int32_t popupParam = 0;
    bool noticeCalled = false;
    bool lastGameWon = false;
    int32_t lastQuizId = 0;
    int32_t lastRemainPlayers = 0;
    int32_t revivalCount = 0;
    int32_t gameCoinsCredited = 0;
    int32_t gameRightCredited = 0;
    int32_t lastGameBg = 0;
    int32_t streakAtStart = 0;
    bool shopInMenu = false;
    int32_t newLevel = 0;
    int32_t bookNewLevel = 0;
    int32_t skinNewLevel = 0;
    bool newBadge[3] = {false, false, false};

    AppManager(const AppManager&) = delete;
    AppManager& operator=(const AppManager&) = delete;

private:
    AppManager();
    ~AppManager();
    // The file found at load must move aside (as <name>.<tag>) before any Save replaces it:
    // what was wrong with it, and what the game goes on with, for the one message.
    void keepAsideBeforeSaving(const std::string& tag, const std::string& what,
                               const std::string& use);
    bool keepOriginalSave();

    std::atomic<int32_t> m_publishedWinCount{0};
    std::string m_keepAsideTag;  // empty: nothing waits to be moved aside
    std::string m_keepAsideWhat;
    std::string m_keepAsideUse;
    bool m_keepAsideFailTold = false;  // the failure to move it was said
    bool m_saveFailing = false;        // the last Save did not reach the disk
};
