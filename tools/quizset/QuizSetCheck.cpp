// The quiz set rules.
//
// [SECTION] Rule data
// [SECTION] Messages
// [SECTION] Structure: header, fields, numbering, bonus
// [SECTION] Content: text, answers, duplicates, explanations, telling rows
// [SECTION] Layout
// [SECTION] Entry points
#include "quizset/QuizSetCheck.h"

#include <algorithm>
#include <map>

#include "quizset/Utf8Text.h"

namespace {

// [SECTION] Rule data

constexpr int kMaxAnswerChars = 14;
const char* const kExplanationOpen = " [ ";
const char* const kExplanationClose = " ] 입니다.";
const int kBracketEndingRows[] = {29, 407, 961};

// Rows whose content the game and its tests rely on; a null field is not fixed.
struct TellingRow {
    int id;
    int bonus;  // -1: not fixed
    const char* question;
    const char* answer;
    const char* wrong;
    const char* explanation;
};
const TellingRow kTellingRows[] = {
    {0, 0, "백설공주를 깊은 잠에 빠지게 한 독이든 과일은?", "사과", "오렌지",
     "백설공주를 깊은 잠에 빠지게 한 독이든 과일은 [ 사과 ] 입니다."},
    {2, 1, "세계에서 가장 높은 폭포는?", "앙헬 폭포", "나이아가라", nullptr},
    {29, -1, nullptr, nullptr, nullptr, "부부 사이에는 촌수가 [ 없습니다. ]"},
    {1299, 1, "자유의 여신상을 만든 나라는?", "프랑스", "미국",
     "자유의 여신상을 만든 나라는 [ 프랑스 ] 입니다."},
};

// Where the game draws each text: the question board's label, the fail layer's explanation and
// the answer boxes.
constexpr int kQuestionFontSize = 30;
constexpr float kQuestionLineHeight = 32.0f;
constexpr float kQuestionWidth = 412.0f;
constexpr float kQuestionHeight = 148.0f;
// The board shows "N. " before the question; a two-digit number is the realistic widest.
const char* const kQuestionPrefix = "99. ";
constexpr int kExplanationFontSize = 24;
constexpr float kExplanationWidth = 428.0f;
constexpr float kExplanationHeight = 96.0f;
constexpr int kAnswerFontSize = 40;
constexpr float kAnswerBoxWidth = 264.0f;

// Both answer labels are scaled by the longer answer's character count.
struct AnswerScale {
    int minChars;
    float scale;
};
const AnswerScale kAnswerScales[] = {{11, 0.5f}, {9, 0.6f}, {7, 0.75f}, {0, 1.0f}};

float answerScale(int longerChars) {
    for (const AnswerScale& s : kAnswerScales) {
        if (longerChars >= s.minChars) return s.scale;
    }
    return 1.0f;
}

// [SECTION] Messages

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

class Reporter {
public:
    explicit Reporter(QuizSetReport& report) : m_report(report) {}
    void add(int line, const std::string& rule, const std::string& detail) {
        m_report.violations.push_back(QuizSetViolation{line, rule, detail});
    }

private:
    QuizSetReport& m_report;
};

bool parseInt(const std::string& text, int& value) {
    if (text.empty() || text.size() > 9) return false;
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    value = std::stoi(text);
    return true;
}

bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// [SECTION] Structure: header, fields, numbering, bonus

void checkHeader(const QuizSetFile& file, Reporter& out) {
    const std::string& header = file.header();
    if (header.rfind("\xEF\xBB\xBF", 0) == 0) {
        out.add(1, "header",
                "the file starts with a byte-order mark; save it as UTF-8 without one");
    } else if (!header.empty() && header.back() == '\r') {
        out.add(1, "header", "the file has Windows (CRLF) line ends; save it with LF line ends");
    } else if (header != QuizSetFile::kHeader) {
        out.add(1, "header",
                "expected the tab-separated header " + quoted(QuizSetFile::kHeader) + ", found " +
                    quoted(header));
    }
}

bool hasAllFields(const QuizSetRow& row, Reporter& out) {
    if (row.fields.size() == QuizSetFile::kFieldCount) return true;
    if (row.fields.size() == 1 && row.fields[0].empty()) {
        out.add(row.line, "field-count", "blank line");
    } else {
        out.add(row.line, "field-count",
                "expected " + std::to_string(QuizSetFile::kFieldCount) +
                    " tab-separated fields, found " + std::to_string(row.fields.size()));
    }
    return false;
}

// Checks ids and bonus values; fills idLines (id -> line) for the rows that have a usable id.
void checkNumbering(const QuizSetFile& file, const QuizSetRules& rules, Reporter& out,
                    std::map<int, int>& idLines, QuizSetReport& report) {
    int previousId = -1;
    for (const QuizSetRow& row : file.rows()) {
        if (!hasAllFields(row, out)) continue;
        ++report.rowCount;
        const std::string& idText = row.fields[QuizSetFile::kId];
        int id = 0;
        if (!parseInt(idText, id)) {
            out.add(row.line, "numbering", "id " + quoted(idText) + " is not a number");
        } else if (id >= rules.rowCount) {
            out.add(row.line, "numbering",
                    "id " + idText + " is past the last id " + std::to_string(rules.rowCount - 1));
        } else if (idLines.count(id)) {
            out.add(row.line, "numbering",
                    "id " + idText + " already used on line " + std::to_string(idLines[id]));
        } else {
            if (id < previousId) {
                out.add(row.line, "numbering",
                        "id " + idText + " comes after id " + std::to_string(previousId) +
                            "; keep the rows in ascending order");
            }
            idLines[id] = row.line;
            previousId = std::max(previousId, id);
        }
        const std::string& bonus = row.fields[QuizSetFile::kBonus];
        if (bonus == "1") {
            ++report.bonusCount;
        } else if (bonus != "0") {
            out.add(row.line, "bonus", "bonus must be 0 or 1, found " + quoted(bonus));
        }
    }
}

void checkCompleteness(const QuizSetRules& rules, const std::map<int, int>& idLines,
                       const QuizSetReport& report, Reporter& out) {
    if (report.rowCount != rules.rowCount) {
        out.add(0, "row-count",
                "expected " + std::to_string(rules.rowCount) + " quiz rows, found " +
                    std::to_string(report.rowCount));
    }
    std::vector<int> missing;
    for (int id = 0; id < rules.rowCount; ++id) {
        if (!idLines.count(id)) missing.push_back(id);
    }
    if (missing.empty()) return;
    std::string list;
    for (std::size_t i = 0; i < missing.size() && i < 10; ++i) {
        list += (i ? ", " : "") + std::to_string(missing[i]);
    }
    if (missing.size() > 10) list += ", ...";
    out.add(0, "numbering",
            std::to_string(missing.size()) + " id(s) missing from 0.." +
                std::to_string(rules.rowCount - 1) + ": " + list);
}

// [SECTION] Content: text, answers, duplicates, explanations, telling rows

bool checkText(const QuizSetRow& row, Reporter& out) {
    bool clean = true;
    for (int f = 0; f < QuizSetFile::kFieldCount; ++f) {
        const std::string& text = row.fields[f];
        const std::string name = QuizSetFile::kFieldNames[f];
        std::size_t offset = 0;
        if (text.empty()) {
            out.add(row.line, "empty-field", name + " is empty");
            clean = false;
        } else if (!Utf8Text::isValid(text, &offset)) {
            out.add(row.line, "utf8",
                    name + " is not valid UTF-8 (byte " + std::to_string(offset) + ")");
            clean = false;
        } else if ((offset = Utf8Text::findControl(text)) != std::string::npos) {
            const bool cr = text[offset] == '\r';
            out.add(row.line, "control-char",
                    name + (cr ? " ends with a carriage return; save with LF line endings"
                               : " holds a control character at byte " + std::to_string(offset)));
            clean = false;
        }
    }
    return clean;
}

void checkAnswers(const QuizSetRow& row, Reporter& out) {
    const std::string& answer = row.fields[QuizSetFile::kAnswer];
    const std::string& wrong = row.fields[QuizSetFile::kWrong];
    if (answer == wrong) {
        out.add(row.line, "same-answers", "answer and wrong are both " + quoted(answer));
    }
    for (int f : {QuizSetFile::kAnswer, QuizSetFile::kWrong}) {
        const int chars = Utf8Text::countChars(row.fields[f]);
        if (chars > kMaxAnswerChars) {
            out.add(row.line, "answer-length",
                    std::string(QuizSetFile::kFieldNames[f]) + " " + quoted(row.fields[f]) +
                        " has " + std::to_string(chars) + " characters, at most " +
                        std::to_string(kMaxAnswerChars) + " fit");
        }
    }
}

void checkExplanation(const QuizSetRow& row, int id, Reporter& out) {
    const std::string& explanation = row.fields[QuizSetFile::kExplanation];
    if (QuizSetCheck::isBracketEndingRow(id)) {
        // The bracket keeps one space inside on both sides here too.
        if (!endsWith(explanation, " ]") || explanation.find("[ ") == std::string::npos) {
            out.add(row.line, "explanation",
                    "row " + std::to_string(id) +
                        " keeps its verb phrase in the bracket: it must contain \"[ \" and end "
                        "with \" ]\", found " +
                        quoted(explanation));
        }
        return;
    }
    const std::string expected = QuizSetCheck::expectedExplanation(
        row.fields[QuizSetFile::kQuestion], row.fields[QuizSetFile::kAnswer]);
    if (explanation != expected) {
        out.add(row.line, "explanation",
                "expected " + quoted(expected) + ", found " + quoted(explanation));
    }
}

void checkTellingRow(const QuizSetRow& row, int id, Reporter& out) {
    for (const TellingRow& t : kTellingRows) {
        if (t.id != id) continue;
        if (t.bonus >= 0 && row.fields[QuizSetFile::kBonus] != std::to_string(t.bonus)) {
            out.add(row.line, "telling-row",
                    "row " + std::to_string(id) + " must have bonus " + std::to_string(t.bonus));
        }
        const struct {
            int field;
            const char* value;
        } fixed[] = {{QuizSetFile::kQuestion, t.question},
                     {QuizSetFile::kAnswer, t.answer},
                     {QuizSetFile::kWrong, t.wrong},
                     {QuizSetFile::kExplanation, t.explanation}};
        for (const auto& f : fixed) {
            if (f.value && row.fields[f.field] != f.value) {
                out.add(row.line, "telling-row",
                        "row " + std::to_string(id) + " must have " +
                            QuizSetFile::kFieldNames[f.field] + " " + quoted(f.value) + ", found " +
                            quoted(row.fields[f.field]));
            }
        }
    }
}

// [SECTION] Layout

void checkLayout(const QuizSetRow& row, const QuizTextMeasure& measure, Reporter& out) {
    const std::string question = kQuestionPrefix + row.fields[QuizSetFile::kQuestion];
    const int questionLines = measure.wrappedLines(question, kQuestionFontSize, kQuestionWidth);
    if (questionLines * kQuestionLineHeight > kQuestionHeight) {
        out.add(row.line, "layout-question",
                "the question takes " + std::to_string(questionLines) +
                    " lines on the board; at most " +
                    std::to_string(static_cast<int>(kQuestionHeight / kQuestionLineHeight)) +
                    " fit");
    }
    const std::string& explanation = row.fields[QuizSetFile::kExplanation];
    const int explanationLines =
        measure.wrappedLines(explanation, kExplanationFontSize, kExplanationWidth);
    const float lineHeight = measure.lineHeight(kExplanationFontSize);
    if (explanationLines * lineHeight > kExplanationHeight) {
        out.add(row.line, "layout-explanation",
                "the explanation takes " + std::to_string(explanationLines) +
                    " lines on the fail screen; at most " +
                    std::to_string(static_cast<int>(kExplanationHeight / lineHeight)) + " fit");
    }
    const std::string& answer = row.fields[QuizSetFile::kAnswer];
    const std::string& wrong = row.fields[QuizSetFile::kWrong];
    const float scale =
        answerScale(std::max(Utf8Text::countChars(answer), Utf8Text::countChars(wrong)));
    for (int f : {QuizSetFile::kAnswer, QuizSetFile::kWrong}) {
        const float width = measure.lineWidth(row.fields[f], kAnswerFontSize) * scale;
        if (width > kAnswerBoxWidth) {
            out.add(row.line, "layout-answer",
                    std::string(QuizSetFile::kFieldNames[f]) + " " + quoted(row.fields[f]) +
                        " is " + std::to_string(static_cast<int>(width + 0.5f)) +
                        " wide at scale " + std::to_string(scale).substr(0, 4) + "; the box is " +
                        std::to_string(static_cast<int>(kAnswerBoxWidth)));
        }
    }
}

int rowId(const QuizSetRow& row) {
    int id = -1;
    return parseInt(row.fields[QuizSetFile::kId], id) ? id : -1;
}

}  // namespace

