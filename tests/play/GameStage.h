// A game on the screen-test stage: the game scene opened the way the main menu opens it (crowd
// drawn, in a chosen room), played by the autoplayer through the player's own taps, stepped
// frame by frame on the fake clock, with the quiz state and the play node's children read (never
// written) to see what happened.
#pragma once

#include <functional>
#include <string>

#include "ScreenStage.h"
#include "engine/audio/null/RecordingAudioBackend.h"
#include "launch/drivers/AutoPlayer.h"

class CGameInfo;
class CNodePlay;
class CSceneGame;
class CSpriteChar;
namespace eng {
class Node;
}

class GameStage {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    // place -1 leaves the room to the game.
    GameStage(int64_t epoch, AutoPolicy policy, int place = -1);
    ~GameStage();

    void open();  // opens the game and lets the autoplayer play it
    void openWithoutPlayer();

    ScreenStage& stage() { return m_stage; }
    AppManager* app() const { return m_stage.app(); }
    CGameInfo& info() const;
    CSceneGame* scene() const;
    CNodePlay* play() const;
    eng::Node* playChild(int tag) const;
    eng::RecordingAudioBackend& audio() { return *m_audio; }
    AutoPlayer& player() { return m_player; }

    int state() const;   // the quiz state's
    double now() const;  // seconds stepped since the game opened
    void step(int frames = 1);
    // Steps frame by frame until done() holds or maxSeconds pass; false on the time-out.
    bool stepUntil(const std::function<bool()>& done, double maxSeconds);
    bool stepUntilState(int state, double maxSeconds);

    // Contestants standing on a side (0 left, 1 right) of the game area.
    int standing(int side) const;
    // Contestant sprites still on screen.
    int contestantSprites() const;
    // The text of a head-count label ("12명") of a side.
    std::string headCount(int side) const;
    // When the named sound was played, in seconds since the game opened.
    std::vector<double> soundTimes(const std::string& file) const;

private:
    void recordSounds();

    ScreenStage m_stage;
    AutoPlayer m_player;
    eng::RecordingAudioBackend* m_audio;
    int m_place;
    double m_openedAt = 0;
    std::vector<std::pair<double, std::string>> m_sounds;
};
