// Turns an SDL surface of any pixel format into the engine's RGBA Image. Shared by the image
// decoder and the font renderer, the two places SDL hands us pixels. SDL types stay in the
// backend: only backend files include this header.
#pragma once

#include <SDL.h>

#include "engine/render/Image.h"

namespace eng {

class SdlSurfaceImage {
public:
    // Takes ownership of surface (null allowed) and frees it; false when nothing was converted.
    static bool takeAsImage(SDL_Surface* surface, Image& out);
};

}  // namespace eng
