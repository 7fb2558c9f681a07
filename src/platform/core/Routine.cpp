/*
 * Writes the due time and the earliest frame into the waiting coroutine's promise; RunDue needs
 * both to be reached, so even Wait(0) lasts until the next frame.
 */
#include "platform/core/Routine.h"

#include "platform/core/Time.h"

namespace sq {

void Wait::await_suspend(Routine::Handle h) const noexcept {
    h.promise().resumeAt = Time::timeAsDouble() + seconds;
    h.promise().resumeFrame = Time::frameCount() + 1;
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    h.promise().resumeAt = 0;
    h.promise().resumeFrame = Time::frameCount() + 1;
}

}  // namespace sq
