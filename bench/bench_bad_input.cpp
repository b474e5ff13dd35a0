// What hostile input costs: a label of a 100,000-character line, a save file of 1 GiB (sparse)
// loaded at start-up, a picture that is not one. Each should stay in milliseconds; run with
// /usr/bin/time -v to see the peak memory too.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/AppManager.h"
#include "engine/audio/null/RecordingAudioBackend.h"
#include "engine/io/FileUtils.h"
#include "engine/render/ImageDecoder.h"
#include "engine/scene/Label.h"

namespace {

const std::string kFont = std::string(TOVREL_SOURCE_DIR) + "/assets/font/font.ttf";

void BM_LabelOfAHugeLine(benchmark::State& state) {
    std::string text;
    for (int i = 0; i < 100000; ++i) text += "가";
    for (auto _ : state) {
        auto label = eng::Label::create(text, kFont, 30);
        benchmark::DoNotOptimize(label);
    }
}
BENCHMARK(BM_LabelOfAHugeLine)->Unit(benchmark::kMillisecond);

void BM_LoadOfAHugeSaveFile(benchmark::State& state) {
    const std::string dir = std::filesystem::temp_directory_path().string() + "/tovrel-bench-" +
                            std::to_string(::getpid()) + "/";
    std::filesystem::create_directories(dir);
    eng::FileUtils::setWritableDir(dir);
    eng::RecordingAudioBackend::install();  // no sound device in a benchmark
    AppManager* app = AppManager::GetInstance();
    for (auto _ : state) {
        state.PauseTiming();
        std::ofstream(dir + kSaveFileName, std::ios::trunc).close();
        std::filesystem::resize_file(dir + kSaveFileName, 1ULL << 30);
        state.ResumeTiming();
        app->Load();
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LoadOfAHugeSaveFile)->Unit(benchmark::kMillisecond);

void BM_PictureThatIsNotOne(benchmark::State& state) {
    const std::string svg = "<svg width=\"8\" height=\"32000e3\"/>";
    const std::vector<uint8_t> bytes(svg.begin(), svg.end());
    for (auto _ : state) {
        eng::Image img;
        benchmark::DoNotOptimize(eng::ImageDecoder::decodeMemory(bytes, img));
    }
}
BENCHMARK(BM_PictureThatIsNotOne);

}  // namespace

BENCHMARK_MAIN();
