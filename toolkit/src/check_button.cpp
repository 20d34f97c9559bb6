#include "toolkit/check_button.hpp"

#include <QCheckBox>
#include <QString>

namespace toolkit {

CHECK_BUTTON::CHECK_BUTTON() : WIDGET(new QCheckBox) {
    auto* box = static_cast<QCheckBox*>(qt_widget());
    // A user's click on a sensitive check button changes the mark as well.
    QObject::connect(box, &QCheckBox::toggled, box,
                     [this](bool checked) { is_selected_ = checked; });
}

void CHECK_BUTTON::set_text(const std::string& text) {
    text_ = text;
    if (auto* box = static_cast<QCheckBox*>(qt_widget())) {
        box->setText(QString::fromStdString(text));
    }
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
    if (auto* box = static_cast<QCheckBox*>(qt_widget())) {
        box->setChecked(is_selected_);
    }
}

}  // namespace toolkit
