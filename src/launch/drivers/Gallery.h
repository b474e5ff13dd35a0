// `tovrel --gallery DIR`: renders every row of the gallery table at the fixed clock, each from a
// fresh game state, into DIR/<name>.png, so every screen can be looked at side by side with the
// art. Pictures only; it changes no save but the throw-away ones of its own data directories.
#pragma once

#include <string>

class Gallery {
public:
    // Writes the shots whose names start with `only` (all when empty). Returns the number of
    // shots that could not be written.
    static int run(const std::string& dir, const std::string& only = "");
};
