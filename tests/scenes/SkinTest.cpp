// Character selection driven by the player's taps, drags and keys: the button table and its
// overlaps, where a drag, a swipe and the arrows leave the strip, buying, selecting and the
// share event, the coins popup and the shop, speech bubbles and the new marks, the back key in
// every state, stray and late host answers, hurried input while the strip moves, and damaged
// saves. Coins and characters are checked in memory and in the save file.
//
// [SECTION] Buttons
// [SECTION] Drag, swipe and snap
// [SECTION] Buying, selecting, sharing
// [SECTION] Speech bubbles and marks
// [SECTION] Popups, the back key and host answers
// [SECTION] Hurried input and damaged saves
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ScreenStage.h"
#include "app/AppManager.h"
#include "engine/audio/null/RecordingAudioBackend.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "layers/CLayerBook.h"
#include "layers/CLayerPopMenu.h"
#include "layers/CLayerShop.h"
#include "platform/HostCallbacks.h"
#include "quiz/ContentTables.h"
#include "scenes/CSceneAD.h"
#include "scenes/CSceneMain.h"
#include "scenes/CSceneSkin.h"
#include "util/ZorvUtil.h"

namespace {

struct Point {
    float x, y;
};
// Button centres on the screen.
constexpr Point kShop{440, 926};
constexpr Point kBook{52, 762};
constexpr Point kPrev{80, 262};
constexpr Point kNext{460, 262};
constexpr Point kAction{270, 262};
constexpr Point kBack{270, 148};
constexpr Point kTalk{424, 394};
constexpr float kDragY = 480;          // in the drag area, clear of every button
constexpr Point kPopupShop{270, 432};  // the coins popup's way to the shop

constexpr int kSlowFrames = 20;  // a drag held a third of a second never flings
constexpr int kQuickFrames = 7;  // about 117 ms: quick enough to fling
constexpr double kSettle = 1.0;  // any arrow move, fling and snap is over

using SaveSetup = std::function<void(AppManager&)>;

class SkinTest : public ScreenTest {
public:
    using ScreenTest::stage;  // the cases' scripts drive it too

    void SetUp() override { audio = &eng::RecordingAudioBackend::install(); }

    // A first-run record changed by setup, saved, and the screen entered.
    void open(const SaveSetup& setup = {}) {
        std::filesystem::remove(stage.savePath());
        stage.app()->Init_Var();
        stage.app()->Load();
        if (setup) setup(*stage.app());
        stage.app()->Save();
        stage.run(CSceneSkin::createScene());
        stage.step();
        ASSERT_NE(skin(), nullptr);
        ASSERT_EQ(skin()->state(), CZorvLayer::STATE_NORMAL);
        stage.host().clearCalls();
        audio->clear();
    }
    CSceneSkin* skin() { return dynamic_cast<CSceneSkin*>(stage.activeLayer()); }
    AppManager& app() { return *stage.app(); }

    void tap(Point p) { stage.tap(p.x, p.y); }
    void tapAndSettle(Point p) {
        tap(p);
        stage.stepSeconds(kSettle);
    }
    // Presses at x, holds `frames`, moves by dx and lets go there.
    void drag(float x, float dx, int frames, float y = kDragY) {
        stage.driver().touchDown(x, y);
        stage.step(frames);
        stage.driver().touchMove(x + dx, y);
        stage.driver().touchUp(x + dx, y);
    }
    // Where the strip stands now.
    int stripX() { return static_cast<int>(skin()->list()->position().x); }

    int effects(const std::string& file) {
        int n = 0;
        for (const eng::AudioCall& call : audio->calls()) {
            n += call.op == "playEffect" && call.path.find(file) != std::string::npos;
        }
        return n;
    }
    int hostCalls(const std::string& name) {
        int n = 0;
        for (const std::string& call : stage.host().callNames()) n += call == name;
        return n;
    }
    // A visible label with this text anywhere on the scene.
    bool shows(const std::string& text) {
        bool found = false;
        stage.driver().forEachNode([&](eng::Node* node) {
            auto* label = dynamic_cast<eng::Label*>(node);
            if (label && label->string() == text && label->isVisible() &&
                label->displayedOpacity() > 0) {
                found = true;
            }
        });
        return found;
    }
    eng::Rect actionRect() {
        return skin()->childByTagAs<eng::Sprite>(CSceneSkin::TAG_ACTION)->textureRect();
    }
    static eng::Rect stateRect(int state) {
        if (state == CHAR_BUYABLE) return eng::Rect(0, 304, 244, 108);
        return eng::Rect(static_cast<float>(244 * (state % 2)),
                         static_cast<float>(88 + 108 * (state / 2)), 244, 108);
    }
    std::string coinBoxText() {
        eng::Node* box = skin()->childByTag(CSceneSkin::TAG_COIN_BOX);
        auto* label = box ? box->childByTagAs<eng::Label>(AppManager::kCoinLabelTag) : nullptr;
        return label ? label->string() : "";
    }
    bool cardChildVisible(int character, int tag) {
        eng::Node* card = skin()->card(character);
        eng::Node* child = card ? card->childByTag(tag) : nullptr;
        return child && child->isVisible();
    }
    // The record as the save file holds it.
    S_SAVE_RECORD saved() {
        S_SAVE_RECORD record{};
        uint8_t* data = nullptr;
        int64_t size = 0;
        ZorvUtil::LoadFile(kSaveFileName, &data, &size);
        if (size == kSaveRecordSize) {
            ZorvUtil::SimpleEncrypt(data, size);
            std::memcpy(&record, data, sizeof record);
        }
        delete[] data;
        return record;
    }

