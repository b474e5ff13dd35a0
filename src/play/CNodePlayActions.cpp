// The play node's eliminations: the fifteen staged actions that take the contestants of the
// wrong side away while the right side celebrates, the frame-by-frame checks that decide who
// an effect has reached, and the revival of the player's contestant.
//
// [SECTION] Tables
// [SECTION] Start, check and end of an elimination
// [SECTION] Rising effects
// [SECTION] Drop, thunder, god, device, UFO, press
// [SECTION] Revival
#include <cmath>
#include <cstdint>
#include <memory>

#include "app/AppManager.h"
#include "app/GameNotes.h"
#include "draw/CDraw.h"
#include "engine/action/Act.h"
#include "engine/scene/Sprite.h"
#include "play/CNodePlay.h"
#include "play/CSpriteChar.h"
#include "quiz/CGameInfo.h"
#include "quiz/QuizTimeline.h"
#include "quiz/Random.h"

// [SECTION] Tables --------------------------------------------------------------------------------

namespace {

using eng::Act;

constexpr float kRiseTop = 1964.0f;  // a rising effect is over once its top is here
constexpr int kCarryRemoveY = 1000;  // a carried contestant above this is gone
constexpr float kBurnReach = 60.0f;  // fire reaches this far below its top edge

enum Checker { CARRY, THROW, BURN };
enum RiseX { X_CENTRE, X_RISE, X_FIRE };
enum Flip { FLIP_NEVER, FLIP_WRONG_LEFT, FLIP_WRONG_RIGHT };

struct RisingEffect {
    int action;
    int frameWidth, frameHeight, frameCount, columns;  // a count of 0: a still picture
    RiseX x;
    float startY, targetY, seconds;
    Flip flip;
    int sound;
    Checker checker;
};

// clang-format off
const RisingEffect kRisingEffects[] = {
    { 0, 290, 982, 0, 0, X_CENTRE,    0, 1984, 1.0f, FLIP_NEVER,       21, CARRY},  // wave
    { 4, 290, 982, 0, 0, X_CENTRE,    0, 1984, 1.0f, FLIP_NEVER,       23, CARRY},  // lava
    { 6, 320, 596, 0, 0, X_CENTRE,    0, 1984, 1.0f, FLIP_NEVER,       27, THROW},  // sphinx
    { 2, 312, 338, 2, 2, X_RISE,   -338, 1964, 2.0f, FLIP_NEVER,       25, THROW},  // rock
    { 3, 400, 188, 2, 1, X_RISE,   -338, 1964, 2.5f, FLIP_WRONG_LEFT,  24, THROW},  // octopus
    { 5, 368, 636, 4, 4, X_RISE,   -338, 1964, 2.5f, FLIP_NEVER,       22, THROW},  // shark
    { 7, 320, 300, 2, 2, X_RISE,   -338, 1964, 2.0f, FLIP_NEVER,       26, THROW},  // storm
    { 8, 480, 500, 2, 2, X_RISE,   -338, 1964, 2.5f, FLIP_NEVER,       30, THROW},  // plane
    {12, 580, 300, 2, 1, X_FIRE,   -338, 1964, 2.0f, FLIP_WRONG_RIGHT, 40, BURN},   // fire
};
// clang-format on

// The rising effect of an action; any action without one rises like the wave.
const RisingEffect& risingEffect(int action) {
    for (const RisingEffect& e : kRisingEffects) {
        if (e.action == action) return e;
    }
    return kRisingEffects[0];
}

TexturePtr effectTexture(CDraw* draw, int number) {
    return draw->GetTexture(CDraw::kGameFolder, "eff_fail_" + std::to_string(number) + ".png");
}

// An empty sprite in parent that plays frames of an effect picture.
eng::Sprite* makeAnimatedEffect(CDraw* draw, eng::Node* parent, int picture, eng::Vec2 position,
                                int tag, int frames, int width, int height, int columns, int loops,
                                float frameTime) {
    eng::Sprite* sprite =
        draw->makeDefaultSprite(parent, position.x, position.y, true, tag, CDraw::kNoZOrder);
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    eng::TimedActionPtr play = CDraw::eff_make_animate(effectTexture(draw, picture), frames, width,
                                                       height, columns, 1, frameTime, 0, 0);
    if (loops < 0) {
        sprite->runAction(Act::forever(play));
    } else {
        sprite->runAction(play);
    }
    return sprite;
}

// The wall clock in whole seconds, unsigned so the sums that start the generator never overflow.
uint64_t clockSeconds() {
    return static_cast<uint64_t>(Random::clockSeconds());
}

}  // namespace

