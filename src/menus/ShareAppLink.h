#pragma once
#include <string>

#include "platform/core/Behaviour.h"

namespace sq {

// Hands the game's invitation to the share sheet. The scene sets the message from the settings.
class ShareAppLink : public Behaviour {
public:
    std::string subject = "eg. subject";
    std::string body = "eg. body text";

    ShareAppLink();
    void shareText();
};

}  // namespace sq
