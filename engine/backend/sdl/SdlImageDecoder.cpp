// SDL_image implementation of ImageDecoder: the only place that decodes or encodes images.
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <limits>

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

bool copySurface(SDL_Surface* decoded, Image& out) {
    if (!decoded) return false;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) return false;
    out.resize(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(out.pixel(0, y), static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return !out.empty();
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
    bool ok = copySurface(IMG_Load_RW(rw, 1), out);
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
