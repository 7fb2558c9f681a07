#include "platform/ui/ShareSheet.h"

#include "platform/core/Log.h"
#include "platform/core/Trace.h"

namespace sq {

void ShareSheet::Share(const std::string& subject, const std::string& text) {
    Trace::Emit("share", {{"subject", subject}, {"body", text}});
    Log::Info("sharing \"{}\"", subject);
}

void ShareSheet::Copy() {}
void ShareSheet::Email() {}
void ShareSheet::Close() {}

}  // namespace sq
