// The quiz set as written by the content writers: a UTF-8, tab-separated file with one header
// row and one quiz a row. This only splits the text into rows and fields (keeping each row's line
// number for messages); judging the content is QuizSetCheck's job.
#pragma once

#include <string>
#include <vector>

struct QuizSetRow {
    int line = 0;  // 1-based line number in the file (the header is line 1)
    std::vector<std::string> fields;
};

class QuizSetFile {
public:
    enum Field { kId, kBonus, kQuestion, kAnswer, kWrong, kExplanation, kCategory, kFieldCount };
    static const char* const kHeader;
    static const char* const kFieldNames[kFieldCount];

    // Reads and splits a file; false (and nothing kept) when it cannot be read.
    bool load(const std::string& path);
    // Splits text: lines end with '\n' (a final empty line is dropped), fields with a tab.
    void parse(const std::string& text);

    const std::string& text() const { return m_text; }
    const std::string& header() const { return m_header; }
    const std::vector<QuizSetRow>& rows() const { return m_rows; }

private:
    std::string m_text;
    std::string m_header;
    std::vector<QuizSetRow> m_rows;
};
