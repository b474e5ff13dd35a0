// The drawing singleton: texture loading and the one-call builders.
//
// [SECTION] Textures
// [SECTION] Sprites
// [SECTION] Text
// [SECTION] Shapes and animations
// [SECTION] Timed actions
#include "draw/CDraw.h"

#include <vector>

#include "draw/ImageScramble.h"
#include "engine/action/Act.h"
#include "engine/core/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "quiz/ContentTables.h"

namespace {

// Out-of-range languages fall back to the last known code rather than reading past the table.
const char* languageCode(int language) {
    return LANGUAGE_CODE[language < kLanguageCount ? language : kLanguageCount - 1];
}

eng::TimedActionPtr delayThen(float delay, eng::TimedActionPtr then) {
    return eng::Act::sequence({eng::Act::delay(delay), std::move(then)});
}

}  // namespace

CDraw* CDraw::GetInstance() {
    static CDraw instance;
    return &instance;
}

CDraw::CDraw() {
    const eng::Director& director = eng::Director::instance();
    m_winHeight = static_cast<int>(director.windowSize().height);
    m_winWidth = static_cast<int>(director.windowSize().width);
    m_visibleWidth = static_cast<int>(director.visibleSize().width);
    m_visibleHeight = static_cast<int>(director.visibleSize().height);
}

// [SECTION] Textures ------------------------------------------------------------------------------

TexturePtr CDraw::GetTexture(const std::string& path) {
    if (path.empty()) {
        return nullptr;
    }
    return eng::TextureCache::instance().load(eng::FileUtils::fullPath(path));
}

TexturePtr CDraw::GetTexture(const std::string& folder, const std::string& fileName) {
    const std::string path = folder + fileName;
    if (ImageScramble::isScrambledName(fileName)) {
        return addImage(path);
    }
    return GetTexture(path);
}

TexturePtr CDraw::addImage(const std::string& scrambledPath) {
    const std::string fullPath = eng::FileUtils::findAsset(scrambledPath);
    if (fullPath.empty()) {
        return nullptr;
    }
    eng::TextureCache& cache = eng::TextureCache::instance();
    if (TexturePtr cached = cache.find(fullPath)) {
        return cached;
    }
    std::vector<uint8_t> bytes;
    std::string why;
    if (!eng::ImageDecoder::readEncodedFile(fullPath, bytes, &why)) {
        if (!why.empty()) cache.reportBroken(fullPath, why);
        return nullptr;
    }
    if (!ImageScramble::exchangeBlocks(bytes)) {
        cache.reportBroken(fullPath, "too short to be a scrambled picture");
        return nullptr;
    }
    return cache.addFromMemory(fullPath, bytes);
}

TexturePtr CDraw::GetTextureByLanguage(const std::string& folder, const std::string& fileName,
                                       int language) {
    const std::string localised = language >= 1
                                      ? std::string("pzImage_") + languageCode(language) + folder
                                      : "pzImage" + folder;
    return GetTexture(localised, fileName);
}

TexturePtr CDraw::GetTextureByLanguage(const std::string& folder, const std::string& baseName,
                                       const std::string& extension, int language) {
    const int code = language < 0 ? 0 : language;
    return GetTexture(folder, baseName + "_" + languageCode(code) + "." + extension);
}

// [SECTION] Sprites -------------------------------------------------------------------------------

eng::Vec2 CDraw::getAnchorPoint(int align) {
    eng::Vec2 anchor(0.0f, 0.0f);
    if (align & ALIGN_HCENTER) {
        anchor.x = 0.5f;
    } else if (align & ALIGN_RIGHT) {
        anchor.x = 1.0f;
    }
    if (align & ALIGN_VCENTER) {
        anchor.y = 0.5f;
    } else if (align & ALIGN_TOP) {
        anchor.y = 1.0f;
    }
    return anchor;
}

