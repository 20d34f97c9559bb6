#include "toolkit/application.hpp"

#include "contract/contract.hpp"
#include "toolkit/abandoned.hpp"

#include <cerrno>

#include <QApplication>
#include <QFont>

namespace toolkit {

namespace {

// Compact enough that every text of a small fixed-size window shows in full:
// two 80-pixel columns hold a 34-character line at 7 points, not at 8.
constexpr const char* default_font = "DejaVu Sans,7";

}  // namespace

APPLICATION* APPLICATION::the_application_ = nullptr;

// The program takes no arguments: Qt is handed the name it was started under, alone.
APPLICATION::APPLICATION()
    : program_name_(program_invocation_short_name), argv_{program_name_.data(), nullptr} {}

APPLICATION::~APPLICATION() {
    if (the_application_ == this) {
        the_application_ = nullptr;
    }
}

void APPLICATION::default_create() {
    constexpr const char* routine = "APPLICATION::default_create";
    contract::require(!is_created(), "not_already_created", routine);
    contract::require(the_application_ == nullptr && QCoreApplication::instance() == nullptr,
                      "no_other_application", routine);
    qt_application_ = std::make_unique<QApplication>(argc_, argv_.data());
    // Only destroy ends the loop, not the last window going away.
    QApplication::setQuitOnLastWindowClosed(false);
    QFont font;
    font.fromString(default_font);
    QApplication::setFont(font);
    the_application_ = this;
    contract::ensure(is_created(), "is_created", routine);
}

void APPLICATION::launch() {
    constexpr const char* routine = "APPLICATION::launch";
    contract::require(is_created(), "is_created", routine);
    contract::require(!is_launched_, "not_already_launched", routine);
    is_launched_ = true;
    if (!is_destroyed_) {
        QApplication::exec();
    }
    if (abandoning_error_) {
        throw ABANDONED(*abandoning_error_);
    }
}

void APPLICATION::destroy() {
    is_destroyed_ = true;
    if (is_created()) {
        QCoreApplication::exit(0);
    }
}

void APPLICATION::abandon(const std::string& error) {
    if (!abandoning_error_) {
        abandoning_error_ = error;
    }
    destroy();
}

}  // namespace toolkit
