// SDL_image implementation of ImageDecoder: the only place that decodes or encodes images.
#include <SDL.h>
#include <SDL_image.h>

#include "engine/backend/sdl/SdlSurfaceImage.h"
#include "engine/io/FileUtils.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/ImageHeader.h"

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

bool ImageDecoder::decodeFile(const std::string& path, Image& out, std::string* why) {
    std::vector<uint8_t> bytes;
    out = Image{};
    if (!readEncodedFile(path, bytes, why)) return false;
    return decodeMemory(bytes, out, why);
}

bool ImageDecoder::decodeMemory(const uint8_t* data, size_t size, Image& out, std::string* why) {
    out = Image{};
    const ImageHeader header = ImageHeader::inspect(data, size, why);
    if (header.format == ImageHeader::Format::None) return false;
    initImageLibrary();
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!rw) return false;
    // The reader of the format the header named, never the library's own guess from the
    // content: only PNG and JPEG are pictures here.
    SDL_Surface* surface =
        header.format == ImageHeader::Format::Png ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw);
    SDL_RWclose(rw);
    if (surface && (surface->w != header.width || surface->h != header.height)) {
        SDL_FreeSurface(surface);
        surface = nullptr;
    }
    const bool ok = SdlSurfaceImage::takeAsImage(surface, out);
    if (!ok) {
        out = Image{};
        if (why) *why = "the picture does not decode";
    }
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
