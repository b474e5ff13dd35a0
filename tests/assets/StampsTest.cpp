// The committed assets match their sources: each stamp in assets/.stamps/ lists the sha256 of
// every source file of its generator tools/<name>/ and of the kit every generator shares
// (tools/assetkit/), plus any tool folder it borrows code from. A changed, added or removed
// source without a fresh run of the generator fails here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "Sha256.h"

namespace fs = std::filesystem;

namespace {

const fs::path kRoot = TOVREL_SOURCE_DIR;
const fs::path kStamps = fs::path(TOVREL_TEST_ASSETS) / ".stamps";

// Source files of a generator as the generators count them: everything but Python caches.
std::set<std::string> sourcesOf(const fs::path& toolDir) {
    std::set<std::string> out;
    for (auto it = fs::recursive_directory_iterator(toolDir);
         it != fs::recursive_directory_iterator(); ++it) {
        if (it->is_directory() && it->path().filename() == "__pycache__") {
            it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file() && it->path().extension() != ".pyc") {
            out.insert(fs::relative(it->path(), kRoot).generic_string());
        }
    }
    return out;
}

std::vector<fs::path> stampFiles() {
    std::vector<fs::path> out;
    if (!fs::is_directory(kStamps)) return out;
    for (const auto& e : fs::directory_iterator(kStamps)) {
        if (e.path().extension() == ".sha256") out.push_back(e.path());
    }
    return out;
}

}  // namespace

TEST(StampsTest, EveryStampMatchesItsGeneratorSources) {
    std::vector<fs::path> stamps = stampFiles();
    ASSERT_FALSE(stamps.empty());
    for (const fs::path& stamp : stamps) {
        const std::string name = stamp.stem().string();
        SCOPED_TRACE("stamp " + name);
        const fs::path tool = kRoot / "tools" / name;
        ASSERT_TRUE(fs::is_regular_file(tool / "generate")) << "no generator " << tool;
        std::set<std::string> listed;
        std::ifstream in(stamp);
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty()) continue;
            std::istringstream fields(line);
            std::string hash, path;
            fields >> hash >> path;
            listed.insert(path);
            EXPECT_EQ(Sha256::hexOfFile((kRoot / path).string()), hash)
                << path << " changed since the assets were generated: run tools/" << name
                << "/generate";
        }
        std::set<std::string> actual = sourcesOf(tool);
        const std::set<std::string> kit = sourcesOf(kRoot / "tools" / "assetkit");
        actual.insert(kit.begin(), kit.end());
        for (const std::string& p : actual) {
            EXPECT_TRUE(listed.count(p))
                << p << " is not in the stamp: run tools/" << name << "/generate";
        }
        for (const std::string& p : listed) {
            EXPECT_EQ(p.rfind("tools/", 0), 0u) << p << " is listed but is no tool's source";
        }
    }
}

TEST(StampsTest, EveryGeneratorHasAStamp) {
    for (const auto& e : fs::directory_iterator(kRoot / "tools")) {
        if (!fs::is_regular_file(e.path() / "generate")) continue;
        const std::string name = e.path().filename().string();
        EXPECT_TRUE(fs::is_regular_file(kStamps / (name + ".sha256")))
            << "tools/" << name << " has no stamp";
    }
}

TEST(StampsTest, DigestOfKnownText) {
    EXPECT_EQ(Sha256::hexOf(""),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Sha256::hexOf(std::string(64, 'a')),  // one full block plus the padding block
              "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb");
}
