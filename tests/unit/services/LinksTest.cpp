/*
 * Checks which addresses Links::Open accepts and what becomes of them. The fixture puts a recorder
 * in place of the desktop opener, so most tests compare the recorded addresses with the log and
 * the trace; the last one runs a real script through the built-in opener. The opener and the
 * headless flag are shared by the whole process, so both are set before each fixture test and put
 * back after it.
 */
#include "platform/services/Links.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/core/Log.h"
#include "platform/core/Trace.h"
#include "platform/services/Prefs.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"
#include "support/TraceCapture.h"

namespace sq {
namespace {

class LinksOpen : public ::testing::Test {
protected:
    void SetUp() override {
        // A headless run does not reach the opener, and an earlier test world may have left the
        // flag on.
        Links::SetHeadless(false);
        Links::SetOpener([this](const std::string& a) {
            opened.push_back(a);
            return true;
        });
        Log::ClearCaptured();
    }
    void TearDown() override {
        // The recorder holds a pointer to this fixture, so it must go before the fixture does. An
        // empty function brings the built-in opener back.
        Links::SetOpener({});
        Links::SetHeadless(false);
    }
    std::vector<std::string> opened;
};

TEST_F(LinksOpen, OnlyWebAndMailAddressesReachTheOpener) {
    // The scheme is matched without regard to case, but it must come first, so a leading space or
    // dash is refused. A line break is refused anywhere, and so is a web address with nothing
    // after the slashes. Shell characters are allowed, because the opener gets the address as
    // plain text.
    const std::pair<std::string, bool> cases[] = {
        {"https://streetquake.example/privacy", true},
        {"http://streetquake.example/", true},
        {"HTTPS://streetquake.example/", true},
        {"mailto:team@streetquake.example?subject=Hi", true},
        {"https://streetquake.example/a b;rm -rf ~ $(id) `id` | & > \"'", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"", false},
        {"https://", false},
        {"ftp://streetquake.example/", false},
        {" https://streetquake.example/", false},
        {"https://streetquake.example/\n--help", false},
        {"-https://streetquake.example/", false},
        {"streetquake.example", false},
    };
    for (const auto& [address, allowed] : cases) {
        SCOPED_TRACE(address);
        opened.clear();
        Log::ClearCaptured();
        EXPECT_EQ(Links::Open(address), allowed);
        if (allowed) {
            // Comparing the whole list also shows that the opener was called just once.
            EXPECT_EQ(opened, std::vector<std::string>{address}) << "passed on unchanged";
        } else {
            EXPECT_TRUE(opened.empty());
            EXPECT_EQ(Log::Count("link refused"), 1);
        }
    }
}

TEST_F(LinksOpen, HeadlessEngineLogsAndTracesInsteadOfOpening) {
    test::TempDir dir;
    ASSERT_TRUE(Trace::Open((dir / "trace.jsonl").string()));
    // This has to come after SetUp, which turned the headless flag off.
    test::TestWorld world;  // the engine marks a headless run
    // Open reports success although nothing is opened, so callers behave as in a normal run.
    EXPECT_TRUE(Links::Open("https://streetquake.example/privacy"));
    Prefs::SetInt("facebook", 1);
    Trace::Close();
    Prefs::Close();
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(Log::Contains("opening https://streetquake.example/privacy", LogLevel::Info));
    std::string trace = test::ReadFile(dir / "trace.jsonl");
    EXPECT_NE(trace.find(R"("address":"https://streetquake.example/privacy","event":"link")"),
              std::string::npos)
        << trace;
    // The entry is searched for in two pieces because the frame number stands between them. Its
    // time is 0.0 as the world was never stepped.
    EXPECT_NE(trace.find(R"("event":"pref","frame":)"), std::string::npos) << trace;
    EXPECT_NE(trace.find(R"("key":"facebook","time":0.0,"value":1)"), std::string::npos) << trace;
}

TEST_F(LinksOpen, AnEmptyAddressSaysSoAndOnlyOpenedAddressesAreTraced) {
    test::TraceCapture trace("links");
    EXPECT_FALSE(Links::Open(""));
    EXPECT_EQ(Log::Count("no address"), 1);
    EXPECT_FALSE(Links::Open("file:///etc/passwd"));
    EXPECT_TRUE(Links::Open("mailto:?subject=Hi"));
    EXPECT_EQ(opened, std::vector<std::string>{"mailto:?subject=Hi"});
    auto links = trace.Events("link");
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0]["address"], "mailto:?subject=Hi");
}

// The real desktop opener, with a stand-in xdg-open first on PATH that records its arguments.
TEST(LinksDesktop, OpenerGetsTheAddressAsOneArgumentWithoutAShell) {
    test::TempDir dir;
    std::filesystem::path fake = dir / "xdg-open";
    // The script writes its argument count and then its first argument to the file named by
    // SQ_OPENED. An address split at its spaces would give a count above 1.
    test::WriteFile(fake, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"$SQ_OPENED\"\n");
    std::filesystem::permissions(fake, std::filesystem::perms::owner_all);
    std::string oldPath = getenv("PATH") ? getenv("PATH") : "";
    // The folder goes in front of the old PATH, so the script is found before an installed
    // xdg-open.
    setenv("PATH", (dir.path.string() + ":" + oldPath).c_str(), 1);
    setenv("SQ_OPENED", (dir / "opened").c_str(), 1);

    std::string marker = (dir / "pwned").string();
    // The marker file would appear if a shell ever read this text, since each touch stands behind
    // a separator or in a command substitution.
    std::string address = "https://streetquake.example/a b?x=1&y=2;touch " + marker + " $(touch " + marker +
                          ") `touch " + marker + "` | 'q' \"dq\" *";
    Links::SetOpener({});
    Links::SetHeadless(false);
    EXPECT_TRUE(Links::Open(address));
    // The script runs as a process of its own, so its output is complete only after this wait.
    // PATH and SQ_OPENED are put back after it for the same reason.
    Links::WaitForOpeners();
    setenv("PATH", oldPath.c_str(), 1);
    unsetenv("SQ_OPENED");

    EXPECT_EQ(test::ReadFile(dir / "opened"), "1\n" + address + "\n");
    EXPECT_FALSE(std::filesystem::exists(marker));
}

}  // namespace
}  // namespace sq
