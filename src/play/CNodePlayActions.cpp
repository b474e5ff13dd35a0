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

// The wrong side (left, right): its middle, and where the rising and the fire effects rise.
constexpr float kWrongX[2] = {136, 404};
constexpr float kRiseX[2] = {135, 405};
constexpr float kFireX[2] = {300, 240};
constexpr float kRiseFrameSeconds = 0.2f;
constexpr int kRockAction = 2;                                     // the rock pulses as it rises
constexpr float kRockPulseScale = 1.2f, kRockPulseSeconds = 0.3f;  // each way

// Everyone: the survivors cheer after a wait of their own, with the crowd's noise when there
// are a few; a scream follows a hit's sound.
constexpr float kCheerWaitMin = 0.1f, kCheerWaitMax = 0.6f;
constexpr int kNoisySurvivors = 3;
constexpr float kNoiseDelay = 0.3f;
constexpr float kScreamDelay = 0.3f;

// The hole (action 1), behind the contestants: it opens, they fall, it goes.
constexpr int kHolePicture = 1;
constexpr float kHoleX[2] = {132, 408};
constexpr float kHoleY = 458;
constexpr int kHoleFrames = 6, kHoleFrameWidth = 270, kHoleFrameHeight = 810, kHoleColumns = 6;
constexpr float kHoleFrameSeconds = 0.2f;
constexpr float kFallAfter = 0.5f, kHoleGoneAfter = 2.0f;

// Lightning (action 11) is over when the struck are.
constexpr float kLightningSeconds = 1.0f;

// The god (action 9) walks in on the right side, strikes towards the wrong one and walks out.
constexpr int kGodPicture = 9;
const eng::Rect kGodRect(0, 0, 492, 688);
constexpr int kGodFrames = 4, kGodColumns = 2;
constexpr float kGodFrameSeconds = 0.1f;
constexpr float kGodY = 690;
constexpr float kGodStandX[2] = {382, 158};  // by the wrong side, left or right
constexpr float kGodEntryX[2] = {786, -246};
constexpr float kGodWalkIn = 0.8f, kGodWalkOut = 0.5f, kGodGoneAfter = 0.5f;

// The device (action 14) drops from above the wrong side, fires a bolt and rises again.
constexpr int kDevicePicture = 15, kBoltPicture = 16;
constexpr int kDeviceFrames = 2, kDeviceFrameWidth = 300, kDeviceFrameHeight = 246;
constexpr int kDeviceColumns = 2;
constexpr float kDeviceFrameSeconds = 0.1f;
constexpr float kDeviceAboveY = 1084, kDeviceY = 854;
constexpr float kDeviceDrop = 0.8f, kDeviceElasticPeriod = 0.8f;
constexpr float kBoltY = 540;
constexpr int kBoltFrames = 8, kBoltFrameWidth = 160, kBoltFrameHeight = 500, kBoltColumns = 4;
constexpr float kBoltFrameSeconds = 0.1f;
constexpr float kStrikeAfter = 0.1f, kDeviceStays = 1.0f, kDeviceRise = 0.3f;

// The UFO (action 10) rises over the wrong side, lights its beam, takes them and flies off.
constexpr int kUfoPicture = 10, kBeamPicture = 11;
constexpr int kUfoFrames = 2, kUfoFrameWidth = 368, kUfoFrameHeight = 300, kUfoColumns = 2;
constexpr float kUfoFrameSeconds = 0.1f;
constexpr float kUfoStartY = -150, kUfoY = 940, kUfoGoneY = 1110;
constexpr float kUfoArrive = 0.8f;
const eng::Rect kBeamRect(0, 0, 376, 874);
const eng::Vec2 kBeamOnUfo(184, 100);
constexpr uint8_t kBeamOpacity = 80;
constexpr float kBeamFadeIn = 0.5f, kBeamFadeOut = 1.2f;
constexpr float kPullAfter = 0.5f;
constexpr float kPullWaitMin = 0.1f, kPullWaitMax = 0.4f;
constexpr float kUfoStays = 1.5f, kUfoLeave = 0.5f, kUfoGoneAfter = 0.2f;

// The press (action 13): two plates meet in the middle of the wrong side and part again.
constexpr int kPressPicture = 13, kSplashPicture = 14;
const eng::Rect kPlateRect(0, 0, 290, 536);
const eng::Rect kSplashRect(0, 0, 200, 124);
constexpr float kPressTopY = 960, kPressBottomY = 0;
constexpr int kPressMeetY = 480;
constexpr float kPressClose = 0.5f, kSplashAfter = 0.5f, kPressOpenAfter = 0.5f;
constexpr float kPressOpen = 0.3f;
constexpr float kSplashApart = 168, kSplashY = 484;
constexpr float kSplashStays = 0.2f, kSplashFade = 0.2f;

