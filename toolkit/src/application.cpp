#include "toolkit/application.hpp"

#include "contract/contract.hpp"
#include "qt_application.hpp"
#include "toolkit/abandoned.hpp"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QString>
#include <QtGlobal>

namespace toolkit {

namespace {

// Qt's message hook takes a bare function, so the handler that it replaces
// while the Qt application is made waits here, for that time only.
QtMessageHandler replaced_handler = nullptr;

// The platform that the user asked Qt for, or nullptr when Qt picks its own.
const char* named_platform() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    return platform != nullptr && *platform != '\0' ? platform : nullptr;
}

// Qt ends the process when it cannot start its platform, after a list of its
// platform plugins. The user is told in one line what failed instead: the
// platform they named, or else the display, and then how to get one.
void report_fatal_start_up(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
    if (type != QtFatalMsg) {
        replaced_handler(type, context, message);
        return;
    }
    if (const char* platform = named_platform()) {
        std::fprintf(stderr,
                     "%s: the platform \"%s\" that QT_QPA_PLATFORM names could not be started\n",
                     program_invocation_short_name, platform);
    } else {
        std::fprintf(stderr,
                     "%s: no display could be opened; run it under a virtual X server instead, "
                     "for example: xvfb-run -s '-screen 0 1024x768x24' %s\n",
                     program_invocation_short_name, program_invocation_name);
    }
    std::fflush(stderr);
    std::_Exit(1);
}

// While the Qt application is made, a fatal message ends the process as above;
// every other message goes where it went before.
class START_UP_MESSAGES {
  public:
    START_UP_MESSAGES() { replaced_handler = qInstallMessageHandler(report_fatal_start_up); }
    START_UP_MESSAGES(const START_UP_MESSAGES&) = delete;
    START_UP_MESSAGES& operator=(const START_UP_MESSAGES&) = delete;
    ~START_UP_MESSAGES() {
        qInstallMessageHandler(replaced_handler);
        replaced_handler = nullptr;
    }
};

}  // namespace

// The program takes no arguments: Qt is handed the name it was started under, alone.
APPLICATION::APPLICATION(FONT font)
    : program_name_(program_invocation_short_name),
      argv_{program_name_.data(), nullptr},
      font_(std::move(font)),
      exception_boundary_(*this) {}

APPLICATION::~APPLICATION() = default;

void APPLICATION::default_create() {
    constexpr const char* routine = "APPLICATION::default_create";
    contract::require(!is_created(), "not_already_created", routine);
    contract::require(QCoreApplication::instance() == nullptr, "no_other_application", routine);
    {
        const START_UP_MESSAGES start_up;
        qt_application_ = std::make_unique<QT_APPLICATION>(argc_, argv_.data(), *this);
    }
    // Only destroy ends the loop, not the last window going away.
    QApplication::setQuitOnLastWindowClosed(false);
    apply_font();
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

void APPLICATION::apply_font() const {
    QFont font = QApplication::font();
    if (!font_.family().empty()) {
        font.setFamily(QString::fromStdString(font_.family()));
    }
    if (font_.point_size() > 0) {
        font.setPointSize(font_.point_size());
    }
    QApplication::setFont(font);
}

}  // namespace toolkit
