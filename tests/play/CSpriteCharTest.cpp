// Contestants on a headless stage: running to an answer area with the quiz state agreeing,
// never two in one slot, the shuffle's bounds, every way of leaving the game within its time,
// the revival blink, the celebration ending, bubbles near the end of the answer time, and
// characters the tables do not know.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ScreenStage.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "play/CSpriteChar.h"
#include "quiz/CGameInfo.h"

namespace {

// Timed waits below add two of these frames, so an ending that falls between two frames has been
// carried out before the check.
constexpr double kFrame = 1.0 / 60.0;

// The sprites and the quiz state are checked against each other: a contestant's number is its tag
// under the room node and also the value its slot holds in CGameInfo. Number 0 is the player,
// whose slot is mirrored in userSlot.
class CSpriteCharTest : public ScreenTest {
protected:
    void SetUp() override {
        scene = eng::Scene::create();
        room = scene->addChild(eng::Node::create());
        stage.run(scene);
        info = CGameInfo::GetInstance();
    }

    // The room node keeps the sprite alive and the caller gets a bare pointer. That pointer must
    // not be used once the contestant has left the room.
    CSpriteChar* addContestant(int number, int character, int slot) {
        std::shared_ptr<CSpriteChar> sprite = CSpriteChar::create();
        sprite->init_char(number, character, slot);
        room->addChild(sprite);
        return sprite.get();
    }

    // Gives null once no sprite with that number is in the room, so the tests can ask whether a
    // contestant is gone without touching its old pointer.
    CSpriteChar* contestant(int number) const { return room->childByTagAs<CSpriteChar>(number); }

    // The whole crowd the way a game places it.
    void addCrowd() {
        // Has to come before the loop, which reads the startSlots it fills.
        info->init_start_postion();
        for (int i = 0; i < CGameInfo::kContestants; ++i) {
            // The remainder keeps characters within 0 to 33; 34 is the first number that falls
            // back to character 0.
            addContestant(i, i % 34, info->startSlots[i]);
        }
    }

