/*
 * Exposes shareText by name and passes both strings to the share sheet.
 */
#include "menus/ShareAppLink.h"

#include "platform/ui/ShareSheet.h"

namespace sq {

ShareAppLink::ShareAppLink() {
    Expose("shareText", &ShareAppLink::shareText);
}

void ShareAppLink::shareText() {
    ShareSheet::Share(subject, body);
}

}  // namespace sq