// [SECTION] Entry points

std::string QuizSetViolation::message() const {
    const std::string where = line > 0 ? "line " + std::to_string(line) : "file";
    return where + ": " + rule + ": " + detail;
}

bool QuizSetReport::hasRule(const std::string& rule, int line) const {
    return std::any_of(violations.begin(), violations.end(),
                       [&](const QuizSetViolation& v) { return v.rule == rule && v.line == line; });
}

namespace {

QuizSetReport checkStructureInto(const QuizSetFile& file, const QuizSetRules& rules,
                                 std::map<int, int>& idLines) {
    QuizSetReport report;
    Reporter out(report);
    checkHeader(file, out);
    checkNumbering(file, rules, out, idLines, report);
    checkCompleteness(rules, idLines, report, out);
    return report;
}

}  // namespace

QuizSetReport QuizSetCheck::checkStructure(const QuizSetFile& file, const QuizSetRules& rules) {
    std::map<int, int> idLines;
    return checkStructureInto(file, rules, idLines);
}

QuizSetReport QuizSetCheck::check(const QuizSetFile& file, const QuizTextMeasure* measure,
                                  const QuizSetRules& rules) {
    std::map<int, int> idLines;
    QuizSetReport report = checkStructureInto(file, rules, idLines);
    Reporter out(report);
    if (report.bonusCount != rules.bonusRows) {
        out.add(0, "bonus-count",
                std::to_string(report.bonusCount) + " rows have bonus 1, expected " +
                    std::to_string(rules.bonusRows));
    }
    std::map<std::string, int> questionLines;
    for (const QuizSetRow& row : file.rows()) {
        if (row.fields.size() != QuizSetFile::kFieldCount) continue;
        if (!checkText(row, out)) continue;
        // A row whose id was rejected (or taken by an earlier row) is held to no row's rules.
        const int id = rowId(row);
        const bool ownsId = id >= 0 && idLines.count(id) && idLines.at(id) == row.line;
        checkAnswers(row, out);
        const std::string& question = row.fields[QuizSetFile::kQuestion];
        const auto seen = questionLines.emplace(question, row.line);
        if (!seen.second) {
            out.add(row.line, "duplicate-question",
                    "the same question as line " + std::to_string(seen.first->second));
        }
        checkExplanation(row, ownsId ? id : -1, out);
        if (ownsId) checkTellingRow(row, id, out);
        if (measure) checkLayout(row, *measure, out);
    }
    std::stable_sort(
        report.violations.begin(), report.violations.end(),
        [](const QuizSetViolation& a, const QuizSetViolation& b) { return a.line < b.line; });
    return report;
}

std::string QuizSetCheck::expectedExplanation(const std::string& question,
                                              const std::string& answer) {
    std::string base = question;
    if (!base.empty() && base.back() == '?') base.pop_back();
    return base + kExplanationOpen + answer + kExplanationClose;
}

bool QuizSetCheck::isBracketEndingRow(int id) {
    return std::find(std::begin(kBracketEndingRows), std::end(kBracketEndingRows), id) !=
           std::end(kBracketEndingRows);
}
