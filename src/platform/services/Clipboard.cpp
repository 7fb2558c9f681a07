/*
 * Keeps the last text in one process-wide state and passes it on to the installed writer, if there
 * is one.
 */
#include "platform/services/Clipboard.h"

#include "platform/core/Trace.h"

namespace sq {

namespace {
struct ClipboardState {
    std::string text;
    Clipboard::Writer writer;
};
ClipboardState& State() {
    static ClipboardState state;
    return state;
}
}  // namespace

bool Clipboard::SetText(const std::string& text) {
    ClipboardState& s = State();
    s.text = text;
    if (Trace::enabled()) Trace::Emit("clipboard", {{"text", text}});
    // With no writer, keeping the text counts as success; a refusal leaves it stored.
    return !s.writer || s.writer(text);
}

const std::string& Clipboard::text() {
    return State().text;
}

void Clipboard::SetWriter(Writer writer) {
    State().writer = std::move(writer);
}

void Clipboard::Reset() {
    State().text.clear();
}

}  // namespace sq
