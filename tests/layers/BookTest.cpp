// The character book over character selection, opened and closed by the player's taps and keys:
// what each level group shows for a record, how the list scrolls and where it stops, and that
// closing marks the new characters as seen, gives the screen below back and leaves nothing
// listening.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ScreenStage.h"
#include "app/AppManager.h"
#include "draw/CDraw.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Label.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Sprite.h"
#include "layers/CLayerBook.h"
#include "quiz/ContentTables.h"
#include "scenes/CSceneSkin.h"

namespace {

constexpr float kBookButtonX = 52, kBookButtonY = 762;
constexpr float kBackX = 44, kBackY = 916;
constexpr float kListX = 270, kListY = 450;  // inside the scrolled view
constexpr float kTopOfList = 700 - 2640;     // container position with group 0 in view
const eng::Rect kLockMark(292, 0, 56, 56);
const eng::Rect kHidden(0, 0, 116, 184);

using SaveSetup = std::function<void(AppManager&)>;

class BookTest : public ScreenTest {
public:
    using ScreenTest::stage;  // the cases' scripts drive it too

    void openSkin(const SaveSetup& setup = {}) {
        std::filesystem::remove(stage.savePath());
        stage.app()->Init_Var();
        stage.app()->Load();
        if (setup) setup(*stage.app());
        stage.app()->Save();
        stage.run(CSceneSkin::createScene());
        stage.step();
        ASSERT_NE(skin(), nullptr);
    }
    void openBook(const SaveSetup& setup = {}) {
        openSkin(setup);
        listenersBefore = eng::Director::instance().eventDispatcher().listenerCount();
        stage.tap(kBookButtonX, kBookButtonY);
        stage.step();
        ASSERT_NE(book(), nullptr);
        ASSERT_EQ(book()->state(), CZorvLayer::STATE_NORMAL);
    }
    CSceneSkin* skin() { return dynamic_cast<CSceneSkin*>(stage.activeLayer()); }
    CLayerBook* book() { return stage.find<CLayerBook>(); }
    float listY() { return book()->scrollView()->innerContainerPosition().y; }

    // The box of group g, in display order.
    eng::Node* box(int group) { return book()->content()->children().at(group).get(); }
    std::vector<std::string> texts(eng::Node* node) {
        std::vector<std::string> found;
        std::function<void(eng::Node*)> walk = [&](eng::Node* n) {
            if (auto* label = dynamic_cast<eng::Label*>(n)) found.push_back(label->string());
            for (const auto& child : n->children()) walk(child.get());
        };
        walk(node);
        return found;
    }
    int spritesWithRect(eng::Node* node, eng::Rect rect, const TexturePtr& texture = nullptr) {
        int n = 0;
        for (const auto& child : node->children()) {
            auto* sprite = dynamic_cast<eng::Sprite*>(child.get());
            n += sprite && sprite->textureRect() == rect &&
                 (!texture || sprite->texture() == texture);
        }
        return n;
    }
    static TexturePtr hiddenPicture() {
        return CDraw::GetInstance()->GetTexture("pzImage/character/", "ch_hidden.png");
    }
    // The picture rectangle make_character gives a character in a frame kind.
    eng::Rect characterRect(int character, int frameKind) {
        auto scratch = eng::Node::create();
        return stage.app()
            ->make_character(scratch.get(), character, frameKind, 0, 0, 2, 1)
            ->textureRect();
    }
    bool badgeShown() {
        eng::Node* button = skin()->childByTag(CSceneSkin::TAG_BOOK_BUTTON);
        return button->childByTag(CSceneSkin::TAG_BOOK_BADGE)->isVisible();
    }

