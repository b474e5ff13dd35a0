// The gallery's table: every screen and popup state a player can see, each a name and the
// steps that bring a fresh game to that state through the player's own input and scripted
// host answers. One table for the whole game; each screen adds its rows.
#pragma once

#include <functional>
#include <vector>

class ScreenDriver;

struct GalleryShot {
    const char* name;  // the picture's file name without ".png"
    std::function<void(ScreenDriver&)> stage;
};

const std::vector<GalleryShot>& galleryShots();
