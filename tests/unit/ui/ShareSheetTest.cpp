// The "Share Via" panel: what a share traces and shows, and where Copy and E-mail send the text.
#include "platform/ui/ShareSheet.h"

#include <gtest/gtest.h>

#include "UiWorld.h"
#include "platform/services/Clipboard.h"
#include "platform/services/Links.h"
#include "platform/ui/Text.h"
#include "support/TraceCapture.h"

namespace sq {
namespace {

// A missing object or label gives a marker text instead of a crash, so a failed comparison prints
// the path that was not found. It also keeps a missing label apart from an empty one, which the
// Copy test expects as "".
std::string LabelAt(Scene& s, const std::string& path) {
    GameObject* o = s.Find(path);
    Text* t = o ? o->GetComponent<Text>() : nullptr;
    return t ? t->text() : "<no label at " + path + ">";
}

// False both before the first share has made a panel and while the panel, or a parent of it, is
// switched off.
bool Shown(Scene& s) {
    GameObject* o = s.Find("ShareSheet");
    return o && o->activeInHierarchy();
}

// The position of an interface element is its pivot in screen pixels, so a pointer sent here hits
// the element only if the pivot lies inside its rectangle. The path must exist: the result of Find
// is used unchecked.
Vec2 ScreenPointOf(Scene& s, const std::string& path) {
    return Vec2(RectTransform::Of(*s.Find(path)).position());
}

class ShareSheetTest : public ::testing::Test {
protected:
    // The Copy test installs a writer that refers to its local variables. Clearing it here, which
    // happens even after a failed ASSERT, keeps later tests from calling into variables that are
    // gone.
    void TearDown() override { Clipboard::SetWriter({}); }
    test::UiWorld w;
};

TEST_F(ShareSheetTest, ShareTracesFirstThenShowsThePanelAndASecondShareReusesIt) {
    test::TraceCapture trace("share-show");
    ShareSheet::Share("Streetquake", "Come and play");
    w.Step();
    ASSERT_TRUE(Shown(w.scene()));
    EXPECT_EQ(LabelAt(w.scene(), "ShareSheet/Card/Title"), "Share Via");
    EXPECT_EQ(LabelAt(w.scene(), "ShareSheet/Card/Message"), "Come and play");

    // The panel is still open at this point, so the second share has to replace the text in place.
    ShareSheet::Share("Second", "Another text");
    w.Step();
    EXPECT_EQ(w.scene().FindObjectsOfType<ShareSheet>(true).size(), 1u);
    EXPECT_EQ(LabelAt(w.scene(), "ShareSheet/Card/Message"), "Another text");

    auto lines = trace.Lines();
    std::vector<std::string> order;
    // The event is checked before path and active because other kinds of line may lack those
    // fields. The second share finds the panel already active, so it adds a "share" line but no
    // second "active" one.
    for (auto& l : lines)
        if (l["event"] == "share" || (l["event"] == "active" && l["path"] == "ShareSheet" && l["active"]))
            order.push_back(l["event"].get<std::string>());
    EXPECT_EQ(order, (std::vector<std::string>{"share", "active", "share"}));
    auto shares = trace.Events("share");
    ASSERT_EQ(shares.size(), 2u);
    EXPECT_EQ(shares[0]["subject"], "Streetquake");
    EXPECT_EQ(shares[0]["body"], "Come and play");
    EXPECT_EQ(shares[1]["subject"], "Second");
}

TEST_F(ShareSheetTest, TheBackKeyClosesThePanel) {
    ShareSheet::Share("Streetquake", "Come and play");
    w.Step();
    ASSERT_TRUE(Shown(w.scene()));
    Input::Queue({InputEvent::Kind::KeyDown, KeyCode::Escape});
    w.Step();
    EXPECT_FALSE(Shown(w.scene()));
}

TEST_F(ShareSheetTest, CopyPutsTheTextOnTheClipboardAndSaysSoOnlyWhenTheClipboardTookIt) {
    // The order matters: the refusing pass runs on the same panel, whose status still reads
    // "Copied to the clipboard" from the accepting pass, so it also proves that the old message
    // goes away.
    for (bool accepts : {true, false}) {
        SCOPED_TRACE(accepts);
        std::vector<std::string> written;
        Clipboard::SetWriter([&](const std::string& t) {
            written.push_back(t);
            return accepts;
        });
        ShareSheet::Share("Streetquake", "Smash cars with me\nhttps://x.example/?a=1");
        w.Step();
        ASSERT_TRUE(EventSystem::ClickButtonAtPath(w.scene(), "ShareSheet/Card/CopyBtn"));
        EXPECT_EQ(written, std::vector<std::string>{"Smash cars with me\nhttps://x.example/?a=1"});
        // Holds in both passes: the game's own clipboard keeps the text even when the writer
        // refuses it.
        EXPECT_EQ(Clipboard::text(), "Smash cars with me\nhttps://x.example/?a=1");
        EXPECT_EQ(LabelAt(w.scene(), "ShareSheet/Card/Status"), accepts ? "Copied to the clipboard" : "");
        EXPECT_TRUE(Shown(w.scene())) << "the player may still want to mail it";
    }
}

TEST_F(ShareSheetTest, EmailOpensAPercentEncodedMailtoAddressAndCloses) {
    test::TraceCapture trace("share-mail");
    ShareSheet::Share("Streetquake & friends", "Play now: https://x.example/?a=1&b=2\nBye");
    w.Step();
    ASSERT_TRUE(EventSystem::ClickButtonAtPath(w.scene(), "ShareSheet/Card/EmailBtn"));
    auto links = trace.Events("link");
    ASSERT_EQ(links.size(), 1u);
    // Every reserved character of the texts is escaped, for example & as %26 and the line break as
    // %0A. A bare & in the subject would end that field early, so the only one left is the
    // separator before body.
    EXPECT_EQ(links[0]["address"],
              "mailto:?subject=Streetquake%20%26%20friends"
              "&body=Play%20now%3A%20https%3A%2F%2Fx.example%2F%3Fa%3D1%26b%3D2%0ABye");
    auto clicks = trace.Events("click");
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0]["calls"], nlohmann::json::array({"ShareSheet.Email"}));
    w.Step();
    EXPECT_FALSE(Shown(w.scene()));
}

