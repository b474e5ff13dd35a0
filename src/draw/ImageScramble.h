// The scrambling of the ".pdt" and ".jdt" art files: an ordinary image file whose first and last
// blocks have traded places. The exchange is its own inverse, so the asset tool and the loader
// share this one routine. It knows nothing of textures or files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class ImageScramble {
public:
    // Length of the exchanged head and tail blocks; part of the file format, never change it.
    static constexpr std::size_t kBlockSize = 64;

    // True when the data is long enough to hold two whole blocks that do not overlap.
    static bool canExchange(std::size_t length) { return length >= 2 * kBlockSize; }

    // Swaps the head and tail blocks in place; returns false (data untouched) when too short.
    static bool exchangeBlocks(std::vector<uint8_t>& data);

    // True for names that select the scrambled loader: ".pdt" or ".jdt" anywhere in the name.
    static bool isScrambledName(const std::string& fileName);
};
