// What an encoded picture claims to be, checked before any decoder sees it: only PNG and JPEG
// are pictures, their stated size must be sane, and the file must be whole (every PNG chunk
// inside the file with its checksum right, up to the end chunk; a JPEG ending with its end
// marker). Pure byte inspection: no decoder, no allocation beyond the answer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace eng {

class ImageHeader {
public:
    enum class Format { None, Png, Jpeg };

    // Larger than any picture the game draws, small enough that decoding one stays cheap.
    static constexpr int kMaxSide = 8192;
    static constexpr int64_t kMaxPixels = 4096LL * 4096LL;
    static constexpr int64_t kMaxFileBytes = 64LL << 20;

    Format format = Format::None;
    int width = 0;
    int height = 0;

    // The header of data, or format None with why telling what is wrong.
    static ImageHeader inspect(const uint8_t* data, size_t size, std::string* why);
    // The checksum PNG chunks carry (over the chunk type and data).
    static uint32_t crc32(const uint8_t* data, size_t size);
};

}  // namespace eng
