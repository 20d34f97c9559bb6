#pragma once

#include <functional>
#include <string>

namespace toolkit {

// Where the toolkit calls program code from an event: no exception gets past
// it into Qt's event loop; the chooser decides whether the loop goes on.
class EXCEPTION_BOUNDARY {
  public:
    enum class CHOICE { ignore, quit };
    using CHOOSER = std::function<CHOICE(const std::string& message)>;

    static void set_chooser(CHOOSER chooser);
    // Back to the modal dialog that names the error and offers "Ignore" and "Quit".
    static void reset_chooser();

    // Runs handler, unless the application is destroyed; an exception from it
    // goes to the chooser, and "quit" ends the event loop and abandons the
    // application.
    static void guard(const std::function<void()>& handler);

  private:
    static CHOOSER& chooser();
    static CHOICE choose(const std::string& message);
    static CHOICE ask_user(const std::string& message);
};

}  // namespace toolkit
