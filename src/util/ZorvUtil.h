// Static helpers shared across the game that belong to no screen: the draw-without-replacement
// shuffle built on the game's generator (and, beside it, the file, scramble and audio helpers).
// No state of its own; nothing here draws or touches the scene graph.
#pragma once

#include <cstdint>

class ZorvUtil {
public:
    // Writes a random permutation of src's first count elements into dst, reseeding the generator
    // with seedOffset plus the wall clock first. src is consumed (left scrambled). dst must hold
    // count elements; a count of 0 or less touches neither array.
    static void mixArray(int32_t* src, int32_t* dst, int32_t count, int32_t seedOffset);
};
