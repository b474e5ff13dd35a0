// CNodeBgAni: the flying objects of places 1 to 4.
#include "play/CNodeBgAni.h"

#include <string>

#include "app/AppManager.h"
#include "draw/CDraw.h"
#include "engine/action/Act.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "quiz/ContentTables.h"

namespace {

// Textures and objects per quiz of each place; the first place is calm.
struct PlaceFlyers {
    int32_t textures;
    int32_t sprites;
};
constexpr PlaceFlyers kPlaceFlyers[kPlaceCount] = {{0, 0}, {2, 3}, {2, 3}, {2, 3}, {2, 3}};

std::string objectName(int place, int texture) {
    return "bg" + std::to_string(place) + "_obj_" + std::to_string(texture) + ".png";
}

}  // namespace

const CNodeBgAni::Flight CNodeBgAni::kFlightPath[kFlightCount] = {
    {654, -118, 642},
    {-118, 654, 362},
    {654, -118, 160},
};

std::shared_ptr<CNodeBgAni> CNodeBgAni::create() {
    std::shared_ptr<CNodeBgAni> node = std::make_shared<CNodeBgAni>();
    return node->init() ? node : nullptr;
}

bool CNodeBgAni::init() {
    InitVar();
    initSpriteBG();
    return true;
}

void CNodeBgAni::InitVar() {
    m_place = AppManager::GetInstance()->currentBg;
    m_textureCount = 0;
    m_spriteCount = 0;
    for (TexturePtr& texture : m_textures) {
        texture.reset();
    }
}

void CNodeBgAni::initSpriteBG() {
    // A place we do not know (none chosen yet, or a save from a newer game) flies nothing.
    if (m_place < 0 || m_place >= kPlaceCount) {
        return;
    }
    m_textureCount = kPlaceFlyers[m_place].textures;
    m_spriteCount = kPlaceFlyers[m_place].sprites;
    for (int j = 0; j < m_textureCount; ++j) {
        m_textures[j] =
            CDraw::GetInstance()->GetTexture(CDraw::kGameFolder, objectName(m_place, j));
    }
}

void CNodeBgAni::start_bg_ani() {
    for (int i = 0; i < m_spriteCount && i < kFlightCount; ++i) {
        const TexturePtr& texture = m_textures[i % kMaxTextures];
        if (!texture) {
            continue;
        }
        const Flight& path = kFlightPath[i];
        const eng::Rect whole(0, 0, static_cast<float>(texture->width()),
                              static_cast<float>(texture->height()));
        eng::Sprite* flyer = CDraw::GetInstance()->createSpriteWithTexture(
            this, texture, whole, eng::Vec2(path.startX, path.y), ALIGN_CENTER, false, 1.0f);
        flyer->setTag(i);
        // The pictures face left; one that starts on the left turns round.
        flyer->setFlippedX(path.startX < 0);
        flyer->runAction(eng::Act::sequence(
            {eng::Act::delay(kLaunchStep * static_cast<float>(i + 1)), eng::Act::show(),
             eng::Act::moveTo(kFlightSeconds, eng::Vec2(path.endX, path.y)),
             eng::Act::removeSelf()}));
    }
}