    // Every button on the first, a middle and the last page, and the longest swipes both ways:
    // the pages stay in range, no coin appears, and the screen comes back to rest.
    void driveEverywhere(int coinsBefore) {
        EXPECT_EQ(skin()->page(), app().getListByCharIndex(app().selectedChar));
        for (Point p : {kAction, kTalk, kNext, kAction, kPrev, kAction}) tapAndSettle(p);
        drag(270, 20000, kQuickFrames);
        stage.stepSeconds(3 * kSettle);  // a long swipe slows for a while
        tapAndSettle(kAction);
        drag(270, -20000, kQuickFrames);
        stage.stepSeconds(3 * kSettle);
        EXPECT_EQ(skin()->page(), kCharCount - 1);
        tapAndSettle(kAction);
        tapAndSettle(kTalk);
        EXPECT_LE(app().coinCount, coinsBefore);
        for (int i = 0; i < 4 && stage.find<CZorvLayer>() != skin(); ++i) {
            stage.key();
            stage.stepSeconds(kSettle);
        }
        EXPECT_EQ(skin()->state(), CZorvLayer::STATE_NORMAL);
    }

    eng::RecordingAudioBackend* audio = nullptr;
};

// Level 2 with 50 coins, on the page of character 2 (buyable for 100): every button has
// something to do there.
void levelTwoFewCoins(AppManager& a) {
    a.userLevel = 2;
    a.coinCount = 50;
}

// [SECTION] Buttons -------------------------------------------------------------------------------

TEST_F(SkinTest, EachPointReachesTheButtonOfTheTableAndOverlapsGoToTheLowerIndex) {
    enum Outcome { NOTHING, SHOP, BOOK, PREV, NEXT, ACTION, BACK, TALK, DRAG };
    struct Case {
        const char* name;
        float x, y;
        Outcome outcome;
    };
    const Case cases[] = {
        {"plus button", kShop.x, kShop.y, SHOP},
        {"plus button, lower left corner", 348, 896, SHOP},
        {"plus button, upper right corner", 532, 956, SHOP},
        {"left of the plus button", 347, 926, NOTHING},
        {"book", kBook.x, kBook.y, BOOK},
        {"book, corners", 2, 712, BOOK},
        {"right of the book", 103, 762, NOTHING},
        {"previous arrow over the drag area", kPrev.x, kPrev.y, PREV},
        {"previous arrow, right edge", 124, 262, PREV},
        {"between the previous arrow and the action", 125, 262, DRAG},
        {"action over the drag area", kAction.x, kAction.y, ACTION},
        {"action, left edge", 126, 262, ACTION},
        {"action, right edge", 414, 262, ACTION},
        {"between the action and the next arrow", 415, 262, DRAG},
        {"next arrow", kNext.x, kNext.y, NEXT},
        {"next arrow, right edge", 504, 262, NEXT},
        {"action over the back button's row", 270, 208, ACTION},
        {"back over the drag area", kBack.x, kBack.y, BACK},
        {"below the back button, still the drag area", 270, 110, DRAG},
        {"speech icon over the drag area", kTalk.x, kTalk.y, TALK},
        {"top of the drag area", 60, 536, DRAG},
        {"above the drag area, on the card", 60, 537, NOTHING},
        {"below the drag area", 60, 95, NOTHING},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(levelTwoFewCoins);
        tapAndSettle(kNext);
        tapAndSettle(kNext);
        ASSERT_EQ(skin()->page(), 2);
        const int before = stripX();

        // Held and moved a little: only a drag moves the strip; every button fires on release.
        stage.driver().touchDown(c.x, c.y);
        stage.driver().touchMove(c.x - 100, c.y);
        const bool moved = stripX() != before;
        stage.driver().touchUp(c.x - 100, c.y);
        stage.stepSeconds(0.5);

        Outcome seen = NOTHING;
        if (moved) {
            seen = DRAG;
        } else if (!skin() || skin()->state() == CZorvLayer::STATE_END) {
            seen = BACK;
        } else if (stage.find<CLayerShop>()) {
            seen = SHOP;
        } else if (stage.find<CLayerBook>()) {
            seen = BOOK;
        } else if (stage.find<CLayerPopMenu>()) {
            seen = ACTION;  // 50 coins do not buy character 2
        } else if (skin()->page() == 1) {
            seen = PREV;
        } else if (skin()->page() == 3) {
            seen = NEXT;
        } else if (shows(CHAR_DATA[2].talk[0])) {
            seen = TALK;
        }
        EXPECT_EQ(seen, c.outcome);
    }
}

TEST_F(SkinTest, EntersOnThePageOfTheSelectedCharacter) {
    for (int selected : {0, 1, 17, 33}) {
        SCOPED_TRACE(selected);
        open([selected](AppManager& a) {
            a.userLevel = 40;
            a.charOwned[selected] = 1;
            a.selectedChar = selected;
        });
        EXPECT_EQ(skin()->page(), selected);
        EXPECT_EQ(stripX(), -444 * selected);
        EXPECT_TRUE(shows(std::to_string(selected + 1) + "/34"));
        EXPECT_EQ(actionRect(), stateRect(CHAR_SELECTED));
    }
}

TEST_F(SkinTest, TheOuterArrowOfTheFirstAndLastPageStartsADragWithTheButtonSound) {
    struct Case {
        int page;
        Point arrow;
        float dx;
    };
    for (const Case& c : {Case{0, kPrev, 100}, Case{33, kNext, -100}}) {
        SCOPED_TRACE(c.page);
        open([&c](AppManager& a) {
            a.userLevel = 40;
            a.charOwned[c.page] = 1;
            a.selectedChar = c.page;
        });
        stage.driver().touchDown(c.arrow.x, c.arrow.y);
        EXPECT_EQ(effects("eff_button"), 1);
        stage.driver().touchMove(c.arrow.x - c.dx, c.arrow.y);  // toward the other pages
        EXPECT_EQ(stripX(), -444 * c.page - static_cast<int>(c.dx));
        stage.driver().touchMove(c.arrow.x + c.dx, c.arrow.y);  // past the end: held there
        EXPECT_EQ(stripX(), -444 * c.page);
        stage.driver().touchUp(c.arrow.x + c.dx, c.arrow.y);
        stage.stepSeconds(kSettle);
        EXPECT_EQ(skin()->page(), c.page);
    }
}

// [SECTION] Drag, swipe and snap ------------------------------------------------------------------

TEST_F(SkinTest, ASlowDragSnapsToTheNearestPageWithinTheStrip) {
    struct Case {
        float dx;  // finger movement: negative toward later pages
        int page;
    };
    const Case cases[] = {
        {-222, 5},
        {-223, 6},
        // Back toward page 4 the strip rounds the same way: 222 px short of page 4 is page 4.
        {221, 5},
        {222, 4},
        {-(444 * 2 + 223), 8},
        {-(444 + 222), 6},
        {3000, 0},
        {-20000, 33},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx);
        open([](AppManager& a) {
            a.userLevel = 40;
            a.charOwned[5] = 1;
            a.selectedChar = 5;
        });
        // Drawn out in small moves, as a finger does.
        const float x = 270;
        stage.driver().touchDown(x, kDragY);
        stage.step(kSlowFrames);
        const int steps = 40;
        for (int i = 1; i <= steps; ++i) {
            stage.driver().touchMove(x + c.dx * static_cast<float>(i) / steps, kDragY);
            ASSERT_GE(skin()->listX(), CSceneSkin::kMinListX);
            ASSERT_LE(skin()->listX(), CSceneSkin::kMaxListX);
        }
        stage.driver().touchUp(x + c.dx, kDragY);
        EXPECT_EQ(skin()->page(), c.page);
        EXPECT_EQ(stripX(), -444 * c.page);
        EXPECT_TRUE(shows(std::to_string(c.page + 1) + "/34"));
        EXPECT_EQ(skin()->state(), CZorvLayer::STATE_NORMAL);
    }
}

