#pragma once

#include "toolkit/exception_boundary.hpp"
#include "toolkit/font.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace toolkit {

class QT_APPLICATION;

// The process's one GUI application and its event loop.
class APPLICATION {
  public:
    // font: what every widget writes its text in; the default FONT keeps the
    // toolkit's own.
    explicit APPLICATION(FONT font = FONT());
    APPLICATION(const APPLICATION&) = delete;
    APPLICATION& operator=(const APPLICATION&) = delete;
    virtual ~APPLICATION();

    // Sets up the Qt application; once per process. Where Qt's platform
    // cannot start, it ends the process with status 1 and says which one
    // failed, or, with none named, that no display could be opened and how
    // to get one.
    void default_create();
    // Runs the event loop until destroy; throws ABANDONED when the user chose
    // to quit after an exception.
    void launch();
    // Ends the loop once the event being handled returns.
    void destroy();

    bool is_created() const { return qt_application_ != nullptr; }
    bool is_launched() const { return is_launched_; }
    bool is_destroyed() const { return is_destroyed_; }
    EXCEPTION_BOUNDARY& exception_boundary() { return exception_boundary_; }

  private:
    friend class EXCEPTION_BOUNDARY;

    // The exception boundary's "quit".
    void abandon(const std::string& error);
    void apply_font() const;

    int argc_ = 1;
    std::string program_name_;
    std::vector<char*> argv_;
    FONT font_;
    EXCEPTION_BOUNDARY exception_boundary_;
    std::unique_ptr<QT_APPLICATION> qt_application_;
    bool is_launched_ = false;
    bool is_destroyed_ = false;
    std::optional<std::string> abandoning_error_;
};

}  // namespace toolkit
