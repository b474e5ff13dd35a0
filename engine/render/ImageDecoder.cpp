// The decoder's file reading; the decoding itself lives in the back end.
#include "engine/render/ImageDecoder.h"

#include <filesystem>

#include "engine/io/FileUtils.h"
#include "engine/render/ImageHeader.h"

namespace eng {

bool ImageDecoder::readEncodedFile(const std::string& path, std::vector<uint8_t>& out,
                                   std::string* why) {
    out.clear();
    if (why) why->clear();
    if (!FileUtils::exists(path)) return false;
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(path, ec);
    if (!ec && size > static_cast<uintmax_t>(ImageHeader::kMaxFileBytes)) {
        if (why) *why = "the picture file is larger than any the game draws";
        return false;
    }
    if (FileUtils::readFile(path, out)) return true;
    if (why) *why = "the picture file could not be read";
    return false;
}

}  // namespace eng