// The panel opens from a real pointer click, in the middle of the frame's pointer handling, and then holds
// every pointer until it is closed.
TEST_F(ShareSheetTest, PanelOpenedByAPointerClickCoversTheScreenUntilClosed) {
    int behind = 0;
    // The button covers x 560 to 720 and y 300 to 420, so the pointer at (640, 360) hits its
    // centre. Its own counter tells whether a click got through, whatever the panel does.
    Button& share = w.AddButton("ShareBtn", {560, 300}, {160, 120}, &behind);
    share.AddListener([] { ShareSheet::Share("Streetquake", "Come and play"); });
    Vec2 middle{640, 360};
    w.PointerDown(0, middle);
    w.PointerUp(0, middle);
    w.Step();
    ASSERT_EQ(behind, 1);
    ASSERT_TRUE(Shown(w.scene()));

    w.PointerDown(0, middle);
    w.PointerUp(0, middle);
    w.Step();
    EXPECT_EQ(behind, 1) << "the panel stops pointers meant for the screen behind it";

    Vec2 close = ScreenPointOf(w.scene(), "ShareSheet/Card/CloseBtn");
    w.PointerDown(0, close);
    w.PointerUp(0, close);
    w.Step();
    EXPECT_FALSE(Shown(w.scene()));
    // The same pixel reaches the button again. A total of 2 also shows that the click on CloseBtn
    // did not fall through to it.
    w.PointerDown(0, middle);
    w.PointerUp(0, middle);
    w.Step();
    EXPECT_EQ(behind, 2);
}

}  // namespace
}  // namespace sq
