// The manifest reader itself (frame rows expand into the right cells, broken rows are reported)
// and the repository's manifest: it reads cleanly and lists only kinds of files that are checked.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "AssetManifest.h"

namespace fs = std::filesystem;

namespace {

const char* kHeader = "file\tx\ty\tw\th\tframes\tcolumns\tuse\twhere\n";

fs::path writeFixture(const std::string& name, const std::string& body) {
    fs::path dir = fs::path(TOVREL_BINARY_DIR) / "test_assets_fixture" / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "one.tsv") << kHeader << body;
    return dir;
}

}  // namespace

TEST(AssetManifestTest, FrameRowsExpandLineByLine) {
    fs::path dir =
        writeFixture("frames", "pzImage/game/eff.png\t10\t20\t150\t100\t7\t5\tburst\tx\n");
    AssetManifest m = AssetManifest::load(dir.string());
    ASSERT_TRUE(m.errors().empty());
    ASSERT_EQ(m.rows().size(), 1u);
    std::vector<ManifestRect> cells = AssetManifest::cells(m.rows()[0]);
    ASSERT_EQ(cells.size(), 7u);
    EXPECT_EQ(cells[4].x, 610);  // fifth cell, still on the first line
    EXPECT_EQ(cells[4].y, 20);
    EXPECT_EQ(cells[5].x, 10);  // sixth cell starts the second line
    EXPECT_EQ(cells[5].y, 120);
}

TEST(AssetManifestTest, WholeFileRowsAndBrokenRows) {
    fs::path dir = writeFixture("broken",
                                "sounds/a.mp3\t\t\t\t\t\t\tmusic\tx\n"
                                "pzImage/menu/a.png\t0\t0\t0\t56\t\t\tempty\tx\n"
                                "pzImage/menu/a.png\t0\tten\t5\t5\t\t\tbad number\tx\n"
                                "pzImage/menu/a.png\t0\t0\t5\n");
    AssetManifest m = AssetManifest::load(dir.string());
    ASSERT_EQ(m.rows().size(), 1u);
    EXPECT_FALSE(m.rows()[0].hasRect);
    EXPECT_EQ(m.errors().size(), 3u);
}

TEST(AssetManifestTest, RepositoryManifestReadsCleanly) {
    AssetManifest m = AssetManifest::load(std::string(TOVREL_TEST_ASSETS) + "/manifest");
    for (const auto& e : m.errors()) ADD_FAILURE() << e;
    std::vector<std::string> names = m.manifestFiles();
    for (const char* own : {"art-menu.tsv", "font.tsv", "sound.tsv"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), own), names.end()) << own;
    }
    // Each listed file is of a kind the checks below open; anything else would go unchecked.
    const std::set<std::string> checked = {".png", ".jpg", ".pdt", ".jdt", ".mp3", ".ttf"};
    for (const std::string& file : m.files()) {
        EXPECT_TRUE(checked.count(fs::path(file).extension().string())) << file;
    }
}
