// The popup menu over a plain opener, driven by taps and keys: every kind opens, answers its
// buttons and the back key with its value, closes and leaves nothing listening; the choices
// that change the save record or call the host do so once; hurried, doubled and stray input
// and damaged kinds or parameters neither crash, act twice nor leave the player stuck.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "ScreenStage.h"
#include "app/AppManager.h"
#include "engine/audio/null/RecordingAudioBackend.h"
#include "engine/scene/Sprite.h"
#include "layers/CLayerPopMenu.h"

namespace {

// A screen to open popups over: one full-screen button and the back key, counted, and every
// value a closing popup reports.
class TestOpener : public CZorvLayer {
public:
    static constexpr int kWaiting = STATE_WAIT;

    bool init() override {
        if (!CZorvLayer::init()) return false;
        m_menu.clear();
        m_menu.add(nullptr, 0, 539, 0, 959);
        makeListeners();
        m_state = STATE_NORMAL;
        return true;
    }
    void open(int kind, int param) { CLayerPopMenu::open(this, kind, param, 1000, 1001, kWaiting); }
    // Ignores a value it does not wait for; otherwise opens the follow-up kind, if any, the way
    // the main menu follows one popup with the next.
    void onClosePopupValue(int value) override {
        values.push_back(value);
        if (m_state != kWaiting) return;
        m_state = STATE_NORMAL;
        if (followUpKind >= 0) open(std::exchange(followUpKind, -1), 0);
    }

    std::vector<int> values;
    int followUpKind = -1;
    int taps = 0;
    int backs = 0;

protected:
    bool onTouchBegan(const eng::Touch& touch, eng::Event&) override {
        pressButton(touch);
        return true;
    }
    void onTouchEnded(const eng::Touch& touch, eng::Event&) override {
        if (releaseButton(touch) == 0) ++taps;
    }
    void onKeyReleased(eng::KeyCode key, eng::Event& event) override {
        if (takeBackKey(key, event)) ++backs;
    }
};

// Where the player touches, in screen points.
struct Point {
    float x, y;
};
constexpr Point kClose{476, 714};
constexpr Point kSingle{270, 370};
constexpr Point kFirstOfTwo{172, 370};
constexpr Point kSecondOfTwo{368, 370};
constexpr Point kShop{270, 432};
constexpr Point kLeftChar{178, 552};
constexpr Point kRightChar{362, 552};
constexpr Point kNowhere{10, 10};  // outside the box, on the opener's button

constexpr double kOpening = 1.0;  // the box springs open in 0.8 s
constexpr double kClosing = 0.6;  // the longest delay before a popup closes is 0.5 s

// One step of a script of the player's input.
struct Step {
    enum Op { Wait, Down, Up, Tap, Key } op;
    Point at{};
    int finger = 0;
    double seconds = 0;
    eng::KeyCode key = eng::KeyCode::Back;
};
Step wait(double seconds) {
    return {Step::Wait, {}, 0, seconds};
}
Step down(Point p, int finger = 0) {
    return {Step::Down, p, finger};
}
Step up(Point p, int finger = 0) {
    return {Step::Up, p, finger};
}
Step tapAt(Point p) {
    return {Step::Tap, p};
}
Step backKey() {
    return {Step::Key};
}
Step keyStep(eng::KeyCode key) {
    return {Step::Key, {}, 0, 0, key};
}

// A single input and the value the opener should hear for it.
struct Press {
    Step step;
    int value;
};
Press back(int value) {
    return {backKey(), value};
}
Press tap(Point at, int value) {
    return {tapAt(at), value};
}
// Enter, and Space as well, press the first button.
Press enter(int value) {
    return {keyStep(eng::KeyCode::Enter), value};
}
Press space(int value) {
    return {keyStep(eng::KeyCode::Space), value};
}

class PopMenuTest : public ScreenTest {
protected:
    void SetUp() override {
        stage.run(CZorvLayer::makeScene<TestOpener>());
        opener = dynamic_cast<TestOpener*>(stage.activeLayer());
        ASSERT_NE(opener, nullptr);
    }
    void openAndSettle(int kind, int param = 0) {
        opener->open(kind, param);
        stage.stepSeconds(kOpening);
    }
    CLayerPopMenu* popup() const { return stage.find<CLayerPopMenu>(); }
    void play(const Step& step) {
        ScreenDriver& d = stage.driver();
        switch (step.op) {
            case Step::Wait:
                d.stepSeconds(step.seconds);
                break;
            case Step::Down:
                d.touchDown(step.at.x, step.at.y, step.finger);
                break;
            case Step::Up:
                d.touchUp(step.at.x, step.at.y, step.finger);
                break;
            case Step::Tap:
                d.tap(step.at.x, step.at.y);
                break;
            case Step::Key:
                d.key(step.key);
                break;
        }
    }
    // The pressed look: sprites of the popup scaled down.
    int pressedSprites() {
        int n = 0;
        stage.driver().forEachNode([&n](eng::Node* node) {
            if (dynamic_cast<eng::Sprite*>(node) && node->scale() < 0.95f && node->scale() > 0.85f)
                ++n;
        });
        return n;
    }
    // The save record as the next launch reads it.
    AppManager* reloaded() {
        AppManager* app = stage.app();
        app->Init_Var();
        app->Load();
        return app;
    }

