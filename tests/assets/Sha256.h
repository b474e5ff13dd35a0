// SHA-256 of a byte string or a file, as lowercase hex; used to check the source stamps that
// the asset generators write next to their output. Plain FIPS 180-4, no dependencies.
#pragma once

#include <cstdint>
#include <string>

class Sha256 {
public:
    static std::string hexOf(const std::string& bytes);
    // Empty string when the file cannot be read.
    static std::string hexOfFile(const std::string& path);

private:
    Sha256();
    void update(const uint8_t* data, size_t size);
    std::string finishHex();
    void compress(const uint8_t* block);

    uint32_t m_state[8];
    uint8_t m_block[64];
    size_t m_used = 0;
    uint64_t m_bits = 0;
};
