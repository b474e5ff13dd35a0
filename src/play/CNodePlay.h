// The node that plays one game inside the game scene: the play screen (room, level and coin
// boxes, question board, answer boxes with head counts, countdown digit), the 100 contestants,
// and the quiz cycle (show a quiz, count down while everyone runs to a side, decide, stage the
// elimination of the wrong side, then go on, win or lose). The quiz state lives in CGameInfo;
// this node draws it and times it. The eliminations are in CNodePlayActions.cpp.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Node.h"

class AppManager;
class CDraw;
class CGameInfo;
class CSpriteChar;
struct S_SELECT_MENU_TABLE;
namespace eng {
class Label;
class Sprite;
}  // namespace eng

class CNodePlay : public eng::Node {
public:
    // Children of the play node, and of the quiz container (6) and the board (7).
    enum Tag {
        TAG_BG = 0,
        TAG_BACK_EFFECTS = 2,  // behind the contestants (the hole)
        TAG_CONTESTANTS = 3,   // a contestant's tag is its number
        TAG_BG_ANI = 4,
        TAG_EFFECTS = 5,
        TAG_QUIZ = 6,
        TAG_BOARD = 7,
        TAG_BADGE = 10,  // on the board
        TAG_DIGIT = 11,
        TAG_ANSWER_LEFT = 12,
        TAG_ANSWER_RIGHT = 13,
        TAG_COUNT_LEFT = 14,
        TAG_COUNT_RIGHT = 15,
        TAG_LEVEL_BOX = 16,
        TAG_COIN_BOX = 17,
    };
    // Effects of an elimination, in their containers.
    static constexpr int kEffectTag = 0;  // the rising effect, god, device, UFO, upper press
    static constexpr int kLowerPressTag = 1;
    static constexpr int kHoleTag = 1000;     // in the back container
    static constexpr int kBeamTag = 1000;     // on the UFO
    static constexpr int kTextZOrder = 1000;  // start texts, plus their row

    CNodePlay();
    ~CNodePlay() override;
    // An initialised play node, null when it cannot be built.
    static std::shared_ptr<CNodePlay> create();

    bool init();
    void InitVar();
    // Appends the pause placeholder (0) and the left (1) and right (2) halves of the screen.
    void init_button(S_SELECT_MENU_TABLE& table);
    void game_start();
    // One frame of the quiz cycle; false once the game has ended.
    bool proc_node(float dt);
    // Entry 0 is the pause and back key, the others the answer halves.
    bool is_key_able(int index) const;
    // The player chose the left (1) or right (2) half.
    void touchend_answer(int index);
    void set_game_pause();
    void set_game_resume();
    void set_game_over();
    // Records the finished game (and saves) just before the result opens.
    void set_game_result();
    // The player's contestant comes back where it fell and the game goes on.
    void set_game_revival();

    // The seconds until the first quiz (the two start texts).
    float eff_txt_count();
    void effAni_txt(float delay, int row);

private:
    // Sound numbers of the catalogue that the game plays.
    enum Sound {
        SND_QUIZ = 11,
        SND_TICK = 12,
        SND_CROWD = 13,
        SND_READY = 14,
        SND_GO = 15,
        SND_RIGHT = 16,
        SND_WRONG = 17,
        SND_SCREAM = 18,
        SND_HOLE = 19,
        SND_BOLT = 20,
        SND_GOD_ENTERS = 28,
        SND_GOD_STRIKES = 29,
        SND_UFO = 31,
        SND_REVIVAL = 39,
        SND_PRESS = 41,
        SND_PRESS_SPLASH = 42,
    };

    // [screen]
    void initSpriteUI();
    void initBoard(eng::Node* quiz);
    void initAnswerBoxes(eng::Node* quiz);
    void make_char();
    CSpriteChar* contestant(int number) const;
    int ownCharacter() const;
    eng::Node* quizChild(int tag) const;
    void setDigit(int digit);

    // [quiz flow]
    void onGameStart();
    void onQuizContinue();
    void initQuizUI();
    void start_quiz();
    void fitAnswerLabels();
    void onStartQuiz();
    void quizStart();
    bool procQuizTime(float dt);
    void updateOXCount();
    void quizDecide();
    bool quizResult();
    void quizContinue();
    void makeAniReward();
    void freezeGame(bool frozen);
    void pauseTree(eng::Node& node);

    // [eliminations] (CNodePlayActions.cpp)
    // One row per elimination: what starts it and what checks it every frame, true while it
    // runs. Both are handed the action; an action without a row rises like the wave.
    struct Elimination {
        int action;
        void (CNodePlay::*start)(int action);
        bool (CNodePlay::*check)(int action);
    };
    static const Elimination kEliminations[];
    static const Elimination& elimination(int action);

    void quizResultAction();
    void makeResultAction();
    bool procQuizResult(float dt);
    void reset_RightGroup();
    void setResultAction_RightGroup();
    int wrongSide() const;
    float wrongX() const;  // the centre of the wrong half
    // Calls fn for each contestant standing on the wrong side; returns how many there were.
    template <class Fn>
    int forEachWrong(Fn fn);
    eng::Node* effects() const;
    eng::Sprite* effectByTag(int tag) const;
    void playScreamOnce();

    void setResultAction_moveup(int action);
    void setResultAction_moveup_ani(int action);
    void startRisingEffect(int action);
    bool chkResultAction_moveup(int action);
    bool chkResultAction_moveup_ani(int action);
    bool risingEffectOver(eng::Sprite* effect);

    void setResultAction_drop(int action);
    void onResultAction_drop();
    void onResultAction_End_drop();
    void setResultAction_thunder(int action);
    void setResultAction_zeus(int action);
    void onResultAction_End_Move_zeus(eng::Sprite* god);
    void onResultAction_zeus(eng::Sprite* god);
    void setResultAction_Electro(int action);
    void onResultAction_End_Move_Electro(eng::Sprite* device);
    void onResultAction_Electro(eng::Sprite* device);
    void setResultAction_UFO(int action);
    void onResultAction_End_Move_UFO(eng::Sprite* ufo);
    void onResultAction_UFO(eng::Sprite* ufo);
    void setResultAction_moveupdown(int action);
    void onResultAction_moveupdown();
    void onResultAction_End_moveupdown();
    bool chkResultAction_moveupdown(int action);
    // The actions that end by a callback are over once it has run.
    bool chkResultAction_status(int /*action*/) { return m_actionDone != 1; }
    void onResultAction_End_Remove_Ani(eng::Node* effect);

    AppManager* m_app = nullptr;
    CDraw* m_draw = nullptr;
    eng::Label* m_countLabel[2] = {nullptr, nullptr};
    eng::Label* m_questionLabel = nullptr;
    eng::Label* m_answerLabel[2] = {nullptr, nullptr};
    CGameInfo* m_gameInfo = nullptr;
    int32_t m_actionDone = 0;
    bool m_screamPlayed = false;
    int32_t m_timerStep = 0;
    bool m_gamePaused = false;
    std::vector<std::weak_ptr<eng::Node>> m_frozen;  // what the pause stopped, to go on again
};
