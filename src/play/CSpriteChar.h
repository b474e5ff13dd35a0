// One contestant on screen: the player's own character or one of the 99 others. It draws the
// character from its sheet with frame animations, stands on its slot of the game area and keeps
// CGameInfo told which slot it holds, shuffles around that slot, runs to an answer area, talks
// in speech bubbles and leaves the screen through its failure animations. It never decides a
// quiz: the play node and the elimination actions drive it.
#pragma once

#include <cstdint>
#include <memory>

#include "draw/CDraw.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Sprite.h"

class CGameInfo;

class CSpriteChar : public eng::Sprite {
public:
    // Child tags.
    enum {
        TAG_BODY = 0,
        TAG_MARK = 2,
        TAG_BUBBLE = 3,
        TAG_BUBBLE_TEXT = 4,  // child of the player's bubble
        TAG_SHOCKED = 5,      // child of the body
        TAG_GLOW = 6,
    };
    // Kinds of set_action.
    enum {
        ACTION_STAND = 0,
        ACTION_WORRIED = 1,
        ACTION_SHOCKED = 2,
        ACTION_STRUCK = 3,
        ACTION_BURNT = 4,
        ACTION_CHEER = 5,
    };

    static constexpr int kFrameWidth = 60;
    static constexpr int kFrameHeight = 100;
    static constexpr int kCellWidth = 360;
    static constexpr int kSheetCharacters = 20;
    static constexpr int kFailFrameWidth = 86;
    static constexpr int kFailFrameHeight = 162;
    static constexpr int kFailFrames = 10;
    static constexpr float kFailSeconds = 1.0f;  // the struck and burnt pictures play once

    // Anchored at its feet (0.5, 0), fading its children with it; null if the engine fails.
    static std::shared_ptr<CSpriteChar> create();
    CSpriteChar();

    // Where slot s of the game area stands on screen.
    static eng::Vec2 slotPosition(int slot);
    // Characters outside the table wear character 0.
    static int shownCharacter(int character);

    void initVar();
    void init_char(int number, int character, int slot);
    void setCharacter(int character);
    void set_action(int kind);
    void set_act_move_random();
    void move_ox(int side);
    void moveAreaPosition(float duration, int slot);
    void set_delay_for_answer();
    void onDelayForAnswer();
    void setMarkUser();
    void setCommentTextByUser(int value);
    void chk_play_comment();
    void setCommnetText(int seed);
    const char* make_comment(int unused = 0);

    void set_ani_fail_rotate();
    void set_ani_fail_drop();
    void set_ani_fail_bounce();
    void set_ani_fail_ufo(float delay, int x, int y);
    void reset_act_right();
    void set_action_revival();
    void remove();

    int number() const { return m_number; }
    int character() const { return m_character; }
    int slot() const { return m_slot; }
    int action() const { return m_action; }
    bool isFailing() const { return m_failing; }
    bool isCheering() const { return m_cheering; }

private:
    void set_act_right();
    void onMoveArea();
    // A run cut short by a new one or by a pose change never arrives: count it off.
    void cancelRun();
    eng::Node* body() const { return childByTag(TAG_BODY); }
    void runFrames(int offset, int frames, float delay);
    void playFailSheet(const char* sheet);
    // Seeds the shared generator with value and counts the draw.
    void reseed(uint64_t value);
    // The wall clock plus this contestant's slot and draw counter: where most of its draws start.
    uint64_t clockSeed() const;
    // The contestant leaves the game area; its sprite may still be on screen.
    void releaseSlot();
    bool startFailing();
    void centreFigure();
    void pullIntoUfo(int x, int y);

    TexturePtr m_texture;
    CGameInfo* m_gameInfo = nullptr;
    int m_seedCount = 0;
    int m_number = -1;
    int m_character = 0;
    int m_slot = -1;
    int m_action = -1;
    int m_frameX = 0;
    int m_frameY = 0;
    bool m_failing = false;
    bool m_cheering = false;
    bool m_running = false;  // on its way to a slot, counted in the quiz state's movingCount
};
