// quizgen <quizzes.tsv> <output.cpp>: compiles the quiz set into the game's quiz tables.
// A missing set gives tables of empty texts (the checker's test reports it); a set that breaks
// any of the checker's rules (all but the on-screen layout, which needs the font) stops the
// build with every problem listed by line and rule.
#include <cstdio>
#include <fstream>
#include <string>

#include "quizgen/QuizTableWriter.h"
#include "quizset/QuizSetCheck.h"
#include "quizset/QuizSetFile.h"

namespace {

constexpr int kQuizRows = 1300;

// Writes only when the content changes, so an unchanged set does not rebuild the game.
bool writeIfChanged(const std::string& path, const std::string& content) {
    std::ifstream in(path, std::ios::binary);
    if (in) {
        const std::string old((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
        if (old == content) return true;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    out.close();
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: quizgen <quizzes.tsv> <output.cpp>\n");
        return 2;
    }
    const std::string input = argv[1];
    const std::string output = argv[2];
    QuizSetFile file;
    std::string source;
    if (!file.load(input)) {
        std::fprintf(stderr, "quizgen: %s missing; the quiz tables are left empty\n",
                     input.c_str());
        source = QuizTableWriter::emptySource(kQuizRows);
    } else {
        QuizSetRules rules;
        rules.rowCount = kQuizRows;
        const QuizSetReport report = QuizSetCheck::check(file, nullptr, rules);
        if (!report.violations.empty()) {
            for (const QuizSetViolation& v : report.violations) {
                std::fprintf(stderr, "%s: %s\n", input.c_str(), v.message().c_str());
            }
            std::fprintf(stderr, "quizgen: %zu problem(s); no quiz tables written\n",
                         report.violations.size());
            return 1;
        }
        source = QuizTableWriter::source(file, kQuizRows);
    }
    if (!writeIfChanged(output, source)) {
        std::fprintf(stderr, "quizgen: cannot write %s\n", output.c_str());
        return 1;
    }
    return 0;
}
