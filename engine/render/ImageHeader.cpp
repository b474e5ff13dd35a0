#include "engine/render/ImageHeader.h"

#include <array>
#include <cstring>

namespace eng {

namespace {

uint32_t be32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

uint16_t be16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] << 8 | p[1]);
}

const uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

bool fail(std::string* why, const char* text) {
    if (why) *why = text;
    return false;
}

bool saneSize(int64_t w, int64_t h, std::string* why) {
    if (w <= 0 || h <= 0) return fail(why, "the picture has no width or height");
    if (w > ImageHeader::kMaxSide || h > ImageHeader::kMaxSide || w * h > ImageHeader::kMaxPixels)
        return fail(why, "the picture is larger than any the game draws");
    return true;
}

// Walks every chunk: each lies inside the file with a correct checksum, IHDR comes first, image
// data comes before IEND and IEND closes the file. A decoder then never meets a length that points
// past the data.
bool inspectPng(const uint8_t* data, size_t size, ImageHeader& out, std::string* why) {
    size_t pos = sizeof kPngSignature;
    bool first = true;
    bool sawImageData = false;
    for (;;) {
        if (size - pos < 12) return fail(why, "the PNG ends inside a chunk");
        const uint32_t length = be32(data + pos);
        if (length > size - pos - 12) return fail(why, "a PNG chunk runs past the end of the file");
        const uint8_t* type = data + pos + 4;
        if (ImageHeader::crc32(type, length + 4) != be32(type + 4 + length))
            return fail(why, "a PNG chunk has a wrong checksum");
        if (first) {
            if (std::memcmp(type, "IHDR", 4) != 0 || length != 13)
                return fail(why, "the PNG does not begin with its header chunk");
            const uint32_t w = be32(type + 4);
            const uint32_t h = be32(type + 8);
            if (!saneSize(w, h, why)) return false;
            out.width = static_cast<int>(w);
            out.height = static_cast<int>(h);
            first = false;
        }
        pos += 12 + length;
        if (std::memcmp(type, "IDAT", 4) == 0) sawImageData = true;
        if (std::memcmp(type, "IEND", 4) == 0)
            return sawImageData || fail(why, "the PNG has no image data");
    }
}

bool isSofMarker(uint8_t m) {
    return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
}

// Walks the marker segments up to the first scan: each length stays inside the file and a
// frame header gives the size. The entropy-coded data is left to the decoder, but the file
// must end with the end-of-image marker (trailing zero padding allowed), so a cut file is
// refused before decoding.
bool inspectJpeg(const uint8_t* data, size_t size, ImageHeader& out, std::string* why) {
    size_t end = size;
    while (end > 2 && data[end - 1] == 0) --end;
    if (end < 4 || data[end - 2] != 0xFF || data[end - 1] != 0xD9)
        return fail(why, "the JPEG is cut short (no end marker)");
    size_t pos = 2;
    bool frame = false;
    while (pos < end) {
        if (data[pos] != 0xFF) return fail(why, "the JPEG has bytes between its segments");
        while (pos < end && data[pos] == 0xFF) ++pos;  // fill bytes
        if (pos >= end) break;
        const uint8_t marker = data[pos++];
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
        if (marker == 0xD8 || marker == 0xD9) return fail(why, "the JPEG has no scan");
        if (end - pos < 2) break;
        const size_t length = be16(data + pos);
        if (length < 2 || length > end - pos) return fail(why, "a JPEG segment runs past the end");
        if (isSofMarker(marker)) {
            if (length < 8) return fail(why, "the JPEG frame header is too short");
            const int h = be16(data + pos + 3);
            const int w = be16(data + pos + 5);
            if (!saneSize(w, h, why)) return false;
            out.width = w;
            out.height = h;
            frame = true;
        }
        if (marker == 0xDA) {
            if (!frame) return fail(why, "the JPEG scan comes before its frame header");
            return true;
        }
        pos += length;
    }
    return fail(why, "the JPEG ends before its scan");
}

}  // namespace

uint32_t ImageHeader::crc32(const uint8_t* data, size_t size) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

ImageHeader ImageHeader::inspect(const uint8_t* data, size_t size, std::string* why) {
    ImageHeader header;
    if (!data || size == 0) {
        fail(why, "the picture file is empty");
        return header;
    }
    if (static_cast<uint64_t>(size) > static_cast<uint64_t>(kMaxFileBytes)) {
        fail(why, "the picture file is larger than any the game draws");
        return header;
    }
    bool ok = false;
    Format format = Format::None;
    if (size >= sizeof kPngSignature && std::memcmp(data, kPngSignature, 8) == 0) {
        format = Format::Png;
        ok = inspectPng(data, size, header, why);
    } else if (size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) {
        format = Format::Jpeg;
        ok = inspectJpeg(data, size, header, why);
    } else {
        fail(why, "not a PNG or JPEG picture");
    }
    if (!ok) return ImageHeader();
    header.format = format;
    return header;
}

}  // namespace eng
