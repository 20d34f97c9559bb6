#pragma once

#include <functional>
#include <string>

namespace toolkit {

class APPLICATION;

// Where the toolkit calls program code from an event: no exception gets past
// it into Qt's event loop; the chooser decides whether the loop goes on.
// Each application has one.
class EXCEPTION_BOUNDARY {
  public:
    enum class CHOICE { ignore, quit };
    using CHOOSER = std::function<CHOICE(const std::string& message)>;

    explicit EXCEPTION_BOUNDARY(APPLICATION& application);
    EXCEPTION_BOUNDARY(const EXCEPTION_BOUNDARY&) = delete;
    EXCEPTION_BOUNDARY& operator=(const EXCEPTION_BOUNDARY&) = delete;

    void set_chooser(CHOOSER chooser);
    // Back to the modal dialog that names the error and offers "Ignore" and "Quit".
    void reset_chooser();

    // Runs handler, unless the application is destroyed; an exception from it
    // goes to the chooser, and "quit" ends the event loop and abandons the
    // application.
    void guard(const std::function<void()>& handler) const;

  private:
    CHOICE choose(const std::string& message) const;
    static CHOICE ask_user(const std::string& message);

    APPLICATION& application_;
    CHOOSER chooser_;
};

}  // namespace toolkit
