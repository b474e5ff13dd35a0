// SDL_image implementation of ImageDecoder: the only place that decodes or encodes images.
#include <SDL.h>
#include <SDL_image.h>

#include <limits>

#include "engine/backend/sdl/SdlSurfaceImage.h"
#include "engine/io/FileUtils.h"
#include "engine/render/ImageDecoder.h"

namespace eng {

namespace {

void initImageLibrary() {
    static bool done = false;
    if (!done) {
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        done = true;
    }
}

}  // namespace

bool ImageDecoder::decodeFile(const std::string& path, Image& out) {
    std::vector<uint8_t> bytes;
    out = Image{};
    if (!FileUtils::readFile(path, bytes)) return false;
    return decodeMemory(bytes, out);
}

bool ImageDecoder::decodeMemory(const uint8_t* data, size_t size, Image& out) {
    out = Image{};
    if (!data || size == 0 || size > static_cast<size_t>(std::numeric_limits<int>::max()))
        return false;
    initImageLibrary();
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!rw) return false;
    bool ok = SdlSurfaceImage::takeAsImage(IMG_Load_RW(rw, 1), out);
    if (!ok) out = Image{};
    return ok;
}

bool ImageDecoder::writePng(const std::string& path, const Image& image) {
    if (image.empty()) return false;
    initImageLibrary();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()),
                                                        image.width, image.height, 32,
                                                        image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace eng