    TestOpener* opener = nullptr;
};

struct KindCase {
    const char* name;
    int kind;
    int param;
    std::vector<Press> presses;  // each on a freshly opened popup
};

const std::vector<KindCase> kKinds = {
    {"quit",
     CLayerPopMenu::KIND_QUIT,
     0,
     {back(0), tap(kFirstOfTwo, 1), tap(kSecondOfTwo, CLayerPopMenu::RESULT_QUIT_APP), enter(1)}},
    {"welcome", CLayerPopMenu::KIND_WELCOME, 0, {back(0), tap(kSingle, 1), enter(1), space(1)}},
    {"new characters", CLayerPopMenu::KIND_NEW_CHARS, 35, {back(0), tap(kSingle, 1), enter(1)}},
    {"level characters", CLayerPopMenu::KIND_LEVEL_CHARS, 5, {back(0), tap(kSingle, 1), enter(1)}},
    {"level place", CLayerPopMenu::KIND_LEVEL_PLACE, 6, {back(0), tap(kSingle, 1), enter(1)}},
    {"review ask",
     CLayerPopMenu::KIND_REVIEW_ASK,
     0,
     {back(0), tap(kClose, 0), tap(kFirstOfTwo, 1), tap(kSecondOfTwo, 2), enter(1)}},
    {"review store",
     CLayerPopMenu::KIND_REVIEW_STORE,
     0,
     {back(0), tap(kClose, 0), tap(kSingle, 0), enter(0)}},
    {"review thanks", CLayerPopMenu::KIND_REVIEW_THANKS, 0, {back(0), tap(kSingle, 1), enter(1)}},
    {"event share",
     CLayerPopMenu::KIND_EVENT_SHARE,
     3,
     {back(0), tap(kClose, 0), tap(kSingle, 1), enter(1)}},
    {"event reward",
     CLayerPopMenu::KIND_EVENT_REWARD,
     3,
     {back(0), tap(kClose, 0), tap(kSingle, 1), enter(1)}},
    {"no coins", CLayerPopMenu::KIND_NO_COINS, 0, {back(0), tap(kClose, 0), tap(kShop, 2)}},
    {"start character", CLayerPopMenu::KIND_START_CHAR, 0, {tap(kSingle, 1), enter(1)}},
    {"pause",
     CLayerPopMenu::KIND_PAUSE,
     0,
     {back(0), tap(kClose, 0), tap(kFirstOfTwo, 1), tap(kSecondOfTwo, 2), enter(0), space(0)}},
    // A kind no opener knows still opens and closes, and always answers "cancel".
    {"unknown kind", CLayerPopMenu::KIND_COUNT, 0, {back(0), tap(kClose, 0), tap(kSingle, 0)}},
    {"negative kind", -1, 0, {back(0), tap(kClose, 0), tap(kSingle, 0)}},
};

TEST_F(PopMenuTest, EveryKindAnswersItsButtonsAndBackKeyThenLeavesNothingListening) {
    for (const KindCase& c : kKinds) {
        for (const Press& p : c.presses) {
            SCOPED_TRACE(std::string(c.name) + (p.step.op == Step::Key ? " key " : " tap ") +
                         std::to_string(static_cast<int>(p.step.key)) + " -> " +
                         std::to_string(p.value));
            opener->values.clear();
            opener->taps = opener->backs = 0;
            openAndSettle(c.kind, c.param);
            ASSERT_NE(popup(), nullptr);
            EXPECT_EQ(popup()->state(), CZorvLayer::STATE_NORMAL);
            play(p.step);
            stage.stepSeconds(kClosing);
            EXPECT_EQ(opener->values, std::vector<int>{p.value});
            EXPECT_EQ(popup(), nullptr);
            // Gone for good: the next tap and back key are the opener's alone.
            stage.tap(kClose.x, kClose.y);
            stage.key();
            stage.stepSeconds(kClosing);
            EXPECT_EQ(opener->taps, 1);
            EXPECT_EQ(opener->backs, 1);
            EXPECT_EQ(opener->values.size(), 1u);
        }
    }
}

TEST_F(PopMenuTest, NoticesAndRewardsSoundTheirOwnEffectWithThePopupSound) {
    struct SoundCase {
        int kind;
        int param;
        std::vector<std::string> effects;
    };
    const std::vector<SoundCase> cases = {
        {CLayerPopMenu::KIND_QUIT, 0, {"eff_popup.mp3"}},
        {CLayerPopMenu::KIND_NEW_CHARS, 35, {"eff_popup.mp3", "eff_popup_notice.mp3"}},
        {CLayerPopMenu::KIND_LEVEL_CHARS, 5, {"eff_popup.mp3", "eff_popup_open.mp3"}},
        {CLayerPopMenu::KIND_LEVEL_PLACE, 6, {"eff_popup.mp3", "eff_popup_open.mp3"}},
        {CLayerPopMenu::KIND_EVENT_SHARE, 3, {"eff_popup.mp3", "eff_popup_notice.mp3"}},
        {CLayerPopMenu::KIND_EVENT_REWARD, 3, {"eff_popup.mp3", "eff_character.mp3"}},
    };
    eng::RecordingAudioBackend& audio = eng::RecordingAudioBackend::install();
    for (const SoundCase& c : cases) {
        SCOPED_TRACE(c.kind);
        audio.clear();
        openAndSettle(c.kind, c.param);
        std::vector<std::string> effects;
        for (const eng::AudioCall& call : audio.calls()) {
            if (call.op == "playEffect")
                effects.push_back(std::filesystem::path(call.path).filename().string());
        }
        EXPECT_EQ(effects, c.effects);
        stage.key();
        stage.stepSeconds(kClosing);
    }
}

TEST_F(PopMenuTest, StartCharacterIgnoresTheBackKeyAndStaysOpenWhileThePlayerChooses) {
    openAndSettle(CLayerPopMenu::KIND_START_CHAR, 0);
    stage.key();
    stage.tap(kRightChar.x, kRightChar.y);
    stage.tap(kLeftChar.x, kLeftChar.y);
    stage.tap(kRightChar.x, kRightChar.y);
    stage.stepSeconds(kClosing);
    ASSERT_NE(popup(), nullptr);
    EXPECT_TRUE(opener->values.empty());
    EXPECT_EQ(opener->backs, 0);  // nor does the waiting opener take it
}

// ← and → choose between the two starting characters as a tap on them does; Enter confirms.
TEST_F(PopMenuTest, StartCharacterIsChosenByArrowsAndConfirmedByEnter) {
    for (bool secondChosen : {true, false}) {
        openAndSettle(CLayerPopMenu::KIND_START_CHAR, 0);
        stage.key(eng::KeyCode::Right);
        if (!secondChosen) stage.key(eng::KeyCode::Left);
        stage.stepSeconds(kClosing);
        ASSERT_NE(popup(), nullptr) << "choosing keeps the popup open";
        stage.key(eng::KeyCode::Enter);
        stage.stepSeconds(kClosing);
        EXPECT_EQ(popup(), nullptr);
        EXPECT_EQ(reloaded()->selectedChar, secondChosen ? 1 : 0);
    }
}

// A popup without a first button has no button Enter could mean: the no-coins popup waits for
// the player to choose between the shop and closing.
TEST_F(PopMenuTest, EnterChoosesNothingWhereThereIsNoFirstButton) {
    openAndSettle(CLayerPopMenu::KIND_NO_COINS);
    stage.key(eng::KeyCode::Enter);
    stage.key(eng::KeyCode::Space);
    stage.stepSeconds(kClosing);
    ASSERT_NE(popup(), nullptr);
    EXPECT_TRUE(opener->values.empty());
    EXPECT_EQ(opener->taps, 0);
}

TEST_F(PopMenuTest, AFollowUpOpenedAsThePopupClosesStaysOpen) {
    opener->followUpKind = CLayerPopMenu::KIND_REVIEW_STORE;
    openAndSettle(CLayerPopMenu::KIND_REVIEW_ASK);
    stage.tap(kFirstOfTwo.x, kFirstOfTwo.y);
    stage.stepSeconds(kClosing + kOpening);
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popup()->kind(), CLayerPopMenu::KIND_REVIEW_STORE);
    EXPECT_EQ(popup()->state(), CZorvLayer::STATE_NORMAL);
    stage.key();
    stage.stepSeconds(kClosing);
    EXPECT_EQ(opener->values, (std::vector<int>{1, 0}));
    EXPECT_EQ(popup(), nullptr);
}

