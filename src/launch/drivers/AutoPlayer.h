// Plays the game by itself the way a player would: during each quiz it taps the left or right
// half of the screen through the engine's input dispatcher, choosing the right answer, the
// wrong one or either at random. Playing the whole game, it also answers the title, every popup
// of the start-up chain, the result layers' offers and the main menu's start button, game after
// game; every few games it reads the review after the game, and goes through the records to the
// notebook for a practice round. It reads the screens only to know where to tap and never changes
// any state itself, so an autoplayed run on a fake clock replays frame for frame.
#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "engine/core/Geometry.h"

namespace eng {
class Scene;
}
class CLayerPopMenu;
class CZorvLayer;

enum class AutoPolicy { Right, Wrong, Random };
// Only the quizzes of a game, or everything from the title on.
enum class AutoScope { GameOnly, WholeGame };

class AutoPlayer {
public:
    static constexpr double kTapAfter = 0.3;  // seconds into a quiz before the tap
    static constexpr float kTapY = 480;
    static constexpr int kTouchId = 7;
    static constexpr double kThinkSeconds = 0.6;  // a pause before each tap outside the quizzes
    static constexpr double kGiveUpSeconds = 10;  // waiting that long, the back key
    static constexpr int kGamesPerVisit = 3;      // a review and a practice round this often

    // "right", "wrong" or "random".
    static bool parsePolicy(const std::string& text, AutoPolicy& out);

    explicit AutoPlayer(AutoPolicy policy, uint32_t seed = 1,
                        AutoScope scope = AutoScope::GameOnly);
    ~AutoPlayer();
    AutoPlayer(const AutoPlayer&) = delete;
    AutoPlayer& operator=(const AutoPlayer&) = delete;

    // Starts watching: from the next frame on it taps whenever a quiz of a game is running.
    void start();
    void stop();
    int taps() const { return m_taps; }
    int gamesStarted() const { return m_gamesStarted; }
    int reviewsRead() const { return m_reviewsRead; }
    int practiceRounds() const { return m_practiceRounds; }

    // The game scene as the main menu opens it: the crowd drawn and the player's own character.
    static std::shared_ptr<eng::Scene> openGame();

private:
    void tick();
    void playQuiz();
    void playScreens();
    bool answerLayer(CZorvLayer* layer);
    void waitOrGiveUp(const CZorvLayer* top);
    int popupAnswer(const CLayerPopMenu& popup);
    bool answerMenu(CZorvLayer* menu);
    bool answerNotebookVisit(CZorvLayer* layer);
    bool readReview(CZorvLayer* result, int entry);
    bool answerResult(CZorvLayer* layer, int doubleOrRevival, int review, int main);
    int chooseSide(int rightSide);
    void tapSide(int side);
    void tapAt(eng::Vec2 at);
    bool tapButton(const CZorvLayer* layer, int entry);
    void pressBack();

    AutoPolicy m_policy;
    AutoScope m_scope;
    int m_framesToThink = 0;
    int m_framesWaiting = 0;
    int m_gamesStarted = 0;
    const CZorvLayer* m_doubledOn = nullptr;   // a win layer whose video offer was taken
    const CZorvLayer* m_revivedOn = nullptr;   // a fail layer whose revival was asked for
    const CZorvLayer* m_reviewedOn = nullptr;  // a result layer whose review was read
    // Going to the notebook through the records: on the way, practised, or not at all.
    enum class Visit { None, Going, Practised };
    Visit m_visit = Visit::None;
    int m_visitedAtGame = 0;
    int m_reviewsRead = 0;
    int m_practiceRounds = 0;
    std::minstd_rand m_random;
    bool m_tappedThisQuiz = false;
    int m_taps = 0;
};
