// The room's flying objects for every place, including place numbers no room has: what is
// loaded, what flies, where it enters, and that everything that left the screen is gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenStage.h"
#include "app/AppManager.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "play/CNodeBgAni.h"

namespace {

class CNodeBgAniTest : public ScreenTest {
protected:
    CNodeBgAni* makeFor(int place) {
        stage.app()->currentBg = place;
        scene = eng::Scene::create();
        std::shared_ptr<CNodeBgAni> node = CNodeBgAni::create();
        EXPECT_NE(node, nullptr);
        scene->addChild(node);
        stage.run(scene);
        return node.get();
    }
    std::shared_ptr<eng::Scene> scene;
};

TEST_F(CNodeBgAniTest, EachPlaceFliesItsObjectsAcrossAndClearsThemAway) {
    struct Case {
        int place;
        int flyers;
    };
    const std::vector<Case> cases = {{0, 0}, {1, 3},  {2, 3}, {3, 3},
                                     {4, 3}, {-1, 0}, {5, 0}, {1000, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        CNodeBgAni* bg = makeFor(c.place);
        EXPECT_EQ(bg->spriteCount(), c.flyers);
        EXPECT_EQ(bg->textureCount(), c.flyers > 0 ? 2 : 0);

        bg->start_bg_ani();
        ASSERT_EQ(bg->childCount(), static_cast<size_t>(c.flyers));
        for (int i = 0; i < c.flyers; ++i) {
            auto* flyer = bg->childByTagAs<eng::Sprite>(i);
            ASSERT_NE(flyer, nullptr);
            const std::string expected =
                "bg" + std::to_string(c.place) + "_obj_" + std::to_string(i % 2) + ".png";
            EXPECT_NE(flyer->texture()->key().find(expected), std::string::npos);
            EXPECT_FALSE(flyer->isVisible()) << "waits for its turn";
            EXPECT_EQ(flyer->isFlippedX(), i == 1) << "only the one from the left turns round";
            EXPECT_EQ(flyer->position().x, CNodeBgAni::kFlightPath[i].startX);
        }

        stage.stepSeconds(0.7);
        for (int i = 0; i < c.flyers; ++i) {
            EXPECT_TRUE(bg->childByTag(i)->isVisible());
        }
        // A new quiz while the first ones still fly adds more with the same tags.
        bg->start_bg_ani();
        EXPECT_EQ(bg->childCount(), static_cast<size_t>(2 * c.flyers));

        stage.stepSeconds(2.6 + 0.1);
        EXPECT_EQ(bg->childCount(), 0u) << "whatever left the screen is removed";
    }
}

}  // namespace
