// Decoded pixels in memory: RGBA, 8 bits per channel, top row first. The common currency
// between decoders, the texture cache, text rendering and screenshots. Owns nothing else.
#pragma once

#include <cstdint>
#include <vector>

namespace eng {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes

    bool empty() const { return width <= 0 || height <= 0; }
    void resize(int w, int h) {
        width = w > 0 ? w : 0;
        height = h > 0 ? h : 0;
        rgba.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    }
    uint8_t* pixel(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
    const uint8_t* pixel(int x, int y) const {
        return &rgba[(static_cast<size_t>(y) * width + x) * 4];
    }
};

}  // namespace eng
