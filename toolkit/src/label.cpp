/*
 * Shows a line of text through a Qt label, storing the text for its getter.
 */
#include "toolkit/label.hpp"

#include <memory>

#include <QLabel>
#include <QString>

namespace toolkit {

LABEL::LABEL() : WIDGET(std::make_unique<QLabel>()) {
    // Plain text, so Qt never reads tags in the text as markup.
    static_cast<QLabel*>(qt_widget())->setTextFormat(Qt::PlainText);
}

void LABEL::set_text(const std::string& text) {
    text_ = text;
    static_cast<QLabel*>(qt_widget())->setText(QString::fromStdString(text));
}

}  // namespace toolkit
