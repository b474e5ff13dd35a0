// SDL surface to RGBA Image conversion.
#include "engine/backend/sdl/SdlSurfaceImage.h"

#include <cstring>

namespace eng {

bool SdlSurfaceImage::takeAsImage(SDL_Surface* surface, Image& out) {
    if (!surface) return false;
    if (surface->w <= 0 || surface->h <= 0) {  // nothing to convert, and no pixel to point at
        SDL_FreeSurface(surface);
        return false;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba || !rgba->pixels) {
        SDL_FreeSurface(rgba);
        return false;
    }
    out.resize(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(out.pixel(0, y), static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return !out.empty();
}

}  // namespace eng