// clang-format off
const CNodePlay::Elimination CNodePlay::kEliminations[] = {
    { 0, &CNodePlay::setResultAction_moveup,     &CNodePlay::chkResultAction_moveup},      // wave
    { 1, &CNodePlay::setResultAction_drop,       &CNodePlay::chkResultAction_status},      // hole
    { 2, &CNodePlay::setResultAction_moveup_ani, &CNodePlay::chkResultAction_moveup_ani},  // rock
    { 3, &CNodePlay::setResultAction_moveup_ani, &CNodePlay::chkResultAction_moveup_ani},  // octopus
    { 4, &CNodePlay::setResultAction_moveup,     &CNodePlay::chkResultAction_moveup},      // lava
    { 5, &CNodePlay::setResultAction_moveup_ani, &CNodePlay::chkResultAction_moveup_ani},  // shark
    { 6, &CNodePlay::setResultAction_moveup,     &CNodePlay::chkResultAction_moveup_ani},  // sphinx
    { 7, &CNodePlay::setResultAction_moveup_ani, &CNodePlay::chkResultAction_moveup_ani},  // storm
    { 8, &CNodePlay::setResultAction_moveup_ani, &CNodePlay::chkResultAction_moveup_ani},  // plane
    { 9, &CNodePlay::setResultAction_zeus,       &CNodePlay::chkResultAction_status},      // god
    {10, &CNodePlay::setResultAction_UFO,        &CNodePlay::chkResultAction_status},      // UFO
    {11, &CNodePlay::setResultAction_thunder,    &CNodePlay::chkResultAction_status},      // lightning
    {12, &CNodePlay::setResultAction_moveup_ani, &CNodePlay::chkResultAction_moveup_ani},  // fire
    {13, &CNodePlay::setResultAction_moveupdown, &CNodePlay::chkResultAction_moveupdown},  // press
    {14, &CNodePlay::setResultAction_Electro,    &CNodePlay::chkResultAction_status},      // device
};
// clang-format on

const CNodePlay::Elimination& CNodePlay::elimination(int action) {
    for (const Elimination& e : kEliminations) {
        if (e.action == action) return e;
    }
    return kEliminations[0];
}

// [SECTION] Start, check and end of an elimination ------------------------------------------------

int CNodePlay::wrongSide() const {
    return m_gameInfo->rightSide == 1 ? 0 : 1;
}

float CNodePlay::wrongX() const {
    return wrongSide() == 0 ? 136.0f : 404.0f;
}

eng::Node* CNodePlay::effects() const {
    return childByTag(TAG_EFFECTS);
}

eng::Sprite* CNodePlay::effectByTag(int tag) const {
    eng::Node* container = effects();
    return container ? container->childByTagAs<eng::Sprite>(tag) : nullptr;
}

template <class Fn>
int CNodePlay::forEachWrong(Fn fn) {
    const int side = wrongSide();
    int count = 0;
    for (int i = 0; i < CGameInfo::kSideSlots; ++i) {
        const int number = m_gameInfo->get_ox_area(side, i);
        if (number < 0) continue;
        CSpriteChar* sprite = contestant(number);
        if (!sprite) continue;
        ++count;
        fn(sprite, number, i);
    }
    return count;
}

