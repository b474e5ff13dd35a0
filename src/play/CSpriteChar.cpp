// CSpriteChar: a contestant's poses, its place in the game area, wandering, running to an
// answer area, speech bubbles and the ways it leaves the screen.
//
// [SECTION] Creation and placing
// [SECTION] Poses
// [SECTION] Moving
// [SECTION] Speech bubbles
// [SECTION] Leaving the game
#include "play/CSpriteChar.h"

#include <string>
#include <vector>

#include "app/AppManager.h"
#include "draw/CDraw.h"
#include "engine/action/Act.h"
#include "engine/scene/Label.h"
#include "quiz/CGameInfo.h"
#include "quiz/ContentTables.h"
#include "quiz/Random.h"

namespace {

const char* const kMarkSheet = "ch_mark.png";
const char* const kGlowPicture = "eff_me.png";
const char* const kStruckSheet = "ch_fail.png";
const char* const kBurntSheet = "ch_fail_2.png";

constexpr int kTalkSound = 32;
const eng::Color4B kBubbleTextColor{0, 0, 0, 255};
constexpr float kBubbleTextSize = 16.0f;

const eng::Rect kMarkRect(0, 0, 76, 76);
const eng::Rect kOtherBubbleRect(188, 0, 80, 40);
const eng::Rect kPlayerBubbleRect(188, 56, 80, 40);
const eng::Rect kGlowRect(0, 0, 96, 96);
const eng::Vec2 kMarkLow(0, 92);
const eng::Vec2 kMarkHigh(0, 102);
const eng::Vec2 kBubblePosition(0, 100);
const eng::Vec2 kBubbleTextPosition(40, 20);
const eng::Vec2 kGlowPosition(0, 34);

// Frame offsets in a character's cell.
constexpr int kWorriedOffset = 180;
constexpr int kShockedOffset = 300;

// Failure animations lift the figure by half its height and spin it about its middle.
constexpr float kFailLift = 50.0f;
constexpr float kFailTurn = 350.0f;
constexpr float kThrowTopY = 1000.0f;

std::string sheetName(int character) {
    return "ch_game_" + std::to_string(character / CSpriteChar::kSheetCharacters) + ".png";
}

}  // namespace

// [SECTION] Creation and placing ------------------------------------------------------------------

std::shared_ptr<CSpriteChar> CSpriteChar::create() {
    std::shared_ptr<CSpriteChar> sprite = std::make_shared<CSpriteChar>();
    sprite->setAnchorPoint(eng::Vec2(0.5f, 0.0f));
    sprite->setCascadeOpacity(true);
    return sprite;
}

CSpriteChar::CSpriteChar() : m_gameInfo(CGameInfo::GetInstance()) {}

eng::Vec2 CSpriteChar::slotPosition(int slot) {
    const int column = slot % CGameInfo::kColumns;
    const int row = slot / CGameInfo::kColumns;
    return eng::Vec2(static_cast<float>(column * 52 + 30), static_cast<float>(750 - row * 29));
}

int CSpriteChar::shownCharacter(int character) {
    // A save copied from elsewhere may name a character we do not have.
    return character >= 0 && character < kCharCount ? character : 0;
}

void CSpriteChar::initVar() {
    m_seedCount = 0;
    m_number = -1;
    m_character = 0;
    m_action = -1;
    m_frameX = 0;
    m_frameY = 0;
    m_failing = false;
    m_cheering = false;
}

void CSpriteChar::init_char(int number, int character, int slot) {
    initVar();
    const int shown = shownCharacter(character);
    m_texture = CDraw::GetInstance()->GetTexture(CDraw::kCharacterFolder, sheetName(shown));
    setTag(number);
    setLocalZOrder(slot);
    m_number = number;
    m_slot = slot;
    setCharacter(shown);
    if (number == 0) {
        setMarkUser();
    }
    m_gameInfo->set_game_area(number, slot);
    set_action(ACTION_STAND);
    setPosition(slotPosition(slot));
}

void CSpriteChar::setCharacter(int character) {
    m_character = shownCharacter(character);
    const int inSheet = m_character % kSheetCharacters;
    m_frameX = (inSheet / 10) * kCellWidth;
    m_frameY = (inSheet % 10) * kFrameHeight;
}

