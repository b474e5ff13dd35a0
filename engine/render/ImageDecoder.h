// Image decoding and PNG writing without a window: file or memory (PNG, JPEG; the format is
// recognised from the data) to RGBA pixels, and pixels back to a PNG file. Never throws; a
// failed decode leaves the image empty and returns false.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace eng {

class ImageDecoder {
public:
    static bool decodeFile(const std::string& path, Image& out);
    static bool decodeMemory(const uint8_t* data, size_t size, Image& out);
    static bool decodeMemory(const std::vector<uint8_t>& data, Image& out) {
        return decodeMemory(data.data(), data.size(), out);
    }
    static bool writePng(const std::string& path, const Image& image);
};

}  // namespace eng
