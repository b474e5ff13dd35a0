// The rules every quiz set must follow before it is compiled into the game: numbering, the
// telling rows, bonus values and count, non-empty and distinct fields, answer length, the
// explanation form, clean UTF-8 and (with a text measure) the layout on the quiz board, the fail
// layer and the answer boxes. It reports every violation with its line; it never fixes anything.
#pragma once

#include <string>
#include <vector>

#include "quizset/QuizSetFile.h"

struct QuizSetViolation {
    int line = 0;  // 0 when the violation concerns the whole file
    std::string rule;
    std::string detail;
    std::string message() const;  // "line 12: answer-length: ..."
};

struct QuizSetReport {
    std::vector<QuizSetViolation> violations;
    int rowCount = 0;
    int bonusCount = 0;
    bool hasRule(const std::string& rule, int line) const;
};

// How wide a single line of text is drawn, in design pixels, with the game's font at a size.
// The layout rules use it to wrap text the way the game's labels do.
class QuizTextMeasure {
public:
    virtual ~QuizTextMeasure() = default;
    virtual float lineWidth(const std::string& text, int fontSize) const = 0;
    // Number of lines text takes when wrapped into width at fontSize.
    virtual int wrappedLines(const std::string& text, int fontSize, float width) const = 0;
    // The font's own distance between lines at fontSize, for labels that do not set one.
    virtual float lineHeight(int fontSize) const = 0;
};

// Whole-set figures a small test set may change; the game's set uses the defaults.
struct QuizSetRules {
    int rowCount = 1300;
    int bonusRows = 375;
};

class QuizSetCheck {
public:
    // Every rule; the layout rules only when measure is given.
    static QuizSetReport check(const QuizSetFile& file, const QuizTextMeasure* measure = nullptr,
                               const QuizSetRules& rules = QuizSetRules());
    // Only what the generator needs to compile a complete table: the header, seven fields a row,
    // ids 0..rowCount-1 in order and bonus 0 or 1.
    static QuizSetReport checkStructure(const QuizSetFile& file,
                                        const QuizSetRules& rules = QuizSetRules());

    // The explanation a row must have under the common form: the question without its final
    // "?", then " [ ", the answer and " ] 입니다.".
    static std::string expectedExplanation(const std::string& question, const std::string& answer);
    // Rows whose explanation puts a verb phrase inside the bracket and ends with it.
    static bool isBracketEndingRow(int id);
};
