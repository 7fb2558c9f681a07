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
#include "platform/ui/Palette.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace sq {

namespace {

// Above every menu and cover, so the panel is never hidden behind the screen that asked for it.
constexpr int kSortOrder = 1000;

using namespace palette;

const Vec2 kMiddle{0.5f, 0.5f};

GameObject& Element(Scene& s, Transform& parent, const std::string& name, Vec2 anchor, Vec2 position,
                    Vec2 size) {
    GameObject& o = s.CreateGameObject(name, &parent);
    RectTransform& r = RectTransform::Of(o);
    r.SetAnchors(anchor, anchor);
    r.SetPivot(anchor);
    r.SetSizeDelta(size);
    r.SetAnchoredPosition(position);
    return o;
}

Image& Picture(GameObject& o, Vec4 colour, std::shared_ptr<Sprite> sprite) {
    Image& img = o.AddComponent<Image>();
    img.color = colour;
    img.sprite = std::move(sprite);
    return img;
}

Text& Label(Scene& s, Transform& parent, const std::string& name, const std::string& text, Vec2 position,
            Vec2 size, int fontSize, Vec4 colour = {1, 1, 1, 1}) {
    Text& t = Element(s, parent, name, kMiddle, position, size).AddComponent<Text>();
    t.SetText(text);
    t.fontSize = fontSize;
    t.alignment = TextAnchor::MiddleCenter;
    t.color = colour;
    t.bold = true;
    t.outline = true;
    return t;
}

void PanelButton(Scene& s, Transform& parent, const std::string& name, const std::string& label,
                 Vec2 position, Vec2 size, Vec4 colour, const std::shared_ptr<Sprite>& sprite,
                 ShareSheet& sheet, const std::string& operation, int fontSize) {
    GameObject& o = Element(s, parent, name, kMiddle, position, size);
    Picture(o, colour, sprite);
    o.AddComponent<Button>().AddListener(sheet, operation);
    Label(s, o.transform(), "Label", label, {0, 0}, size, fontSize);
}

}  // namespace

ShareSheet::ShareSheet() {
    Expose("Copy", &ShareSheet::Copy);
    Expose("Email", &ShareSheet::Email);
    Expose("Close", &ShareSheet::Close);
}

std::string ShareSheet::MailtoAddress(const std::string& subject, const std::string& body) {
    return "mailto:?subject=" + PercentEncode(subject) + "&body=" + PercentEncode(body);
}

namespace {
ShareSheet::SystemSheet& SystemSheetSlot() {
    static ShareSheet::SystemSheet sheet;
    return sheet;
}
}  // namespace

void ShareSheet::SetSystemSheet(SystemSheet sheet) {
    SystemSheetSlot() = std::move(sheet);
}

void ShareSheet::Share(const std::string& subject, const std::string& text) {
    if (Trace::enabled()) Trace::Emit("share", {{"subject", subject}, {"body", text}});
    if (SystemSheetSlot() && SystemSheetSlot()(subject, text)) return;
    Scene& scene = SceneManager::GetActiveScene();
    ShareSheet* sheet = scene.FindObjectOfType<ShareSheet>(true);
    if (!sheet) sheet = &Build(scene);
    sheet->Show(subject, text);
}

ShareSheet& ShareSheet::Build(Scene& s) {
    const Vec2 cardSize{640, 400}, buttonSize{260, 72}, closeSize{68, 68};
    // Pictures made at the size they are drawn keep their corners round rather than stretched.
    static const std::shared_ptr<Sprite> cardPicture = Sprite::RoundedRect(640, 400, 34);
    static const std::shared_ptr<Sprite> buttonPicture = Sprite::RoundedRect(260, 72, 24);
    static const std::shared_ptr<Sprite> disc = Sprite::Circle(68);

    GameObject& root = s.CreateGameObject("ShareSheet");
    root.SetActive(false);  // shown by Show, once it has its text
    RectTransform::Of(root);
    root.AddComponent<Canvas>().sortOrder = kSortOrder;
    ShareSheet& sheet = root.AddComponent<ShareSheet>();

    // The dim layer takes every pointer, so nothing behind the panel reacts while it is up.
    GameObject& dim = s.CreateGameObject("Dim", &root.transform());
    RectTransform& dimRect = RectTransform::Of(dim);
    dimRect.SetAnchors({0, 0}, {1, 1});
    dimRect.SetSizeDelta({0, 0});
    Picture(dim, kDim, nullptr);

    GameObject& card = Element(s, root.transform(), "Card", kMiddle, {0, 0}, cardSize);
    Picture(card, kCard, cardPicture);
    Transform& c = card.transform();
    Label(s, c, "Title", "Share Via", {0, 135}, {560, 80}, 52);
    sheet.message_ = Label(s, c, "Message", "", {0, 40}, {560, 110}, 20, kSoftText);
    PanelButton(s, c, "CopyBtn", "Copy", {-150, -80}, buttonSize, kBlue, buttonPicture, sheet, "Copy", 28);
    PanelButton(s, c, "EmailBtn", "E-mail", {150, -80}, buttonSize, kGreen, buttonPicture, sheet, "Email",
                28);
    sheet.status_ = Label(s, c, "Status", "", {0, -150}, {560, 40}, 20, kSoftText);
    PanelButton(s, c, "CloseBtn", "X", {cardSize.x / 2 - 30, cardSize.y / 2 - 30}, closeSize, kRed, disc,
                sheet, "Close", 28);
    return sheet;
}

void ShareSheet::Show(const std::string& subject, const std::string& text) {
    subject_ = subject;
    text_ = text;
    if (message_) message_->SetText(text);
    if (status_) status_->SetText("");
    gameObject().SetActive(true);
}

void ShareSheet::Copy() {
    if (Clipboard::SetText(text_) && status_) status_->SetText("Copied to the clipboard");
}

void ShareSheet::Email() {
    if (Links::Open(MailtoAddress(subject_, text_))) Close();
}

void ShareSheet::Close() {
    gameObject().SetActive(false);
}

void ShareSheet::Update() {
    if (Input::GetButtonDown("Cancel")) Close();
}

}  // namespace sq