eng::Sprite* CDraw::createSpriteWithTexture(eng::Node* parent, TexturePtr texture, eng::Rect rect,
                                            int align, int tag, int z, bool visible, float scale) {
    if (parent == nullptr) {
        return nullptr;
    }
    std::shared_ptr<eng::Sprite> sprite = eng::Sprite::create(std::move(texture), rect);
    sprite->setAnchorPoint(getAnchorPoint(align));
    sprite->setVisible(visible);
    if (scale != 1.0f) {
        sprite->setScale(scale);
    }
    if (tag >= 0) {
        sprite->setTag(tag);
    }
    if (z > kNoZOrder) {
        sprite->setLocalZOrder(z);
    }
    parent->addChild(sprite);
    return sprite.get();
}

eng::Sprite* CDraw::createSpriteWithTexture(eng::Node* parent, TexturePtr texture, eng::Rect rect,
                                            eng::Vec2 position, int align, bool visible,
                                            float scale) {
    eng::Sprite* sprite = createSpriteWithTexture(parent, std::move(texture), rect, align, kNoTag,
                                                  kNoZOrder, visible, scale);
    if (sprite != nullptr) {
        sprite->setPosition(position);
    }
    return sprite;
}

eng::Sprite* CDraw::makeDefaultSprite(eng::Node* parent, float x, float y, bool visible, int tag,
                                      int z) {
    if (parent == nullptr) {
        return nullptr;
    }
    eng::Sprite* sprite = static_cast<eng::Sprite*>(parent->addChild(eng::Sprite::create()));
    sprite->setPosition(x, y);
    sprite->setVisible(visible);
    if (z >= 0) {
        parent->reorderChild(sprite, z);
    }
    if (tag >= 0) {
        sprite->setTag(tag);
    }
    return sprite;
}

void CDraw::SetSpriteVisible(eng::Node* sprite, bool visible) {
    if (sprite != nullptr && sprite->isVisible() != visible) {
        sprite->setVisible(visible);
    }
}

void CDraw::spriteVisible(eng::Node* node) {
    if (node != nullptr) {
        node->setVisible(true);
    }
}

// [SECTION] Text ----------------------------------------------------------------------------------

namespace {

std::shared_ptr<eng::Label> placeLabel(std::shared_ptr<eng::Label> label, float x, float y,
                                       eng::Color4B color, int align) {
    if (label) {
        label->setAnchorPoint(CDraw::getAnchorPoint(align));
        label->setTextColor(color);
        label->setPosition(x, y);
    }
    return label;
}

}  // namespace

std::shared_ptr<eng::Label> CDraw::DrawText(const std::string& text, float x, float y,
                                            const std::string& font, float size, eng::Color4B color,
                                            int align) {
    return placeLabel(eng::Label::create(text, font, size, eng::Size(), eng::TextHAlign::Left,
                                         eng::TextVAlign::Top),
                      x, y, color, align);
}

eng::Label* CDraw::DrawText(eng::Node* parent, const std::string& text, float x, float y,
                            const std::string& font, float size, eng::Color4B color, int align) {
    return attach(parent, DrawText(text, x, y, font, size, color, align));
}

std::shared_ptr<eng::Label> CDraw::DrawTextWithSystem(const std::string& text, float x, float y,
                                                      const std::string& systemFont, float size,
                                                      eng::Color4B color, int align) {
    return placeLabel(eng::Label::createWithSystemFont(text, systemFont, size, eng::Size(),
                                                       eng::TextHAlign::Left, eng::TextVAlign::Top),
                      x, y, color, align);
}

eng::Label* CDraw::DrawTextWithSystem(eng::Node* parent, const std::string& text, float x, float y,
                                      const std::string& systemFont, float size, eng::Color4B color,
                                      int align) {
    return attach(parent, DrawTextWithSystem(text, x, y, systemFont, size, color, align));
}

