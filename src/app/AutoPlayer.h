// Plays the game by itself the way a player would: during each quiz it taps the left or right
// half of the screen through the engine's input dispatcher, choosing the right answer, the
// wrong one or either at random. It reads the quiz only to know which half is right and never
// changes any state itself, so an autoplayed run on a fake clock replays frame for frame.
#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>

namespace eng {
class Scene;
}

enum class AutoPolicy { Right, Wrong, Random };

class AutoPlayer {
public:
    static constexpr double kTapAfter = 0.3;  // seconds into a quiz before the tap
    static constexpr float kTapY = 480;
    static constexpr int kTouchId = 7;

    // "right", "wrong" or "random".
    static bool parsePolicy(const std::string& text, AutoPolicy& out);

    explicit AutoPlayer(AutoPolicy policy, uint32_t seed = 1);
    ~AutoPlayer();
    AutoPlayer(const AutoPlayer&) = delete;
    AutoPlayer& operator=(const AutoPlayer&) = delete;

    // Starts watching: from the next frame on it taps whenever a quiz of a game is running.
    void start();
    void stop();
    int taps() const { return m_taps; }

    // The game scene as the main menu opens it: the crowd drawn and the player's own character.
    static std::shared_ptr<eng::Scene> openGame();

private:
    void tick();
    int chooseSide(int rightSide);
    void tapSide(int side);

    AutoPolicy m_policy;
    std::minstd_rand m_random;
    bool m_tappedThisQuiz = false;
    int m_taps = 0;
};
