#pragma once
// A games service: who is signed in, and score reports to a leaderboard.
#include <cstdint>
#include <functional>
#include <string>

namespace sq {

class IGamesService {
public:
    virtual ~IGamesService() = default;
    virtual bool localUserAuthenticated() const = 0;
    // `done` gets true once the service has the score; it may run before this returns.
    virtual void ReportScore(int64_t score, const std::string& board, std::function<void(bool)> done) = 0;
};

}  // namespace sq
