// The scene in which one game is played. It owns the play node, calls it every frame, hands it
// the player's taps and keys, and manages what surrounds the game: the pause popup (the back
// key's, so that one key press never throws a game away), the end of the game, the win or fail
// result, a revival, and the way back to the main menu.
#pragma once

#include <functional>
#include <memory>

#include "layers/CZorvLayer.h"

class CNodePlay;

class CSceneGame : public CZorvLayer {
public:
    enum {
        STATE_PLAYING = STATE_NORMAL,
        STATE_RESULT_OPEN = 10,
        STATE_PAUSED = 11,
        STATE_GAME_OVER = 12,
    };
    // The button table the play node fills.
    enum Entry { ENTRY_PAUSE = 0, ENTRY_LEFT = 1, ENTRY_RIGHT = 2 };
    static constexpr int kResultTag = 1000;
    static constexpr int kPauseTag = 0;
    static constexpr const char* kProcessKey = "Process";

    static std::shared_ptr<eng::Scene> createScene();

    // Where a game leaves to: the main menu (RESULT_TO_MENU) or the advertisement scene
    // (RESULT_TO_MENU_WITH_AD).
    // Both sit above the game (the menu starts games), so the launch code installs them.
    using SceneFactory = std::function<std::shared_ptr<eng::Scene>()>;
    static void setExits(SceneFactory mainMenu, SceneFactory advertisement);

    bool init() override;
    void InitVar();
    void GameStart();
    void Process(float dt);
    void PauseGame();
    void ResumeGame();
    void GameOver();
    void onGameOver();
    void openPopResult();
    // Leaves the game: RESULT_TO_MENU for the main menu, RESULT_TO_MENU_WITH_AD through the
    // advertisement scene.
    void onMoveNext(int next);
    void onSendIntValue(int32_t value) override;
    void onClosePopupValue(int value) override;

    CNodePlay* playNode() const { return m_play; }

protected:
    bool isButtonEnabled(int index) const override;
    bool onTouchBegan(const eng::Touch& touch, eng::Event& event) override;
    void onTouchEnded(const eng::Touch& touch, eng::Event& event) override;
    void onKeyReleased(eng::KeyCode key, eng::Event& event) override;
    int keyButton(eng::KeyCode key) const override;
    void onKeyButton(int index) override;

private:
    void leaveGame(int next);

    CNodePlay* m_play = nullptr;
};
