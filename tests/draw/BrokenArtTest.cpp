// Broken art through the game's own loader: pictures that once hung or crashed the game, put
// where the game looks for its art, plain and scrambled. No texture, nothing cached, one line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "draw/CDraw.h"
#include "draw/ImageScramble.h"
#include "engine/io/FileUtils.h"
#include "engine/render/TextureCache.h"

namespace fs = std::filesystem;

namespace {

const fs::path kSource = TOVREL_SOURCE_DIR;

std::vector<uint8_t> readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

class BrokenArtTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_root = fs::temp_directory_path() /
                 ("broken-art-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_root);
        fs::create_directories(m_root);
        eng::FileUtils::setAssetsRoot(m_root.string());
        eng::TextureCache::instance().clear();
    }
    void TearDown() override {
        eng::TextureCache::instance().clear();
        fs::remove_all(m_root);
    }

    // Asks for the picture twice and returns what was said on stderr.
    std::string requestTwice(const std::string& folder, const std::string& file) {
        testing::internal::CaptureStderr();
        EXPECT_FALSE(draw.GetTexture(folder, file)) << file;
        EXPECT_FALSE(draw.GetTexture(folder, file)) << file;
        return testing::internal::GetCapturedStderr();
    }

    fs::path m_root;
    CDraw& draw = *CDraw::GetInstance();
};

TEST_F(BrokenArtTest, PicturesThatOnceHungTheGameGiveNothingPlainOrScrambled) {
    std::vector<std::pair<std::string, std::vector<uint8_t>>> art;  // file name, bytes on disk
    art.emplace_back("intro.jdt",
                     readBytes(kSource / "tests/draw/fixtures/truncated-chunk-loop.jdt"));
    for (const auto& entry : fs::directory_iterator(kSource / "tests/engine/fixtures/images")) {
        const std::vector<uint8_t> bytes = readBytes(entry.path());
        const std::string stem = entry.path().stem().string();
        art.emplace_back(stem + ".jpg", bytes);  // named as the game's own art is
        std::vector<uint8_t> scrambled = bytes;
        if (ImageScramble::exchangeBlocks(scrambled)) art.emplace_back(stem + ".pdt", scrambled);
    }
    for (const auto& [name, bytes] : art) {
        SCOPED_TRACE(name);
        writeBytes(m_root / "pzImage/menu" / name, bytes);
        const std::string said = requestTwice("pzImage/menu/", name);
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find(name), std::string::npos) << said;
    }
    EXPECT_EQ(eng::TextureCache::instance().count(), 0u);
}

}  // namespace
