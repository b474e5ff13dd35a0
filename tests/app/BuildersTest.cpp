// The shared interface pieces on the screen stage: what each builder puts on screen, where,
// and how its timed parts play out frame by frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "ScreenStage.h"
#include "app/AppManager.h"
#include "draw/SelectMenu.h"
#include "engine/audio/null/RecordingAudioBackend.h"
#include "engine/render/Texture.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "quiz/ContentTables.h"

namespace {

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::string sheetOf(const eng::Sprite* sprite) {
    return sprite && sprite->texture() ? sprite->texture()->key() : "";
}

std::string repeated(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

template <class T>
std::vector<T*> childrenOf(const eng::Node* node) {
    std::vector<T*> out;
    for (const auto& child : node->children()) {
        if (auto* t = dynamic_cast<T*>(child.get())) out.push_back(t);
    }
    return out;
}

class BuildersTest : public ScreenTest {
protected:
    void SetUp() override {
        stage.run(scene);
        app = stage.app();
    }

    // The banners on the scene, in drawing order.
    std::vector<eng::Sprite*> banners() const {
        std::vector<eng::Sprite*> out;
        for (eng::Sprite* sprite : childrenOf<eng::Sprite>(scene.get())) {
            if (endsWith(sheetOf(sprite), "pzImage/menu/toast.png")) out.push_back(sprite);
        }
        return out;
    }
    static eng::Label* textOf(const eng::Node* banner) {
        std::vector<eng::Label*> labels = childrenOf<eng::Label>(banner);
        return labels.empty() ? nullptr : labels.front();
    }
    static std::string shownNumber(eng::Node* box, int tag) {
        auto* label = box->childByTagAs<eng::Label>(tag);
        return label ? label->string() : "<no label>";
    }

    std::shared_ptr<eng::Scene> scene = eng::Scene::create();
    AppManager* app = nullptr;
    eng::RecordingAudioBackend& audio = eng::RecordingAudioBackend::install();
};

// --- coin and level boxes --------------------------------------------------------------------

TEST_F(BuildersTest, CoinBoxShowsTheValueOrTheSavedCoins) {
    app->coinCount = 1234;
    struct Case {
        int32_t value;
        bool inGame;
        const char* shown;
    } cases[] = {
        {-1, false, "1234"}, {0, false, "0"}, {77, false, "77"},
        {0, true, "0"},      {5, true, "+5"}, {-1, true, "-1"},
    };
    eng::Sprite* box = app->makeCoinBox(scene.get(), -1, 450, 926, true);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(shownNumber(box, AppManager::kCoinLabelTag), "1234");
    for (const Case& c : cases) {
        if (c.inGame) {
            app->updateGamePlusCoin(box, c.value);
        } else {
            app->updateCoinBox(box, c.value);
        }
        EXPECT_EQ(shownNumber(box, AppManager::kCoinLabelTag), c.shown)
            << c.value << (c.inGame ? " in game" : "");
    }
}

TEST_F(BuildersTest, CoinBoxFindsItsOwnLabelBesideOtherTagZeroChildren) {
    eng::Sprite* box = app->makeCoinBox(scene.get(), 3, 450, 926, false);
    ASSERT_NE(box, nullptr);
    eng::Label* own = box->childByTagAs<eng::Label>(AppManager::kCoinLabelTag);
    ASSERT_NE(own, nullptr);
    // A coin burst on the box itself, and a caller's tag-0 label drawn below the box's own.
    app->make_ani_plus_star(box, 20, 28);
    auto other = eng::Label::create("x", "font/font.ttf", 10);
    ASSERT_TRUE(other);
    box->addChild(other, -1, AppManager::kCoinLabelTag);

    app->updateCoinBox(box, 42);
    app->updateGamePlusCoin(box, 7);
    EXPECT_EQ(own->string(), "+7");
    EXPECT_EQ(other->string(), "x");
}

TEST_F(BuildersTest, CoinGainBurstsOverTheIconAndCountsAfterAQuarterSecond) {
    app->coinCount = 90;
    struct Case {
        float boxX;
        float burstX;
        bool inGame;
        const char* shown;
    } cases[] = {{450, 394, false, "90"}, {440, 380, true, "+90"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boxX);
        scene->removeAllChildren();
        audio.clear();
        eng::Sprite* box = app->makeCoinBox(scene.get(), 0, c.boxX, 926, true);
        app->makeAniCoinPlus(scene.get(), box, c.inGame ? 90 : -1, c.inGame);

        eng::Node* burst = scene->childByTag(AppManager::kCoinBurstTag);
        ASSERT_NE(burst, nullptr);
        EXPECT_EQ(burst->position().x, c.burstX);
        EXPECT_EQ(burst->position().y, 926);

        stage.stepSeconds(0.2);
        EXPECT_EQ(shownNumber(box, AppManager::kCoinLabelTag), "0");
        bool coinSound = false;
        for (const eng::AudioCall& call : audio.calls()) {
            coinSound = coinSound || endsWith(call.path, "eff_coin.mp3");
        }
        EXPECT_TRUE(coinSound);

        stage.stepSeconds(0.1);
        EXPECT_EQ(shownNumber(box, AppManager::kCoinLabelTag), c.shown);
        // Ten frames of 0.03 s, then the burst is gone.
        stage.stepSeconds(0.1);
        EXPECT_EQ(scene->childByTag(AppManager::kCoinBurstTag), nullptr);
    }
}

TEST_F(BuildersTest, LevelBoxShowsTheLevelInItsTagOneLabel) {
    eng::Sprite* box = app->makeLevelBox(scene.get(), 12, 88, 926);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isCascadeOpacity());
    EXPECT_EQ(shownNumber(box, AppManager::kLevelLabelTag), "12");
    app->updateLvBox(box, 13);
    EXPECT_EQ(shownNumber(box, AppManager::kLevelLabelTag), "13");
}

// --- picture digits --------------------------------------------------------------------------

TEST_F(BuildersTest, PictureDigitsWriteTheMagnitudeLeftToRight) {
    struct Case {
        int64_t value;
        const char* digits;
    } cases[] = {
        {0, "0"},
        {7, "7"},
        {-120, "120"},
        {1000000, "1000000"},
        {std::numeric_limits<int64_t>::max(), "9223372036854775807"},
        {std::numeric_limits<int64_t>::min(), "9223372036854775808"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        eng::Sprite* number = app->make_img_num(scene.get(), c.value, 100, 200, 0);
        ASSERT_NE(number, nullptr);
        const std::string digits = c.digits;
        std::vector<eng::Sprite*> pictures = childrenOf<eng::Sprite>(number);
        ASSERT_EQ(pictures.size(), digits.size());
        for (size_t i = 0; i < digits.size(); ++i) {
            const eng::Rect rect = pictures[i]->textureRect();
            EXPECT_EQ(rect.x, 38 * (digits[i] - '0')) << "digit " << i;
            EXPECT_EQ(rect.width, 38);
            EXPECT_EQ(rect.height, 56);
            EXPECT_EQ(pictures[i]->position().x, 36.0f * i);
            EXPECT_EQ(pictures[i]->position().y, 0);
            EXPECT_EQ(pictures[i]->anchorPoint().x, 0);
            EXPECT_EQ(pictures[i]->anchorPoint().y, 0);
        }
        EXPECT_EQ(number->contentSize().width, 36.0f * digits.size() + 4);
        EXPECT_EQ(number->contentSize().height, 56);
        EXPECT_EQ(number->position().x, 100);
        number->removeFromParent();
    }
}

// --- characters ------------------------------------------------------------------------------

TEST_F(BuildersTest, CharacterStillsComeFromTheCellOfTheirSheet) {
    struct Case {
        int32_t character;
        int kind;
        const char* sheet;
        float x;
        float y;
    } cases[] = {
        {17, 1, "ch_menu_1.png", 464 + 232, 368}, {17, 2, "ch_menu_1.png", 464 + 348, 368},
        {17, 3, "ch_menu_1.png", 464, 368},       {0, 3, "ch_menu_0.png", 0, 0},
        {9, 2, "ch_menu_0.png", 464 + 348, 736},  {33, 3, "ch_menu_3.png", 0, 552},
        {-5, 3, "ch_menu_0.png", 0, 0},           {34, 1, "ch_menu_0.png", 232, 0},
        {1 << 30, 3, "ch_menu_0.png", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "character " << c.character << " kind " << c.kind);
        eng::Sprite* figure =
            app->make_character(scene.get(), c.character, c.kind, 270, 540, 2, 0.8f);
        ASSERT_NE(figure, nullptr);
        EXPECT_TRUE(endsWith(sheetOf(figure), std::string("pzImage/character/") + c.sheet));
        const eng::Rect rect = figure->textureRect();
        EXPECT_EQ(rect.x, c.x);
        EXPECT_EQ(rect.y, c.y);
        EXPECT_EQ(rect.width, 116);
        EXPECT_EQ(rect.height, 184);
        EXPECT_EQ(figure->anchorPoint().x, 0.5f);
        EXPECT_EQ(figure->anchorPoint().y, 0.0f);
        EXPECT_FLOAT_EQ(figure->scale(), 0.8f);
        EXPECT_EQ(figure->position().x, 270);
    }
}

TEST_F(BuildersTest, AnimatedCharacterSwapsTwoFramesForever) {
    eng::Sprite* figure = app->make_character(scene.get(), 17, 0, 270, 540, 34, 1.5f);
    ASSERT_NE(figure, nullptr);
    EXPECT_FLOAT_EQ(figure->scale(), 1.5f);
    stage.step();
    EXPECT_TRUE(endsWith(sheetOf(figure), "pzImage/character/ch_menu_1.png"));
    // Long after a single play would have ended, the two frames still alternate.
    stage.stepSeconds(5.05);
    std::vector<float> seen;
    for (int i = 0; i < 4; ++i) {
        seen.push_back(figure->textureRect().x);
        stage.stepSeconds(0.2);
    }
    EXPECT_EQ(seen[0], seen[2]);
    EXPECT_EQ(seen[1], seen[3]);
    EXPECT_NE(seen[0], seen[1]);
    for (float x : seen) EXPECT_TRUE(x == 464 || x == 464 + 116) << x;
    EXPECT_EQ(figure->textureRect().y, 368);
}

// --- popups ----------------------------------------------------------------------------------

TEST_F(BuildersTest, PopupButtonsSitInTheirTouchAreas) {
    struct Area {
        int kind;
        int left, right, bottom, top;
    };
    struct Case {
        int first;
        int second;
        std::vector<Area> areas;
    } cases[] = {
        {3, -1, {{3, 176, 364, 326, 414}}},
        {0, -1, {{0, 176, 364, 326, 414}}},
        {4, 5, {{4, 78, 266, 326, 414}, {5, 274, 462, 326, 414}}},
        {-1, 2, {}},
        {-1, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << ", " << c.second);
        scene->removeAllChildren();
        eng::Sprite* body = app->make_sprite_pop_default(scene.get(), 0, 0);
        ASSERT_NE(body, nullptr);
        S_SELECT_MENU_TABLE table;
        table.addPlaceholder();  // the popup's own entries come first
        app->make_popup_button(body, table, c.first, c.second);

        ASSERT_EQ(table.count, 1 + static_cast<int>(c.areas.size()));
        EXPECT_EQ(body->childCount(), c.areas.size());
        for (size_t i = 0; i < c.areas.size(); ++i) {
            const Area& want = c.areas[i];
            const S_SELECT_MENU& entry = table.menu[1 + i];
            EXPECT_EQ(entry.left, want.left);
            EXPECT_EQ(entry.right, want.right);
            EXPECT_EQ(entry.bottom, want.bottom);
            EXPECT_EQ(entry.top, want.top);
            EXPECT_EQ(entry.effect, 0);
            EXPECT_EQ(entry.normalScale, 1.0f);
            EXPECT_EQ(entry.pressedScale, 0.9f);
            auto* button = dynamic_cast<eng::Sprite*>(entry.node);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->parent(), body);
            EXPECT_EQ(button->textureRect().x, (want.kind % 2) * 188);
            EXPECT_EQ(button->textureRect().y, (want.kind / 2) * 84);
            // The picture's place on the screen lies in its touch area (a little larger).
            const eng::Vec2 low = button->convertToWorldSpace({0, 0});
            const eng::Vec2 high = button->convertToWorldSpace({188, 84});
            EXPECT_NEAR(low.x, want.left, 2);
            EXPECT_NEAR(high.x, want.right, 2);
            EXPECT_NEAR(low.y, want.bottom, 2);
            EXPECT_NEAR(high.y, want.top, 2);
            EXPECT_EQ(table.hitTest((want.left + want.right) / 2, 370), static_cast<int>(1 + i));
        }
    }
}

TEST_F(BuildersTest, PopupButtonsNeverOverflowAFullTable) {
    eng::Sprite* body = app->make_sprite_pop_default(scene.get(), 0, 0);
    S_SELECT_MENU_TABLE table;
    while (table.count < S_SELECT_MENU_TABLE::kCapacity - 1) table.addPlaceholder();
    app->make_popup_button(body, table, 4, 5);
    EXPECT_EQ(table.count, S_SELECT_MENU_TABLE::kCapacity);
    EXPECT_EQ(body->childCount(), 1u);  // only the button that got an entry is drawn
    EXPECT_EQ(table.menu[S_SELECT_MENU_TABLE::kCapacity - 1].left, 78);
    app->make_popup_button(body, table, 3, -1);
    EXPECT_EQ(table.count, S_SELECT_MENU_TABLE::kCapacity);
    EXPECT_EQ(body->childCount(), 1u);
}

TEST_F(BuildersTest, PopupSpringsOpenToFullSizeThenCallsBack) {
    eng::Sprite* body = app->make_sprite_pop_default(scene.get(), 0, 0);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->position().x, 270);
    EXPECT_EQ(body->position().y, 526);
    int opened = 0;
    app->make_open_ani_pop(body, [&opened] { ++opened; });
    EXPECT_EQ(body->scale(), 0.0f);
    stage.stepSeconds(0.7);
    EXPECT_EQ(opened, 0);
    stage.stepSeconds(0.15);
    EXPECT_EQ(opened, 1);
    EXPECT_FLOAT_EQ(body->scale(), 1.0f);
    stage.stepSeconds(1.0);
    EXPECT_EQ(opened, 1);
    EXPECT_FLOAT_EQ(body->scale(), 1.0f);
}

