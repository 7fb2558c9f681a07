/*
 * Checks that calls on GamesService reach whichever service is installed, and that installing null
 * brings back the built-in one, which has no signed-in user and answers a score with false. The
 * installed service is shared by the whole process, so the test ends by installing null again.
 */
#include "platform/services/GamesService.h"

#include <gtest/gtest.h>

#include <optional>

namespace sq {
namespace {

struct FakeService : IGamesService {
    bool signedIn = true;
    std::vector<std::pair<int64_t, std::string>> reports;
    bool localUserAuthenticated() const override { return signedIn; }
    void ReportScore(int64_t score, const std::string& board, std::function<void(bool)> done) override {
        reports.emplace_back(score, board);
        done(true);
    }
};

TEST(GamesService, BuiltInServiceIsOfflineAndAFakeReceivesReports) {
    GamesService::Install(nullptr);
    EXPECT_FALSE(GamesService::localUserAuthenticated());
    // Starts empty, so a callback that is never called differs from one that is called with false.
    std::optional<bool> result;
    GamesService::ReportScore(10, "board", [&](bool ok) { result = ok; });
    EXPECT_EQ(result, false);

    auto fake = std::make_shared<FakeService>();
    GamesService::Install(fake);
    EXPECT_TRUE(GamesService::localUserAuthenticated());
    // The score is above 32 bits; cut down to 32 it would arrive as 410065408.
    GamesService::ReportScore(9000000000, "streetquake.leaderboard.score", [&](bool ok) { result = ok; });
    EXPECT_EQ(result, true);
    ASSERT_EQ(fake->reports.size(), 1u);
    EXPECT_EQ(fake->reports[0].first, 9000000000);
    EXPECT_EQ(fake->reports[0].second, "streetquake.leaderboard.score");

    GamesService::Install(nullptr);
    EXPECT_FALSE(GamesService::localUserAuthenticated());
}

}  // namespace
}  // namespace sq
