// The picture path: any bytes as a picture file, plain and in the scrambled form. A decode
// either fails or gives an image of a sane size whose pixels are all there; it never hangs,
// crashes or asks for absurd memory. Each input is also tried with its PNG chunk checksums made
// right, so that mutated pictures get past the checksum test into the PNG reader itself.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "FuzzCheck.h"
#include "draw/ImageScramble.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/ImageHeader.h"

namespace {

void checkDecode(const uint8_t* data, size_t size) {
    eng::Image image;
    if (!eng::ImageDecoder::decodeMemory(data, size, image)) {
        FUZZ_CHECK(image.empty());
        return;
    }
    FUZZ_CHECK(image.width > 0 && image.width <= eng::ImageHeader::kMaxSide);
    FUZZ_CHECK(image.height > 0 && image.height <= eng::ImageHeader::kMaxSide);
    FUZZ_CHECK(int64_t(image.width) * image.height <= eng::ImageHeader::kMaxPixels);
    FUZZ_CHECK(image.rgba.size() == size_t(image.width) * size_t(image.height) * 4);
}

// Rewrites the checksum of every chunk that lies inside the data; false when nothing changed.
bool fixPngChecksums(std::vector<uint8_t>& png) {
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (png.size() < 8 || !std::equal(signature, signature + 8, png.begin())) return false;
    bool changed = false;
    for (size_t pos = 8; png.size() - pos >= 12;) {
        const uint32_t length = uint32_t(png[pos]) << 24 | uint32_t(png[pos + 1]) << 16 |
                                uint32_t(png[pos + 2]) << 8 | png[pos + 3];
        if (length > png.size() - pos - 12) break;
        const uint32_t crc = eng::ImageHeader::crc32(&png[pos + 4], length + 4);
        for (int i = 0; i < 4; ++i) {
            uint8_t& b = png[pos + 8 + length + i];
            const uint8_t want = static_cast<uint8_t>(crc >> (24 - 8 * i));
            changed |= b != want;
            b = want;
        }
        pos += 12 + length;
    }
    return changed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    checkDecode(data, size);
    std::vector<uint8_t> repaired(data, data + size);
    if (fixPngChecksums(repaired)) checkDecode(repaired.data(), repaired.size());
    std::vector<uint8_t> scrambled(data, data + size);
    if (ImageScramble::exchangeBlocks(scrambled)) checkDecode(scrambled.data(), scrambled.size());
    return 0;
}