// --- shine and background ----------------------------------------------------------------------

TEST_F(BuildersTest, ShineTurnsEightyDegreesASecondForever) {
    // Hidden, it still turns (and the stage skips drawing its large picture).
    eng::Sprite* shine = app->makeAniShine(scene.get(), 270, 520, false, 180);
    ASSERT_NE(shine, nullptr);
    EXPECT_FALSE(shine->isVisible());
    EXPECT_EQ(shine->opacity(), 180);
    EXPECT_FLOAT_EQ(shine->scale(), 2.0f);
    stage.stepSeconds(1.0);
    EXPECT_NEAR(shine->rotation(), 80.0f, 2.0f);
    stage.stepSeconds(2.0);
    EXPECT_NEAR(shine->rotation(), 240.0f, 4.0f);
}

TEST_F(BuildersTest, BackgroundShowsThePlaceChosenOnce) {
    app->currentBg = -1;
    eng::Sprite* first = app->make_main_bg(scene.get());
    ASSERT_NE(first, nullptr);
    ASSERT_GE(app->currentBg, 0);
    eng::Sprite* second = app->make_main_bg(scene.get());
    const std::string file = "pzImage/game/game_bg_" + std::to_string(app->currentBg) + ".jpg";
    EXPECT_TRUE(endsWith(sheetOf(first), file)) << sheetOf(first);
    EXPECT_EQ(sheetOf(second), sheetOf(first));
    EXPECT_EQ(first->position().x, 270);
    EXPECT_EQ(first->position().y, 480);
}

