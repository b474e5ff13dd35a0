/*
 * Runs each test against its own temporary directory, with the engine's clock and audio replaced.
 * SetUp points the engine at the new directory before Init_Var runs, and the file helpers then
 * work on that same directory until TearDown removes it.
 */
#include "AppTestFixture.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/AppHostReceiver.h"
#include "engine/core/Clock.h"
#include "engine/io/FileUtils.h"
#include "util/ZorvUtil.h"

void AppTestFixture::SetUp() {
    // mkdtemp overwrites the X characters in place, so the name has to be a writable array.
    char templ[] = "/tmp/tovrel-app-XXXXXX";
    ASSERT_NE(mkdtemp(templ), nullptr);
    m_dir = std::string(templ) + "/";
    eng::FileUtils::setWritableDir(m_dir);
    eng::Clock::useFakeClock(1700000000);
    audio = &eng::RecordingAudioBackend::install();
    ZorvUtil::SetWriteFaultAfter(-1);
    ZorvUtil::SetMoveAsideFault(0);
    app = AppManager::GetInstance();
    AppHostReceiver::install();
    app->Init_Var();
}

void AppTestFixture::TearDown() {
    ZorvUtil::SetWriteFaultAfter(-1);
    ZorvUtil::SetMoveAsideFault(0);
    eng::Clock::useRealClock();
    // With an error code remove_all does not throw, so a directory that cannot be removed does not
    // fail the test.
    std::error_code ec;
    std::filesystem::remove_all(m_dir, ec);
}

// A missing file gives an empty vector, just as an empty file does.
std::vector<uint8_t> AppTestFixture::readSaveFile() const {
    std::ifstream in(savePath(), std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Relies on SimpleEncrypt undoing itself: a second pass over the stored bytes gives the record.
std::vector<uint8_t> AppTestFixture::readUnscrambledSave() const {
    return scrambled(readSaveFile());
}

void AppTestFixture::writeSaveFile(const std::vector<uint8_t>& bytes) const {
    std::ofstream out(savePath(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
}

std::vector<std::string> AppTestFixture::dataDirEntries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_dir))
        names.push_back(entry.path().filename().string());
    // directory_iterator promises no order; sorting lets a test compare the whole list.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<uint8_t> AppTestFixture::recordBytes(const S_SAVE_RECORD& r) {
    const uint8_t* p = reinterpret_cast<const uint8_t*>(&r);
    return std::vector<uint8_t>(p, p + sizeof(S_SAVE_RECORD));
}

std::vector<uint8_t> AppTestFixture::scrambled(std::vector<uint8_t> bytes) {
    ZorvUtil::SimpleEncrypt(bytes.data(), static_cast<int64_t>(bytes.size()));
    return bytes;
}
