#include "platform/services/GamesService.h"

#include "platform/core/Trace.h"
#include "platform/services/OfflineGamesService.h"

namespace sq {

namespace {

std::shared_ptr<IGamesService>& Current() {
    static std::shared_ptr<IGamesService> service = std::make_shared<OfflineGamesService>();
    return service;
}

}  // namespace

bool GamesService::localUserAuthenticated() {
    return Current()->localUserAuthenticated();
}

void GamesService::ReportScore(int64_t score, std::string board, std::function<void(bool)> done) {
    Trace::Emit("score", {{"score", score}, {"board", board}});
    // Held for the call, so a service that replaces itself from its own callback stays alive until it
    // returns.
    std::shared_ptr<IGamesService> service = Current();
    service->ReportScore(score, board, std::move(done));
}

void GamesService::Install(std::shared_ptr<IGamesService> service) {
    Current() = service ? std::move(service) : std::make_shared<OfflineGamesService>();
}

}  // namespace sq