void CSpriteChar::setMarkUser() {
    CDraw* draw = CDraw::GetInstance();
    TexturePtr marks = draw->GetTexture(CDraw::kCharacterFolder, kMarkSheet);

    eng::Sprite* mark = draw->createSpriteWithTexture(this, marks, kMarkRect, ALIGN_CENTER,
                                                      TAG_MARK, 100, true, 0.84f);
    mark->setPosition(kMarkLow);
    mark->runAction(eng::Act::forever(
        eng::Act::sequence({eng::Act::moveTo(0.8f, kMarkHigh), eng::Act::moveTo(0.8f, kMarkLow)})));

    eng::Sprite* bubble = draw->createSpriteWithTexture(
        this, marks, kPlayerBubbleRect, ALIGN_CENTER, TAG_BUBBLE, CDraw::kNoZOrder, false, 1.0f);
    bubble->setPosition(kBubblePosition);
    if (eng::Label* text =
            draw->DrawText(bubble, "", kBubbleTextPosition.x, kBubbleTextPosition.y,
                           CDraw::kGameFont, kBubbleTextSize, kBubbleTextColor, ALIGN_CENTER)) {
        text->setTag(TAG_BUBBLE_TEXT);
    }

    eng::Sprite* glow =
        draw->createSpriteWithTexture(this, draw->GetTexture(CDraw::kCharacterFolder, kGlowPicture),
                                      kGlowRect, ALIGN_CENTER, TAG_GLOW, -1, true, 1.5f);
    glow->setPosition(kGlowPosition);
    glow->runAction(eng::Act::forever(eng::Act::rotateBy(0.1f, 10.0f)));
}

// [SECTION] Poses ---------------------------------------------------------------------------------

void CSpriteChar::set_action(int kind) {
    if (kind == m_action) {
        return;
    }
    m_action = kind;
    removeChildByTag(TAG_BODY, true);
    cancelRun();
    stopAllActions();
    CDraw::GetInstance()->makeDefaultSprite(this, 0, 0, true, TAG_BODY, -1);

    if (m_number == 0) {
        CDraw::SetSpriteVisible(childByTag(TAG_GLOW), kind == ACTION_STAND || kind == ACTION_CHEER);
    }

    switch (kind) {
        case ACTION_STAND:
            runFrames(0, 2, 0.1f);
            set_act_move_random();
            break;
        case ACTION_WORRIED:
            runFrames(kWorriedOffset, 2, 0.15f);
            set_act_move_random();
            break;
        case ACTION_SHOCKED: {
            // Centred half a figure up, so the still stands where the moving frames stood.
            eng::Sprite* still = CDraw::GetInstance()->createSpriteWithTexture(
                body(), m_texture,
                eng::Rect(static_cast<float>(m_frameX + kShockedOffset),
                          static_cast<float>(m_frameY), kFrameWidth, kFrameHeight),
                ALIGN_CENTER, TAG_SHOCKED, CDraw::kNoZOrder, true, 1.0f);
            still->setPosition(0, kFrameHeight / 2.0f);
            if (m_number == 0) {
                removeChildByTag(TAG_MARK, true);
            }
            break;
        }
        case ACTION_STRUCK:
            playFailSheet(kStruckSheet);
            break;
        case ACTION_BURNT:
            playFailSheet(kBurntSheet);
            break;
        case ACTION_CHEER:
            m_cheering = true;
            set_act_right();
            break;
        default:
            runFrames(0, 2, 0.15f);
            set_act_move_random();
            break;
    }
    body()->setAnchorPoint(eng::Vec2(0.5f, 0.0f));
}

void CSpriteChar::runFrames(int offset, int frames, float delay) {
    body()->runAction(eng::Act::forever(CDraw::eff_make_animate(
        m_texture, frames, kFrameWidth, kFrameHeight, 0, 1, delay, m_frameX + offset, m_frameY)));
}

void CSpriteChar::playFailSheet(const char* sheet) {
    // Out of the game the moment it is hit: head counts and the survivors' count never see it,
    // and its old slot is free while the picture still plays.
    releaseSlot();
    TexturePtr texture = CDraw::GetInstance()->GetTexture(CDraw::kCharacterFolder, sheet);
    body()->runAction(CDraw::eff_make_animate(texture, kFailFrames, kFailFrameWidth,
                                              kFailFrameHeight, 5, 1, 0.1f, 0, 0));
    runAction(eng::Act::sequence({eng::Act::delay(kFailSeconds), eng::Act::fadeOut(0.2f),
                                  eng::Act::call([this] { remove(); })}));
}