void CNodePlay::playScreamOnce() {
    if (m_screamPlayed) return;
    m_screamPlayed = true;
    m_app->PlayEff(SND_SCREAM, false);
}

void CNodePlay::quizResultAction() {
    if (eng::Node* quiz = childByTag(TAG_QUIZ)) {
        quiz->runAction(Act::fadeOut(QuizTimeline::kQuizFadeOut));
    }
    m_gameInfo->quiz_result_action(m_app->currentBg);
    makeResultAction();
}

void CNodePlay::makeResultAction() {
    m_screamPlayed = false;
    setResultAction_RightGroup();
    const int action = m_gameInfo->get_result_action();
    (this->*elimination(action).start)(action);
}

bool CNodePlay::procQuizResult(float) {
    const int action = m_gameInfo->get_result_action();
    return (this->*elimination(action).check)(action);
}

void CNodePlay::setResultAction_RightGroup() {
    const uint64_t t = clockSeconds();
    const int side = m_gameInfo->rightSide == 1 ? 1 : 0;
    int survivors = 0;
    for (int i = 0; i < CGameInfo::kSideSlots; ++i) {
        const int number = m_gameInfo->get_ox_area(side, i);
        if (number < 0) continue;
        CSpriteChar* sprite = contestant(number);
        if (!sprite) continue;
        Random::setSeed(t + static_cast<uint64_t>(number) + static_cast<uint64_t>(i));
        const float delay = Random::rnd_float(0.1f, 0.6f);
        CDraw::delay_and_callfuncN(sprite, delay, [](eng::Node* node) {
            static_cast<CSpriteChar*>(node)->set_action(CSpriteChar::ACTION_CHEER);
        });
        ++survivors;
    }
    if (survivors >= 3) m_app->PlayEffAfterDelay(0.3f, SND_CROWD, this, false, 1.0f);
    forEachWrong(
        [](CSpriteChar* sprite, int, int) { sprite->set_action(CSpriteChar::ACTION_WORRIED); });
}

void CNodePlay::reset_RightGroup() {
    const int side = m_gameInfo->rightSide == 1 ? 1 : 0;
    for (int i = 0; i < CGameInfo::kSideSlots; ++i) {
        const int number = m_gameInfo->get_ox_area(side, i);
        if (number < 0) continue;
        if (CSpriteChar* sprite = contestant(number)) sprite->reset_act_right();
    }
}

void CNodePlay::onResultAction_End_Remove_Ani(eng::Node* effect) {
    if (effect) effect->removeFromParent();
    m_actionDone = 1;
}

// [SECTION] Rising effects ------------------------------------------------------------------------

void CNodePlay::setResultAction_moveup(int action) {
    startRisingEffect(action);
}

void CNodePlay::setResultAction_moveup_ani(int action) {
    startRisingEffect(action);
}

void CNodePlay::startRisingEffect(int action) {
    const RisingEffect& e = risingEffect(action);
    eng::Node* container = effects();
    if (!container) return;
    const bool wrongLeft = wrongSide() == 0;
    float x = wrongX();
    if (e.x == X_RISE) x = wrongLeft ? 135.0f : 405.0f;
    if (e.x == X_FIRE) x = wrongLeft ? 300.0f : 240.0f;
    TexturePtr texture = effectTexture(m_draw, e.action);

    eng::Sprite* effect = nullptr;
    if (e.frameCount == 0) {
        effect = m_draw->createSpriteWithTexture(
            container, texture,
            eng::Rect(0, 0, static_cast<float>(e.frameWidth), static_cast<float>(e.frameHeight)),
            eng::Vec2(x, e.startY), ALIGN_HCENTER | ALIGN_TOP);
    } else {
        effect = m_draw->makeDefaultSprite(container, x, e.startY, true, CDraw::kNoTag,
                                           CDraw::kNoZOrder);
        effect->runAction(Act::forever(CDraw::eff_make_animate(
            texture, e.frameCount, e.frameWidth, e.frameHeight, e.columns, 1, 0.2f, 0, 0)));
        if (e.action == 2) {
            effect->runAction(
                Act::forever(Act::sequence({Act::scaleTo(0.3f, 1.2f), Act::scaleTo(0.3f, 1.0f)})));
        }
    }
    if (!effect) return;
    effect->setTag(kEffectTag);
    effect->setAnchorPoint(eng::Vec2(0.5f, 1.0f));
    effect->setFlippedX((e.flip == FLIP_WRONG_LEFT && wrongLeft) ||
                        (e.flip == FLIP_WRONG_RIGHT && !wrongLeft));
    effect->runAction(Act::moveTo(e.seconds, eng::Vec2(x, e.targetY)));
    m_app->PlayEff(e.sound, false);
}

