#include "toolkit/exception_boundary.hpp"

#include "contract/contract.hpp"
#include "toolkit/application.hpp"

#include <exception>
#include <utility>

#include <QMessageBox>
#include <QPushButton>
#include <QString>

namespace toolkit {

void EXCEPTION_BOUNDARY::set_chooser(CHOOSER chooser_to_use) {
    contract::require(static_cast<bool>(chooser_to_use), "chooser_exists",
                      "EXCEPTION_BOUNDARY::set_chooser");
    chooser() = std::move(chooser_to_use);
}

void EXCEPTION_BOUNDARY::reset_chooser() {
    chooser() = ask_user;
}

// Once the application is destroyed, no further event reaches program code,
// even one that Qt still hands out before its loop has returned.
void EXCEPTION_BOUNDARY::guard(const std::function<void()>& handler) {
    APPLICATION* application = APPLICATION::the_application_;
    if (application != nullptr && application->is_destroyed()) {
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
    if (choose(message) == CHOICE::quit && application != nullptr) {
        application->abandon(message);
    }
}

EXCEPTION_BOUNDARY::CHOOSER& EXCEPTION_BOUNDARY::chooser() {
    static CHOOSER the_chooser = ask_user;
    return the_chooser;
}

// A chooser that fails itself leaves no sound way on: quit.
EXCEPTION_BOUNDARY::CHOICE EXCEPTION_BOUNDARY::choose(const std::string& message) {
    try {
        // A copy, so a chooser that replaces the chooser stays alive while it runs.
        const CHOOSER current = chooser();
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
