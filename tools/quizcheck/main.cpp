// quizcheck <quizzes.tsv> [--font font.ttf]: checks the quiz set and prints every violation with
// its line and rule, then the counts. With a font the layout rules run too. Exits 0 only when
// the set is clean.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "quizcheck/EngineTextMeasure.h"
#include "quizset/QuizSetCheck.h"
#include "quizset/QuizSetFile.h"

namespace {

// Names the file the way people know it, relative to the repository when it lies inside.
std::string displayName(const std::string& path) {
    const std::string marker = "/content/";
    const std::size_t at = path.rfind(marker);
    return at == std::string::npos ? path : path.substr(at + 1);
}

void usage() {
    std::fprintf(stderr, "usage: quizcheck <quizzes.tsv> [--font font.ttf]\n");
}

}  // namespace

int main(int argc, char** argv) {
    std::string path;
    std::string font;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--font" && i + 1 < argc) {
            font = argv[++i];
        } else if (path.empty() && arg.rfind("--", 0) != 0) {
            path = arg;
        } else {
            usage();
            return 2;
        }
    }
    if (path.empty()) {
        usage();
        return 2;
    }
    const std::string name = displayName(path);
    QuizSetFile file;
    if (!file.load(path)) {
        std::fprintf(stderr, "%s missing (looked for %s)\n", name.c_str(), path.c_str());
        return 1;
    }
    std::unique_ptr<EngineTextMeasure> measure;
    if (!font.empty()) {
        // The engine would look for a relative path under its assets root.
        measure = std::make_unique<EngineTextMeasure>(std::filesystem::absolute(font).string());
        if (!measure->usable()) {
            std::fprintf(stderr, "quizcheck: cannot open the font %s\n", font.c_str());
            return 1;
        }
    }
    const QuizSetReport report = QuizSetCheck::check(file, measure.get());
    for (const QuizSetViolation& v : report.violations) {
        std::printf("%s: %s\n", name.c_str(), v.message().c_str());
    }
    std::printf("%s: %d quiz rows, %d bonus rows, %zu violation(s)%s\n", name.c_str(),
                report.rowCount, report.bonusCount, report.violations.size(),
                measure ? "" : "; layout not checked (no --font)");
    return report.violations.empty() ? 0 : 1;
}
