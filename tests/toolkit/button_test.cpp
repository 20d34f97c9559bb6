/*
 * Tests PUSH_BUTTON, CHECK_BUTTON and LABEL against the Qt widgets they wrap, reached through
 * qt_widget and cast to the concrete Qt class. Clicks go straight to the Qt widget. This shows
 * that the wrapper's sensitivity, not Qt's enabled flag, decides whether a click runs the select
 * actions. Properties set on a wrapper are read back both from the wrapper and from Qt.
 */
#include "contract/contract_violation.hpp"
#include "toolkit/check_button.hpp"
#include "toolkit/label.hpp"
#include "toolkit/push_button.hpp"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {

using toolkit::CHECK_BUTTON;
using toolkit::PUSH_BUTTON;

class PushButton : public testing::Test {
  protected:
    void SetUp() override {
        button.set_text("Deactivate");
        // Each run of the select actions adds one, so presses counts the clicks that reached them.
        button.select_actions().extend([this] { ++presses; });
    }

    // The cast relies on a PUSH_BUTTON wrapping a QPushButton.
    QPushButton& qt_button() const { return *static_cast<QPushButton*>(button.qt_widget()); }

    PUSH_BUTTON button;
    int presses = 0;
};

TEST_F(PushButton, AClickRunsItsSelectActionsOnce) {
    qt_button().click();
    EXPECT_EQ(presses, 1);
}

TEST_F(PushButton, AnInsensitiveButtonRunsNoActionEvenForAProgrammaticClick) {
    button.disable_sensitive();
    qt_button().click();
    EXPECT_EQ(presses, 0);
    EXPECT_FALSE(button.is_sensitive());
    EXPECT_FALSE(qt_button().isEnabled());
}

TEST_F(PushButton, StaysInsensitiveIfQtIsEnabledBehindItsBack) {
    button.disable_sensitive();
    // Enabling the Qt widget directly does not restore sensitivity: the click that follows still
    // runs no action.
    qt_button().setEnabled(true);
    qt_button().click();
    EXPECT_EQ(presses, 0);
}

TEST_F(PushButton, SensitiveAgainAfterEnableSensitive) {
    button.disable_sensitive();
    button.enable_sensitive();
    qt_button().click();
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(qt_button().isEnabled());
}

TEST_F(PushButton, TextTooltipAndMinimumWidthReachQt) {
    button.set_tooltip("for system east-west");
    button.set_minimum_width(60);
    // The text set in SetUp is read back unchanged.
    EXPECT_EQ(button.text(), "Deactivate");
    EXPECT_EQ(button.tooltip(), "for system east-west");
    EXPECT_EQ(button.minimum_width(), 60);
    EXPECT_EQ(qt_button().text(), QStringLiteral("Deactivate"));
    EXPECT_EQ(qt_button().toolTip(), QStringLiteral("for system east-west"));
    EXPECT_EQ(qt_button().minimumWidth(), 60);
    // A negative width fails a precondition and leaves the earlier 60 in place.
    EXPECT_THROW(button.set_minimum_width(-1), contract::CONTRACT_VIOLATION);
    EXPECT_EQ(button.minimum_width(), 60);
}

class CheckButton : public testing::Test {
  protected:
    QCheckBox& qt_box() const { return *static_cast<QCheckBox*>(box.qt_widget()); }

    CHECK_BUTTON box;
};

TEST_F(CheckButton, SelectStateFollowsEnableAndDisableSelect) {
    // A new check button starts unselected.
    EXPECT_FALSE(box.is_selected());
    box.enable_select();
    EXPECT_TRUE(box.is_selected());
    EXPECT_TRUE(qt_box().isChecked());
    // Selecting an already selected box keeps it selected rather than toggling it.
    box.enable_select();
    EXPECT_TRUE(box.is_selected());
    box.disable_select();
    EXPECT_FALSE(box.is_selected());
    EXPECT_FALSE(qt_box().isChecked());
}

TEST_F(CheckButton, AnInsensitiveOneIgnoresClicksButStillShowsItsMark) {
    box.set_text("pedcall");
    box.disable_sensitive();
    qt_box().click();
    // The click on the disabled box changes nothing, yet enable_select still sets the mark.
    // Program code can therefore show a state on a box the user cannot change.
    EXPECT_FALSE(box.is_selected());
    box.enable_select();
    EXPECT_TRUE(qt_box().isChecked());
    EXPECT_FALSE(qt_box().isEnabled());
    EXPECT_EQ(qt_box().text(), QStringLiteral("pedcall"));
}

TEST_F(CheckButton, AUsersClickOnASensitiveOneChangesTheMark) {
    // On a sensitive box, a Qt click sets the mark, and is_selected follows it.
    qt_box().click();
    EXPECT_TRUE(box.is_selected());
}

TEST(Label, KeepsEveryLineOfItsTextAsPlainText) {
    toolkit::LABEL label;
    // The markup and the blank line check that the text is kept literally: "<b>" is not taken as
    // rich text, and the empty line survives.
    const std::string text = "Change <b>mode</b> to:\n\n(Current Mode: Auto)";
    label.set_text(text);
    const auto* qt_label = static_cast<QLabel*>(label.qt_widget());
    EXPECT_EQ(label.text(), text);
    EXPECT_EQ(qt_label->text().toStdString(), text);
    EXPECT_EQ(qt_label->textFormat(), Qt::PlainText);
    // A size hint taller than two font lines shows that the text is laid out on separate lines,
    // not joined onto one.
    EXPECT_GT(qt_label->sizeHint().height(), 2 * qt_label->fontMetrics().height());
}

}  // namespace
