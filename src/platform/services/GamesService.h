#pragma once
// The game's door to the games service. The built-in one is offline; tests install their own to see what
// reaches it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/services/IGamesService.h"

namespace sq {

class GamesService {
public:
    static bool localUserAuthenticated();
    static void ReportScore(int64_t score, std::string board, std::function<void(bool)> done);

    // Engine and test side: nullptr puts the offline service back.
    static void Install(std::shared_ptr<IGamesService> service);
};

}  // namespace sq