TEST_F(SkinTest, AQuickSwipeCarriesOnAndSlowsByAFifthEachStep) {
    struct Case {
        int frames;
        float dx;
        bool flings;
        int farthest;  // of a fling: the strip's farthest point before it snaps
        int page;
    };
    const Case cases[] = {
        // 300 px: a speed of 75 carries the strip 309 px further in 15 steps.
        {kQuickFrames, -300, true, -2220 - 300 - 309, 6},
        {kQuickFrames, 300, true, -2220 + 300 + 309, 4},
        {kQuickFrames, -51, true, -2220 - 51 - 40, 5},
        {kQuickFrames, -50, false, 0, 5},
        {kQuickFrames, 50, false, 0, 5},
        {kSlowFrames, -300, false, 0, 6},
        // Toward the end of the strip it stops there.
        {kQuickFrames, 3000, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.frames) + " frames, " + std::to_string(c.dx));
        open([](AppManager& a) {
            a.userLevel = 40;
            a.charOwned[5] = 1;
            a.selectedChar = 5;
        });
        drag(270, c.dx, c.frames);
        EXPECT_EQ(skin()->state() == CSceneSkin::STATE_FLING, c.flings);
        int farthest = stripX();
        for (int frame = 0; frame < 120; ++frame) {
            stage.step();
            const int x = stripX();
            if ((c.dx < 0 && x < farthest) || (c.dx > 0 && x > farthest)) farthest = x;
            ASSERT_GE(skin()->listX(), CSceneSkin::kMinListX);
            ASSERT_LE(skin()->listX(), CSceneSkin::kMaxListX);
        }
        if (c.flings) {
            EXPECT_EQ(farthest, c.farthest);
        }
        EXPECT_EQ(skin()->page(), c.page);
        EXPECT_EQ(stripX(), -444 * c.page);
        EXPECT_EQ(skin()->state(), CZorvLayer::STATE_NORMAL);
    }
}

TEST_F(SkinTest, ANewTouchDuringASwipeStopsItOnTheNearestPageBeforeItCounts) {
    open([](AppManager& a) {
        a.userLevel = 40;
        a.charOwned[5] = 1;
        a.selectedChar = 5;
    });
    drag(270, -300, kQuickFrames);
    stage.step(3);
    ASSERT_EQ(skin()->state(), CSceneSkin::STATE_FLING);
    tap(kNext);  // the swipe stops on page 6, then the arrow goes on to 7
    stage.stepSeconds(kSettle);
    EXPECT_EQ(skin()->page(), 7);
    EXPECT_EQ(stripX(), -444 * 7);
    EXPECT_EQ(skin()->state(), CZorvLayer::STATE_NORMAL);
}

