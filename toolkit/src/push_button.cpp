#include "toolkit/push_button.hpp"

#include "contract/contract.hpp"
#include "program_code.hpp"

#include <memory>

#include <QPushButton>
#include <QString>

namespace toolkit {

PUSH_BUTTON::PUSH_BUTTON() : WIDGET(std::make_unique<QPushButton>()) {
    auto* button = static_cast<QPushButton*>(qt_widget());
    QObject::connect(button, &QPushButton::clicked, button, [this] { on_click(); });
}

void PUSH_BUTTON::set_text(const std::string& text) {
    text_ = text;
    static_cast<QPushButton*>(qt_widget())->setText(QString::fromStdString(text));
}

void PUSH_BUTTON::set_tooltip(const std::string& tooltip) {
    tooltip_ = tooltip;
    qt_widget()->setToolTip(QString::fromStdString(tooltip));
}

void PUSH_BUTTON::set_minimum_width(std::int32_t width) {
    contract::require(width >= 0, "width_not_negative", "PUSH_BUTTON::set_minimum_width");
    minimum_width_ = width;
    qt_widget()->setMinimumWidth(width);
}

// Qt refuses clicks on a disabled button already; the own flag is the guard
// that holds even if the Qt widget was enabled behind the toolkit's back. The
// actions may destroy this button: nothing of it is touched afterwards.
void PUSH_BUTTON::on_click() const {
    if (is_sensitive()) {
        run_program_code([this] { select_actions_.call(); });
    }
}

}  // namespace toolkit
