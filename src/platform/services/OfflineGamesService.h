#pragma once
// The built-in service: this build talks to no games network, so nobody is ever signed in.
#include "platform/services/IGamesService.h"

namespace sq {

class OfflineGamesService : public IGamesService {
public:
    bool localUserAuthenticated() const override { return false; }
    // Refuses at once.
    void ReportScore(int64_t score, const std::string& board, std::function<void(bool)> done) override;
};

}  // namespace sq
