// Walks the MPEG frame headers of a file and adds up their samples.
#include "Mp3Length.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

// Bit rates in kbit/s by index, for MPEG-1 and for MPEG-2/2.5 layer III.
const int kRateV1[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
const int kRateV2[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
const int kSampleRateV1[3] = {44100, 48000, 32000};

struct Frame {
    int bytes = 0;
    int samples = 0;
    int sampleRate = 0;
};

// Header of a layer III frame at p, or bytes 0 when there is none.
Frame readHeader(const uint8_t* p) {
    Frame f;
    if (p[0] != 0xFF || (p[1] & 0xE0) != 0xE0) return f;
    const int version = (p[1] >> 3) & 3;  // 3 MPEG-1, 2 MPEG-2, 0 MPEG-2.5
    const int layer = (p[1] >> 1) & 3;    // 1 layer III
    const int rateIndex = p[2] >> 4;
    const int srIndex = (p[2] >> 2) & 3;
    if (version == 1 || layer != 1 || srIndex == 3) return f;
    const bool v1 = version == 3;
    const int kbps = (v1 ? kRateV1 : kRateV2)[rateIndex];
    if (kbps == 0) return f;
    f.sampleRate = kSampleRateV1[srIndex] / (v1 ? 1 : version == 2 ? 2 : 4);
    f.samples = v1 ? 1152 : 576;
    f.bytes = (v1 ? 144 : 72) * kbps * 1000 / f.sampleRate + ((p[2] >> 1) & 1);
    return f;
}

bool isInfoFrame(const uint8_t* frame, int bytes) {
    for (int i = 4; i + 4 <= bytes && i < 64; ++i) {
        if (std::memcmp(frame + i, "Xing", 4) == 0 || std::memcmp(frame + i, "Info", 4) == 0) {
            return true;
        }
    }
    return false;
}

size_t skipId3(const std::vector<uint8_t>& data) {
    if (data.size() < 10 || std::memcmp(data.data(), "ID3", 3) != 0) return 0;
    return 10 + ((size_t(data[6] & 0x7F) << 21) | (size_t(data[7] & 0x7F) << 14) |
                 (size_t(data[8] & 0x7F) << 7) | size_t(data[9] & 0x7F));
}

}  // namespace

double Mp3Length::seconds(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return -1;
    std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
    double total = 0;
    int frames = 0;
    size_t pos = skipId3(data);
    while (pos + 4 <= data.size()) {
        Frame f = readHeader(&data[pos]);
        if (f.bytes <= 0 || pos + f.bytes > data.size()) break;
        if (!(frames == 0 && isInfoFrame(&data[pos], f.bytes))) {
            total += double(f.samples) / f.sampleRate;
        }
        ++frames;
        pos += f.bytes;
    }
    return total > 0 ? total : -1;
}