void CSpriteChar::set_act_right() {
    if (!m_cheering) {
        set_action(ACTION_STAND);
        return;
    }
    eng::Node* hopper = body();
    hopper->runAction(eng::Act::sequence(
        {CDraw::eff_make_animate(m_texture, 3, kFrameWidth, kFrameHeight, 0, 1, 0.1f, m_frameX,
                                 m_frameY),
         eng::Act::moveBy(0.25f, eng::Vec2(0, 30)), eng::Act::moveBy(0.25f, eng::Vec2(0, -30)),
         eng::Act::call([this] { set_act_right(); })}));
}

void CSpriteChar::reset_act_right() {
    m_cheering = false;
}

void CSpriteChar::set_action_revival() {
    runAction(eng::Act::repeat(
        eng::Act::sequence({eng::Act::fadeTo(0.25f, 100), eng::Act::fadeTo(0.25f, 255)}), 4));
}

// [SECTION] Moving --------------------------------------------------------------------------------

void CSpriteChar::reseed(uint64_t value) {
    Random::setSeed(value);
    ++m_seedCount;
}

uint64_t CSpriteChar::clockSeed() const {
    // Unsigned on purpose: the sum only feeds the generator, which keeps its low 31 bits.
    return static_cast<uint64_t>(Random::clockSeconds()) + static_cast<uint64_t>(m_slot) +
           static_cast<uint64_t>(m_seedCount);
}

void CSpriteChar::set_act_move_random() {
    if (m_slot < 0) {
        return;
    }
    reseed(clockSeed());
    const int r = Random::next() % 9;
    const float duration = Random::rnd_float(1.0f, 0.5f);
    const eng::Vec2 target = slotPosition(m_slot) + eng::Vec2(static_cast<float>((r % 3) * 6),
                                                              static_cast<float>((r / 3) * 6));
    runAction(eng::Act::sequence(
        {eng::Act::moveTo(duration, target), eng::Act::call([this] { set_act_move_random(); })}));
}

void CSpriteChar::set_delay_for_answer() {
    reseed(clockSeed());
    const float delay = Random::rnd_float(0.5f, 2.5f);
    CDraw::delay_and_callfunc(this, delay, [this] { onDelayForAnswer(); });
}

void CSpriteChar::onDelayForAnswer() {
    reseed(clockSeed());
    move_ox(Random::next() % 2);
}

void CSpriteChar::move_ox(int side) {
    cancelRun();
    stopAllActions();
    m_slot = m_gameInfo->set_ox_area(m_number, side, m_slot);
    if (eng::Node* room = parent()) {
        room->reorderChild(this, m_slot);
    }
    moveAreaPosition(0.5f, m_slot);
}

void CSpriteChar::moveAreaPosition(float duration, int slot) {
    runAction(eng::Act::sequence({eng::Act::moveTo(duration, slotPosition(slot)),
                                  eng::Act::call([this] { onMoveArea(); })}));
    m_gameInfo->add_move_char();
    m_running = true;
}

void CSpriteChar::cancelRun() {
    if (m_running) {
        m_running = false;
        m_gameInfo->remove_move_char();
    }
}

void CSpriteChar::onMoveArea() {
    set_act_move_random();
    cancelRun();
    chk_play_comment();
}

// [SECTION] Speech bubbles ------------------------------------------------------------------------

void CSpriteChar::chk_play_comment() {
    if (m_number < 1) {
        return;
    }
    const int rate = m_gameInfo->getRateCommnet(m_slot);
    // 32-bit unsigned, so a large product wraps instead of overflowing.
    const uint32_t v = static_cast<uint32_t>(Random::clockSeconds()) +
                       static_cast<uint32_t>(m_number) * static_cast<uint32_t>(m_slot) *
                           static_cast<uint32_t>(m_seedCount);
    reseed(v);
    const int d = Random::next() % 100;
    if (d < rate) {
        setCommnetText(static_cast<int>(v + static_cast<uint32_t>(d)));
    }
}

void CSpriteChar::setCommnetText(int seed) {
    const float x = m_gameInfo->get_quizTime() - 0.25f;
    if (x < 0.5f) {
        return;
    }
    CDraw* draw = CDraw::GetInstance();
    eng::Sprite* bubble =
        draw->createSpriteWithTexture(this, draw->GetTexture(CDraw::kCharacterFolder, kMarkSheet),
                                      kOtherBubbleRect, kBubblePosition, ALIGN_CENTER, false);
    bubble->setCascadeOpacity(true);
    draw->DrawText(bubble, make_comment(), kBubbleTextPosition.x, kBubbleTextPosition.y,
                   CDraw::kGameFont, kBubbleTextSize, kBubbleTextColor, ALIGN_CENTER);

    reseed(static_cast<uint32_t>(seed) +
           static_cast<uint32_t>(m_slot) * static_cast<uint32_t>(m_seedCount));
    const float delay = Random::rnd_float(0.5f, x);
    bubble->runAction(
        eng::Act::sequence({eng::Act::delay(delay), eng::Act::show(), eng::Act::delay(0.8f),
                            eng::Act::fadeOut(0.2f), eng::Act::removeSelf()}));
    AppManager::GetInstance()->PlayEffAfterDelay(delay, kTalkSound, this, false, 1.0f);
}

