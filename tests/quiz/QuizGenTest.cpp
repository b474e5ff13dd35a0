// The build's quiz-table generator refuses a broken quiz set the way the checker does: the real
// set with one row broken stops it, naming the line and the rule, and no tables are written.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kQuizSet = std::string(TOVREL_SOURCE_DIR) + "/content/quizzes.tsv";
const std::string kQuizGen = std::string(TOVREL_BINARY_DIR) + "/tools/quizgen/quizgen";

std::vector<std::string> readLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    for (std::string f; std::getline(in, f, '\t');) fields.push_back(f);
    return fields;
}

std::string joinTabs(const std::vector<std::string>& fields) {
    std::string out;
    for (size_t i = 0; i < fields.size(); ++i) out += (i ? "\t" : "") + fields[i];
    return out;
}

struct GenRun {
    int status = -1;
    std::string output;
};

GenRun runQuizGen(const std::string& input, const std::string& output) {
    GenRun run;
    const std::string command = "'" + kQuizGen + "' '" + input + "' '" + output + "' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(QuizGenTest, BrokenRowStopsTheBuildNamingLineAndRule) {
    const std::vector<std::string> lines = readLines(kQuizSet);
    ASSERT_GT(lines.size(), 20u);
    const std::string dir = std::filesystem::temp_directory_path().string() + "/quizgen-test-" +
                            std::to_string(::getpid()) + "/";
    std::filesystem::create_directories(dir);

    enum { kQuestion = 2, kAnswer = 3, kExplanation = 5 };
    struct Case {
        const char* name;
        int field;
        std::function<std::string(const std::string&)> change;
        const char* expected;  // in the generator's output
    };
    const Case cases[] = {
        {"invalid UTF-8", kQuestion, [](const std::string& s) { return s + "\xff"; },
         "line 12: utf8"},
        {"overlong answer", kAnswer,
         [](const std::string&) { return "가나다라마바사아자차카타파하거"; },
         "line 12: answer-length"},
        {"stray carriage return", kExplanation, [](const std::string& s) { return s + "\r"; },
         "line 12: control-char"},
        {"NUL inside the question", kQuestion,
         [](const std::string& s) { return s.substr(0, 3) + std::string(1, '\0') + s.substr(3); },
         "line 12: control-char"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> broken = lines;
        std::vector<std::string> fields = splitTabs(broken[11]);  // the row of id 10
        ASSERT_EQ(fields.size(), 7u);
        fields[c.field] = c.change(fields[c.field]);
        broken[11] = joinTabs(fields);
        std::ofstream out(dir + "set.tsv", std::ios::binary | std::ios::trunc);
        for (const std::string& line : broken) out << line << '\n';
        out.close();
        std::filesystem::remove(dir + "tables.cpp");

        const GenRun run = runQuizGen(dir + "set.tsv", dir + "tables.cpp");
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_NE(run.output.find(c.expected), std::string::npos) << run.output;
        EXPECT_FALSE(std::filesystem::exists(dir + "tables.cpp"));
    }

    // Windows line ends: one message that says what to do, not a garbled header.
    std::ofstream out(dir + "crlf.tsv", std::ios::binary | std::ios::trunc);
    for (const std::string& line : lines) out << line << "\r\n";
    out.close();
    const GenRun run = runQuizGen(dir + "crlf.tsv", dir + "tables.cpp");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("line 1: header: the file has Windows (CRLF) line ends"),
              std::string::npos)
        << run.output.substr(0, 500);

    EXPECT_EQ(runQuizGen(kQuizSet, dir + "tables.cpp").status, 0) << "the real set still builds";
    std::filesystem::remove_all(dir);
}

}  // namespace
