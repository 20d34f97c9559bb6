/*
 * Puts a fresh window into each of several situations by clicking its own buttons. In each one, it
 * compares everything update_buttons writes (the sensitive buttons, both pedestrian call
 * indicators and the mode label) with the expected values. Each case first asserts the
 * controller's auto or manual mode. It then calls update_buttons twice more to show that repeated
 * calls change nothing. A second fixture test checks the exact lengths of the mode label texts.
 */
#include "toolkit/default_create.hpp"
#include "window_probe.hpp"
#include "window_test.hpp"

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

const std::string heading = "Change Pedestrian Call mode to:\n\n";

// Everything update_buttons writes, as the user reads it.
struct BUTTONS {
    // Names of the sensitive buttons, separated by single spaces, in the form sensitive_buttons
    // returns.
    std::string sensitive;
    bool pedcall_ew;
    bool pedcall_ns;
    std::string label;

    // The defaulted equality compares all four fields. operator<< lets a failed EXPECT_EQ print
    // both sides field by field.
    friend bool operator==(const BUTTONS&, const BUTTONS&) = default;
    friend std::ostream& operator<<(std::ostream& out, const BUTTONS& b) {
        return out << "{sensitive: " << b.sensitive << "; pedcall " << b.pedcall_ew << "/"
                   << b.pedcall_ns << "; label: " << b.label << "}";
    }
};

BUTTONS read_buttons(const MAIN_WINDOW& window) {
    return {sensitive_buttons(window), window.pedcall_ew().is_selected(),
            window.pedcall_ns().is_selected(), window.select_label().text()};
}

struct SITUATION {
    std::string name;
    // Clicks, in order, from a freshly created window into this situation. auto_mode is the mode
    // the controller must then report.
    std::function<void(const MAIN_WINDOW&)> reach;
    bool auto_mode;
    BUTTONS expected;

    // gtest prints this name for a failing parameter instead of the raw bytes of the struct.
    friend void PrintTo(const SITUATION& situation, std::ostream* out) { *out << situation.name; }
};

void press(const std::vector<const toolkit::PUSH_BUTTON*>& buttons) {
    // Buttons are clicked in list order. Order matters: for example, Manual before Start gives a
    // manual run.
    for (const toolkit::PUSH_BUTTON* button : buttons) {
        click(*button);
    }
}

const std::string not_active = heading + "(Current Mode: system not active!)";
const std::string auto_mode = heading + "(Current Mode: Auto)";
const std::string manual_mode = heading + "(Current Mode: Manual)";

// The controller put into each situation through the window itself.
const std::vector<SITUATION> situations = {
    {"off_never_activated",
     [](const MAIN_WINDOW&) {},
     false,
     {"activate", false, false, not_active}},
    {"off_after_automatic_mode",
     [](const MAIN_WINDOW& w) {
         // After Deactivate the controller still reports auto mode, which is why this case expects
         // true.
         press({&w.activate(), &w.deactivate()});
     },
     true,
     {"activate", false, false, not_active}},
    {"blinking_automatic",
     [](const MAIN_WINDOW& w) { press({&w.activate()}); },
     true,
     {"start deactivate manual", false, false, auto_mode}},
    {"blinking_manual",
     [](const MAIN_WINDOW& w) {
         press({&w.activate(), &w.manual()});
     },
     false,
     {"start deactivate auto", false, false, manual_mode}},
    {"running_automatic",
     [](const MAIN_WINDOW& w) {
         press({&w.activate(), &w.start()});
     },
     true,
     {"stop manual", false, false, auto_mode}},
    {"running_manual",
     [](const MAIN_WINDOW& w) {
         press({&w.activate(), &w.manual(), &w.start()});
     },
     false,
     {"stop auto trigger_call_ew trigger_call_ns", false, false, manual_mode}},
    {"running_manual_with_both_calls",
     [](const MAIN_WINDOW& w) {
         press(
             {&w.activate(), &w.manual(), &w.start(), &w.trigger_call_ew(), &w.trigger_call_ns()});
     },
     false,
     {"stop auto trigger_call_ew trigger_call_ns", true, true, manual_mode}},
    {"blinking_manual_after_a_stop_with_calls",
     [](const MAIN_WINDOW& w) {
         // Stop drops the two calls, so both indicators are expected to be off again.
         press({&w.activate(), &w.manual(), &w.start(), &w.trigger_call_ew(), &w.trigger_call_ns(),
                &w.stop()});
     },
     false,
     {"start deactivate auto", false, false, manual_mode}},
};

class WindowButtonRulesTest : public ::testing::TestWithParam<SITUATION> {};

TEST_P(WindowButtonRulesTest, ButtonsIndicatorsAndLabelFollowTheController) {
    const std::unique_ptr<MAIN_WINDOW> window = toolkit::default_create<MAIN_WINDOW>();
    GetParam().reach(*window);
    // ASSERT stops the case on a wrong mode, because the mode decides whether Auto or Manual is
    // offered in the comparison below.
    ASSERT_EQ(window->system().is_in_auto_mode(), GetParam().auto_mode);
    EXPECT_EQ(read_buttons(*window), GetParam().expected);

    // Two extra calls show that update_buttons only mirrors the controller and never toggles
    // anything.
    window->update_buttons();
    window->update_buttons();
    EXPECT_EQ(read_buttons(*window), GetParam().expected) << "not idempotent";
}

// The name generator gives each instance its situation name as a suffix. gtest requires these
// names to be unique and made only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(WindowSituations, WindowButtonRulesTest, ::testing::ValuesIn(situations),
                         [](const auto& info) { return info.param.name; });

using WindowModeLabelTest = WindowTest;

TEST_F(WindowModeLabelTest, TextsHaveAnEmptyLineAndNoTrailingLineFeed) {
    // The heading is 33 characters: 31 of text plus two line feeds. The not-active line adds 34,
    // giving 67. Any trailing line feed would add one more.
    EXPECT_EQ(window().select_label().text().size(), 67U);
    click(window().activate());
    // 33 plus the 20 characters of "(Current Mode: Auto)" gives 53.
    EXPECT_EQ(window().select_label().text().size(), 53U);
    click(window().manual());
    // 33 plus the 22 characters of "(Current Mode: Manual)" gives 55.
    EXPECT_EQ(window().select_label().text().size(), 55U);
    EXPECT_EQ(window().select_label().text(),
              "Change Pedestrian Call mode to:\n\n(Current Mode: Manual)");
}

}  // namespace