    std::shared_ptr<eng::Scene> scene;
    eng::Node* room = nullptr;
    CGameInfo* info = nullptr;
};

TEST_F(CSpriteCharTest, RunsToTheFirstFreeSlotOfASideAndTheQuizStateAgrees) {
    CSpriteChar* player = addContestant(0, 3, 12);
    CSpriteChar* other = addContestant(7, 5, 17);
    ASSERT_EQ(info->get_game_area(12), 0);
    ASSERT_EQ(info->get_game_area(17), 7);

    struct Move {
        CSpriteChar* who;
        int side;
        int expectedSlot;
    };
    // Left fills 92, 91, ...; right the same slots plus 5. Re-choosing a side moves on.
    const std::vector<Move> moves = {
        {player, 0, 92}, {other, 0, 91}, {player, 1, 97}, {other, 1, 96}, {player, 1, 98}};
    for (const Move& m : moves) {
        // Read before the move, because move_ox changes the slot at once while the picture is
        // still running. In the last move the player stands on 97 and the other on 96; its own
        // slot still counts as taken, so choosing right again gives 98 and frees 97.
        const int from = m.who->slot();
        m.who->move_ox(m.side);
        EXPECT_EQ(m.who->slot(), m.expectedSlot);
        EXPECT_EQ(info->get_game_area(m.expectedSlot), m.who->number());
        EXPECT_EQ(info->get_game_area(from), -1) << "the old slot is freed";
        EXPECT_EQ(m.who->localZOrder(), m.expectedSlot) << "lower rows are drawn in front";
    }
    EXPECT_EQ(info->userSlot, player->slot());

    // A run takes half a second. The position is checked right after it, since later wandering may
    // carry a contestant up to 12 pixels away from its slot.
    stage.stepSeconds(0.5 + 2 * kFrame);
    const eng::Vec2 home = CSpriteChar::slotPosition(player->slot());
    EXPECT_NEAR(player->position().x, home.x, 1.0f);
    EXPECT_NEAR(player->position().y, home.y, 1.0f);
    // The five moves were made without a frame between them, so later runs replaced earlier ones.
    // A replaced run that was not counted off would leave this above 0.
    EXPECT_EQ(info->movingCount, 0) << "every run that ended has been counted off";
}

TEST_F(CSpriteCharTest, TheWholeCrowdChoosesSidesWithoutSharingASlot) {
    addCrowd();
    info->quiz_start();
    // Starts at 1 because contestant 0 is moved by hand below, while the others set off after
    // their own delays.
    for (int n = 1; n < CGameInfo::kContestants; ++n) {
        contestant(n)->set_delay_for_answer();
    }
    // The player changes its mind while the others run.
    for (int side : {0, 1, 0, 1}) {
        contestant(0)->move_ox(side);
        // Longer than the half second of a run, so the player arrives before it turns round. The
        // four turns take 2.4 s, and with the wait after the loop the others have 3.9 s to settle.
        stage.stepSeconds(0.6);
    }
    stage.stepSeconds(1.5);

    std::set<int> slots;
    for (int n = 0; n < CGameInfo::kContestants; ++n) {
        const int slot = contestant(n)->slot();
        // The insertion fails on a slot already in the set, which exposes two sprites sharing one.
        // The next check covers the other direction: the quiz state must name this same contestant
        // there.
        EXPECT_TRUE(slots.insert(slot).second) << "slot " << slot << " taken twice";
        EXPECT_EQ(info->get_game_area(slot), n);
    }
    EXPECT_EQ(info->getRemainPlayer(), CGameInfo::kContestants);
    info->reset_ox_count();
    EXPECT_EQ(info->get_count_ox(-1), CGameInfo::kContestants);
    EXPECT_EQ(info->movingCount, 0);
}

TEST_F(CSpriteCharTest, WanderingStaysOnTheSixPixelGridAboveAndRightOfTheSlot) {
    const std::vector<int> slots = {0, 9, 95, 199};
    for (size_t i = 0; i < slots.size(); ++i) {
        addContestant(static_cast<int>(i) + 1, 0, slots[i]);
    }
    std::set<std::pair<int, int>> resting;
    for (int frame = 0; frame < 60 * 12; ++frame) {
        stage.step();
        for (size_t i = 0; i < slots.size(); ++i) {
            const CSpriteChar* c = contestant(static_cast<int>(i) + 1);
            const eng::Vec2 home = CSpriteChar::slotPosition(slots[i]);
            const eng::Vec2 off = c->position() - home;
            // The offset may go from 0 to 12 pixels on both axes, two steps of six; the extra 0.01
            // absorbs float rounding.
            ASSERT_GE(off.x, -0.01f);
            ASSERT_LE(off.x, 12.01f);
            ASSERT_GE(off.y, -0.01f);
            ASSERT_LE(off.y, 12.01f);
            if (i == 0) resting.insert({static_cast<int>(off.x), static_cast<int>(off.y)});
        }
    }
    EXPECT_GT(resting.size(), 1u) << "the contestant shuffles instead of standing still";

    CSpriteChar* lost = addContestant(50, 0, 5);
    // The slot must be free right after the call, with no frame stepped in between.
    lost->remove();
    EXPECT_EQ(info->get_game_area(5), -1);
}

TEST_F(CSpriteCharTest, EveryFailureRemovesTheSpriteAndItsSlotWithinItsTime) {
    struct Case {
        const char* name;
        std::function<void(CSpriteChar*)> fail;
        double seconds;        // when the sprite is gone at the latest
        bool slotFreedAtOnce;  // out of the game before its picture ends
    };
    const int slot = 121;  // row 12: the way up to the saucer is 940 - 402
    // Row 12 stands at 750 - 12 * 29 = 402, so the rise is 538 pixels, about 0.3 s at 1800 pixels
    // a second. With the 0.2 s delay and the last 0.3 s, the ufo case ends after about 0.8 s.
    const double ufoRise = (940 - (750 - 12 * 29)) / 1800.0;
    const std::vector<Case> cases = {
        {"drop", [](CSpriteChar* c) { c->set_ani_fail_drop(); }, 0.5, false},
        {"bounce", [](CSpriteChar* c) { c->set_ani_fail_bounce(); }, 0.3, false},
        {"ufo", [](CSpriteChar* c) { c->set_ani_fail_ufo(0.2f, 136, 940); }, 0.2 + ufoRise + 0.3,
         false},
        {"struck", [](CSpriteChar* c) { c->set_action(CSpriteChar::ACTION_STRUCK); }, 1.2, true},
        {"burnt", [](CSpriteChar* c) { c->set_action(CSpriteChar::ACTION_BURNT); }, 1.2, true},
        {"bounce, then drop",
         [](CSpriteChar* c) {
             // The limit stays at the bounce's 0.3 s, shorter than a drop's 0.5 s: a second
             // failure must not restart or prolong the first.
             c->set_ani_fail_bounce();
             c->set_ani_fail_drop();
         },
         0.3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The player and another contestant use the same slot in turn, which works because the
        // first has left it by then.
        for (int number : {0, 9}) {
            CSpriteChar* sprite = addContestant(number, 2, slot);
            // Failures strike contestants that are already shuffling in worry, so that movement
            // must give way to the failure.
            sprite->set_action(CSpriteChar::ACTION_WORRIED);
            stage.step();
            c.fail(sprite);
            if (c.slotFreedAtOnce) {
                EXPECT_EQ(info->get_game_area(slot), -1);
                // The sprite is the sole contestant here, so the remaining count drops straight to
                // 0.
                EXPECT_EQ(info->getRemainPlayer(), 0);
                EXPECT_NE(contestant(number), nullptr) << "the picture still plays";
            }
            stage.stepSeconds(c.seconds + 2 * kFrame);
            // Looked up by number, because the sprite pointer is no longer valid after the
            // removal.
            EXPECT_EQ(contestant(number), nullptr);
            EXPECT_EQ(info->get_game_area(slot), -1);
        }
    }
    EXPECT_EQ(info->userSlot, slot) << "a revival finds the player's last slot";
}

TEST_F(CSpriteCharTest, ThePressCarriesASpinningContestantItsShuffleDoesNotPullBack) {
    CSpriteChar* c = addContestant(4, 0, 55);
    c->set_action(CSpriteChar::ACTION_WORRIED);
    stage.stepSeconds(0.3);
    c->set_ani_fail_rotate();
    for (int frame = 0; frame < 30; ++frame) {
        // Set before the step, so a shuffle still running would overwrite the height during the
        // frame and show up in the check after it.
        c->setPositionY(300.0f);  // what the press does to it every frame
        stage.step();
        ASSERT_FLOAT_EQ(c->position().y, 300.0f);
    }
    EXPECT_NE(c->rotation(), 0.0f);
}

TEST_F(CSpriteCharTest, RevivalBlinksForTwoSecondsAndEndsFullyVisible) {
    CSpriteChar* c = addContestant(0, 1, 92);
    c->set_action_revival();
    int faintest = 255;
    // Two seconds of frames plus two spare ones. The opacity is sampled in each frame, since the
    // dip would be missed by looking at the end alone.
    for (int frame = 0; frame < 2 * 60 + 2; ++frame) {
        stage.step();
        faintest = std::min<int>(faintest, c->opacity());
    }
    EXPECT_LE(faintest, 101);
    EXPECT_EQ(c->opacity(), 255);
    EXPECT_TRUE(c->isVisible());
}

TEST_F(CSpriteCharTest, CelebrationEndsAfterTheCurrentHopAndTheContestantStandsAgain) {
    CSpriteChar* c = addContestant(0, 6, 92);
    c->set_action(CSpriteChar::ACTION_CHEER);
    EXPECT_TRUE(c->childByTag(CSpriteChar::TAG_GLOW)->isVisible());
    stage.stepSeconds(1.5);  // a few hops
    EXPECT_EQ(c->action(), CSpriteChar::ACTION_CHEER);
    // This asks for the end and does not cut the hop short, hence the wait before the standing
    // pose is checked. A body height of 0 then shows that the contestant has landed.
    c->reset_act_right();
    stage.stepSeconds(0.8 + 2 * kFrame);  // the longest rest of one hop
    EXPECT_EQ(c->action(), CSpriteChar::ACTION_STAND);
    ASSERT_NE(c->childByTag(CSpriteChar::TAG_BODY), nullptr);
    EXPECT_FLOAT_EQ(c->childByTag(CSpriteChar::TAG_BODY)->position().y, 0.0f);
}

TEST_F(CSpriteCharTest, OtherContestantsTalkOnlyWithThreeQuartersOfASecondLeft) {
    struct Case {
        float timeLeft;
        bool bubble;
    };
    // The limit itself still allows a bubble. 0.75 is exact in binary, so rounding cannot tip that
    // case to the other side.
    for (const Case& c : {Case{0.74f, false}, Case{0.75f, true}, Case{5.1f, true}}) {
        SCOPED_TRACE(c.timeLeft);
        CSpriteChar* talker = addContestant(30, 12, 40);
        // The sprite has children of its own, so the bubble is detected as one more than this
        // count.
        const size_t before = talker->childCount();
        // Must be set before the text is given, as the time left decides whether a bubble is made.
        info->quizTime = c.timeLeft;
        talker->setCommnetText(1234);
        // The bubble is attached as a child at once, even when it is to appear later.
        EXPECT_EQ(talker->childCount(), before + (c.bubble ? 1 : 0));
        stage.stepSeconds(c.timeLeft + 1.3);  // latest show, 0.8 s shown, 0.2 s fading
        EXPECT_EQ(talker->childCount(), before) << "the bubble goes by itself";
        // Frees number 30 and slot 40 for the next case.
        talker->remove();
    }
}

TEST_F(CSpriteCharTest, CharactersOutsideTheTablesWearTheFirstOne) {
    struct Case {
        int character;
        int shown;
        const char* sheet;
        eng::Rect standFrame;
    };
    // The expected frames fit twenty characters to a sheet, in two columns of ten rows, 360 pixels
    // apart and 100 high. Character 25 is the sixth on the second sheet, so y is 5 * 100 = 500; 19
    // is in the second column, row 9, giving 360 and 900.
    const std::vector<Case> cases = {
        {25, 25, "ch_game_1.png", eng::Rect(0, 500, 60, 100)},
        {19, 19, "ch_game_0.png", eng::Rect(360, 900, 60, 100)},
        {34, 0, "ch_game_0.png", eng::Rect(0, 0, 60, 100)},
        {255, 0, "ch_game_0.png", eng::Rect(0, 0, 60, 100)},
        {-1, 0, "ch_game_0.png", eng::Rect(0, 0, 60, 100)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.character);
        CSpriteChar* sprite = addContestant(0, c.character, 92);
        EXPECT_EQ(sprite->character(), c.shown);
        stage.step();
        auto* body = sprite->childByTagAs<eng::Sprite>(CSpriteChar::TAG_BODY);
        ASSERT_NE(body, nullptr);
        ASSERT_NE(body->texture(), nullptr);
        EXPECT_NE(body->texture()->key().find(c.sheet), std::string::npos);
        const eng::Rect r = body->textureRect();
        EXPECT_EQ(r.y, c.standFrame.y);
        // Standing alternates between two neighbouring frames 60 pixels wide, and either may show
        // after one step.
        EXPECT_TRUE(r.x == c.standFrame.x || r.x == c.standFrame.x + 60);
        // There is no value to compare here: the call has to get through for numbers outside the
        // tables too.
        sprite->setCommentTextByUser(0);  // reads the character's talk lines
        sprite->remove();
    }
}

}  // namespace
