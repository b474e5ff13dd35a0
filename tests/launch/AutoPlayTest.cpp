// The autoplayer over the whole game, on the stage: from the title it answers the start-up
// chain, starts games from the main menu, plays them, takes the result layers' offers and comes
// back, game after game, only through taps and keys, pressing the back key where a host never
// answers; the save shows every game it played, and the notebook the practice rounds it played.
#include <gtest/gtest.h>

#include "ScreenStage.h"
#include "app/AppManager.h"
#include "app/GameNotes.h"
#include "launch/drivers/AutoPlayer.h"
#include "scenes/CSceneIntro.h"

namespace {

struct AutoCase {
    AutoPolicy policy;
    int minGames;
    bool wins;
    const char* hostAnswers;  // "video=none": every video offer waits for ever
};

TEST(AutoPlay, FromTheTitleGameAfterGameThroughTheMenus) {
    const AutoCase cases[] = {
        {AutoPolicy::Right, 2, true, "video=0"},
        {AutoPolicy::Wrong, 3, false, "video=0"},
        // A host that never answers a video: the back key is the way on, game after game.
        {AutoPolicy::Wrong, 3, false, "video=none"},
    };
    for (const AutoCase& c : cases) {
        ScreenStage stage;
        ASSERT_TRUE(stage.driver().hostAnswers(c.hostAnswers));
        AutoPlayer player(c.policy, 1, AutoScope::WholeGame);
        stage.run(CSceneIntro::createScene());
        player.start();
        stage.stepSeconds(240);
        AppManager* app = stage.app();
        app->Init_Var();
        app->Load();  // what the file says
        EXPECT_GE(app->playCount, c.minGames);
        EXPECT_EQ(app->welcomeShown, 1);
        EXPECT_EQ(app->startCharChosen, 1);
        if (c.wins) {
            EXPECT_EQ(app->winCount, app->playCount);
            EXPECT_GT(app->userLevel, 1);
        } else {
            EXPECT_EQ(app->winCount, 0);
            EXPECT_EQ(app->totalRightCount, 0);
            // Every game lost on a wrong answer, each kept in the notebook, and a practice
            // round played through the records every few games.
            GameNotes::GetInstance()->load();
            const Notebook& notebook = GameNotes::GetInstance()->notebook();
            EXPECT_GE(notebook.size(), 1);
            EXPECT_GE(player.practiceRounds(), 1);
            EXPECT_EQ(notebook.practiceRounds(), player.practiceRounds());
        }
        EXPECT_GE(player.gamesStarted(), c.minGames);
        EXPECT_GE(player.reviewsRead(), 1) << "the review after the first game";
    }
}

}  // namespace
