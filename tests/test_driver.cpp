// The automation driver end to end: the lustra executable running scripts on a temporary store.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "GameHarness.h"
#include "JsonLine.h"

using LustraTest::Json;
using LustraTest::ParseObject;
using LustraTest::TempDir;

namespace {

// Starts the built executable as a child process and judges it from outside, by its standard
// output, exit status, error file and the files it leaves. A test writes a script, runs it, splits
// the output into lines and parses the state lines as JSON. Tests that cross a restart give the
// same directory to a second run, and every run starts at the same fixed clock. Commands such as
// advance and press print nothing on success, so the number of output lines shows which commands
// answered.
struct RunResult {
    std::string out;
    int status;
};

// The parts are joined into one shell command without quotes, so dataDir must hold no spaces or
// shell characters, while extra may hold several arguments. Errors go to stderr.txt in dataDir,
// which each run overwrites.
RunResult Lustra(const std::string& dataDir, const std::string& script, const std::string& extra = "") {
    const std::string scriptPath = dataDir + "/script.txt";
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the child opens it.
    std::ofstream(scriptPath) << script;
    const std::string command = std::string(LUSTRA_EXE) + " --headless --data-dir " + dataDir + " --clock 1773576000 " +
                                extra + " --script " + scriptPath + " 2>" + dataDir + "/stderr.txt";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    std::array<char, 4096> buffer{};
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
    // The output is read to its end first, because a child blocked on a full pipe would never exit
    // and pclose would wait for it. The result is a wait status, from which the exit code still
    // has to be taken.
    const int status = pclose(pipe);
    // A child ended by a signal has no exit code and gives -1.
    return {out, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

// A final newline adds no empty line: "a\nb\n" gives two.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

}  // namespace

TEST(Driver, FreshStoreStateEventsAndRestart) {
    TempDir dir;
    const RunResult first = Lustra(dir.str(), "state\nevents\nadvance 0.5\nquit\n");
    ASSERT_EQ(first.status, 0) << first.out;
    const auto lines = Lines(first.out);
    // One state line and fifteen event lines, at indexes 1 to 15.
    ASSERT_EQ(lines.size(), 16u);
    Json state;
    ASSERT_TRUE(ParseObject(lines[0], state));
    EXPECT_EQ(state["coins"], 20000) << state;
    EXPECT_EQ(state["playerLevel"], 1) << state;
    EXPECT_EQ(state["levelTargetExp"], 10) << state;
    const Json empty = {{"jewel", 0}, {"box", 0}};
    EXPECT_EQ(state["board"], Json::array({empty, empty, empty, empty})) << state;
    EXPECT_EQ(state["windows"], Json::array()) << state;  // the loading window closed with the start-up
    EXPECT_EQ(lines[1], "firstLoad10");
    EXPECT_EQ(lines[15], "firstLoad100");

    const RunResult second = Lustra(dir.str(), "events\nprefs firstLoad\nprefs nothing\n");
    const auto again = Lines(second.out);
    // Fifteen events and two prefs lines. The events now start with "loading" because the first
    // run left its firstLoad mark in the store; a key that does not exist prints null.
    ASSERT_EQ(again.size(), 17u);
    EXPECT_EQ(again[0], "loading10");
    EXPECT_EQ(again[15], "1");
    EXPECT_EQ(again[16], "null");
}

TEST(Driver, BuyTwiceMergeAndRestore) {
    TempDir dir;
    const std::string script =
        "consent agree\nadvance 0.5\npress MainUIManager.BtnBuyStone\npress MainUIManager.BtnBuyStone\nadvance 1\n"
        "drag 0 1\nadvance 1\nstate\nquit\n";
    const RunResult run = Lustra(dir.str(), script);
    ASSERT_EQ(run.status, 0) << run.out;
    Json state;
    ASSERT_TRUE(ParseObject(run.out, state));
    // Dropping slot 0 on slot 1 empties the first and leaves one jewel of level 2 in the second.
    const Json empty = {{"jewel", 0}, {"box", 0}}, merged = {{"jewel", 2}, {"box", 0}};
    EXPECT_EQ(state["board"][0], empty) << state;
    EXPECT_EQ(state["board"][1], merged) << state;
    EXPECT_EQ(state["lastUnlock"], 2) << state;
    EXPECT_EQ(state["levelExp"], 1) << state;
    // The second run neither buys nor waits, so its board can only come from the store.
    const RunResult restored = Lustra(dir.str(), "state\n");
    Json again;
    ASSERT_TRUE(ParseObject(restored.out, again));
    EXPECT_EQ(again["board"][1], merged) << again;
}

TEST(Driver, BadLinesAreReportedAndTheRunFails) {
    TempDir dir;
    // Good and bad lines are mixed to show that a bad one does not stop the script; the comment
    // line is skipped.
    const RunResult run = Lustra(dir.str(), "# a comment\nfly away\nadvance soon\nadvance 0.1\nprefs\nstate\n");
    EXPECT_NE(run.status, 0);
    EXPECT_EQ(Lines(run.out).size(), 1u);  // the state line still ran
    std::ifstream err(dir.str() + "/stderr.txt");
    std::stringstream text;
    text << err.rdbuf();
    EXPECT_NE(text.str().find("unknown command 'fly'"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("'soon' is not a number"), std::string::npos);
}

// Beyond 30 days at once a run would not end in reasonable time (or at all); it is a bad argument.
TEST(Driver, AdvanceTakesAtMostThirtyDays) {
    TempDir dir;
    // The first value is one second over the limit of 30 * 86400 = 2592000.
    const RunResult run =
        Lustra(dir.str(), "advance 2592001\nadvance 1e9\nadvance 1.6e17\nadvance 0\nadvance 0.5\nstate\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(Lines(run.out).size(), 1u);  // the script went on
    std::ifstream err(dir.str() + "/stderr.txt");
    std::stringstream text;
    text << err.rdbuf();
    // Three refusals of two lines each make six, so advancing by 0 or 0.5 adds no message.
    EXPECT_EQ(Lines(text.str()).size(), 6u) << text.str();  // each refusal and its line
    EXPECT_NE(text.str().find("advance runs at most 2592000 seconds (30 days) at once"), std::string::npos);
}

TEST(Driver, ADamagedStoreIsReportedAndKept) {
    TempDir dir;
    std::ofstream(dir.str() + "/lustra.db") << "not a database at all, and it must stay that way";
    const RunResult run = Lustra(dir.str(), "state\n");
    // A store that cannot be opened has its own exit code, apart from the 1 of a script with bad
    // lines.
    EXPECT_EQ(run.status, 3);
    std::ifstream db(dir.str() + "/lustra.db");
    std::string content;
    std::getline(db, content);
    EXPECT_EQ(content, "not a database at all, and it must stay that way");
}

// A press reaches only what a finger could: a button under the consent form or an open window is not pressed.
TEST(Driver, APressReachesOnlyTheButtonInFront) {
    TempDir dir;
    // The first press comes while the consent form is up. After consent the same press opens the
    // shop, which then covers the button of the third press.
    const RunResult run = Lustra(dir.str(),
                                 "advance 1\npress MainUIManager.ShowJewelShop\nstate\nconsent agree\nadvance 1\n"
                                 "press MainUIManager.ShowJewelShop\nadvance 1\npress MainUIManager.ShowCauseInfo\n"
                                 "state\n");
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 2u) << run.out;
    Json underForm, underShop;
    ASSERT_TRUE(ParseObject(lines[0], underForm));
    ASSERT_TRUE(ParseObject(lines[1], underShop));
    const auto shows = [](const Json& state, const char* window) {
        const auto& windows = state["windows"];
        return std::find(windows.begin(), windows.end(), window) != windows.end();
    };
    EXPECT_FALSE(shows(underForm, "JewelShop"));
    EXPECT_TRUE(shows(underShop, "JewelShop"));
    EXPECT_FALSE(shows(underShop, "CauseInfo"));
    std::ifstream err(dir.str() + "/stderr.txt");
    std::stringstream text;
    text << err.rdbuf();
    EXPECT_NE(text.str().find("MainUIManager.ShowJewelShop is covered"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("MainUIManager.ShowCauseInfo is covered"), std::string::npos) << text.str();
}