// The revived player comes back with the third start text.
constexpr int kRevivalTextRow = 2;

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
    return kWrongX[wrongSide()];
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
        const float delay = Random::rnd_float(kCheerWaitMin, kCheerWaitMax);
        CDraw::delay_and_callfuncN(sprite, delay, [](eng::Node* node) {
            static_cast<CSpriteChar*>(node)->set_action(CSpriteChar::ACTION_CHEER);
        });
        ++survivors;
    }
    if (survivors >= kNoisySurvivors) {
        m_app->PlayEffAfterDelay(kNoiseDelay, SND_CROWD, this, false, 1.0f);
    }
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
    if (e.x == X_RISE) x = kRiseX[wrongSide()];
    if (e.x == X_FIRE) x = kFireX[wrongSide()];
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
        effect->runAction(
            Act::forever(CDraw::eff_make_animate(texture, e.frameCount, e.frameWidth, e.frameHeight,
                                                 e.columns, 1, kRiseFrameSeconds, 0, 0)));
        if (e.action == kRockAction) {
            effect->runAction(
                Act::forever(Act::sequence({Act::scaleTo(kRockPulseSeconds, kRockPulseScale),
                                            Act::scaleTo(kRockPulseSeconds, 1.0f)})));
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
        makeAnimatedEffect(m_draw, back, kHolePicture, eng::Vec2(kHoleX[wrongSide()], kHoleY),
                           kHoleTag, kHoleFrames, kHoleFrameWidth, kHoleFrameHeight, kHoleColumns,
                           1, kHoleFrameSeconds);
    }
    CDraw::delay_and_callfunc(this, kFallAfter, [this] { onResultAction_drop(); });
}

void CNodePlay::onResultAction_drop() {
    const int fallen =
        forEachWrong([](CSpriteChar* sprite, int, int) { sprite->set_ani_fail_drop(); });
    if (fallen > 0) m_app->PlayEff(SND_HOLE, false);
    CDraw::delay_and_callfunc(this, kHoleGoneAfter, [this] { onResultAction_End_drop(); });
}

void CNodePlay::onResultAction_End_drop() {
    if (eng::Node* back = childByTag(TAG_BACK_EFFECTS)) back->removeChildByTag(kHoleTag);
    m_actionDone = 1;
}

void CNodePlay::setResultAction_thunder(int /*action*/) {
    const int struck = forEachWrong(
        [](CSpriteChar* sprite, int, int) { sprite->set_action(CSpriteChar::ACTION_STRUCK); });
    m_actionDone = 0;
    CDraw::delay_and_callfunc(this, kLightningSeconds, [this] { m_actionDone = 1; });
    if (struck > 0) {
        m_app->PlayEff(SND_BOLT, false);
        m_app->PlayEffAfterDelay(kScreamDelay, SND_SCREAM, this, false, 1.0f);
    }
}

void CNodePlay::setResultAction_zeus(int /*action*/) {
    m_actionDone = 0;
    eng::Node* container = effects();
    if (!container) return;
    const bool wrongRight = wrongSide() == 1;
    const float targetX = kGodStandX[wrongSide()];
    const float entryX = kGodEntryX[wrongSide()];
    eng::Sprite* god =
        m_draw->makeDefaultSprite(container, entryX, kGodY, true, kEffectTag, CDraw::kNoZOrder);
    god->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    eng::Sprite* figure = m_draw->createSpriteWithTexture(god, effectTexture(m_draw, kGodPicture),
                                                          kGodRect, eng::Vec2(0, 0), ALIGN_CENTER);
    figure->setFlippedX(wrongRight);
    god->runAction(Act::sequence({Act::moveTo(kGodWalkIn, eng::Vec2(targetX, kGodY)),
                                  Act::call([this, god] { onResultAction_End_Move_zeus(god); })}));
    m_app->PlayEff(SND_GOD_ENTERS, false);
}

void CNodePlay::onResultAction_End_Move_zeus(eng::Sprite* god) {
    god->removeAllChildren();
    god->setFlippedX(wrongSide() == 1);
    god->runAction(Act::sequence(
        {CDraw::eff_make_animate(
             effectTexture(m_draw, kGodPicture), kGodFrames, static_cast<int>(kGodRect.width),
             static_cast<int>(kGodRect.height), kGodColumns, 1, kGodFrameSeconds, 0, 0),
         Act::call([this, god] { onResultAction_zeus(god); })}));
}

