/*
 * Filters the gallery table by name prefix and gives each matching shot its own ScreenDriver,
 * which the shot's stage function brings to the wanted moment before the picture is saved. A shot
 * that fails is reported and counted, and the loop goes on to the next.
 */
#include "launch/drivers/Gallery.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "launch/drivers/GalleryShots.h"
#include "launch/drivers/ScreenDriver.h"

namespace {

bool startsWith(const std::string& text, const std::string& prefix) {
    // An empty prefix compares zero characters and so matches every name; a name shorter than the
    // prefix never matches.
    return text.compare(0, prefix.size(), prefix) == 0;
}

// What every shot starts from: the host answers every offer as a player who watches and pays.
constexpr const char* kDefaultHostAnswers = "video=0,purchase=1,ads=1";

}  // namespace

int Gallery::run(const std::string& dir, const std::string& only) {
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    int failed = 0;
    int written = 0;
    for (const GalleryShot& shot : galleryShots()) {
        if (!startsWith(shot.name, only)) continue;
        ScreenDriver driver;
        // Set before the stage runs, so that a stage can follow with answers of its own, as the
        // advertisement does with ads=0.
        driver.hostAnswers(kDefaultHostAnswers);
        shot.stage(driver);
        const std::string path =
            (std::filesystem::path(dir) / (std::string(shot.name) + ".png")).string();
        if (driver.ok() && driver.savePng(path)) {
            ++written;
        } else {
            std::fprintf(stderr, "gallery: could not write %s\n", path.c_str());
            ++failed;
        }
    }
    std::printf("gallery: %d pictures in %s\n", written, dir.c_str());
    return failed;
}
