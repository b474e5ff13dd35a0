// The engine's test program: its tests draw for a portrait phone screen of 540 × 960 design
// points, so the program says so before any test runs, as a game's main() would.
#include <gtest/gtest.h>

#include "engine/core/Program.h"

int main(int argc, char** argv) {
    eng::Program::set(eng::Program("test_engine", "", {540, 960}));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
