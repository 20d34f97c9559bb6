#include "toolkit/exception_boundary.hpp"

#include "contract/contract.hpp"
#include "toolkit/application.hpp"

#include <exception>
#include <utility>

#include <QMessageBox>
#include <QPushButton>
#include <QString>

namespace toolkit {

EXCEPTION_BOUNDARY::EXCEPTION_BOUNDARY(APPLICATION& application)
    : application_(application), chooser_(ask_user) {}

void EXCEPTION_BOUNDARY::set_chooser(CHOOSER chooser) {
    contract::require(static_cast<bool>(chooser), "chooser_exists",
                      "EXCEPTION_BOUNDARY::set_chooser");
    chooser_ = std::move(chooser);
}

void EXCEPTION_BOUNDARY::reset_chooser() {
    chooser_ = ask_user;
}

// Once the application is destroyed, no further event reaches program code,
// even one that Qt still hands out before its loop has returned.
void EXCEPTION_BOUNDARY::guard(const std::function<void()>& handler) const {
    if (application_.is_destroyed()) {
        return;
    }
    std::string message;
    try {
        handler();
        return;
    } catch (const std::exception& error) {
        message = error.what();
    } catch (...) {
        message = "an exception that is not a std::exception";
    }
    if (choose(message) == CHOICE::quit) {
        application_.abandon(message);
    }
}

// A chooser that fails itself leaves no sound way on: quit.
EXCEPTION_BOUNDARY::CHOICE EXCEPTION_BOUNDARY::choose(const std::string& message) const {
    try {
        // A copy, so a chooser that replaces the chooser stays alive while it runs.
        const CHOOSER current = chooser_;
        return current(message);
    } catch (...) {
        return CHOICE::quit;
    }
}

EXCEPTION_BOUNDARY::CHOICE EXCEPTION_BOUNDARY::ask_user(const std::string& message) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"),
                    QStringLiteral("An operation failed:\n") + QString::fromStdString(message));
    QPushButton* ignore = box.addButton(QStringLiteral("Ignore"), QMessageBox::RejectRole);
    QPushButton* quit = box.addButton(QStringLiteral("Quit"), QMessageBox::AcceptRole);
    box.setDefaultButton(ignore);
    box.setEscapeButton(ignore);
    box.exec();
    return box.clickedButton() == quit ? CHOICE::quit : CHOICE::ignore;
}

}  // namespace toolkit