struct SaveCase {
    const char* name;
    int kind;
    int param;
    std::vector<Point> taps;
    int value;
    void (*check)(const AppManager&);
};

TEST_F(PopMenuTest, ChoicesThatChangeTheRecordAreSavedAtOnce) {
    const std::vector<SaveCase> cases = {
        {"review close keeps the question",
         CLayerPopMenu::KIND_REVIEW_ASK,
         0,
         {kClose},
         0,
         [](const AppManager& a) { EXPECT_EQ(a.reviewDone, 0); }},
        {"review yes",
         CLayerPopMenu::KIND_REVIEW_ASK,
         0,
         {kFirstOfTwo},
         1,
         [](const AppManager& a) { EXPECT_EQ(a.reviewDone, 1); }},
        {"review no",
         CLayerPopMenu::KIND_REVIEW_ASK,
         0,
         {kSecondOfTwo},
         2,
         [](const AppManager& a) { EXPECT_EQ(a.reviewDone, 1); }},
        {"event share grants",
         CLayerPopMenu::KIND_EVENT_SHARE,
         18,
         {kSingle},
         1,
         [](const AppManager& a) { EXPECT_EQ(a.charOwned[18], 1); }},
        {"event close grants nothing",
         CLayerPopMenu::KIND_EVENT_SHARE,
         18,
         {kClose},
         0,
         [](const AppManager& a) { EXPECT_EQ(a.charOwned[18], 0); }},
        {"first character at once",
         CLayerPopMenu::KIND_START_CHAR,
         0,
         {kSingle},
         1,
         [](const AppManager& a) {
             EXPECT_EQ(a.selectedChar, 0);
             EXPECT_EQ(a.startCharChosen, 1);
         }},
        {"second character",
         CLayerPopMenu::KIND_START_CHAR,
         0,
         {kRightChar, kSingle},
         1,
         [](const AppManager& a) {
             EXPECT_EQ(a.selectedChar, 1);
             EXPECT_EQ(a.startCharChosen, 1);
         }},
        {"second then first",
         CLayerPopMenu::KIND_START_CHAR,
         0,
         {kRightChar, kLeftChar, kSingle},
         1,
         [](const AppManager& a) { EXPECT_EQ(a.selectedChar, 0); }},
        // The choice is one of two; any other parameter starts on the first.
        {"damaged choice",
         CLayerPopMenu::KIND_START_CHAR,
         7,
         {kSingle},
         1,
         [](const AppManager& a) { EXPECT_EQ(a.selectedChar, 0); }},
    };
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        AppManager* app = stage.app();
        app->reviewDone = 0;
        app->charOwned[18] = 0;
        app->selectedChar = 5;
        app->startCharChosen = 0;
        app->Save();
        opener->values.clear();
        openAndSettle(c.kind, c.param);
        for (const Point& p : c.taps) stage.tap(p.x, p.y);
        stage.stepSeconds(kClosing);
        EXPECT_EQ(opener->values, std::vector<int>{c.value});
        c.check(*reloaded());
    }
}