void CNodePlay::onResultAction_zeus(eng::Sprite* god) {
    const int struck = forEachWrong(
        [](CSpriteChar* sprite, int, int) { sprite->set_action(CSpriteChar::ACTION_STRUCK); });
    if (struck > 0) {
        m_app->PlayEff(SND_GOD_STRIKES, false);
        m_app->PlayEffAfterDelay(kScreamDelay, SND_SCREAM, this, false, 1.0f);
    }
    const float entryX = kGodEntryX[wrongSide()];
    god->runAction(Act::sequence({Act::moveTo(kGodWalkOut, eng::Vec2(entryX, kGodY)),
                                  Act::delay(kGodGoneAfter),
                                  Act::call([this, god] { onResultAction_End_Remove_Ani(god); })}));
}

void CNodePlay::setResultAction_Electro(int /*action*/) {
    m_actionDone = 0;
    eng::Node* container = effects();
    if (!container) return;
    const float x = wrongX();
    eng::Sprite* device = makeAnimatedEffect(
        m_draw, container, kDevicePicture, eng::Vec2(x, kDeviceAboveY), kEffectTag, kDeviceFrames,
        kDeviceFrameWidth, kDeviceFrameHeight, kDeviceColumns, -1, kDeviceFrameSeconds);
    device->runAction(Act::sequence(
        {Act::elasticOut(Act::moveTo(kDeviceDrop, eng::Vec2(x, kDeviceY)), kDeviceElasticPeriod),
         Act::call([this, device] { onResultAction_End_Move_Electro(device); })}));
}

void CNodePlay::onResultAction_End_Move_Electro(eng::Sprite* device) {
    if (eng::Node* container = effects()) {
        eng::Sprite* bolt = m_draw->makeDefaultSprite(container, wrongX(), kBoltY, true, kEffectTag,
                                                      CDraw::kNoZOrder);
        bolt->runAction(
            Act::sequence({CDraw::eff_make_animate(effectTexture(m_draw, kBoltPicture), kBoltFrames,
                                                   kBoltFrameWidth, kBoltFrameHeight, kBoltColumns,
                                                   1, kBoltFrameSeconds, 0, 0),
                           Act::removeSelf()}));
    }
    m_app->PlayEff(SND_BOLT, false);
    CDraw::delay_and_callfunc(device, kStrikeAfter,
                              [this, device] { onResultAction_Electro(device); });
}

void CNodePlay::onResultAction_Electro(eng::Sprite* device) {
    const int struck = forEachWrong(
        [](CSpriteChar* sprite, int, int) { sprite->set_action(CSpriteChar::ACTION_STRUCK); });
    if (struck > 0) m_app->PlayEffAfterDelay(kScreamDelay, SND_SCREAM, this, false, 1.0f);
    device->runAction(
        Act::sequence({Act::delay(kDeviceStays),
                       Act::moveTo(kDeviceRise, eng::Vec2(device->position().x, kDeviceAboveY)),
                       Act::call([this, device] { onResultAction_End_Remove_Ani(device); })}));
}

void CNodePlay::setResultAction_UFO(int /*action*/) {
    m_actionDone = 0;
    eng::Node* container = effects();
    if (!container) return;
    const float x = wrongX();
    eng::Sprite* ufo = makeAnimatedEffect(m_draw, container, kUfoPicture, eng::Vec2(x, kUfoStartY),
                                          kEffectTag, kUfoFrames, kUfoFrameWidth, kUfoFrameHeight,
                                          kUfoColumns, -1, kUfoFrameSeconds);
    ufo->runAction(Act::sequence({Act::moveTo(kUfoArrive, eng::Vec2(x, kUfoY)),
                                  Act::call([this, ufo] { onResultAction_End_Move_UFO(ufo); })}));
    m_app->PlayEff(SND_UFO, false);
}

void CNodePlay::onResultAction_End_Move_UFO(eng::Sprite* ufo) {
    eng::Sprite* beam = m_draw->createSpriteWithTexture(
        ufo, effectTexture(m_draw, kBeamPicture), kBeamRect, kBeamOnUfo, ALIGN_HCENTER | ALIGN_TOP);
    beam->setTag(kBeamTag);
    ufo->reorderChild(beam, -1);
    beam->setOpacity(0);
    beam->runAction(Act::fadeTo(kBeamFadeIn, kBeamOpacity));
    CDraw::delay_and_callfunc(ufo, kPullAfter, [this, ufo] { onResultAction_UFO(ufo); });
}

