// The quiz-set parser and checker: any bytes as the quiz set file. Every row keeps its line,
// every violation names a rule, and a set the checker passes has exactly the rows the game's
// tables are built from.
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "quizset/QuizSetCheck.h"
#include "quizset/QuizSetFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    QuizSetFile file;
    file.parse(text);
    int lastLine = 1;
    for (const QuizSetRow& row : file.rows()) {
        FUZZ_CHECK(row.line == lastLine + 1);
        lastLine = row.line;
    }
    // Small whole-set figures, so that short inputs can pass every rule.
    QuizSetRules rules;
    rules.rowCount = 3;
    rules.bonusRows = 1;
    const QuizSetReport report = QuizSetCheck::check(file, nullptr, rules);
    const QuizSetReport structure = QuizSetCheck::checkStructure(file, rules);
    for (const QuizSetViolation& v : report.violations) {
        FUZZ_CHECK(!v.rule.empty());
        FUZZ_CHECK(v.line >= 0 && v.line <= lastLine);
    }
    if (report.violations.empty()) {
        FUZZ_CHECK(structure.violations.empty());
        FUZZ_CHECK(int(file.rows().size()) == rules.rowCount);
    }
    return 0;
}
