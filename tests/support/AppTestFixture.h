// Shared fixture of the app and launch tests: a fresh writable directory per test, a fresh
// AppManager state, the fake clock, a recording audio back end, and helpers to read and plant the
// save file.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/AppManager.h"
#include "engine/audio/null/RecordingAudioBackend.h"

class AppTestFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string savePath() const { return m_dir + kSaveFileName; }
    std::vector<uint8_t> readSaveFile() const;         // raw bytes as stored
    std::vector<uint8_t> readUnscrambledSave() const;  // the record bytes
    void writeSaveFile(const std::vector<uint8_t>& bytes) const;
    std::vector<std::string> dataDirEntries() const;  // names in the data directory, sorted
    static std::vector<uint8_t> recordBytes(const S_SAVE_RECORD& r);
    static std::vector<uint8_t> scrambled(std::vector<uint8_t> bytes);

    std::string m_dir;
    AppManager* app = nullptr;
    eng::RecordingAudioBackend* audio = nullptr;  // what the game asked of the audio player
};
