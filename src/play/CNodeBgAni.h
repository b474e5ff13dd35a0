// The room's background animation: a few decorative objects of the current place that fly
// across the screen each time a quiz starts (and once when the main menu opens). Each object
// removes itself when it has left the screen; the first place has none.
#pragma once

#include <cstdint>
#include <memory>

#include "draw/CDraw.h"
#include "engine/scene/Node.h"

class CNodeBgAni : public eng::Node {
public:
    static constexpr int kMaxTextures = 2;
    static constexpr int kFlightCount = 3;

    struct Flight {
        float startX;
        float endX;
        float y;
    };
    // Object i flies path i; it starts off one edge and ends off the other.
    static const Flight kFlightPath[kFlightCount];
    static constexpr float kFlightSeconds = 2.0f;
    static constexpr float kLaunchStep =
        0.2f;  // object i enters kLaunchStep × (i + 1) after the start

    // Null if the node cannot be initialised.
    static std::shared_ptr<CNodeBgAni> create();

    bool init();
    void InitVar();
    void initSpriteBG();
    void start_bg_ani();

    int place() const { return m_place; }
    int textureCount() const { return m_textureCount; }
    int spriteCount() const { return m_spriteCount; }

private:
    int32_t m_place = 0;
    int32_t m_textureCount = 0;
    int32_t m_spriteCount = 0;
    TexturePtr m_textures[kMaxTextures];
};