TEST_F(PopMenuTest, StoreAndShareButtonsCallTheHostOnceAndCloseLater) {
    struct HostCase {
        int kind;
        int param;
        const char* call;
    };
    for (const HostCase& c : {HostCase{CLayerPopMenu::KIND_REVIEW_STORE, 0, "CallMarketBrowser"},
                              HostCase{CLayerPopMenu::KIND_EVENT_SHARE, 3, "CallAppShare"}}) {
        SCOPED_TRACE(c.call);
        opener->values.clear();
        openAndSettle(c.kind, c.param);
        stage.host().clearCalls();
        stage.tap(kSingle.x, kSingle.y);
        stage.tap(kSingle.x, kSingle.y);
        stage.stepSeconds(0.4);  // these close after 0.5 s, when the host's page is up
        EXPECT_NE(popup(), nullptr);
        stage.stepSeconds(0.2);
        EXPECT_EQ(popup(), nullptr);
        EXPECT_EQ(stage.host().callNames(), std::vector<std::string>{c.call});
        EXPECT_EQ(opener->values.size(), 1u);
    }
}

TEST_F(PopMenuTest, ButtonsPressWithTheFingerAndFireWhereverItLifts) {
    openAndSettle(CLayerPopMenu::KIND_PAUSE);
    const int before = pressedSprites();
    stage.driver().touchDown(kSecondOfTwo.x, kSecondOfTwo.y);
    EXPECT_EQ(pressedSprites(), before + 1);
    stage.driver().touchMove(500, 900);
    stage.driver().touchUp(500, 900);
    EXPECT_EQ(pressedSprites(), before);
    stage.stepSeconds(kClosing);
    EXPECT_EQ(opener->values, std::vector<int>{2});
    EXPECT_EQ(opener->taps, 0);
}

