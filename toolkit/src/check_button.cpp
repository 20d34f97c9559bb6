#include "toolkit/check_button.hpp"

#include <memory>

#include <QCheckBox>
#include <QString>

namespace toolkit {

namespace {

QCheckBox& box_of(const WIDGET& button) {
    return *static_cast<QCheckBox*>(button.qt_widget());
}

}  // namespace

CHECK_BUTTON::CHECK_BUTTON() : WIDGET(std::make_unique<QCheckBox>()) {}

void CHECK_BUTTON::set_text(const std::string& text) {
    text_ = text;
    box_of(*this).setText(QString::fromStdString(text));
}

void CHECK_BUTTON::enable_select() {
    box_of(*this).setChecked(true);
}

void CHECK_BUTTON::disable_select() {
    box_of(*this).setChecked(false);
}

// Asked of Qt, since a user's click on a sensitive check button changes the mark as well.
bool CHECK_BUTTON::is_selected() const {
    return box_of(*this).isChecked();
}

}  // namespace toolkit