// --- toasts ----------------------------------------------------------------------------------

TEST_F(BuildersTest, LongToastTextsAreDrawnSmallerCountingCharactersNotBytes) {
    struct Case {
        std::string text;
        float scale;
    } cases[] = {
        {repeated("가", 26), 1.0f},
        {repeated("가", 27), 0.8f},
        {repeated("a", 26), 1.0f},
        {repeated("a", 27), 0.8f},
        {repeated("가", 20) + repeated("a", 6), 1.0f},
    };
    for (const Case& c : cases) {
        app->showImgToast(scene.get(), c.text, 490, 1.6f, 0);
        eng::Label* text = textOf(banners().back());
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->string(), c.text);
        EXPECT_FLOAT_EQ(text->scale(), c.scale) << c.text;
    }
}

TEST_F(BuildersTest, ToastFadesInAfterItsDelayStaysAndGoes) {
    app->showImgToast(scene.get(), "내 레벨이 + 1 상승했습니다", 360, 1.0f, 0.5f);
    ASSERT_EQ(banners().size(), 1u);
    eng::Sprite* banner = banners().front();
    EXPECT_EQ(banner->position().x, 270);
    EXPECT_EQ(banner->position().y, 360);
    EXPECT_EQ(banner->localZOrder(), 90000);
    EXPECT_EQ(banner->opacity(), 0);
    eng::Label* text = textOf(banner);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->position().x, 270);
    EXPECT_EQ(text->position().y, 30);
    EXPECT_EQ(text->dimensions().width, 520);
    EXPECT_EQ(text->dimensions().height, 60);

    stage.stepSeconds(0.45);
    EXPECT_EQ(banner->opacity(), 0);
    stage.stepSeconds(0.3);  // 0.5 s wait and 0.2 s fade done
    EXPECT_EQ(banner->opacity(), 255);
    stage.stepSeconds(0.9);
    EXPECT_EQ(banner->opacity(), 255);
    stage.stepSeconds(0.5);  // 1.0 s shown and 0.2 s fade done
    EXPECT_TRUE(banners().empty());
}

