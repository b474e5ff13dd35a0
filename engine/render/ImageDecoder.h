// Image decoding and PNG writing without a window: file or memory to RGBA pixels, and pixels
// back to a PNG file. Only whole PNG and JPEG pictures of a sane size decode (ImageHeader
// checks them first), whatever the file is named. Never throws; a failed decode leaves the
// image empty, returns false and says why when asked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace eng {

class ImageDecoder {
public:
    static bool decodeFile(const std::string& path, Image& out, std::string* why = nullptr);
    static bool decodeMemory(const uint8_t* data, size_t size, Image& out,
                             std::string* why = nullptr);
    static bool decodeMemory(const std::vector<uint8_t>& data, Image& out,
                             std::string* why = nullptr) {
        return decodeMemory(data.data(), data.size(), out, why);
    }
    // Reads an encoded picture file whole, unless it is larger than any picture can be (then
    // false with why set). A missing file is false with why left empty.
    static bool readEncodedFile(const std::string& path, std::vector<uint8_t>& out,
                                std::string* why = nullptr);
    static bool writePng(const std::string& path, const Image& image);
};

}  // namespace eng
