/*
 * Answers a score report with false before returning, unless the callback is empty.
 */
#include "platform/services/OfflineGamesService.h"

namespace sq {

void OfflineGamesService::ReportScore(int64_t, const std::string&, std::function<void(bool)> done) {
    if (done) done(false);
}

}  // namespace sq
