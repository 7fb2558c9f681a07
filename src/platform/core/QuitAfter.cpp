/*
 * Starts a routine that waits out `seconds` of scaled time, then quits with code 0.
 */
#include "platform/core/QuitAfter.h"

#include "platform/core/Time.h"

namespace sq {

void QuitAfter::Start() {
    StartRoutine(QuitLater());
}

Routine QuitAfter::QuitLater() {
    co_await Wait(seconds);
    Application::Quit(0);
}

}  // namespace sq
