// The picture path: any bytes as a picture file, plain and in the scrambled form. A decode
// either fails or gives an image of a sane size whose pixels are all there; it never hangs,
// crashes or asks for absurd memory.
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    checkDecode(data, size);
    std::vector<uint8_t> scrambled(data, data + size);
    if (ImageScramble::exchangeBlocks(scrambled)) checkDecode(scrambled.data(), scrambled.size());
    return 0;
}
