// quizcheck <quizzes.tsv>: checks the quiz set and prints every violation with its line and
// rule, then the counts. Exits 0 only when the set is clean.
#include <cstdio>
#include <string>

#include "quizset/QuizSetCheck.h"
#include "quizset/QuizSetFile.h"

namespace {

// Names the file the way people know it, relative to the repository when it lies inside.
std::string displayName(const std::string& path) {
    const std::string marker = "/content/";
    const std::size_t at = path.rfind(marker);
    return at == std::string::npos ? path : path.substr(at + 1);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: quizcheck <quizzes.tsv>\n");
        return 2;
    }
    const std::string path = argv[1];
    const std::string name = displayName(path);
    QuizSetFile file;
    if (!file.load(path)) {
        std::fprintf(stderr, "%s missing (looked for %s)\n", name.c_str(), path.c_str());
        return 1;
    }
    const QuizSetReport report = QuizSetCheck::check(file);
    for (const QuizSetViolation& v : report.violations) {
        std::printf("%s: %s\n", name.c_str(), v.message().c_str());
    }
    std::printf("%s: %d quiz rows, %d bonus rows, %zu violation(s)\n", name.c_str(),
                report.rowCount, report.bonusCount, report.violations.size());
    return report.violations.empty() ? 0 : 1;
}