TEST_F(SkinTest, ArrowsMoveOnePageEachAndHurriedTapsAddUp) {
    open([](AppManager& a) { a.userLevel = 40; });
    tap(kNext);
    stage.step(2);
    tap(kNext);
    stage.step(2);
    tap(kNext);
    stage.stepSeconds(kSettle);
    EXPECT_EQ(skin()->page(), 3);
    EXPECT_EQ(stripX(), -444 * 3);
    tap(kPrev);
    stage.stepSeconds(kSettle);
    EXPECT_EQ(skin()->page(), 2);
    EXPECT_TRUE(shows("3/34"));

    // A drag that catches an arrow move takes the strip from where it is.
    tap(kNext);
    stage.step(4);
    const int caught = stripX();
    ASSERT_GT(caught, -444 * 3);
    ASSERT_LT(caught, -444 * 2);
    stage.driver().touchDown(270, kDragY);
    stage.step(kSlowFrames);
    stage.driver().touchMove(260, kDragY);
    EXPECT_EQ(stripX(), caught - 10);
    stage.driver().touchUp(260, kDragY);
    stage.stepSeconds(kSettle);
    EXPECT_EQ(stripX(), -444 * skin()->page());
}

// ← / → and the wheel page as the arrows do, stopping at both ends; Enter or Space acts for the
// character shown, as the button under the card does.
TEST_F(SkinTest, KeysAndTheWheelPageTheStripAndEnterActs) {
    open([](AppManager& a) {
        a.userLevel = 40;
        a.coinCount = 0;
    });
    stage.key(eng::KeyCode::Right);
    stage.step(2);
    stage.driver().runner().wheel(-2, 270, 480);  // two notches towards the player
    stage.step(2);
    stage.key(eng::KeyCode::Right);
    stage.stepSeconds(kSettle);
    EXPECT_EQ(skin()->page(), 4);
    EXPECT_EQ(stripX(), -444 * 4);
    stage.driver().runner().wheel(1, 270, 480);
    stage.stepSeconds(kSettle);
    EXPECT_EQ(skin()->page(), 3);
    stage.driver().runner().wheel(5, 270, 480);
    stage.stepSeconds(kSettle);
    EXPECT_EQ(skin()->page(), 0) << "no page before the first";
    stage.key(eng::KeyCode::Left);
    stage.stepSeconds(kSettle);
    EXPECT_EQ(skin()->page(), 0);
    EXPECT_EQ(stripX(), 0);

    // Character 1 is owned: Enter selects it, as the button would.
    stage.key(eng::KeyCode::Right);
    stage.stepSeconds(kSettle);
    ASSERT_EQ(app().getCharacterOpenState(1), CHAR_OWNED);
    stage.key(eng::KeyCode::Enter);
    stage.stepSeconds(kSettle);
    EXPECT_EQ(app().selectedChar, 1);
    EXPECT_EQ(app().getCharacterOpenState(1), CHAR_SELECTED);
}

// The key presses the arrow it stands for: the arrow shows the press while the key is down.
TEST_F(SkinTest, AKeyShowsThePressOfTheArrowItStandsFor) {
    open([](AppManager& a) { a.userLevel = 40; });
    eng::Node* next = skin()->childByTag(CSceneSkin::TAG_NEXT);
    eng::EventDispatcher& input = eng::Director::instance().eventDispatcher();
    input.keyPressed(eng::KeyCode::Right);
    EXPECT_FLOAT_EQ(next->scale(), 0.9f);
    EXPECT_EQ(effects("eff_button"), 1);
    input.keyReleased(eng::KeyCode::Right);
    EXPECT_FLOAT_EQ(next->scale(), 1.0f);
    stage.stepSeconds(kSettle);
    EXPECT_EQ(skin()->page(), 1);
}

TEST_F(SkinTest, OnlyTheDraggingFingerMovesTheStrip) {
    open();  // level 1: character 2 is locked, its speech icon takes touches silently
    tapAndSettle(kNext);
    tapAndSettle(kNext);
    const int rest = stripX();
    stage.driver().touchDown(kTalk.x, kTalk.y, 1);
    stage.driver().touchDown(270, kDragY, 0);
    stage.step(kSlowFrames);
    stage.driver().touchMove(kTalk.x - 300, kTalk.y, 1);
    EXPECT_EQ(stripX(), rest);
    stage.driver().touchMove(250, kDragY, 0);
    EXPECT_EQ(stripX(), rest - 20);
    // A second finger on a button while one drags brings the strip to rest and presses nothing.
    stage.driver().touchDown(kNext.x, kNext.y, 2);
    stage.driver().touchUp(kNext.x, kNext.y, 2);
    stage.driver().touchMove(100, kDragY, 0);
    stage.driver().touchUp(100, kDragY, 0);
    stage.driver().touchUp(kTalk.x - 300, kTalk.y, 1);
    stage.stepSeconds(kSettle);
    EXPECT_EQ(skin()->page(), 2);
    EXPECT_EQ(stripX(), rest);
    EXPECT_EQ(skin()->state(), CZorvLayer::STATE_NORMAL);
}

// [SECTION] Buying, selecting, sharing ------------------------------------------------------------