// True while the effect still rises; at the top it is removed. A missing effect is over.
bool CNodePlay::risingEffectOver(eng::Sprite* effect) {
    if (!effect) return true;
    if (effect->position().y < kRiseTop) return false;
    effect->removeFromParent();
    return true;
}

bool CNodePlay::chkResultAction_moveup(int /*action*/) {
    eng::Sprite* effect = effectByTag(kEffectTag);
    if (risingEffectOver(effect)) return false;
    const float top = effect->position().y;
    forEachWrong([this, top](CSpriteChar* sprite, int, int) {
        const int y = static_cast<int>(sprite->position().y);
        if (static_cast<float>(y) >= top) return;
        if (y > kCarryRemoveY) {
            sprite->remove();
            return;
        }
        sprite->set_action(CSpriteChar::ACTION_SHOCKED);
        sprite->setPositionY(top);
        playScreamOnce();
    });
    return true;
}

bool CNodePlay::chkResultAction_moveup_ani(int action) {
    eng::Sprite* effect = effectByTag(kEffectTag);
    if (risingEffectOver(effect)) return false;
    const bool burn = risingEffect(action).checker == BURN;
    const float reach = effect->position().y - (burn ? kBurnReach : 0.0f);
    forEachWrong([this, reach, burn](CSpriteChar* sprite, int, int) {
        const int y = static_cast<int>(sprite->position().y);
        if (static_cast<float>(y) >= reach) return;
        if (burn) {
            sprite->set_action(CSpriteChar::ACTION_BURNT);
        } else {
            sprite->set_ani_fail_bounce();
        }
        playScreamOnce();
    });
    return true;
}

// [SECTION] Drop, thunder, god, device, UFO, press ------------------------------------------------

void CNodePlay::setResultAction_drop(int /*action*/) {
    m_actionDone = 0;
    if (eng::Node* back = childByTag(TAG_BACK_EFFECTS)) {
        const float x = wrongSide() == 1 ? 408.0f : 132.0f;
        makeAnimatedEffect(m_draw, back, 1, eng::Vec2(x, 458), kHoleTag, 6, 270, 810, 6, 1, 0.2f);
    }
    CDraw::delay_and_callfunc(this, 0.5f, [this] { onResultAction_drop(); });
}

void CNodePlay::onResultAction_drop() {
    const int fallen =
        forEachWrong([](CSpriteChar* sprite, int, int) { sprite->set_ani_fail_drop(); });
    if (fallen > 0) m_app->PlayEff(SND_HOLE, false);
    CDraw::delay_and_callfunc(this, 2.0f, [this] { onResultAction_End_drop(); });
}

void CNodePlay::onResultAction_End_drop() {
    if (eng::Node* back = childByTag(TAG_BACK_EFFECTS)) back->removeChildByTag(kHoleTag);
    m_actionDone = 1;
}

