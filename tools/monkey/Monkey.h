// A monkey of our own: launches the real game on the screen stage (fake clock, scripted host
// giving every kind of answer, "never" among them), then hammers every screen with random
// gestures and keys for as long as it is told. After every frame it checks the save (SaveWatch)
// and that some screen still takes input (the watchdog), and it counts the screens it reached.
// It reads the screens only to aim at their buttons; it never sets a screen's state.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Gestures.h"
#include "SaveWatch.h"
#include "ScreenCensus.h"

class ScreenStage;
class CGameApp;
class CZorvLayer;

struct MonkeyOptions {
    uint32_t seed = 1;
    double seconds = 60;    // of game time
    std::string startSave;  // a save file to start from; empty: a first run
};

class Monkey {
public:
    static constexpr double kWatchdogSeconds = 60;  // of game time without a screen taking input

    explicit Monkey(const MonkeyOptions& options);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    // Plays for the time asked; false at the first fault, which failure() tells.
    bool run();
    const std::string& failure() const { return m_failure; }
    // What the run did and reached, for the console.
    std::string report() const;
    const ScreenCensus& census() const { return m_census; }

private:
    void launch();
    bool stepFrame();
    void deliver(const Gestures::Event& e);
    void listenToHost();
    void scriptHost();
    int randomVideoAnswer();
    int randomPurchaseResult();
    bool someScreenTakesInput() const;
    void noticeNewGame();
    bool playTheQuiz();
    std::string where() const;
    bool fail(const std::string& what);

    MonkeyOptions m_options;
    std::unique_ptr<ScreenStage> m_stage;
    std::unique_ptr<CGameApp> m_game;
    Gestures m_gestures;
    std::minstd_rand m_hostRandom;
    ScreenCensus m_census;
    SaveWatch m_save;
    // The host's next answers, as scripted: each request it hears takes the first.
    std::deque<int> m_videoAnswers, m_purchaseResults;
    std::vector<std::string> m_recent;        // the last inputs, for a failure's report
    std::map<std::string, int64_t> m_inputs;  // by kind, the quiz answers among them
    int64_t m_frame = 0;
    int64_t m_framesWithoutInput = 0;
    int64_t m_longestWithoutInput = 0;
    int m_launches = 0;
    const void* m_gameLayer = nullptr;
    int m_games = 0;
    // In some games the hands keep still during each quiz and answer it right, as a player
    // would, so the run also reaches wins, level-ups and what they open.
    bool m_playsThisGame = false;
    int m_answeredQuiz = -1;
    std::string m_longestWhere;
    std::map<std::string, int64_t> m_hostAnswers;  // "video 0" -> times
    std::string m_failure;
    double m_wallSeconds = 0;
};
