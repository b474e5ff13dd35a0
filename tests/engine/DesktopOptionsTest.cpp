// The game executable's command line: every option with its value, and bad input refused with
// a message instead of being half-applied.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/DesktopOptions.h"

using namespace eng;

TEST(DesktopOptionsTest, ParsesEveryOption) {
    DesktopOptions o;
    std::string error;
    ASSERT_TRUE(
        DesktopOptions::parse({"--headless", "--data-dir", "/tmp/d", "--assets", "/a", "--seconds",
                               "2.5", "--screenshot", "s.png", "--clock", "1700000000"},
                              o, error))
        << error;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.assetsDir, "/a");
    EXPECT_DOUBLE_EQ(o.seconds, 2.5);
    EXPECT_EQ(o.screenshot, "s.png");
    ASSERT_TRUE(o.clockEpoch.has_value());
    EXPECT_EQ(*o.clockEpoch, 1700000000);
    EXPECT_FALSE(o.help);
}

TEST(DesktopOptionsTest, RefusesBadInputWithAMessage) {
    std::vector<std::vector<std::string>> bad = {
        {"--bogus"},        {"--seconds"},        {"--seconds", "abc"},    {"--seconds", "-1"},
        {"--seconds", "0"}, {"--seconds", "inf"}, {"--clock", "12x"},      {"--clock", "-5"},
        {"--data-dir"},     {"--screenshot", ""}, {"--headless", "extra"},
    };
    for (auto& args : bad) {
        DesktopOptions o;
        std::string error;
        EXPECT_FALSE(DesktopOptions::parse(args, o, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}

TEST(DesktopOptionsTest, GameOptionsApplyOnlyWhenTheWholeLineParses) {
    std::string answers;
    bool verbose = false;
    std::vector<ExtraOption> extra = {
        {"--answers", "FILE", "host answers",
         [&](const std::string& v) { return answers = v, true; }},
        {"--verbose", "", "more output", [&](const std::string&) { return verbose = true; }},
        {"--level", "N", "start level", [](const std::string& v) { return v == "1"; }},
    };
    DesktopOptions o;
    std::string error;
    EXPECT_FALSE(DesktopOptions::parse({"--answers", "a.txt", "--bogus"}, o, error, extra));
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(DesktopOptions::parse({"--level", "9"}, o, error, extra));
    EXPECT_NE(error.find("--level"), std::string::npos);
    ASSERT_TRUE(
        DesktopOptions::parse({"--headless", "--answers", "a.txt", "--verbose"}, o, error, extra));
    EXPECT_EQ(answers, "a.txt");
    EXPECT_TRUE(verbose);
    EXPECT_NE(DesktopOptions::usage(extra).find("--answers FILE"), std::string::npos);
}