    size_t listenersBefore = 0;
};

TEST_F(BookTest, EachGroupShowsItsLevelWhatIsOwnedAndWhetherItIsReached) {
    struct Group {
        int group;
        const char* count;
        bool locked;
    };
    struct Case {
        const char* name;
        SaveSetup setup;
        std::vector<Group> groups;
    };
    const Case cases[] = {
        {"fresh record",
         {},
         {{0, "2/2", false},
          {1, "0/2", true},
          {3, "0/3", true},
          {5, "0/4", true},
          {10, "0/4", true}}},
        {"level 7 without purchases",
         [](AppManager& a) { a.userLevel = 7; },
         {{0, "2/2", false}, {1, "0/2", false}, {4, "0/3", false}, {5, "0/4", true}}},
        {"level 35 with some bought",
         [](AppManager& a) {
             a.userLevel = 35;
             for (int c : {3, 12, 14, 30, 31, 32, 33}) a.charOwned[c] = 1;
         },
         {{1, "1/2", false}, {5, "2/4", false}, {9, "0/3", false}, {10, "4/4", false}}},
        // Characters owned ahead of their level (an event, an old save) stay hidden there.
        {"owned but not reached", [](AppManager& a) { a.charOwned[33] = 1; }, {{10, "0/4", true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openBook(c.setup);
        ASSERT_EQ(book()->content()->childCount(), static_cast<size_t>(CLayerBook::kGroupCount));
        for (const Group& g : c.groups) {
            SCOPED_TRACE(g.group);
            const CLayerBook::BookGroup& row = CLayerBook::BOOK_GROUP[g.group];
            const std::vector<std::string> shown = texts(box(g.group));
            EXPECT_EQ(shown.front(), "레벨 " + std::to_string(row.level) + " 캐릭터");
            EXPECT_EQ(shown.at(1), g.count);  // the bar's second text
            EXPECT_EQ(spritesWithRect(box(g.group), kLockMark), g.locked ? 1 : 0);
            int members = 0;
            for (int ch : row.chars) {
                if (ch < 0) continue;
                ++members;
                // Names are shown, locked or not.
                EXPECT_NE(std::find(shown.begin(), shown.end(), CHAR_DATA[ch].name), shown.end());
                if (g.locked) continue;
                const int kind = stage.app()->charOwned[ch] > 0 ? 3 : 1;
                EXPECT_EQ(spritesWithRect(box(g.group), characterRect(ch, kind)), 1) << ch;
            }
            EXPECT_EQ(spritesWithRect(box(g.group), kHidden, hiddenPicture()),
                      g.locked ? members : 0);
        }
        stage.key();
        stage.step();
    }
}

TEST_F(BookTest, TheGroupsFollowTheLevelsTheirCharactersOpenAt) {
    int listed = 0;
    for (const CLayerBook::BookGroup& group : CLayerBook::BOOK_GROUP) {
        for (int c : group.chars) {
            if (c < 0) continue;
            EXPECT_EQ(c, listed++);  // every character once, in order
            EXPECT_EQ(CHAR_DATA[c].openLevel, group.level) << c;
        }
    }
    EXPECT_EQ(listed, kCharCount);
}

TEST_F(BookTest, TheListOpensAtItsTopAndStopsAtBothEnds) {
    openBook([](AppManager& a) { a.userLevel = 40; });
    EXPECT_EQ(listY(), kTopOfList);
    const int strip = skin()->listX();

    // Pulled down past the top: it stays.
    stage.driver().touchDown(kListX, kListY);
    stage.driver().touchMove(kListX, kListY - 300);
    EXPECT_EQ(listY(), kTopOfList);
    stage.driver().touchUp(kListX, kListY - 300);

    // Pushed up, the later groups come into view; far past the end it stops at the last one.
    stage.driver().touchDown(kListX, 200);
    stage.driver().touchMove(kListX, 500);
    EXPECT_EQ(listY(), kTopOfList + 300);
    for (int i = 0; i < 10; ++i) stage.driver().touchMove(kListX, 500 + 300.0f * (i % 2));
    stage.driver().touchUp(kListX, 800);
    stage.stepSeconds(2);
    EXPECT_LE(listY(), 0);
    for (int i = 0; i < 12; ++i) {
        stage.driver().touchDown(kListX, 150);
        stage.driver().touchMove(kListX, 750);
        stage.driver().touchUp(kListX, 750);
    }
    stage.stepSeconds(2);
    EXPECT_EQ(listY(), 0);

    // Nothing of the drags reached the strip below.
    EXPECT_EQ(skin()->listX(), strip);
    EXPECT_EQ(skin()->state(), CSceneSkin::STATE_BOOK);
}

// The wheel and ↑ / ↓ move the list by half a group a notch within the same ends, and reach
// nothing below the book.
TEST_F(BookTest, TheWheelAndTheArrowKeysScrollTheListWithinItsEnds) {
    openBook([](AppManager& a) { a.userLevel = 40; });
    const int strip = skin()->listX();
    const int page = skin()->page();
    stage.driver().runner().wheel(1, 270, 480);
    EXPECT_EQ(listY(), kTopOfList) << "nothing above the top";
    stage.driver().runner().wheel(-1, 270, 480);
    stage.key(eng::KeyCode::Down);
    EXPECT_EQ(listY(), kTopOfList + 2 * CLayerBook::kScrollStep);
    stage.key(eng::KeyCode::Up);
    EXPECT_EQ(listY(), kTopOfList + CLayerBook::kScrollStep);
    for (int i = 0; i < 30; ++i) stage.driver().runner().wheel(-1, 270, 480);
    EXPECT_EQ(listY(), 0) << "the last group is the end";
    stage.step(2);
    EXPECT_EQ(skin()->listX(), strip);
    EXPECT_EQ(skin()->page(), page);
    EXPECT_EQ(skin()->state(), CSceneSkin::STATE_BOOK);
}

TEST_F(BookTest, ADragFromTheBackButtonPressesItAndScrollsNothing) {
    openBook();
    stage.driver().touchDown(kBackX, kBackY);
    stage.driver().touchMove(kBackX, 500);
    stage.driver().touchMove(kBackX, 300);
    EXPECT_EQ(listY(), kTopOfList);
    EXPECT_NE(book(), nullptr);
    stage.driver().touchUp(kBackX, 300);  // released anywhere, it fires
    stage.step();
    EXPECT_EQ(book(), nullptr);
}

TEST_F(BookTest, ClosingMarksTheNewCharactersSeenAndLeavesNothingListening) {
    struct Case {
        const char* name;
        std::function<void(BookTest&)> close;
        int bookNewLevel;
    };
    const Case cases[] = {
        {"back button", [](BookTest& t) { t.stage.tap(kBackX, kBackY); }, 5},
        {"back key", [](BookTest& t) { t.stage.key(); }, 5},
        {"back key, nothing new", [](BookTest& t) { t.stage.key(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openBook([&c](AppManager& a) {
            a.userLevel = 5;
            a.bookNewLevel = c.bookNewLevel;
        });
        EXPECT_EQ(skin()->state(), CSceneSkin::STATE_BOOK);
        EXPECT_EQ(badgeShown(), c.bookNewLevel > 0);
        EXPECT_TRUE(stage.host().bannerVisible());

        c.close(*this);
        stage.step();
        EXPECT_EQ(book(), nullptr);
        EXPECT_EQ(stage.app()->bookNewLevel, 0);
        EXPECT_FALSE(badgeShown());
        EXPECT_FALSE(stage.host().bannerVisible());
        EXPECT_EQ(skin()->state(), CZorvLayer::STATE_NORMAL);  // the key went to the book only
        EXPECT_EQ(eng::Director::instance().eventDispatcher().listenerCount(), listenersBefore);

        // The screen answers again, the book no more.
        stage.tap(460, 262);
        stage.stepSeconds(0.5);
        EXPECT_EQ(skin()->page(), 1);
        stage.tap(kBookButtonX, kBookButtonY);
        stage.step();
        ASSERT_NE(book(), nullptr);
        stage.key();
        stage.key();  // the second one is the screen's own: it leaves
        stage.step();
        EXPECT_TRUE(skin() == nullptr || skin()->state() == CZorvLayer::STATE_END);
    }
}

TEST_F(BookTest, HurriedTapsOpenOneBook) {
    openSkin();
    for (int i = 0; i < 4; ++i) stage.tap(kBookButtonX, kBookButtonY);
    stage.step();
    int books = 0;
    stage.driver().forEachNode(
        [&books](eng::Node* n) { books += dynamic_cast<CLayerBook*>(n) != nullptr; });
    EXPECT_EQ(books, 1);
    // Taps on the book's list and around it do nothing; the back button closes it once.
    for (int i = 0; i < 4; ++i) stage.tap(kListX, kListY);
    stage.tap(kBackX, kBackY);
    stage.tap(kBackX, kBackY);
    stage.step();
    EXPECT_EQ(book(), nullptr);
    EXPECT_EQ(skin()->state(), CZorvLayer::STATE_NORMAL);
}

}  // namespace
