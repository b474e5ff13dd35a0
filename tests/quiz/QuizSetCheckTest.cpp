// The quiz set rules on small bad fixtures, and the whole-set rules on a generated full set.
#include <gtest/gtest.h>

#include <string>

#include "quizset/CppLiteral.h"
#include "quizset/QuizSetCheck.h"
#include "quizset/QuizSetFile.h"
#include "quizset/Utf8Text.h"

namespace {

const std::string kFixtures = std::string(TOVREL_SOURCE_DIR) + "/tests/quiz/fixtures/";

// The fixtures hold rows 0..2 with one bonus row.
QuizSetRules smallRules() {
    QuizSetRules rules;
    rules.rowCount = 3;
    rules.bonusRows = 1;
    return rules;
}

QuizSetReport checkFixture(const std::string& name) {
    QuizSetFile file;
    EXPECT_TRUE(file.load(kFixtures + name)) << name;
    return QuizSetCheck::check(file, nullptr, smallRules());
}

std::string describe(const QuizSetReport& report) {
    std::string all;
    for (const QuizSetViolation& v : report.violations) all += v.message() + "\n";
    return all;
}

TEST(QuizSetCheckTest, CleanFixturesPass) {
    for (const char* name : {"good.tsv", "good_long_answer.tsv"}) {
        const QuizSetReport report = checkFixture(name);
        EXPECT_TRUE(report.violations.empty()) << name << "\n" << describe(report);
        EXPECT_EQ(report.rowCount, 3);
        EXPECT_EQ(report.bonusCount, 1);
    }
}

TEST(QuizSetCheckTest, EachBadFixtureNamesItsRuleAndLine) {
    const struct {
        const char* fixture;
        const char* rule;
        int line;
    } cases[] = {
        {"bad_header.tsv", "header", 1},
        {"bad_bom.tsv", "header", 1},
        {"bad_numbering.tsv", "numbering", 3},  // "x" is no number
        {"bad_numbering.tsv", "numbering", 5},  // id 2 a second time
        {"bad_numbering.tsv", "numbering", 0},  // id 1 missing
        {"bad_numbering.tsv", "row-count", 0},
        {"bad_fields.tsv", "field-count", 3},  // no category
        {"bad_fields.tsv", "field-count", 4},  // blank line
        {"bad_empty.tsv", "empty-field", 3},
        {"bad_bonus.tsv", "bonus", 3},
        {"bad_answers.tsv", "same-answers", 3},
        {"bad_answers.tsv", "answer-length", 4},  // 15 characters
        {"bad_explanation.tsv", "explanation", 3},
        {"bad_explanation.tsv", "explanation", 4},
        {"bad_duplicate.tsv", "duplicate-question", 3},
        {"bad_utf8.tsv", "utf8", 3},
        {"bad_control.tsv", "control-char", 3},  // a bell inside the question
        {"bad_control.tsv", "control-char", 4},  // a CRLF line ending
        {"bad_telling.tsv", "telling-row", 2},
        {"bad_telling.tsv", "telling-row", 4},
    };
    for (const auto& c : cases) {
        const QuizSetReport report = checkFixture(c.fixture);
        EXPECT_TRUE(report.hasRule(c.rule, c.line))
            << c.fixture << ": expected " << c.rule << " on line " << c.line << ", got\n"
            << describe(report);
    }
}

TEST(QuizSetCheckTest, MessagesNameTheLineAndTheRule) {
    const QuizSetReport report = checkFixture("bad_answers.tsv");
    ASSERT_FALSE(report.violations.empty());
    EXPECT_EQ(report.violations.front().message().rfind("line 3: same-answers: ", 0), 0u)
        << report.violations.front().message();
}

// A full, valid set built the way the writers build theirs.
class FullSet {
public:
    FullSet() {
        for (int id = 0; id < 1300; ++id) {
            const std::string question = "문제 " + std::to_string(id) + "번의 답은?";
            const std::string answer = "답" + std::to_string(id);
            m_rows.push_back({std::to_string(id), id < 375 ? "1" : "0", question, answer,
                              "오답" + std::to_string(id),
                              QuizSetCheck::expectedExplanation(question, answer), "상식"});
        }
        m_rows[0] = {
            "0",    "0",      "백설공주를 깊은 잠에 빠지게 한 독이든 과일은?",
            "사과", "오렌지", "백설공주를 깊은 잠에 빠지게 한 독이든 과일은 [ 사과 ] 입니다.",
            "동화"};
        m_rows[2] = {"2",         "1",          "세계에서 가장 높은 폭포는?",
                     "앙헬 폭포", "나이아가라", "세계에서 가장 높은 폭포는 [ 앙헬 폭포 ] 입니다.",
                     "지리"};
        m_rows[1299] = {"1299",   "1",    "자유의 여신상을 만든 나라는?",
                        "프랑스", "미국", "자유의 여신상을 만든 나라는 [ 프랑스 ] 입니다.",
                        "세계"};
        // Rows 0..374 start as bonus rows; row 0 gives its bonus to row 1299: 375 in all.
        m_rows[29] = {"29",   "1",   "부부 사이의 촌수는?",
                      "없다", "1촌", "부부 사이에는 촌수가 [ 없습니다. ]",
                      "상식"};
        m_rows[407][5] = "문제 407번에는 [ 답이 있습니다. ]";
        m_rows[961][5] = "문제 961번에는 [ 답이 있습니다. ]";
    }
    std::vector<std::string>& row(int id) { return m_rows[id]; }
    QuizSetReport check() const {
        std::string text = std::string(QuizSetFile::kHeader) + "\n";
        for (const auto& r : m_rows) {
            for (std::size_t f = 0; f < r.size(); ++f) text += (f ? "\t" : "") + r[f];
            text += "\n";
        }
        QuizSetFile file;
        file.parse(text);
        return QuizSetCheck::check(file);
    }

private:
    std::vector<std::vector<std::string>> m_rows;
};

TEST(QuizSetCheckTest, AFullSetPassesAndCountsBonusRows) {
    const QuizSetReport report = FullSet().check();
    EXPECT_TRUE(report.violations.empty()) << describe(report);
    EXPECT_EQ(report.rowCount, 1300);
    EXPECT_EQ(report.bonusCount, 375);
}

TEST(QuizSetCheckTest, OnlyThreeRowsMayEndWithTheBracket) {
    FullSet set;
    set.row(407)[5] = "문제 407번에는 [ 답407 ] 입니다.";  // ends with the sentence, not "]"
    set.row(961)[5] = "문제 961번에는 답이 없습니다.";     // no bracket at all
    set.row(30)[5] = "문제 30번에는 [ 답이 있습니다. ]";
    const QuizSetReport report = set.check();
    EXPECT_TRUE(report.hasRule("explanation", 407 + 2)) << describe(report);
    EXPECT_TRUE(report.hasRule("explanation", 961 + 2));
    EXPECT_TRUE(report.hasRule("explanation", 30 + 2));
}

TEST(QuizSetCheckTest, BracketEndingRowsKeepOneSpaceInsideTheBracket) {
    const struct {
        const char* explanation;
        bool broken;
    } cases[] = {
        {"문제 961번에는 [ 답이 있습니다. ]", false},
        {"문제 961번에는 [ 답이 있습니다.]", true},
        {"문제 961번에는 [답이 있습니다. ]", true},
        {"문제 961번에는 [답이 있습니다.]", true},
    };
    for (const auto& c : cases) {
        FullSet set;
        set.row(961)[5] = c.explanation;
        const QuizSetReport report = set.check();
        EXPECT_EQ(report.hasRule("explanation", 961 + 2), c.broken) << c.explanation << "\n"
                                                                    << describe(report);
    }
}

TEST(QuizSetCheckTest, WholeSetCountsAreChecked) {
    FullSet set;
    set.row(700)[1] = "1";
    set.row(1299)[4] = "프랑스";  // also breaks a telling row
    const QuizSetReport report = set.check();
    EXPECT_TRUE(report.hasRule("bonus-count", 0)) << describe(report);
    EXPECT_TRUE(report.hasRule("telling-row", 1299 + 2));
    EXPECT_TRUE(report.hasRule("same-answers", 1299 + 2));
    EXPECT_FALSE(report.hasRule("telling-row", 29 + 2));
}

TEST(QuizSetCheckTest, Row29KeepsItsExactExplanation) {
    FullSet set;
    set.row(29)[5] = "부부 사이에는 촌수가 [ 있습니다. ]";
    EXPECT_TRUE(set.check().hasRule("telling-row", 29 + 2));
}

TEST(QuizSetCheckTest, Utf8CountsCharactersNotBytes) {
    EXPECT_EQ(Utf8Text::countChars("앙헬 폭포"), 5);
    EXPECT_TRUE(Utf8Text::isValid("♥ ㅋㅋ"));
    std::size_t at = 0;
    EXPECT_FALSE(Utf8Text::isValid("ab\xC0\xAF", &at));  // overlong "/"
    EXPECT_EQ(at, 2u);
    EXPECT_FALSE(Utf8Text::isValid("\xED\xA0\x80"));    // a surrogate
    EXPECT_FALSE(Utf8Text::isValid("\xEC\x9E"));        // cut short
    EXPECT_EQ(Utf8Text::findControl("a\xC2\x85"), 1u);  // C1 next line
    EXPECT_EQ(Utf8Text::findControl("¡ok"), std::string::npos);
}

TEST(QuizSetCheckTest, LiteralsCannotBreakTheGeneratedSource) {
    const struct {
        const char* text;
        const char* literal;
    } cases[] = {
        {"\\1,900", "\"\\\\1,900\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"왜?\?=", "\"왜?\\?=\""},
        {"a\tb\x01"
         "7",
         "\"a\\011b\\0017\""},
        {"사과", "\"사과\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CppLiteral::quote(c.text), c.literal) << c.text;
    }
}

}  // namespace

namespace {

// Every character as wide as the font size, wrapped character by character, lines 1.25 × size.
class BlockMeasure : public QuizTextMeasure {
public:
    float lineWidth(const std::string& text, int fontSize) const override {
        return static_cast<float>(Utf8Text::countChars(text) * fontSize);
    }
    int wrappedLines(const std::string& text, int fontSize, float width) const override {
        const int perLine = static_cast<int>(width) / fontSize;
        const int chars = Utf8Text::countChars(text);
        return chars == 0 ? 1 : (chars + perLine - 1) / perLine;
    }
    float lineHeight(int fontSize) const override { return fontSize * 1.25f; }
};

QuizSetReport checkLayoutOf(const std::string& question, const std::string& answer,
                            const std::string& wrong, const std::string& explanation) {
    const std::string text = std::string(QuizSetFile::kHeader) + "\n1\t0\t" + question + "\t" +
                             answer + "\t" + wrong + "\t" + explanation + "\tc\n";
    QuizSetFile file;
    file.parse(text);
    BlockMeasure measure;
    return QuizSetCheck::check(file, &measure, QuizSetRules{2, 0});
}

std::string chars(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "가";
    return s;
}

TEST(QuizSetLayoutTest, TextsMustFitTheirBoxes) {
    // Question: "99. " plus the text, 13 characters a line at size 30 in 412, 4 lines of 32 fit
    // in 148. Explanation: 17 a line at size 24 in 428, 3 lines of 30 fit in 96.
    // Answers at size 40 in 264, scaled by the longer one: 6 at 1.0, 13 at 0.5 fit; 14 do not.
    const struct {
        int questionChars;
        int answerChars;
        int wrongChars;
        int explanationChars;
        const char* rule;
        bool broken;
    } cases[] = {
        {48, 2, 2, 51, "layout-question", false},
        {49, 2, 2, 51, "layout-question", true},
        {10, 2, 2, 51, "layout-explanation", false},
        {10, 2, 2, 52, "layout-explanation", true},
        {10, 6, 2, 20, "layout-answer", false},
        {10, 7, 1, 20, "layout-answer", false},   // 0.75 × 280 = 210
        {10, 13, 1, 20, "layout-answer", false},  // 0.5 × 520 = 260
        {10, 2, 14, 20, "layout-answer", true},   // 0.5 × 560 = 280: the wrong answer breaks it
    };
    for (const auto& c : cases) {
        const QuizSetReport report =
            checkLayoutOf(chars(c.questionChars), chars(c.answerChars),
                          "나" + chars(c.wrongChars - 1), chars(c.explanationChars));
        EXPECT_EQ(report.hasRule(c.rule, 2), c.broken)
            << c.rule << " q" << c.questionChars << " a" << c.answerChars << " w" << c.wrongChars
            << " e" << c.explanationChars << "\n"
            << describe(report);
    }
}

}  // namespace