// Input the player should not be able to turn into a second action, a stuck popup or a
// reaction of the screen below.
struct HurryCase {
    const char* name;
    std::vector<Step> steps;
    std::vector<int> values;  // what the opener hears once all has settled
    int kind = CLayerPopMenu::KIND_PAUSE;
};

TEST_F(PopMenuTest, HurriedAndStrayInputActsOnceAndNeverReachesTheOpener) {
    const Step opened = wait(kOpening);
    const std::vector<HurryCase> cases = {
        {"taps and back key while it opens",
         {wait(0.1), tapAt(kFirstOfTwo), backKey(), tapAt(kNowhere), opened},
         {}},
        {"a miss outside the box", {opened, tapAt(kNowhere)}, {}},
        // The quit question has no close button.
        {"where a kind has no button", {opened, tapAt(kClose)}, {}, CLayerPopMenu::KIND_QUIT},
        {"the pause's close mark tapped twice", {opened, tapAt(kClose), tapAt(kClose)}, {0}},
        {"a miss after a press does not fire the old press",
         {opened, down(kFirstOfTwo), up(kFirstOfTwo), tapAt(kNowhere)},
         {1}},
        {"double tap", {opened, tapAt(kFirstOfTwo), tapAt(kFirstOfTwo)}, {1}},
        {"triple tap over both buttons and the back key",
         {opened, tapAt(kSecondOfTwo), tapAt(kFirstOfTwo), backKey(), tapAt(kSecondOfTwo)},
         {2}},
        {"back key while a finger holds a button",
         {opened, down(kFirstOfTwo), backKey(), up(kFirstOfTwo)},
         {0}},
        {"two fingers, the first lifts last",
         {opened, down(kFirstOfTwo, 0), down(kSecondOfTwo, 1), up(kSecondOfTwo, 1),
          up(kFirstOfTwo, 0)},
         {1}},
        {"two fingers, the first lifts first",
         {opened, down(kSecondOfTwo, 0), down(kFirstOfTwo, 1), up(kSecondOfTwo, 0),
          up(kFirstOfTwo, 1)},
         {2}},
    };
    for (const HurryCase& c : cases) {
        SCOPED_TRACE(c.name);
        opener->values.clear();
        opener->taps = opener->backs = 0;
        opener->open(c.kind, 0);
        for (const Step& step : c.steps) play(step);
        stage.stepSeconds(kClosing);
        EXPECT_EQ(opener->values, c.values);
        EXPECT_EQ(opener->taps, 0);
        EXPECT_EQ(opener->backs, 0);
        if (!c.values.empty()) continue;
        // Not stuck: the popup still answers.
        ASSERT_NE(popup(), nullptr);
        stage.key();
        stage.stepSeconds(kClosing);
        EXPECT_EQ(opener->values, std::vector<int>{0});
        EXPECT_EQ(popup(), nullptr);
    }
}

