#pragma once
// Sharing a message from the game: a "Share Via" panel over everything else, which puts the text on the
// clipboard or hands it to the mail program as a mailto: address.
#include <functional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace sq {

class Scene;
class Text;

class ShareSheet : public Behaviour {
public:
    ShareSheet();

    // Writes the `share` trace line (subject, body), then shows the "Share Via" panel in the active scene,
    // made the first time and reused while the scene lasts.
    static void Share(const std::string& subject, const std::string& text);
    // Engine side: the system's own share sheet, where there is one (a phone's browser). It returns false
    // when it cannot offer this message, and the "Share Via" panel shows instead.
    using SystemSheet = std::function<bool(const std::string& subject, const std::string& text)>;
    static void SetSystemSheet(SystemSheet sheet);
    // "mailto:?subject=…&body=…", both percent-encoded as UTF-8.
    static std::string MailtoAddress(const std::string& subject, const std::string& body);

    // Puts the text on the clipboard.
    void Copy();
    // Opens the mail program with the subject and text; the panel closes once the address is handed over.
    void Email();
    // Hides the panel.
    void Close();
    // The back key (Escape, a controller's Back) closes the panel, as it would a phone's share sheet.
    void Update() override;

    const std::string& subject() const { return subject_; }
    const std::string& text() const { return text_; }

private:
    static ShareSheet& Build(Scene& scene);
    void Show(const std::string& subject, const std::string& text);

    std::string subject_;
    std::string text_;
    Ref<Text> message_;
    Ref<Text> status_;
};

}  // namespace sq
