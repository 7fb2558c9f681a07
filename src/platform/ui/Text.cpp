#include "platform/ui/Text.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Trace.h"

namespace sq {

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    // What a scene is built with is its starting state, not a change.
    if (Trace::enabled() && !scene().building())
        Trace::Emit("text", {{"path", gameObject().path()}, {"text", text_}});
}

}  // namespace sq
