// notesdump FILE: prints the notebook of missed quizzes from a file "uTovrel.notes", read the
// way the game reads it at start-up. For looking at what a run left behind; it writes nothing.
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "quiz/ContentTables.h"
#include "quiz/Notebook.h"

namespace {

std::string utc(int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    char text[32] = "?";
    if (gmtime_r(&t, &tm)) std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm);
    return text;
}

const char* progress(const NotebookEntry& e) {
    if (e.learned()) return "learned";
    return e.rightInRow > 0 ? "right once" : "to practise";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: notesdump FILE\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "notesdump: cannot read %s\n", argv[1]);
        return 1;
    }
    // Read no further than the largest notebook, and one byte to tell a longer file.
    std::vector<char> bytes(Notebook::kMaxFileSize + 1);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<size_t>(in.gcount()));
    Notebook nb;
    const Notebook::Decoded decoded =
        nb.decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    if (decoded != Notebook::Decoded::Read) {
        std::printf("notebook: %s (%zu bytes); the game would move it aside\n",
                    decoded == Notebook::Decoded::Foreign ? "not a notebook" : "damaged",
                    bytes.size());
        return 1;
    }
    std::printf("notebook: %d quizzes, %d learned, %d practice rounds\n", nb.size(),
                nb.learnedCount(), nb.practiceRounds());
    for (const NotebookEntry& e : nb.entries()) {
        const S_QUIZ_DATA& quiz = QUIZ_DATA[e.quiz];
        std::printf("%4d  missed %d, last %s UTC, %s  %s -> %s\n", e.quiz, e.missCount,
                    utc(e.lastMissed).c_str(), progress(e), quiz.question, quiz.answer);
    }
    return 0;
}
