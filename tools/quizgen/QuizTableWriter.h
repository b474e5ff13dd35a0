// Writes the C++ source that defines QUIZ_DATA and QUIZ_EXPLAIN from a checked quiz set. It
// trusts the structure it is given (QuizSetCheck::checkStructure has passed) and never alters the
// texts; every text goes through CppLiteral so no content can change the generated code.
#pragma once

#include <string>

#include "quizset/QuizSetFile.h"

class QuizTableWriter {
public:
    // The tables of a complete set, each row placed by its id.
    static std::string source(const QuizSetFile& file, int rowCount);
    // Tables of empty texts, so the game still builds while the set is not there yet.
    static std::string emptySource(int rowCount);
};