eng::Label* CDraw::attach(eng::Node* parent, std::shared_ptr<eng::Label> label) {
    if (!label) {
        return nullptr;
    }
    if (parent != nullptr) {
        parent->addChild(label);
    }
    // Without a parent nothing else holds the label; callers of this form always pass one.
    return parent != nullptr ? label.get() : nullptr;
}

// [SECTION] Shapes and animations -----------------------------------------------------------------

eng::DrawNode* CDraw::make_blind(eng::Node* parent, float x, float y, float width, float height,
                                 eng::Color4F color) {
    if (parent == nullptr) {
        return nullptr;
    }
    std::shared_ptr<eng::DrawNode> blind = eng::DrawNode::create();
    const std::vector<eng::Vec2> corners = {
        {x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}};
    blind->drawPolygon(corners, color, 0.0f, color);
    parent->addChild(blind);
    return blind.get();
}

eng::DrawNode* CDraw::makeScreenBlind(eng::Node* parent, eng::Color4F color) {
    return make_blind(parent, 0, 0, kDesignWidth, kDesignHeight, color);
}

std::shared_ptr<eng::Animation> CDraw::eff_make_animation(TexturePtr texture, int frameCount,
                                                          int frameWidth, int frameHeight,
                                                          int columns, int loops, float delay,
                                                          int originX, int originY) {
    std::shared_ptr<eng::Animation> animation = eng::Animation::create(delay, loops);
    for (int i = 0; i < frameCount; ++i) {
        const int row = columns > 0 ? i / columns : 0;
        const int column = columns > 0 ? i % columns : i;
        animation->addFrame(
            texture, eng::Rect(static_cast<float>(originX + column * frameWidth),
                               static_cast<float>(originY + row * frameHeight),
                               static_cast<float>(frameWidth), static_cast<float>(frameHeight)));
    }
    return animation;
}

eng::TimedActionPtr CDraw::eff_make_animate(TexturePtr texture, int frameCount, int frameWidth,
                                            int frameHeight, int columns, int loops, float delay,
                                            int originX, int originY) {
    return eng::Act::animate(eff_make_animation(std::move(texture), frameCount, frameWidth,
                                                frameHeight, columns, loops, delay, originX,
                                                originY));
}

// [SECTION] Timed actions -------------------------------------------------------------------------

eng::Action* CDraw::makeActionSpeed(eng::Node* node, eng::TimedActionPtr action, bool useSpeed,
                                    float speed) {
    if (node == nullptr || !action) {
        return nullptr;
    }
    if (useSpeed) {
        return node->runAction(eng::Act::speed(std::move(action), speed));
    }
    return node->runAction(std::move(action));
}

eng::Action* CDraw::delay_and_callfunc(eng::Node* node, float delay, std::function<void()> fn,
                                       bool useSpeed, float speed) {
    return makeActionSpeed(node, delayThen(delay, eng::Act::call(std::move(fn))), useSpeed, speed);
}

eng::Action* CDraw::delay_and_callfuncN(eng::Node* node, float delay,
                                        std::function<void(eng::Node*)> fn, bool useSpeed,
                                        float speed) {
    return makeActionSpeed(node, delayThen(delay, eng::Act::callN(std::move(fn))), useSpeed, speed);
}

eng::Action* CDraw::delay_and_remove(eng::Node* node, float delay) {
    return makeActionSpeed(node, delayThen(delay, eng::Act::removeSelf()), false, 1.0f);
}

eng::Action* CDraw::delay_and_show(eng::Node* node, int tag, float delay) {
    eng::Node* child = node != nullptr ? node->childByTag(tag) : nullptr;
    return makeActionSpeed(child, delayThen(delay, eng::Act::show()), false, 1.0f);
}

eng::Action* CDraw::delay_and_move(eng::Node* node, float delay, float duration,
                                   eng::Vec2 position) {
    return makeActionSpeed(node, delayThen(delay, eng::Act::moveTo(duration, position)), false,
                           1.0f);
}
