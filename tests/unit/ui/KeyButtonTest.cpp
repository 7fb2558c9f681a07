// A key or a named input button presses an on-screen button: once a press, and only while it shows and
// answers.
#include <gtest/gtest.h>

#include "platform/ui/KeyButton.h"
#include "unit/ui/UiWorld.h"

namespace sq::test {
namespace {

TEST(KeyButton, ANamedButtonPressesItWithAnyOfItsKeys) {
    const struct {
        const char* name;
        KeyCode press;
        bool hidden, dead;
        int clicks;
    } cases[] = {
        {"the binding's key", KeyCode::K, false, false, 1},
        {"a controller's button of the binding", KeyCode::JoystickButton1, false, false, 1},
        {"a key outside the binding", KeyCode::J, false, false, 0},
        {"hidden", KeyCode::JoystickButton1, true, false, 0},
        {"not interactable", KeyCode::JoystickButton1, false, true, 0},
    };
    Input::BindButton("Strike", {KeyCode::K, KeyCode::JoystickButton1});
    for (const auto& c : cases) {
        UiWorld w;
        int clicks = 0;
        Button& b = w.AddButton("StrikeBtn", {10, 10}, {50, 50}, &clicks);
        b.gameObject().AddComponent<KeyButton>().button = "Strike";
        b.interactable = !c.dead;
        b.gameObject().SetActive(!c.hidden);
        w.KeyDown(c.press);
        w.Step();
        w.Step();  // held: still one press
        w.KeyUp(c.press);
        w.Step();
        EXPECT_EQ(clicks, c.clicks) << c.name;
    }
}

}  // namespace
}  // namespace sq::test
