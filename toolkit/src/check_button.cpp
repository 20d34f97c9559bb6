#include "toolkit/check_button.hpp"

#include <memory>

#include <QCheckBox>
#include <QString>

namespace toolkit {

CHECK_BUTTON::CHECK_BUTTON() : WIDGET(std::make_unique<QCheckBox>()) {
    auto* box = static_cast<QCheckBox*>(qt_widget());
    // A user's click on a sensitive check button changes the mark as well.
    QObject::connect(box, &QCheckBox::toggled, box,
                     [this](bool checked) { is_selected_ = checked; });
}

void CHECK_BUTTON::set_text(const std::string& text) {
    text_ = text;
    static_cast<QCheckBox*>(qt_widget())->setText(QString::fromStdString(text));
}

void CHECK_BUTTON::enable_select() {
    is_selected_ = true;
    show_selected();
}

void CHECK_BUTTON::disable_select() {
    is_selected_ = false;
    show_selected();
}

void CHECK_BUTTON::show_selected() const {
    static_cast<QCheckBox*>(qt_widget())->setChecked(is_selected_);
}

}  // namespace toolkit
