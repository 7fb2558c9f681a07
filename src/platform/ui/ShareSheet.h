#pragma once
#include <string>

#include "platform/core/Behaviour.h"

namespace sq {

// Hands a message to the player's choice of sharing: the "Share Via" panel, with Copy and E-mail.
class ShareSheet : public Behaviour {
public:
    // Writes the `share` trace line (subject, body), then offers the message.
    static void Share(const std::string& subject, const std::string& text);
    void Copy();
    void Email();
    void Close();
};

}  // namespace sq