TEST_F(PopMenuTest, DamagedParametersOpenTheirPopupAndCloseIt) {
    struct DamagedCase {
        int kind;
        int param;
        int value;  // of the single button
    };
    const std::vector<DamagedCase> cases = {
        {CLayerPopMenu::KIND_NEW_CHARS, 999, 1},
        {CLayerPopMenu::KIND_LEVEL_CHARS, -5, 1},
        {CLayerPopMenu::KIND_LEVEL_PLACE, 7, 1},
        {CLayerPopMenu::KIND_LEVEL_PLACE, -1, 1},
        {CLayerPopMenu::KIND_LEVEL_PLACE, 1 << 30, 1},
        {CLayerPopMenu::KIND_EVENT_REWARD, 34, 1},
        {CLayerPopMenu::KIND_EVENT_REWARD, -1, 1},
        // A character that does not exist is not granted, so no reward follows.
        {CLayerPopMenu::KIND_EVENT_SHARE, 34, 0},
        {CLayerPopMenu::KIND_EVENT_SHARE, -2, 0},
        {CLayerPopMenu::KIND_EVENT_SHARE, 1 << 30, 0},
    };
    for (const DamagedCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " with " + std::to_string(c.param));
        const S_SAVE_RECORD before = stage.app()->record();
        opener->values.clear();
        openAndSettle(c.kind, c.param);
        stage.tap(kSingle.x, kSingle.y);
        stage.stepSeconds(kClosing);
        EXPECT_EQ(opener->values, std::vector<int>{c.value});
        EXPECT_EQ(popup(), nullptr);
        EXPECT_EQ(std::memcmp(&before, &stage.app()->record(), sizeof before), 0);
    }
}

}  // namespace
