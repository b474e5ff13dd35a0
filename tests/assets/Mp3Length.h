// Playing time of an MPEG audio file, counted from its frame headers (MPEG-1/2/2.5 layer III),
// so the checks can tell a music loop from a short effect without decoding. An encoder's info
// frame (Xing/LAME, which holds no sound) is not counted.
#pragma once

#include <string>

class Mp3Length {
public:
    // Seconds of audio, or a negative value when the file is missing or holds no valid frame.
    static double seconds(const std::string& path);
};
