#include "toolkit/label.hpp"

#include <QLabel>
#include <QString>

namespace toolkit {

LABEL::LABEL() : WIDGET(new QLabel) {
    static_cast<QLabel*>(qt_widget())->setTextFormat(Qt::PlainText);
}

void LABEL::set_text(const std::string& text) {
    text_ = text;
    if (auto* label = static_cast<QLabel*>(qt_widget())) {
        label->setText(QString::fromStdString(text));
    }
}

}  // namespace toolkit