void CNodePlay::setResultAction_thunder(int /*action*/) {
    const int struck = forEachWrong(
        [](CSpriteChar* sprite, int, int) { sprite->set_action(CSpriteChar::ACTION_STRUCK); });
    m_actionDone = 0;
    CDraw::delay_and_callfunc(this, 1.0f, [this] { m_actionDone = 1; });
    if (struck > 0) {
        m_app->PlayEff(SND_BOLT, false);
        m_app->PlayEffAfterDelay(0.3f, SND_SCREAM, this, false, 1.0f);
    }
}

void CNodePlay::setResultAction_zeus(int /*action*/) {
    m_actionDone = 0;
    eng::Node* container = effects();
    if (!container) return;
    const bool wrongRight = wrongSide() == 1;
    const float targetX = wrongRight ? 158.0f : 382.0f;
    const float entryX = wrongRight ? -246.0f : 786.0f;
    eng::Sprite* god =
        m_draw->makeDefaultSprite(container, entryX, 690, true, kEffectTag, CDraw::kNoZOrder);
    god->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    eng::Sprite* figure = m_draw->createSpriteWithTexture(
        god, effectTexture(m_draw, 9), eng::Rect(0, 0, 492, 688), eng::Vec2(0, 0), ALIGN_CENTER);
    figure->setFlippedX(wrongRight);
    god->runAction(Act::sequence({Act::moveTo(0.8f, eng::Vec2(targetX, 690)),
                                  Act::call([this, god] { onResultAction_End_Move_zeus(god); })}));
    m_app->PlayEff(SND_GOD_ENTERS, false);
}

void CNodePlay::onResultAction_End_Move_zeus(eng::Sprite* god) {
    god->removeAllChildren();
    god->setFlippedX(wrongSide() == 1);
    god->runAction(Act::sequence(
        {CDraw::eff_make_animate(effectTexture(m_draw, 9), 4, 492, 688, 2, 1, 0.1f, 0, 0),
         Act::call([this, god] { onResultAction_zeus(god); })}));
}

void CNodePlay::onResultAction_zeus(eng::Sprite* god) {
    const int struck = forEachWrong(
        [](CSpriteChar* sprite, int, int) { sprite->set_action(CSpriteChar::ACTION_STRUCK); });
    if (struck > 0) {
        m_app->PlayEff(SND_GOD_STRIKES, false);
        m_app->PlayEffAfterDelay(0.3f, SND_SCREAM, this, false, 1.0f);
    }
    const float entryX = wrongSide() == 1 ? -246.0f : 786.0f;
    god->runAction(Act::sequence({Act::moveTo(0.5f, eng::Vec2(entryX, 690)), Act::delay(0.5f),
                                  Act::call([this, god] { onResultAction_End_Remove_Ani(god); })}));
}

void CNodePlay::setResultAction_Electro(int /*action*/) {
    m_actionDone = 0;
    eng::Node* container = effects();
    if (!container) return;
    const float x = wrongX();
    eng::Sprite* device = makeAnimatedEffect(m_draw, container, 15, eng::Vec2(x, 1084), kEffectTag,
                                             2, 300, 246, 2, -1, 0.1f);
    device->runAction(
        Act::sequence({Act::elasticOut(Act::moveTo(0.8f, eng::Vec2(x, 854)), 0.8f),
                       Act::call([this, device] { onResultAction_End_Move_Electro(device); })}));
}

void CNodePlay::onResultAction_End_Move_Electro(eng::Sprite* device) {
    if (eng::Node* container = effects()) {
        eng::Sprite* bolt =
            m_draw->makeDefaultSprite(container, wrongX(), 540, true, kEffectTag, CDraw::kNoZOrder);
        bolt->runAction(Act::sequence(
            {CDraw::eff_make_animate(effectTexture(m_draw, 16), 8, 160, 500, 4, 1, 0.1f, 0, 0),
             Act::removeSelf()}));
    }
    m_app->PlayEff(SND_BOLT, false);
    CDraw::delay_and_callfunc(device, 0.1f, [this, device] { onResultAction_Electro(device); });
}