void CNodePlay::onResultAction_UFO(eng::Sprite* ufo) {
    const uint64_t t = clockSeconds();
    const int x = static_cast<int>(wrongX());
    const int taken = forEachWrong([t, x](CSpriteChar* sprite, int number, int i) {
        Random::setSeed(t + static_cast<uint64_t>(number) + static_cast<uint64_t>(i));
        sprite->set_ani_fail_ufo(Random::rnd_float(kPullWaitMin, kPullWaitMax), x,
                                 static_cast<int>(kUfoY));
    });
    if (taken > 0) m_app->PlayEffAfterDelay(kScreamDelay, SND_SCREAM, this, false, 1.0f);
    ufo->runAction(Act::sequence({Act::delay(kUfoStays),
                                  Act::moveTo(kUfoLeave, eng::Vec2(ufo->position().x, kUfoGoneY)),
                                  Act::delay(kUfoGoneAfter),
                                  Act::call([this, ufo] { onResultAction_End_Remove_Ani(ufo); })}));
    if (eng::Node* beam = ufo->childByTag(kBeamTag)) beam->runAction(Act::fadeOut(kBeamFadeOut));
}

void CNodePlay::setResultAction_moveupdown(int) {
    m_actionDone = 0;
    eng::Node* container = effects();
    if (!container) return;
    const float x = wrongX();
    TexturePtr press = effectTexture(m_draw, kPressPicture);
    eng::Sprite* upper = m_draw->createSpriteWithTexture(container, press, kPlateRect,
                                                         eng::Vec2(x, kPressTopY), ALIGN_HCENTER);
    upper->setTag(kEffectTag);
    eng::Sprite* lower = m_draw->createSpriteWithTexture(
        container, press, kPlateRect, eng::Vec2(x, kPressBottomY), ALIGN_HCENTER | ALIGN_TOP);
    lower->setTag(kLowerPressTag);
    lower->setFlippedY(true);
    const eng::Vec2 meet(x, static_cast<float>(kPressMeetY));
    upper->runAction(Act::moveTo(kPressClose, meet));
    lower->runAction(Act::moveTo(kPressClose, meet));
    m_app->PlayEff(SND_PRESS, false);
    CDraw::delay_and_callfunc(this, kSplashAfter, [this] { onResultAction_moveupdown(); });
}

void CNodePlay::onResultAction_moveupdown() {
    if (eng::Node* container = effects()) {
        TexturePtr splash = effectTexture(m_draw, kSplashPicture);
        for (int i = 0; i < 2; ++i) {
            const float x = wrongX() + (i == 0 ? -kSplashApart : kSplashApart);
            eng::Sprite* s = m_draw->createSpriteWithTexture(container, splash, kSplashRect,
                                                             eng::Vec2(x, kSplashY), ALIGN_CENTER);
            s->setFlippedX(i == 1);
            s->runAction(Act::sequence(
                {Act::delay(kSplashStays), Act::fadeOut(kSplashFade), Act::removeSelf()}));
        }
    }
    m_app->PlayEff(SND_PRESS_SPLASH, false);
    CDraw::delay_and_callfunc(this, kPressOpenAfter, [this] { onResultAction_End_moveupdown(); });
}

void CNodePlay::onResultAction_End_moveupdown() {
    const float x = wrongX();
    if (eng::Sprite* upper = effectByTag(kEffectTag)) {
        upper->runAction(
            Act::sequence({Act::moveTo(kPressOpen, eng::Vec2(x, kPressTopY)), Act::removeSelf()}));
    }
    if (eng::Sprite* lower = effectByTag(kLowerPressTag)) {
        lower->runAction(Act::sequence(
            {Act::moveTo(kPressOpen, eng::Vec2(x, kPressBottomY)), Act::removeSelf()}));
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
    const float top = upper ? upper->position().y : kPressTopY;
    const float bottom = lower ? lower->position().y : kPressBottomY;
    forEachWrong([this, top, bottom](CSpriteChar* sprite, int, int) {
        const int y = static_cast<int>(sprite->position().y);
        const float fy = static_cast<float>(y);
        if (y < kPressMeetY && fy < bottom) {
            sprite->set_ani_fail_rotate();
            sprite->setPositionY(bottom);
        } else if (y >= kPressMeetY && fy > top) {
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

    effAni_txt(0, kRevivalTextRow);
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
