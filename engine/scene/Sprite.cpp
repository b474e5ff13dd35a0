#include "engine/scene/Sprite.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace eng {

Sprite::Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

std::shared_ptr<Sprite> Sprite::create() {
    return std::make_shared<Sprite>();
}

std::shared_ptr<Sprite> Sprite::create(std::shared_ptr<Texture> texture) {
    auto s = std::make_shared<Sprite>();
    if (texture) {
        Rect whole{0, 0, float(texture->width()), float(texture->height())};
        s->setTexture(std::move(texture));
        s->setTextureRect(whole);
    }
    return s;
}

std::shared_ptr<Sprite> Sprite::create(std::shared_ptr<Texture> texture, Rect rect) {
    auto s = std::make_shared<Sprite>();
    s->setTexture(std::move(texture));
    s->setTextureRect(rect);
    return s;
}

void Sprite::setTexture(std::shared_ptr<Texture> texture) {
    m_texture = std::move(texture);
}

void Sprite::setTextureRect(Rect rect) {
    m_rect = rect;
    setContentSize({std::max(0.0f, rect.width), std::max(0.0f, rect.height)});
}

void Sprite::draw(Renderer& renderer, const Affine& toWorld, uint8_t opacity) {
    if (!m_texture || m_rect.width <= 0 || m_rect.height <= 0) return;
    // Clamp the rectangle to the texture so that a bad rectangle draws what exists.
    float x0 = std::max(0.0f, m_rect.x), y0 = std::max(0.0f, m_rect.y);
    float x1 = std::min(float(m_texture->width()), m_rect.x + m_rect.width);
    float y1 = std::min(float(m_texture->height()), m_rect.y + m_rect.height);
    if (x1 <= x0 || y1 <= y0) return;
    Rect src{x0, y0, x1 - x0, y1 - y0};
    // The part of the content the clamped rectangle covers (content y is up, texture y down).
    Affine inner = toWorld;
    float offX = isFlippedX() ? (m_rect.x + m_rect.width) - x1 : x0 - m_rect.x;
    float offY = isFlippedY() ? y0 - m_rect.y : (m_rect.y + m_rect.height) - y1;
    inner.tx += toWorld.a * offX + toWorld.c * offY;
    inner.ty += toWorld.b * offX + toWorld.d * offY;
    renderer.drawTexture(*m_texture, src, inner, {src.width, src.height}, isFlippedX(),
                         isFlippedY(), color(), opacity);
}

}  // namespace eng