void CNodePlay::onResultAction_Electro(eng::Sprite* device) {
    const int struck = forEachWrong(
        [](CSpriteChar* sprite, int, int) { sprite->set_action(CSpriteChar::ACTION_STRUCK); });
    if (struck > 0) m_app->PlayEffAfterDelay(0.3f, SND_SCREAM, this, false, 1.0f);
    device->runAction(
        Act::sequence({Act::delay(1.0f), Act::moveTo(0.3f, eng::Vec2(device->position().x, 1084)),
                       Act::call([this, device] { onResultAction_End_Remove_Ani(device); })}));
}

void CNodePlay::setResultAction_UFO(int /*action*/) {
    m_actionDone = 0;
    eng::Node* container = effects();
    if (!container) return;
    const float x = wrongX();
    eng::Sprite* ufo = makeAnimatedEffect(m_draw, container, 10, eng::Vec2(x, -150), kEffectTag, 2,
                                          368, 300, 2, -1, 0.1f);
    ufo->runAction(Act::sequence({Act::moveTo(0.8f, eng::Vec2(x, 940)),
                                  Act::call([this, ufo] { onResultAction_End_Move_UFO(ufo); })}));
    m_app->PlayEff(SND_UFO, false);
}

void CNodePlay::onResultAction_End_Move_UFO(eng::Sprite* ufo) {
    eng::Sprite* beam =
        m_draw->createSpriteWithTexture(ufo, effectTexture(m_draw, 11), eng::Rect(0, 0, 376, 874),
                                        eng::Vec2(184, 100), ALIGN_HCENTER | ALIGN_TOP);
    beam->setTag(kBeamTag);
    ufo->reorderChild(beam, -1);
    beam->setOpacity(0);
    beam->runAction(Act::fadeTo(0.5f, 80));
    CDraw::delay_and_callfunc(ufo, 0.5f, [this, ufo] { onResultAction_UFO(ufo); });
}

void CNodePlay::onResultAction_UFO(eng::Sprite* ufo) {
    const uint64_t t = clockSeconds();
    const int x = static_cast<int>(wrongX());
    const int taken = forEachWrong([t, x](CSpriteChar* sprite, int number, int i) {
        Random::setSeed(t + static_cast<uint64_t>(number) + static_cast<uint64_t>(i));
        sprite->set_ani_fail_ufo(Random::rnd_float(0.1f, 0.4f), x, 940);
    });
    if (taken > 0) m_app->PlayEffAfterDelay(0.3f, SND_SCREAM, this, false, 1.0f);
    ufo->runAction(Act::sequence(
        {Act::delay(1.5f), Act::moveTo(0.5f, eng::Vec2(ufo->position().x, 1110)), Act::delay(0.2f),
         Act::call([this, ufo] { onResultAction_End_Remove_Ani(ufo); })}));
    if (eng::Node* beam = ufo->childByTag(kBeamTag)) beam->runAction(Act::fadeOut(1.2f));
}

void CNodePlay::setResultAction_moveupdown(int) {
    m_actionDone = 0;
    eng::Node* container = effects();
    if (!container) return;
    const float x = wrongX();
    TexturePtr press = effectTexture(m_draw, 13);
    const eng::Rect rect(0, 0, 290, 536);
    eng::Sprite* upper =
        m_draw->createSpriteWithTexture(container, press, rect, eng::Vec2(x, 960), ALIGN_HCENTER);
    upper->setTag(kEffectTag);
    eng::Sprite* lower = m_draw->createSpriteWithTexture(container, press, rect, eng::Vec2(x, 0),
                                                         ALIGN_HCENTER | ALIGN_TOP);
    lower->setTag(kLowerPressTag);
    lower->setFlippedY(true);
    upper->runAction(Act::moveTo(0.5f, eng::Vec2(x, 480)));
    lower->runAction(Act::moveTo(0.5f, eng::Vec2(x, 480)));
    m_app->PlayEff(SND_PRESS, false);
    CDraw::delay_and_callfunc(this, 0.5f, [this] { onResultAction_moveupdown(); });
}

