/*
 * Builds a plain Qt widget tree that mirrors the simulation window. A fixed-size top widget holds
 * a viewport, and the viewport holds a table widget. The table's grid is filled in three passes:
 * controls in rows 0 to 2, headings in rows 3 and 4, and lamps and call widgets in rows 5 to 8.
 * Each helper returns a new widget without a parent, and adding it to a grid or a holder's layout
 * attaches it to the tree.
 */
#include "bare_qt_window.hpp"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QVBoxLayout>

namespace {

// One traffic column and one pedestrian column for each of the two roads; the separator spans all
// of them.
constexpr int columns = 4;
constexpr int spacing = 5;
constexpr int button_width = 60;
constexpr int lamp_size = 60;

// A one-child container, filled by its child, like the window's cells.
QWidget* holder_of(QWidget* child) {
    auto* holder = new QWidget;
    auto* layout = new QVBoxLayout(holder);
    // Zero margins let the child cover the holder completely.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(child);
    return holder;
}

QWidget* command(const char* text) {
    auto* button = new QPushButton(QString::fromLatin1(text));
    button->setMinimumWidth(button_width);
    return holder_of(button);
}

QLabel* heading(const char* text) {
    auto* label = new QLabel;
    // Plain text keeps the label from ever interpreting its text as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setText(QString::fromLatin1(text));
    return label;
}

QWidget* lamp() {
    auto* cell = new QWidget;
    // Without auto-fill the widget paints no background, so a colour set through its palette would
    // not show.
    cell->setAutoFillBackground(true);
    cell->setMinimumSize(lamp_size, lamp_size);
    return cell;
}

QWidget* call_indicator() {
    auto* box = new QCheckBox(QStringLiteral("pedcall"));
    // Disabled, so the box shows a call but cannot be toggled by a click.
    box->setEnabled(false);
    return box;
}

QWidget* pedestrian_call(const char* tooltip) {
    auto* button = new QPushButton(QStringLiteral("Pedestrian Call"));
    button->setToolTip(QString::fromLatin1(tooltip));
    return button;
}

QWidget* mode_text() {
    QWidget* holder =
        holder_of(heading("Change Pedestrian Call mode to:\n\n(Current Mode: system not active!)"));
    // A small minimum so the two-line text cell cannot collapse to nothing.
    holder->setMinimumSize(5, 23);
    return holder;
}

QFrame* separator() {
    auto* frame = new QFrame;
    frame->setFrameShape(QFrame::HLine);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

void add_controls(QGridLayout& grid) {
    grid.addWidget(command("Activate"), 0, 0);
    grid.addWidget(command("Start"), 0, 1);
    grid.addWidget(command("Stop"), 0, 2);
    grid.addWidget(command("Deactivate"), 0, 3);
    // The mode text spans two columns, leaving the other two for Auto and Manual.
    grid.addWidget(mode_text(), 1, 0, 1, 2);
    grid.addWidget(command("Auto"), 1, 2);
    grid.addWidget(command("Manual"), 1, 3);
    grid.addWidget(separator(), 2, 0, 1, columns);
}

void add_headings(QGridLayout& grid) {
    grid.addWidget(heading("System East-West"), 3, 0, 1, 2);
    grid.addWidget(heading("System North-South"), 3, 2, 1, 2);
    grid.addWidget(heading("Traffic"), 4, 0);
    grid.addWidget(heading("Pedestrian"), 4, 1);
    grid.addWidget(heading("Traffic"), 4, 2);
    grid.addWidget(heading("Pedestrian"), 4, 3);
}

// Rows 6 to 8 hold the ten lamps; the pedestrian heads have no yellow, so
// their third row holds the call indicators.
void add_lamps(QGridLayout& grid) {
    // Rows 5 and 6 give eight lamps across all four columns; row 7 adds two vehicle lamps, ten in
    // all.
    for (int row = 5; row <= 6; ++row) {
        for (int column = 0; column < columns; ++column) {
            grid.addWidget(lamp(), row, column);
        }
    }
    grid.addWidget(lamp(), 7, 0);
    grid.addWidget(call_indicator(), 7, 1);
    grid.addWidget(lamp(), 7, 2);
    grid.addWidget(call_indicator(), 7, 3);
    // Each call button spans its road's two columns.
    grid.addWidget(pedestrian_call("for system east-west"), 8, 0, 1, 2);
    grid.addWidget(pedestrian_call("for system north-south"), 8, 2, 1, 2);
}

// The viewport shows the table at a fixed size of its own, not through a layout.
void add_table(QWidget* viewport) {
    auto* table = new QWidget(viewport);
    // With no layout on the viewport, this size stays put whatever size the viewport has.
    table->resize(355, 520);
    auto* grid = new QGridLayout(table);
    grid->setContentsMargins(spacing, spacing, spacing, spacing);
    grid->setSpacing(spacing);
    // Equal stretch shares any spare width evenly among the four columns.
    for (int column = 0; column < columns; ++column) {
        grid->setColumnStretch(column, 1);
    }
    add_controls(*grid);
    add_headings(*grid);
    add_lamps(*grid);
}

}  // namespace

BARE_QT_WINDOW::BARE_QT_WINDOW(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* viewport = new QWidget;
    layout->addWidget(viewport);
    add_table(viewport);
    // Fixed at 360 by 550, slightly larger than the 355 by 520 table inside it.
    setFixedSize(360, 550);
    setWindowTitle(QStringLiteral("Korvesta"));
}
