// A sprite: a node that shows one rectangle of a texture (never rotated in the atlas), tinted by
// its colour and opacity and mirrored by its flips. Without a texture it is an empty container.
#pragma once

#include <memory>

#include "engine/scene/Node.h"

namespace eng {

class Texture;

class Sprite : public Node {
public:
    static std::shared_ptr<Sprite> create();                                  // empty container
    static std::shared_ptr<Sprite> create(std::shared_ptr<Texture> texture);  // whole texture
    static std::shared_ptr<Sprite> create(std::shared_ptr<Texture> texture, Rect rect);

    Sprite();
    // Sprites are centred on their position unless the anchor is changed.
    void setTexture(std::shared_ptr<Texture> texture);  // keeps the rectangle
    const std::shared_ptr<Texture>& texture() const { return m_texture; }
    // Texture pixels, top-left origin; also sets the content size to the rectangle's size.
    void setTextureRect(Rect rect);
    Rect textureRect() const { return m_rect; }

    void draw(Renderer& renderer, const Affine& toWorld, uint8_t opacity) override;

private:
    std::shared_ptr<Texture> m_texture;
    Rect m_rect;
};

}  // namespace eng