void CNodePlay::onResultAction_moveupdown() {
    if (eng::Node* container = effects()) {
        TexturePtr splash = effectTexture(m_draw, 14);
        for (int i = 0; i < 2; ++i) {
            const float x = wrongX() + (i == 0 ? -168.0f : 168.0f);
            eng::Sprite* s = m_draw->createSpriteWithTexture(
                container, splash, eng::Rect(0, 0, 200, 124), eng::Vec2(x, 484), ALIGN_CENTER);
            s->setFlippedX(i == 1);
            s->runAction(Act::sequence({Act::delay(0.2f), Act::fadeOut(0.2f), Act::removeSelf()}));
        }
    }
    m_app->PlayEff(SND_PRESS_SPLASH, false);
    CDraw::delay_and_callfunc(this, 0.5f, [this] { onResultAction_End_moveupdown(); });
}

void CNodePlay::onResultAction_End_moveupdown() {
    const float x = wrongX();
    if (eng::Sprite* upper = effectByTag(kEffectTag)) {
        upper->runAction(Act::sequence({Act::moveTo(0.3f, eng::Vec2(x, 960)), Act::removeSelf()}));
    }
    if (eng::Sprite* lower = effectByTag(kLowerPressTag)) {
        lower->runAction(Act::sequence({Act::moveTo(0.3f, eng::Vec2(x, 0)), Act::removeSelf()}));
    }
    m_actionDone = 1;
}

// The presses close on the wrong side from above and below and squash whoever they reach.
// Once they open again the squashed are gone; the action is over when both presses have left.
bool CNodePlay::chkResultAction_moveupdown(int) {
    eng::Sprite* upper = effectByTag(kEffectTag);
    eng::Sprite* lower = effectByTag(kLowerPressTag);
    if (m_actionDone == 1) {
        forEachWrong([](CSpriteChar* sprite, int, int) { sprite->remove(); });
        return upper != nullptr || lower != nullptr;
    }
    const float top = upper ? upper->position().y : 960.0f;
    const float bottom = lower ? lower->position().y : 0.0f;
    forEachWrong([this, top, bottom](CSpriteChar* sprite, int, int) {
        const int y = static_cast<int>(sprite->position().y);
        const float fy = static_cast<float>(y);
        if (y < 480 && fy < bottom) {
            sprite->set_ani_fail_rotate();
            sprite->setPositionY(bottom);
        } else if (y >= 480 && fy > top) {
            sprite->set_ani_fail_rotate();
            sprite->setPositionY(top);
        } else {
            return;
        }
        playScreamOnce();
    });
    return true;
}

// [SECTION] Revival -------------------------------------------------------------------------------

void CNodePlay::set_game_revival() {
    CDraw::SetSpriteVisible(childByTag(TAG_COIN_BOX), true);
    eng::Node* crowd = childByTag(TAG_CONTESTANTS);
    CDraw::SetSpriteVisible(crowd, true);

    m_app->currentBg = m_app->lastGameBg;
    m_app->winStreak = m_app->streakAtStart;
    m_app->Save();
    ++m_app->revivalCount;
    GameNotes::GetInstance()->recordRevival();

    effAni_txt(0, 2);
    m_app->PlayEff(SND_REVIVAL, false);

    const int slot = m_gameInfo->userSlot;
    if (crowd) {
        // The fallen contestant may still be on its way out: the revived one takes its place.
        while (eng::Node* old = crowd->childByTag(0)) old->removeFromParent();
        if (std::shared_ptr<CSpriteChar> player = CSpriteChar::create()) {
            player->init_char(0, ownCharacter(), slot);
            player->set_action_revival();
            crowd->addChild(player);
        }
    }
    m_gameInfo->set_game_area(0, slot);

    resume();
    CDraw::delay_and_callfunc(this, QuizTimeline::kRevivalWait, [this] { quizContinue(); });
}