TEST_F(SkinTest, BuyingWithExactlyThePriceLeavesNoCoinsAndACharacterToSelect) {
    open([](AppManager& a) {
        a.userLevel = 2;
        a.coinCount = 100;
        a.skinNewLevel = 2;
    });
    tapAndSettle(kNext);
    tapAndSettle(kNext);
    ASSERT_EQ(actionRect(), stateRect(CHAR_BUYABLE));
    EXPECT_TRUE(shows("100"));
    EXPECT_TRUE(cardChildVisible(2, CSceneSkin::TAG_CARD_NEW));

    tap(kAction);
    stage.step();
    EXPECT_EQ(app().coinCount, 0);
    EXPECT_EQ(app().charOwned[2], 1);
    EXPECT_EQ(app().selectedChar, 0);
    EXPECT_EQ(saved().coinCount, 0);
    EXPECT_EQ(saved().charOwned[2], 1);
    EXPECT_EQ(coinBoxText(), "0");
    EXPECT_EQ(actionRect(), stateRect(CHAR_OWNED));
    EXPECT_FALSE(shows("100"));
    EXPECT_FALSE(cardChildVisible(2, CSceneSkin::TAG_CARD_NEW));
    EXPECT_EQ(effects("eff_character"), 1);
    stage.stepSeconds(0.3);
    EXPECT_TRUE(shows("'쪽쪽이' 캐릭터를 획득했습니다"));

    // The next tap selects it; nothing is paid twice.
    stage.stepSeconds(2);
    tap(kAction);
    stage.step();
    EXPECT_EQ(app().selectedChar, 2);
    EXPECT_EQ(saved().selectedChar, 2);
    EXPECT_EQ(app().coinCount, 0);
    EXPECT_EQ(actionRect(), stateRect(CHAR_SELECTED));
    tap(kAction);
    stage.step();
    EXPECT_EQ(app().selectedChar, 2);
    EXPECT_EQ(app().coinCount, 0);
}

TEST_F(SkinTest, OneCoinShortOpensThePopupAndItsShopButtonTheShop) {
    open([](AppManager& a) {
        a.userLevel = 2;
        a.coinCount = 99;
    });
    tapAndSettle(kNext);
    tapAndSettle(kNext);
    tap(kAction);
    stage.stepSeconds(kSettle);
    auto* popup = stage.find<CLayerPopMenu>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->kind(), CLayerPopMenu::KIND_NO_COINS);
    EXPECT_EQ(skin()->state(), CSceneSkin::STATE_NO_COINS);
    EXPECT_EQ(app().coinCount, 99);
    EXPECT_EQ(app().charOwned[2], 0);

    // The buttons below do not answer while it is open.
    tap(kNext);
    stage.stepSeconds(kSettle);
    EXPECT_EQ(skin()->page(), 2);

    tap(kPopupShop);
    stage.stepSeconds(kSettle);
    EXPECT_EQ(stage.find<CLayerPopMenu>(), nullptr);
    ASSERT_NE(stage.find<CLayerShop>(), nullptr);
    EXPECT_EQ(skin()->state(), CSceneSkin::STATE_SHOP);

    // A product bought there reaches the coin box when the shop closes; then the purchase works.
    stage.host().scriptPurchaseResults({DesktopHost::kPurchaseSuccess});
    stage.tap(382, 716 - 106);
    stage.stepSeconds(3);
    EXPECT_EQ(app().coinCount, 199);
    stage.key();
    stage.stepSeconds(kSettle);
    EXPECT_EQ(stage.find<CLayerShop>(), nullptr);
    EXPECT_EQ(skin()->state(), CZorvLayer::STATE_NORMAL);
    EXPECT_EQ(coinBoxText(), "199");
    EXPECT_FALSE(stage.host().bannerVisible());
    tap(kAction);
    stage.step();
    EXPECT_EQ(app().coinCount, 99);
    EXPECT_EQ(app().charOwned[2], 1);
}

TEST_F(SkinTest, TheCoinsPopupClosedWithoutTheShopGivesTheScreenBack) {
    for (Point close : {Point{476, 714}, Point{-1, -1}}) {
        SCOPED_TRACE(close.x < 0 ? "back key" : "close button");
        open([](AppManager& a) {
            a.userLevel = 2;
            a.coinCount = 0;
        });
        tapAndSettle(kNext);
        tapAndSettle(kNext);
        tapAndSettle(kAction);
        if (close.x < 0) {
            stage.key();
        } else {
            tap(close);
        }
        stage.stepSeconds(kSettle);
        EXPECT_EQ(stage.find<CLayerPopMenu>(), nullptr);
        EXPECT_EQ(stage.find<CLayerShop>(), nullptr);
        EXPECT_EQ(skin()->state(), CZorvLayer::STATE_NORMAL);
        EXPECT_EQ(app().charOwned[2], 0);
    }
}

TEST_F(SkinTest, TheShareEventGrantsTheTappedCharacterOnceWhateverTheHostSays) {
    open([](AppManager& a) { a.userLevel = 2; });
    for (int i = 0; i < 3; ++i) tapAndSettle(kNext);
    ASSERT_EQ(actionRect(), stateRect(CHAR_EVENT));
    EXPECT_TRUE(cardChildVisible(3, CSceneSkin::TAG_CARD_EVENT));

    tap(kAction);
    stage.step();
    EXPECT_EQ(app().charOwned[3], 1);  // on the tap
    EXPECT_EQ(saved().charOwned[3], 1);
    EXPECT_EQ(skin()->state(), CSceneSkin::STATE_SHARE);
    // Taps, a stray host answer and the back key while the host shares change nothing.
    tap(kAction);
    tap(kNext);
    HostCallbacks::onSendIntValue(0);
    stage.step();
    stage.key();
    stage.step();
    ASSERT_NE(skin(), nullptr);
    EXPECT_EQ(skin()->state(), CSceneSkin::STATE_SHARE);
    stage.stepSeconds(0.5);
    EXPECT_EQ(skin()->state(), CZorvLayer::STATE_NORMAL);
    EXPECT_EQ(hostCalls("CallAppShare"), 1);
    EXPECT_EQ(skin()->page(), 3);
    EXPECT_EQ(app().charOwned[4], 0);
    EXPECT_EQ(app().selectedChar, 0);
    EXPECT_EQ(actionRect(), stateRect(CHAR_OWNED));
    EXPECT_FALSE(cardChildVisible(3, CSceneSkin::TAG_CARD_EVENT));
    EXPECT_TRUE(shows("'바비녀' 캐릭터를 획득했습니다"));
    EXPECT_EQ(effects("eff_character"), 1);
}

