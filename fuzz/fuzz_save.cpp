// The save loader: any bytes as the save file. Whatever record a load accepts is plausible, and
// saving it and loading it again gives the same record back (counting the launch only), both
// for the record reader alone and for the game's Load and Save through a real file; a file the
// load does not take as it is is kept, byte for byte.
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "FuzzCheck.h"
#include "app/AppManager.h"
#include "app/SaveRecordReader.h"
#include "engine/audio/null/RecordingAudioBackend.h"
#include "engine/io/FileUtils.h"
#include "util/ZorvUtil.h"

namespace {

bool sameRecord(const S_SAVE_RECORD& a, const S_SAVE_RECORD& b) {
    return std::memcmp(&a, &b, sizeof(S_SAVE_RECORD)) == 0;
}

void checkReader(const uint8_t* data, size_t size) {
    S_SAVE_RECORD accepted;
    SaveRecordReader::decode(data, size, accepted);
    FUZZ_CHECK(SaveRecordReader::plausible(accepted));
    S_SAVE_RECORD saved = accepted;
    ZorvUtil::SimpleEncrypt(reinterpret_cast<uint8_t*>(&saved), kSaveRecordSize);
    S_SAVE_RECORD reread;
    FUZZ_CHECK(SaveRecordReader::decode(reinterpret_cast<const uint8_t*>(&saved), sizeof saved,
                                        reread) == SaveRecordReader::Verdict::Scrambled);
    FUZZ_CHECK(sameRecord(reread, accepted));
}

// A data directory of this process's own, in memory where the system has it.
const std::string& dataDir() {
    static const std::string dir = [] {
        const std::string base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp";
        return base + "/tovrel-fuzz-save-" + std::to_string(::getpid()) + "/";
    }();
    return dir;
}

void checkLoad(const uint8_t* data, size_t size) {
    std::filesystem::remove_all(dataDir());
    std::filesystem::create_directories(dataDir());
    {
        std::ofstream out(dataDir() + kSaveFileName, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    AppManager* app = AppManager::GetInstance();
    app->Init_Var();
    app->Load();
    FUZZ_CHECK(app->check_save_file());
    // Nothing is lost: a file not taken exactly as it is stays beside the new save.
    const std::string kept = dataDir() + kSaveFileName + ".damaged";
    if (std::filesystem::exists(kept)) {
        std::ifstream in(kept, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        FUZZ_CHECK(bytes.size() == size && std::memcmp(bytes.data(), data, size) == 0);
    } else {
        S_SAVE_RECORD r;
        const SaveRecordReader::Verdict v = SaveRecordReader::decode(data, size, r);
        FUZZ_CHECK(v == SaveRecordReader::Verdict::FirstRun ||
                   (size == kSaveRecordSize && (v == SaveRecordReader::Verdict::Scrambled ||
                                                v == SaveRecordReader::Verdict::Plain)));
    }
    FUZZ_CHECK(app->currentChar() >= 0 && app->currentChar() < kOwnedCharSlots);
    FUZZ_CHECK(std::filesystem::file_size(dataDir() + kSaveFileName) == kSaveRecordSize);
    S_SAVE_RECORD first = app->record();
    app->Init_Var();
    app->Load();
    if (first.launchCount < INT32_MAX) first.launchCount += 1;
    FUZZ_CHECK(sameRecord(app->record(), first));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        eng::RecordingAudioBackend::install();  // no sound device while fuzzing
        eng::FileUtils::setWritableDir(dataDir());
        std::atexit([] { std::filesystem::remove_all(dataDir()); });
        return true;
    }();
    (void)ready;
    checkReader(data, size);
    checkLoad(data, size);
    return 0;
}
