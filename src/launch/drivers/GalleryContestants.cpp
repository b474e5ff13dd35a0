// Gallery stages of the contestants and the rooms.
#include "launch/drivers/GalleryContestants.h"

#include <functional>
#include <memory>
#include <vector>

#include "app/AppManager.h"
#include "engine/scene/Scene.h"
#include "launch/drivers/ScreenDriver.h"
#include "play/CNodeBgAni.h"
#include "play/CSpriteChar.h"
#include "quiz/CGameInfo.h"
#include "quiz/ContentTables.h"

namespace {

struct Room {
    std::shared_ptr<eng::Scene> scene;
    eng::Node* crowd = nullptr;
    CNodeBgAni* flyers = nullptr;
};

// The room in the layers of the play screen: background, contestants, flying objects.
Room makeRoom(int place) {
    AppManager::GetInstance()->currentBg = place;
    Room room;
    room.scene = eng::Scene::create();
    AppManager::GetInstance()->make_main_bg(room.scene.get())->setLocalZOrder(-1);
    room.crowd = room.scene->addChild(eng::Node::create());
    if (std::shared_ptr<CNodeBgAni> flyers = CNodeBgAni::create()) {
        room.flyers = static_cast<CNodeBgAni*>(room.scene->addChild(flyers));
    }
    return room;
}

CSpriteChar* addContestant(eng::Node* crowd, int number, int character, int slot) {
    std::shared_ptr<CSpriteChar> sprite = CSpriteChar::create();
    sprite->init_char(number, character, slot);
    crowd->addChild(sprite);
    return sprite.get();
}

// 100 contestants on their start slots, wearing every character in turn.
void fillCrowd(eng::Node* crowd) {
    CGameInfo* info = CGameInfo::GetInstance();
    info->init_start_postion();
    for (int i = 0; i < CGameInfo::kContestants; ++i) {
        addContestant(crowd, i, i % kCharCount, info->startSlots[i]);
    }
}

}  // namespace

namespace GalleryContestants {

void crowd(ScreenDriver& d) {
    Room room = makeRoom(0);
    fillCrowd(room.crowd);
    d.run(room.scene);
    d.stepSeconds(1.0);
}

void crowdTalking(ScreenDriver& d) {
    Room room = makeRoom(2);
    fillCrowd(room.crowd);
    d.run(room.scene);
    CGameInfo::GetInstance()->quiz_start();
    for (int n = 1; n < CGameInfo::kContestants; ++n) {
        room.crowd->childByTagAs<CSpriteChar>(n)->set_delay_for_answer();
    }
    auto* player = room.crowd->childByTagAs<CSpriteChar>(0);
    player->move_ox(0);
    player->setCommentTextByUser(0);
    d.stepSeconds(3.2);
}

void player(ScreenDriver& d) {
    Room room = makeRoom(0);
    d.run(room.scene);
    CGameInfo::GetInstance()->quiz_start();
    addContestant(room.crowd, 0, 0, 101);
    const int talkers[] = {6, 13, 23};
    for (int i = 0; i < 3; ++i) {
        CSpriteChar* other = addContestant(room.crowd, i + 1, talkers[i], 103 + i * 2);
        other->setCommnetText(i * 977);
    }
    // A second figure of the player, talking, so the mark and the bubble show side by side.
    CSpriteChar* talking = addContestant(room.crowd, 0, 0, 151);
    talking->setCommentTextByUser(0);
    d.stepSeconds(1.0);
}

void failures(ScreenDriver& d) {
    Room room = makeRoom(0);
    d.run(room.scene);
    struct Pose {
        double lead;  // how long before the picture the pose starts
        std::function<void(CSpriteChar*)> start;
    };
    // Left to right along two rows: the poses of the quiz's losers and winners, each half-way.
    const std::vector<Pose> poses = {
        {0.0, [](CSpriteChar* c) { c->set_action(CSpriteChar::ACTION_WORRIED); }},
        {0.0, [](CSpriteChar* c) { c->set_action(CSpriteChar::ACTION_SHOCKED); }},
        {0.5, [](CSpriteChar* c) { c->set_action(CSpriteChar::ACTION_STRUCK); }},
        {0.5, [](CSpriteChar* c) { c->set_action(CSpriteChar::ACTION_BURNT); }},
        {0.4, [](CSpriteChar* c) { c->set_action(CSpriteChar::ACTION_CHEER); }},
        {0.3, [](CSpriteChar* c) { c->set_ani_fail_rotate(); }},
        {0.25, [](CSpriteChar* c) { c->set_ani_fail_drop(); }},
        {0.15, [](CSpriteChar* c) { c->set_ani_fail_bounce(); }},
        {0.3, [](CSpriteChar* c) { c->set_ani_fail_ufo(0.0f, 270, 940); }},
    };
    std::vector<CSpriteChar*> cast;
    for (size_t i = 0; i < poses.size(); ++i) {
        const int slot = 101 + static_cast<int>(i);
        cast.push_back(addContestant(room.crowd, static_cast<int>(i) + 1,
                                     static_cast<int>(i * 4 + 3) % kCharCount, slot));
    }
    // Start the longest first, so that every pose is half-way when the picture is taken.
    constexpr double kTick = 0.05;
    for (int ticks = 10; ticks >= 0; --ticks) {
        for (size_t i = 0; i < poses.size(); ++i) {
            if (static_cast<int>(poses[i].lead / kTick + 0.5) == ticks) poses[i].start(cast[i]);
        }
        d.stepSeconds(kTick);
    }
}

void roomFlyers(ScreenDriver& d, int place) {
    Room room = makeRoom(place);
    fillCrowd(room.crowd);
    d.run(room.scene);
    if (room.flyers != nullptr) room.flyers->start_bg_ani();
    d.stepSeconds(1.3);
}

}  // namespace GalleryContestants
