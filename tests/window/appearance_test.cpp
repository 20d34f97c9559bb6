/*
 * Shows the main window and checks that every text in it is shown in full, once when the window
 * opens and once while the junction runs. The check requires the window to keep its fixed 360 by
 * 550 size. Each named widget must be visible, lie inside the window, and be at least as large as
 * its text needs. Each lamp cell must be at least 60 by 60. The WindowTest fixture supplies
 * window(), click and tick. Each state also writes a screenshot to the temporary directory.
 */
#include "window_probe.hpp"
#include "window_test.hpp"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <QDir>
#include <QPixmap>
#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStyle>
#include <QWidget>

namespace {

// The size a widget needs to show its text in full. A push button's size hint
// is widened to the style's preferred button width, which the text does not need.
QSize needed_size(const QWidget* widget) {
    const auto* button = qobject_cast<const QPushButton*>(widget);
    // A widget that is not a push button is measured by its own size hint.
    if (button == nullptr) {
        return widget->sizeHint();
    }
    const QStyle* style = button->style();
    // The frame sits on both sides, so its width is doubled and added to both dimensions, while
    // the button margin widens only. For example, frame 1, margin 6 and text 40x14 give 40+6+2 by
    // 14+2, which is 48x16.
    const int frame = 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    // TextShowMnemonic measures an ampersand marker as it is drawn, not as an extra character.
    const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    return text + QSize(margin + frame, frame);
}

// Every text of the window must show in full at its fixed size.
class WindowAppearanceTest : public WindowTest {
  protected:
    void expect_every_text_in_full() {
        const QWidget* top = window().qt_widget();
        EXPECT_EQ(top->size(), QSize(360, 550));
        for (const auto& [widget, name] : text_widgets()) {
            const QWidget* qt = widget->qt_widget();
            // mapTo adds up the offsets of every parent up to top. The area is therefore in top's
            // coordinates and can be compared with top->rect(), whose origin is 0,0.
            const QRect area(qt->mapTo(top, QPoint(0, 0)), qt->size());
            EXPECT_TRUE(qt->isVisible()) << name;
            EXPECT_TRUE(top->rect().contains(area)) << name << " reaches outside the window";
            EXPECT_GE(qt->width(), needed_size(qt).width()) << name << " is clipped";
            EXPECT_GE(qt->height(), needed_size(qt).height()) << name << " is clipped";
        }
        for (const toolkit::CELL* lamp : lamp_cells(window())) {
            EXPECT_GE(lamp->qt_widget()->width(), 60);
            EXPECT_GE(lamp->qt_widget()->height(), 60);
        }
    }

    // For a person to look at; the tests do not read it back.
    void save_screenshot(const std::string& state) {
        // The file name carries the state, so the two tests write different files, and a rerun
        // overwrites the earlier file.
        const QString path =
            QDir::temp().filePath(QString::fromStdString("korvesta-window-" + state + ".png"));
        EXPECT_TRUE(window().qt_widget()->grab().save(path));
    }

  private:
    // The names serve only in failure messages. Labels 3 to 6 are told apart by road, because
    // pairs of them share the same text.
    std::vector<std::pair<const toolkit::WIDGET*, std::string>> text_widgets() {
        const MAIN_WINDOW& w = window();
        return {{&w.activate(), "Activate"},
                {&w.start(), "Start"},
                {&w.stop(), "Stop"},
                {&w.deactivate(), "Deactivate"},
                {&w.auto_(), "Auto"},
                {&w.manual(), "Manual"},
                {&w.select_label(), "mode label"},
                {&w.l_zq_label_1(), "System East-West"},
                {&w.l_zq_label_2(), "System North-South"},
                {&w.l_zq_label_3(), "Pedestrian (east-west)"},
                {&w.l_zq_label_4(), "Traffic (east-west)"},
                {&w.l_zq_label_5(), "Pedestrian (north-south)"},
                {&w.l_zq_label_6(), "Traffic (north-south)"},
                {&w.pedcall_ew(), "pedcall (east-west)"},
                {&w.pedcall_ns(), "pedcall (north-south)"},
                {&w.trigger_call_ew(), "Pedestrian Call (east-west)"},
                {&w.trigger_call_ns(), "Pedestrian Call (north-south)"}};
    }
};

TEST_F(WindowAppearanceTest, TextsShowInFullWhenTheWindowOpens) {
    window().show();
    EXPECT_TRUE(window().is_displayed());
    expect_every_text_in_full();
    save_screenshot("initial");
}

TEST_F(WindowAppearanceTest, TextsShowInFullWhileTheJunctionRuns) {
    window().show();
    // Activate, Manual, Start, two ticks and an east-west call leave the window running in manual
    // mode, with the call buttons offered and one indicator set.
    click(window().activate());
    click(window().manual());
    click(window().start());
    tick(window(), 2);
    click(window().trigger_call_ew());
    expect_every_text_in_full();
    save_screenshot("running");
}

}  // namespace
