#pragma once

#include <QWidget>

// The simulation window's widgets, texts and sizes built straight with Qt
// Widgets: the baseline that the real window's creation is held against. No
// controller, no timer, no handlers; Qt's parent/child nesting owns everything.
class BARE_QT_WINDOW : public QWidget {
  public:
    explicit BARE_QT_WINDOW(QWidget* parent = nullptr);
};
