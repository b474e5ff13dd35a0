// A texture: decoded pixels plus a serial number by which render back ends keep their GPU copy.
// The pixels stay in memory so that any back end (window or offscreen) can upload them; a
// texture never talks to a device itself.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Image.h"

namespace eng {

class Texture : public std::enable_shared_from_this<Texture> {
public:
    static std::shared_ptr<Texture> create(Image image, const std::string& key = "");

    int width() const { return m_image.width; }
    int height() const { return m_image.height; }
    const Image& image() const { return m_image; }
    const std::string& key() const { return m_key; }  // cache key (full path), may be empty
    uint64_t serial() const { return m_serial; }      // unique per texture object

    // Linear (smooth) filtering when scaled; off gives nearest-neighbour.
    void setSmooth(bool smooth) { m_smooth = smooth; }
    bool isSmooth() const { return m_smooth; }

private:
    Texture(Image image, std::string key);
    Image m_image;
    std::string m_key;
    uint64_t m_serial;
    bool m_smooth = true;
};

}  // namespace eng
