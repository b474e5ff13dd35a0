// The drawing singleton: every screen gets its textures here (plain images through the engine's
// texture cache, the scrambled ".pdt"/".jdt" art unscrambled in memory first) and builds its
// sprites, labels, dimming blinds, frame animations and small timed actions in one call each.
// It keeps no texture state of its own: caching is the engine's, keyed by full path.
//
// Sections: [textures] [sprites] [text] [shapes and animations] [timed actions]
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/action/Action.h"
#include "engine/action/Animation.h"
#include "engine/action/TimedAction.h"
#include "engine/core/Geometry.h"
#include "engine/render/Texture.h"

namespace eng {
class DrawNode;
class Label;
class Node;
class Sprite;
}  // namespace eng

// Anchor bits of sprites and labels; without an x bit the anchor is left, without a y bit bottom.
enum ALIGN_TYPE {
    ALIGN_LEFT = 0,
    ALIGN_RIGHT = 1,
    ALIGN_HCENTER = 2,  // wins over ALIGN_RIGHT
    ALIGN_BOTTOM = 0,
    ALIGN_TOP = 16,
    ALIGN_VCENTER = 32,  // wins over ALIGN_TOP
    ALIGN_CENTER = ALIGN_HCENTER | ALIGN_VCENTER,
};

using TexturePtr = std::shared_ptr<eng::Texture>;

class CDraw {
public:
    // Sentinels of the builders: a tag below 0 and a z of -999 or less leave the node's own.
    static constexpr int kNoTag = -1;
    static constexpr int kNoZOrder = -999;
    static constexpr const char* kGameFont = "font/font.ttf";
    // The three folders of the game's art.
    static constexpr const char* kMenuFolder = "pzImage/menu/";
    static constexpr const char* kGameFolder = "pzImage/game/";
    static constexpr const char* kCharacterFolder = "pzImage/character/";
    // The design screen every screen is laid out on, in points: a portrait phone.
    static constexpr float kDesignWidth = 540;
    static constexpr float kDesignHeight = 960;

    static CDraw* GetInstance();

    // [textures] ------------------------------------------------------------------------------
    TexturePtr GetTexture(const std::string& path);
    TexturePtr GetTexture(const std::string& folder, const std::string& fileName);
    TexturePtr addImage(const std::string& scrambledPath);
    TexturePtr GetTextureByLanguage(const std::string& folder, const std::string& fileName,
                                    int language);
    TexturePtr GetTextureByLanguage(const std::string& folder, const std::string& baseName,
                                    const std::string& extension, int language);

    // [sprites] -------------------------------------------------------------------------------
    static eng::Vec2 getAnchorPoint(int align);
    // Shows rect of texture; tag set when >= 0, z when > -999, scale when not 1. Position (0, 0).
    eng::Sprite* createSpriteWithTexture(eng::Node* parent, TexturePtr texture, eng::Rect rect,
                                         int align, int tag, int z, bool visible, float scale);
    // The everyday form: no tag, no z-order, placed at position.
    eng::Sprite* createSpriteWithTexture(eng::Node* parent, TexturePtr texture, eng::Rect rect,
                                         eng::Vec2 position, int align, bool visible = true,
                                         float scale = 1.0f);
    // An empty container sprite; z set when >= 0 and tag when >= 0.
    eng::Sprite* makeDefaultSprite(eng::Node* parent, float x, float y, bool visible, int tag,
                                   int z);
    static void SetSpriteVisible(eng::Node* sprite, bool visible);
    static void spriteVisible(eng::Node* node);

    // [text] ----------------------------------------------------------------------------------
    // A label from a TrueType file, unwrapped, anchored by align; null when it cannot be made.
    std::shared_ptr<eng::Label> DrawText(const std::string& text, float x, float y,
                                         const std::string& font, float size, eng::Color4B color,
                                         int align);
    eng::Label* DrawText(eng::Node* parent, const std::string& text, float x, float y,
                         const std::string& font, float size, eng::Color4B color, int align);
    std::shared_ptr<eng::Label> DrawTextWithSystem(const std::string& text, float x, float y,
                                                   const std::string& systemFont, float size,
                                                   eng::Color4B color, int align);
    eng::Label* DrawTextWithSystem(eng::Node* parent, const std::string& text, float x, float y,
                                   const std::string& systemFont, float size, eng::Color4B color,
                                   int align);

    // [shapes and animations] -----------------------------------------------------------------
    // A filled rectangle (bottom-left corner x, y) used to dim what lies behind a popup.
    eng::DrawNode* make_blind(eng::Node* parent, float x, float y, float width, float height,
                              eng::Color4F color);
    // The same over the whole design screen: the backdrop of a scene, the dimming under a popup.
    eng::DrawNode* makeScreenBlind(eng::Node* parent, eng::Color4F color);
    // Frames laid out row by row, `columns` per row (0: all in one row), from (originX, originY).
    static std::shared_ptr<eng::Animation> eff_make_animation(TexturePtr texture, int frameCount,
                                                              int frameWidth, int frameHeight,
                                                              int columns, int loops, float delay,
                                                              int originX, int originY);
    static eng::TimedActionPtr eff_make_animate(TexturePtr texture, int frameCount, int frameWidth,
                                                int frameHeight, int columns, int loops,
                                                float delay, int originX, int originY);

    // [timed actions] -------------------------------------------------------------------------
    // Each runs one action on node and returns it (null for a missing node).
    static eng::Action* makeActionSpeed(eng::Node* node, eng::TimedActionPtr action, bool useSpeed,
                                        float speed);
    static eng::Action* delay_and_callfunc(eng::Node* node, float delay, std::function<void()> fn,
                                           bool useSpeed = false, float speed = 1.0f);
    static eng::Action* delay_and_callfuncN(eng::Node* node, float delay,
                                            std::function<void(eng::Node*)> fn,
                                            bool useSpeed = false, float speed = 1.0f);
    static eng::Action* delay_and_remove(eng::Node* node, float delay);
    static eng::Action* delay_and_show(eng::Node* node, int tag, float delay);
    static eng::Action* delay_and_move(eng::Node* node, float delay, float duration,
                                       eng::Vec2 position);

    // Screen sizes taken when the singleton was made (engine window and visible size).
    int winHeight() const { return m_winHeight; }
    int winWidth() const { return m_winWidth; }
    int visibleWidth() const { return m_visibleWidth; }
    int visibleHeight() const { return m_visibleHeight; }

private:
    CDraw();
    eng::Label* attach(eng::Node* parent, std::shared_ptr<eng::Label> label);

    int m_winHeight = 0;
    int m_winWidth = 0;
    int m_visibleWidth = 0;
    int m_visibleHeight = 0;
};
