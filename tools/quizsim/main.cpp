// quizsim: plays complete games on the quiz state alone and prints what happened.
//   quizsim [--games N] [--policy right|wrong|random] [--place 0..4|cycle] [--clock SECONDS]
//           [--seed N] [--verbose]
// The wall clock is fake and starts at --clock, so the same arguments give the same run.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/Clock.h"
#include "quiz/CGameInfo.h"
#include "quiz/CHeadlessGame.h"

namespace {

struct Options {
    long games = 1000;
    PlayerPolicy policy = PlayerPolicy::Random;
    const char* policyName = "random";
    int place = -1;  // -1: the places in turn
    long long clock = 1700000000;
    unsigned long seed = 1;
    bool verbose = false;
};

struct PolicyName {
    const char* name;
    PlayerPolicy policy;
};
const PolicyName kPolicies[] = {{"right", PlayerPolicy::AlwaysRight},
                                {"wrong", PlayerPolicy::AlwaysWrong},
                                {"random", PlayerPolicy::Random}};

void usage() {
    std::fprintf(stderr,
                 "usage: quizsim [--games N] [--policy right|wrong|random] [--place 0..4|cycle]\n"
                 "               [--clock SECONDS] [--seed N] [--verbose]\n");
}

bool parseNumber(const char* text, long long low, long long high, long long& value) {
    char* end = nullptr;
    const long long v = std::strtoll(text, &end, 10);
    if (end == text || *end != '\0' || v < low || v > high) return false;
    value = v;
    return true;
}

bool parseArgs(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--verbose") {
            o.verbose = true;
            continue;
        }
        if (i + 1 >= argc) return false;
        const char* value = argv[++i];
        long long n = 0;
        if (arg == "--games" && parseNumber(value, 1, 100000000, n)) {
            o.games = static_cast<long>(n);
        } else if (arg == "--clock" && parseNumber(value, 0, 4000000000LL, n)) {
            o.clock = n;
        } else if (arg == "--seed" && parseNumber(value, 0, 4294967295LL, n)) {
            o.seed = static_cast<unsigned long>(n);
        } else if (arg == "--place" && std::strcmp(value, "cycle") == 0) {
            o.place = -1;
        } else if (arg == "--place" && parseNumber(value, 0, CGameInfo::kPlaces - 1, n)) {
            o.place = static_cast<int>(n);
        } else if (arg == "--policy") {
            bool known = false;
            for (const PolicyName& p : kPolicies) {
                if (std::strcmp(value, p.name) == 0) {
                    o.policy = p.policy;
                    o.policyName = p.name;
                    known = true;
                }
            }
            if (!known) return false;
        } else {
            return false;
        }
    }
    return true;
}

void printSummary(const Options& o, const HeadlessSummary& s) {
    std::printf("policy %s, clock %lld, player seed %lu\n", o.policyName, o.clock, o.seed);
    std::printf("games            %lld\n", static_cast<long long>(s.games));
    std::printf("wins             %lld (%.2f%%)\n", static_cast<long long>(s.wins),
                s.games ? 100.0 * s.wins / s.games : 0.0);
    if (s.unfinished) std::printf("unfinished       %lld\n", static_cast<long long>(s.unfinished));
    std::printf("quizzes per game %.3f (passed %.3f)\n", s.meanQuizzes(),
                s.games ? static_cast<double>(s.passed) / s.games : 0.0);
    std::printf("coins            %lld (%.3f per game)\n", static_cast<long long>(s.coins),
                s.meanCoins());
    std::printf("actions         ");
    for (int a = 0; a < CHeadlessGame::kActionCount; ++a) {
        if (s.actionCount[a]) std::printf(" %d:%lld", a, static_cast<long long>(s.actionCount[a]));
    }
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parseArgs(argc, argv, o)) {
        usage();
        return 2;
    }
    eng::Clock::useFakeClock(o.clock);
    CGameInfo info;
    CHeadlessGame game(info, o.policy, static_cast<uint32_t>(o.seed));
    HeadlessSummary summary;
    for (long g = 0; g < o.games; ++g) {
        const int place = o.place >= 0 ? o.place : static_cast<int>(g % CGameInfo::kPlaces);
        const HeadlessResult r = game.play(place);
        summary.add(r);
        if (o.verbose) {
            std::printf("game %ld place %d: %s after %d quizzes, %d coins, last quiz %d\n", g,
                        place, r.won ? "won" : "lost", r.quizzes, r.coins, r.lastQuiz);
        }
    }
    printSummary(o, summary);
    return 0;
}