TEST_F(SkinTest, TheActionButtonActsOnlyOnTheCharacterItShows) {
    // Page 2 (character 2, buyable) with coins to spare; page 3 is the share-event character.
    const SaveSetup rich = [](AppManager& a) {
        a.userLevel = 2;
        a.coinCount = 1000;
    };
    struct Case {
        const char* name;
        std::function<void(SkinTest&)> moveAway;
    };
    const Case cases[] = {
        {"an arrow move in flight",
         [](SkinTest& t) {
             t.tap(kNext);
             t.stage.step(2);
         }},
        {"a swipe in flight",
         [](SkinTest& t) {
             t.drag(270, -300, kQuickFrames);
             t.stage.step();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(rich);
        tapAndSettle(kNext);
        tapAndSettle(kNext);
        c.moveAway(*this);
        tap(kAction);
        stage.stepSeconds(kSettle);
        EXPECT_EQ(skin()->page(), 3);
        EXPECT_EQ(app().charOwned[2], 0);
        EXPECT_EQ(app().charOwned[3], 0);
        EXPECT_EQ(app().coinCount, 1000);
        EXPECT_EQ(hostCalls("CallAppShare"), 0);
        EXPECT_EQ(skin()->state(), CZorvLayer::STATE_NORMAL);

        // Once it is shown, the button is for it.
        tap(kAction);
        stage.stepSeconds(kSettle);
        EXPECT_EQ(app().charOwned[3], 1);
        EXPECT_EQ(app().charOwned[2], 0);
        EXPECT_EQ(app().coinCount, 1000);
    }
}

TEST_F(SkinTest, ALockedCharacterOnlyTellsItsLevel) {
    open();
    tapAndSettle(kNext);
    tapAndSettle(kNext);
    ASSERT_EQ(actionRect(), stateRect(CHAR_LOCKED));
    tap(kAction);
    stage.stepSeconds(0.3);
    EXPECT_TRUE(shows("'레벨 2' 도달 시 해제됩니다"));
    EXPECT_EQ(app().charOwned[2], 0);
    EXPECT_EQ(skin()->state(), CZorvLayer::STATE_NORMAL);
}

// [SECTION] Speech bubbles and marks --------------------------------------------------------------

TEST_F(SkinTest, SpeechBubblesCycleThroughTheLinesAcrossCharacters) {
    open(levelTwoFewCoins);
    tapAndSettle(kNext);
    const std::vector<std::string> lines = {CHAR_DATA[1].talk[0], CHAR_DATA[1].talk[1],
                                            CHAR_DATA[1].talk[2], CHAR_DATA[1].talk[0]};
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        tap(kTalk);
        stage.step();
        EXPECT_TRUE(shows(line));
        EXPECT_EQ(effects("eff_talk"), 1);
        stage.stepSeconds(1.3);  // the bubble is gone
        EXPECT_FALSE(shows(line));
        audio->clear();
    }
    tapAndSettle(kNext);
    tap(kTalk);
    stage.step();
    EXPECT_TRUE(shows(CHAR_DATA[2].talk[1]));

    // A locked character's icon takes the touch without a sound or a bubble, nor a drag.
    tapAndSettle(kNext);
    tapAndSettle(kNext);
    ASSERT_EQ(skin()->page(), 4);
    audio->clear();
    stage.driver().touchDown(kTalk.x, kTalk.y);
    stage.driver().touchMove(kTalk.x - 300, kTalk.y);
    stage.driver().touchUp(kTalk.x - 300, kTalk.y);
    stage.stepSeconds(kSettle);
    EXPECT_EQ(effects("eff_"), 0);
    EXPECT_EQ(skin()->page(), 4);
    for (int i = 0; i < kCharTalkCount; ++i) EXPECT_FALSE(shows(CHAR_DATA[4].talk[i]));
}

TEST_F(SkinTest, NewMarksShowTheCharactersOpenedSinceTheLastVisit) {
    struct Case {
        int skinNewLevel;
        int bookNewLevel;
        std::vector<int> marked;
    };
    const Case cases[] = {
        {5, 0, {6, 7, 8}},
        {1, 0, {}},  // the first level is nothing new
        {0, 5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skinNewLevel);
        open([&c](AppManager& a) {
            a.userLevel = 5;
            a.skinNewLevel = c.skinNewLevel;
            a.bookNewLevel = c.bookNewLevel;
        });
        for (int i = 0; i < kCharCount; ++i) {
            const bool marked = std::find(c.marked.begin(), c.marked.end(), i) != c.marked.end();
            EXPECT_EQ(cardChildVisible(i, CSceneSkin::TAG_CARD_NEW), marked) << i;
        }
        eng::Node* book = skin()->childByTag(CSceneSkin::TAG_BOOK_BUTTON);
        EXPECT_EQ(book->childByTag(CSceneSkin::TAG_BOOK_BADGE)->isVisible(), c.bookNewLevel > 0);
    }
}

// [SECTION] Popups, the back key and host answers -------------------------------------------------

TEST_F(SkinTest, TheBackKeyInEveryStateLeavesOnlyFromTheScreenItself) {
    struct Case {
        const char* name;
        std::function<void(SkinTest&)> reach;
        bool stays;  // the screen stays after the key
    };
    const Case cases[] = {
        {"book open", [](SkinTest& t) { t.tapAndSettle(kBook); }, true},
        {"shop open", [](SkinTest& t) { t.tapAndSettle(kShop); }, true},
        {"coins popup open",
         [](SkinTest& t) {
             t.tapAndSettle(kNext);
             t.tapAndSettle(kNext);
             t.tapAndSettle(kAction);
         },
         true},
        {"swipe in flight",
         [](SkinTest& t) {
             t.drag(270, -300, kQuickFrames);
             t.stage.step();
         },
         true},
        {"share under way",
         [](SkinTest& t) {
             for (int i = 0; i < 3; ++i) t.tapAndSettle(kNext);
             t.tap(kAction);
         },
         true},
        {"arrow move in flight", [](SkinTest& t) { t.tap(kNext); }, false},
        {"drag held", [](SkinTest& t) { t.stage.driver().touchDown(270, kDragY); }, false},
        {"at rest", [](SkinTest&) {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(levelTwoFewCoins);
        c.reach(*this);
        stage.key();
        stage.step();
        if (c.stays) {
            ASSERT_NE(skin(), nullptr);
            EXPECT_NE(skin()->state(), CZorvLayer::STATE_END);
            stage.stepSeconds(kSettle);
            ASSERT_NE(skin(), nullptr);
            EXPECT_EQ(skin()->state(), CZorvLayer::STATE_NORMAL);
            EXPECT_EQ(stage.find<CZorvLayer>(), skin());  // no popup left over it
            stage.key();
            stage.step();
        }
        EXPECT_TRUE(skin() == nullptr || skin()->state() == CZorvLayer::STATE_END);
        stage.driver().touchUp(270, kDragY);
        stage.stepSeconds(kSettle);
    }
}

TEST_F(SkinTest, HostAnswersNobodyWaitsForChangeNothing) {
    struct Case {
        const char* name;
        std::function<void(SkinTest&)> reach;
        int state;
    };
    const Case cases[] = {
        {"at rest", [](SkinTest&) {}, CZorvLayer::STATE_NORMAL},
        {"book open", [](SkinTest& t) { t.tapAndSettle(kBook); }, CSceneSkin::STATE_BOOK},
        {"coins popup open",
         [](SkinTest& t) {
             t.tapAndSettle(kNext);
             t.tapAndSettle(kNext);
             t.tapAndSettle(kAction);
         },
         CSceneSkin::STATE_NO_COINS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(levelTwoFewCoins);
        c.reach(*this);
        for (int value : {0, 1, -1, 100, 2000}) HostCallbacks::onSendIntValue(value);
        // A purchase the host finishes late is credited by the game, and only that.
        HostCallbacks::endPurchase(0, DesktopHost::kPurchaseSuccess, std::nullopt, false);
        stage.stepSeconds(0.2);
        EXPECT_EQ(skin()->state(), c.state);
        EXPECT_EQ(app().coinCount, 150);
        EXPECT_EQ(app().charOwned[2], 0);
        // The screen below still does not answer while a popup is open.
        const int page = skin()->page();
        tapAndSettle(kPrev);
        if (c.state != CZorvLayer::STATE_NORMAL) {
            EXPECT_EQ(skin()->page(), page);
        }
    }
}

TEST_F(SkinTest, AShopWhoseHostNeverAnswersStillLetsThePlayerOut) {
    open(levelTwoFewCoins);
    tapAndSettle(kShop);
    stage.host().scriptPurchaseResults({DesktopHost::kNoAnswer});
    stage.tap(382, 716 - 106);
    stage.stepSeconds(kSettle);
    stage.key();  // out of the shop
    stage.stepSeconds(kSettle);
    EXPECT_EQ(stage.find<CLayerShop>(), nullptr);
    EXPECT_EQ(skin()->state(), CZorvLayer::STATE_NORMAL);
    // The answer that comes after all is credited by the game and changes nothing here.
    HostCallbacks::endPurchase(0, DesktopHost::kPurchaseSuccess, std::nullopt, false);
    stage.stepSeconds(0.2);
    EXPECT_EQ(skin()->state(), CZorvLayer::STATE_NORMAL);
    EXPECT_EQ(app().coinCount, 150);
    stage.key();
    stage.step();
    EXPECT_TRUE(skin() == nullptr || skin()->state() == CZorvLayer::STATE_END);
}

TEST_F(SkinTest, LeavingClearsTheNewMarksAndStartsOneChangeOfScene) {
    open([](AppManager& a) {
        a.userLevel = 5;
        a.skinNewLevel = 5;
    });
    tap(kBack);
    tap(kBack);
    stage.key();
    stage.step();
    EXPECT_EQ(skin()->state(), CZorvLayer::STATE_NEXT);
    stage.stepSeconds(0.35);
    EXPECT_EQ(app().skinNewLevel, 0);
    stage.stepSeconds(0.5);
    EXPECT_NE(stage.find<CSceneMain>(), nullptr);
    EXPECT_EQ(stage.find<CSceneSkin>(), nullptr);
}

// In from the main menu's button and out again, through the interstitial when one is ready.
TEST_F(SkinTest, TheWayBackPassesTheInterstitialOnlyWhenItMay) {
    for (bool adsReady : {false, true}) {
        SCOPED_TRACE(adsReady ? "interstitial ready" : "no interstitial");
        stage.host().setInterstitialsAvailable(adsReady);
        AppManager& a = app();
        a.welcomeShown = 1;
        a.startCharChosen = 1;
        a.charNoticeLevel = CSceneMain::kCharacterNoticeVersion;
        a.reviewDone = 1;
        a.skinNewLevel = 5;
        a.Save();
        stage.run(CSceneMain::createScene());
        stage.stepSeconds(1.2);  // the menu at rest, its interstitial loaded
        stage.tap(270, 144);
        stage.stepSeconds(1.0);
        ASSERT_NE(skin(), nullptr);
        // Seconds of the clock past a whole hundred: under ten lets the interstitial show.
        ASSERT_LT(eng::Clock::wallSeconds() % 100, 10);
        stage.key();
        stage.step(2);
        EXPECT_EQ(app().skinNewLevel, 0);
        EXPECT_EQ(stage.find<CSceneAD>() != nullptr, adsReady);
        stage.stepSeconds(2.0);  // the interstitial closes, or the fade ends
        EXPECT_NE(stage.find<CSceneMain>(), nullptr);
    }
}

// [SECTION] Hurried input and damaged saves -------------------------------------------------------

// Taps, swipes and drags in a fixed pseudo-random rhythm over every button, with the host
// refusing every purchase and video: no coin may appear, every character that became owned was
// paid for or is an event character whose level is reached, and the back key still leads out.
TEST_F(SkinTest, HurriedInputNeverGivesAnythingForFree) {
    open([](AppManager& a) {
        a.userLevel = 20;
        a.coinCount = 1500;
    });
    stage.host().setDefaultPurchaseResult(-1);
    stage.host().setDefaultVideoAnswer(DesktopHost::kNoAnswer);
    const Point points[] = {kPrev, kNext, kNext,         kAction,    kAction,    kTalk,
                            kBook, kShop, {270, kDragY}, kPopupShop, {476, 714}, {44, 916}};
    uint32_t seed = 12345;
    auto next = [&seed](uint32_t n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    for (int i = 0; i < 600; ++i) {
        const Point p = points[next(std::size(points))];
        switch (next(4)) {
            case 0:
                drag(p.x, -static_cast<float>(next(600)) + 300, static_cast<int>(next(12)), p.y);
                break;
            case 1:
                if (next(8) == 0) HostCallbacks::onSendIntValue(static_cast<int>(next(3)) - 1);
                [[fallthrough]];
            default:
                tap(p);
                break;
        }
        stage.step(static_cast<int>(next(8)));
        ASSERT_NE(skin(), nullptr);
        ASSERT_GE(skin()->page(), 0);
        ASSERT_LT(skin()->page(), kCharCount);
        ASSERT_LE(app().coinCount, 1500);
    }
    stage.stepSeconds(3);
    int paid = 0;
    for (int c = 2; c < kCharCount; ++c) {
        if (app().charOwned[c] <= 0) continue;
        SCOPED_TRACE(c);
        EXPECT_LE(CHAR_DATA[c].openLevel, 20);
        if (CHAR_DATA[c].openType == 0) paid += CHAR_DATA[c].price;
    }
    EXPECT_EQ(app().coinCount, 1500 - paid);
    EXPECT_EQ(saved().coinCount, app().coinCount);
    for (int i = 0; i < 6 && skin() && skin()->state() != CZorvLayer::STATE_END; ++i) {
        stage.key();
        stage.stepSeconds(kSettle);
    }
    EXPECT_TRUE(skin() == nullptr || skin()->state() == CZorvLayer::STATE_END);
}

TEST_F(SkinTest, ASaveWithAnyValuesOpensAndEveryButtonStaysInRange) {
    struct Case {
        const char* name;
        SaveSetup setup;
    };
    const Case cases[] = {
        {"selected character below the table", [](AppManager& a) { a.selectedChar = -1; }},
        {"selected character past the table", [](AppManager& a) { a.selectedChar = 34; }},
        {"extreme selected character", [](AppManager& a) { a.selectedChar = INT_MIN; }},
        {"negative level and coins",
         [](AppManager& a) {
             a.userLevel = -5;
             a.coinCount = -100;
         }},
        {"largest level and coins",
         [](AppManager& a) {
             a.userLevel = INT_MAX;
             a.coinCount = INT_MAX;
         }},
        {"nothing owned",
         [](AppManager& a) {
             a.userLevel = 40;
             for (int32_t& owned : a.charOwned) owned = -7;
         }},
        {"odd owned values and new levels",
         [](AppManager& a) {
             a.userLevel = 40;
             for (int32_t& owned : a.charOwned) owned = INT_MAX;
             a.skinNewLevel = INT_MIN;
             a.bookNewLevel = INT_MAX;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.setup);
        driveEverywhere(app().coinCount);
    }
}

// The save files that once broke the game, read as they lie on the disk.
TEST_F(SkinTest, TheSavesThatOnceBrokeTheGameOpenAndEveryButtonStaysInRange) {
    const std::string dir = std::string(TOVREL_SOURCE_DIR) + "/tests/app/fixtures/saves/";
    for (const char* file : {"all_ff.100", "all_zero.100", "bitflip_userLevel_sign.100",
                             "launch_int_max.100", "truncated_100.100"}) {
        SCOPED_TRACE(file);
        std::filesystem::copy_file(dir + file, stage.savePath(),
                                   std::filesystem::copy_options::overwrite_existing);
        app().Init_Var();
        app().Load();
        stage.run(CSceneSkin::createScene());
        stage.step();
        ASSERT_NE(skin(), nullptr);
        driveEverywhere(app().coinCount);
    }
}

}  // namespace
