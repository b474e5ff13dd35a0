// Reading and splitting the quiz set file.
#include "quizset/QuizSetFile.h"

#include <fstream>
#include <sstream>

const char* const QuizSetFile::kHeader =
    "id\tbonus\tquestion\tanswer\twrong\texplanation\tcategory";
const char* const QuizSetFile::kFieldNames[kFieldCount] = {
    "id", "bonus", "question", "answer", "wrong", "explanation", "category"};

namespace {

std::vector<std::string> splitFields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        if (tab == std::string::npos) {
            fields.push_back(line.substr(start));
            return fields;
        }
        fields.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
}

}  // namespace

bool QuizSetFile::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) {
        return false;
    }
    parse(buffer.str());
    return true;
}

void QuizSetFile::parse(const std::string& text) {
    m_text = text;
    m_header.clear();
    m_rows.clear();
    std::size_t start = 0;
    int line = 1;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string content = text.substr(start, end - start);
        if (line == 1) {
            m_header = content;
        } else {
            m_rows.push_back(QuizSetRow{line, splitFields(content)});
        }
        start = end + 1;
        ++line;
    }
}