const char* CSpriteChar::make_comment(int) {
    return CHAR_DATA[m_character].talk[Random::next() % kCharTalkCount];
}

void CSpriteChar::setCommentTextByUser(int value) {
    if (m_number != 0) {
        return;
    }
    eng::Node* bubble = childByTag(TAG_BUBBLE);
    CDraw::SetSpriteVisible(childByTag(TAG_MARK), value < 0);
    CDraw::SetSpriteVisible(bubble, value >= 0);
    if (value < 0 || bubble == nullptr) {
        return;
    }
    if (auto* text = bubble->childByTagAs<eng::Label>(TAG_BUBBLE_TEXT)) {
        text->setString(make_comment());
        text->setTextColor(kBubbleTextColor);
    }
}

// [SECTION] Leaving the game ----------------------------------------------------------------------

bool CSpriteChar::startFailing() {
    if (m_failing) {
        return false;
    }
    m_failing = true;
    return true;
}

void CSpriteChar::set_ani_fail_rotate() {
    if (!startFailing()) {
        return;
    }
    // The shuffling move would pull the figure back to its slot while the press carries it.
    stopAllActions();
    if (m_number < 1) {
        CDraw::SetSpriteVisible(childByTag(TAG_MARK), false);
    }
    centreFigure();
    runAction(eng::Act::forever(eng::Act::rotateBy(0.5f, kFailTurn)));
}

void CSpriteChar::set_ani_fail_drop() {
    if (!startFailing()) {
        return;
    }
    stopAllActions();
    centreFigure();
    runAction(
        eng::Act::sequence({eng::Act::spawn({eng::Act::scaleTo(0.5f, 0.3f), eng::Act::fadeOut(0.5f),
                                             eng::Act::rotateBy(0.5f, kFailTurn)}),
                            eng::Act::call([this] { remove(); })}));
}

void CSpriteChar::set_ani_fail_bounce() {
    if (!startFailing()) {
        return;
    }
    set_action(ACTION_SHOCKED);
    reseed(clockSeed());
    const int b = Random::next() % 1080;
    const float side = static_cast<float>(b % 270);
    const eng::Vec2 target(b <= 540 ? position().x - side : position().x + side, kThrowTopY);
    runAction(eng::Act::sequence(
        {eng::Act::spawn({eng::Act::moveTo(0.3f, target),
                          eng::Act::scaleTo(0.3f, 1.0f + static_cast<float>(b % 20) / 100.0f),
                          eng::Act::fadeOut(0.3f)}),
         eng::Act::call([this] { remove(); })}));
}

void CSpriteChar::set_ani_fail_ufo(float delay, int x, int y) {
    if (!startFailing()) {
        return;
    }
    runAction(eng::Act::sequence(
        {eng::Act::delay(delay), eng::Act::call([this, x, y] { pullIntoUfo(x, y); })}));
}

void CSpriteChar::pullIntoUfo(int x, int y) {
    set_action(ACTION_SHOCKED);
    // Higher contestants have a shorter way up and arrive sooner.
    const int rise = y - static_cast<int>(position().y);
    const float duration = static_cast<float>(rise) / 1800.0f + 0.3f;
    centreFigure();
    runAction(eng::Act::sequence(
        {eng::Act::spawn(
             {eng::Act::moveTo(duration, eng::Vec2(static_cast<float>(x), static_cast<float>(y))),
              eng::Act::rotateBy(duration, kFailTurn)}),
         eng::Act::call([this] { remove(); })}));
}

void CSpriteChar::centreFigure() {
    // The sprite turns about its own position: put the figure's middle there, where it stood.
    body()->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    if (eng::Node* still = body()->childByTag(TAG_SHOCKED)) {
        still->setPosition(0, 0);
    }
    setPositionY(position().y + kFailLift);
}

void CSpriteChar::releaseSlot() {
    m_gameInfo->set_game_area(-1, m_slot);
    m_slot = -1;
}

void CSpriteChar::remove() {
    releaseSlot();
    removeFromParent(true);
}
