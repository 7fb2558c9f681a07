/*
 * Offers a message for sharing, first to an installed system sheet and otherwise on a panel built
 * in the active scene. Share finds or builds that panel, and Show stores the message and activates
 * it. The panel's buttons reach Copy, Email and Close through the names the constructor exposes,
 * and both actions work on the stored subject and text. Closing only deactivates the root object,
 * so a later Share can fill the same panel again.
 */
#include "platform/ui/ShareSheet.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Trace.h"
#include "platform/input/Input.h"
#include "platform/services/Clipboard.h"
#include "platform/services/Links.h"
#include "platform/services/PercentEncoding.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"

namespace sq {

namespace {

// Above every menu and cover, so the panel is never hidden behind the screen that asked for it.
constexpr int kSortOrder = 1000;

using namespace ui;

}  // namespace

ShareSheet::ShareSheet() {
    // These names must match the last argument of the TextButton calls in Build.
    Expose("Copy", &ShareSheet::Copy);
    Expose("Email", &ShareSheet::Email);
    Expose("Close", &ShareSheet::Close);
}

std::string ShareSheet::MailtoAddress(const std::string& subject, const std::string& body) {
    // Encoding each part keeps an "&" or "=" in the message from being read as the start of
    // another mailto field.
    return "mailto:?subject=" + PercentEncode(subject) + "&body=" + PercentEncode(body);
}

namespace {
ShareSheet::SystemSheet& SystemSheetSlot() {
    // Created on first use, so a sheet can be installed at any point of start-up.
    static ShareSheet::SystemSheet sheet;
    return sheet;
}
}  // namespace

void ShareSheet::SetSystemSheet(SystemSheet sheet) {
    SystemSheetSlot() = std::move(sheet);
}

void ShareSheet::Share(const std::string& subject, const std::string& text) {
    if (Trace::enabled()) Trace::Emit("share", {{"subject", subject}, {"body", text}});
    // An empty slot tests false, so the panel also serves when no system sheet was installed.
    if (SystemSheetSlot() && SystemSheetSlot()(subject, text)) return;
    Scene& scene = SceneManager::GetActiveScene();
    // A closed panel is an inactive object, so the search has to include inactive ones or each
    // Share would build another.
    ShareSheet* sheet = scene.FindObjectOfType<ShareSheet>(true);
    if (!sheet) sheet = &Build(scene);
    sheet->Show(subject, text);
}

ShareSheet& ShareSheet::Build(Scene& s) {
    const Vec2 cardSize{680, 440}, buttonSize{280, 84};
    GameObject& root = s.CreateGameObject("ShareSheet");
    root.SetActive(false);  // shown by Show, once it has its text
    RectTransform::Of(root);
    root.AddComponent<sq::Canvas>().sortOrder = kSortOrder;
    ShareSheet& sheet = root.AddComponent<ShareSheet>();

    // The dim layer takes every pointer, so nothing behind the solid card reacts while it is up.
    const Theme& theme = Theme::Current();
    Panel(s, root.transform(), "Dim", kStretch, {0, 0}, {0, 0}, theme.dim);
    Image& card = Box(s, root.transform(), "Card", kCentre, {0, 0}, cardSize, theme.dialogue);
    Transform& c = card.transform();
    Label(s, c, "Title", "Share Via", kTop, {0, -22}, {520, 76}, kTitleText);
    sheet.message_ = BodyText(s, c, "Message", "", kTop, {0, -104}, {600, 130});
    TextButton(s, c, "CopyBtn", "Copy", kBottom, {-155, 84}, buttonSize, theme.link, sheet, "Copy");
    TextButton(s, c, "EmailBtn", "E-mail", kBottom, {155, 84}, buttonSize, theme.go, sheet, "Email");
    sheet.status_ = BodyText(s, c, "Status", "", kBottom, {0, 22}, {600, 50}, kMinText);
    // Half the card is (340, 220), so the offset from its centre is (290, 170), 50 units in from
    // the top and right edges.
    TextButton(s, c, "CloseBtn", "X", kCentre, cardSize / 2.f - Vec2(50, 50), {76, 76}, theme.danger, sheet,
               "Close");
    return sheet;
}

void ShareSheet::Show(const std::string& subject, const std::string& text) {
    subject_ = subject;
    text_ = text;
    if (message_) message_->SetText(text);
    // Clears the "Copied" note that an earlier message may have left.
    if (status_) status_->SetText("");
    gameObject().SetActive(true);
}

void ShareSheet::Copy() {
    if (Clipboard::SetText(text_) && status_) status_->SetText("Copied to the clipboard");
}

void ShareSheet::Email() {
    // When the address cannot be opened the panel stays up, so the text can still be copied.
    if (Links::Open(MailtoAddress(subject_, text_))) Close();
}

void ShareSheet::Close() {
    gameObject().SetActive(false);
}

void ShareSheet::Update() {
    if (Input::GetButtonDown("Cancel")) Close();
}

}  // namespace sq
