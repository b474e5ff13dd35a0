// The texture cache reads a file once, decodes images from memory, gives nothing for missing
// or broken files, and releases only what no node uses.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/io/FileUtils.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

using namespace eng;

namespace {

class TextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        TextureCache::instance().clear();
        Image img;
        img.resize(4, 3);
        for (auto& b : img.rgba) b = 200;
        path = std::string(TOVREL_BINARY_DIR) + "/texture_cache_test.png";
        ASSERT_TRUE(ImageDecoder::writePng(path, img));
    }
    void TearDown() override {
        TextureCache::instance().clear();
        std::remove(path.c_str());
    }
    std::string path;
};

TEST_F(TextureCacheTest, ReadsTheFileOnce) {
    auto& cache = TextureCache::instance();
    size_t reads = cache.fileReads();
    auto first = cache.load(path);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->width(), 4);
    EXPECT_EQ(first->height(), 3);
    std::remove(path.c_str());  // the second request must not need the file
    auto second = cache.load(path);
    EXPECT_EQ(second, first);
    EXPECT_EQ(cache.fileReads(), reads + 1);
}

TEST_F(TextureCacheTest, DecodesFromMemoryUnderItsKey) {
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(FileUtils::readFile(path, bytes));
    auto& cache = TextureCache::instance();
    auto t = cache.addFromMemory("/virtual/key.pdt", bytes);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(cache.find("/virtual/key.pdt"), t);
    bytes[1] ^= 0xff;  // no longer a PNG
    EXPECT_EQ(cache.addFromMemory("/virtual/broken.pdt", bytes), nullptr);
    EXPECT_EQ(cache.find("/virtual/broken.pdt"), nullptr);
}

TEST_F(TextureCacheTest, MissingFilesAndOddPathsGiveNothing) {
    auto& cache = TextureCache::instance();
    EXPECT_EQ(cache.load(""), nullptr);
    EXPECT_EQ(cache.load("/no/such/file.png"), nullptr);
    EXPECT_EQ(cache.load(std::string(5000, 'a')), nullptr);
    EXPECT_EQ(cache.count(), 0u);
    Image none;
    EXPECT_FALSE(ImageDecoder::decodeMemory(nullptr, 0, none));
}

TEST_F(TextureCacheTest, RemoveUnusedKeepsTexturesInUse) {
    auto& cache = TextureCache::instance();
    auto sprite = Sprite::create(cache.load(path));
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(FileUtils::readFile(path, bytes));
    cache.addFromMemory("unused", bytes);
    EXPECT_EQ(cache.removeUnused(), 1u);
    EXPECT_NE(cache.find(path), nullptr);
    sprite.reset();
    EXPECT_EQ(cache.removeUnused(), 1u);
    EXPECT_EQ(cache.count(), 0u);
}

}  // namespace