TEST_F(BuildersTest, StandardToastsAnswerTheVideoResultOfEachScreen) {
    struct Case {
        int32_t type;
        int32_t context;
        const char* text;  // null: no toast
    } cases[] = {
        {0, 100, "10 코인을 획득했습니다"},
        {0, 0, nullptr},
        {0, 101, nullptr},
        {1, 101, "부활이 취소됐습니다"},
        {1, 100, "보상이 취소됐습니다"},
        {1, 0, "보상이 취소됐습니다"},
        {10, 101, "영상을 불러오는 중입니다"},
        {100, 0, "네트워크 연결을 확인해주세요"},
        {2, 100, nullptr},
        {-1, 100, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " in " << c.context);
        app->setToast(c.type, c.context);
        stage.stepSeconds(0.1);
        EXPECT_TRUE(banners().empty());
        stage.stepSeconds(0.1);
        if (c.text == nullptr) {
            EXPECT_TRUE(banners().empty());
        } else {
            ASSERT_EQ(banners().size(), 1u);
            EXPECT_EQ(banners().front()->position().y, 490);
            EXPECT_EQ(textOf(banners().front())->string(), c.text);
        }
        stage.stepSeconds(2.5);  // 1.6 s shown and both fades
        EXPECT_TRUE(banners().empty());
    }
}

TEST_F(BuildersTest, ToastsInARowStackAtOnePlaceTheLaterOnTop) {
    app->setToast(10, 0);
    app->setToast(100, 0);
    stage.stepSeconds(0.2);
    std::vector<eng::Sprite*> shown = banners();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->position().y, shown[1]->position().y);
    EXPECT_EQ(textOf(shown[1])->string(), "네트워크 연결을 확인해주세요");
}

}  // namespace
