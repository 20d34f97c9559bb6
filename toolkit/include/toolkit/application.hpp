#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QApplication;

namespace toolkit {

// The process's one GUI application and its event loop.
class APPLICATION {
  public:
    APPLICATION();
    APPLICATION(const APPLICATION&) = delete;
    APPLICATION& operator=(const APPLICATION&) = delete;
    virtual ~APPLICATION();

    // Sets up the Qt application; once per process.
    void default_create();
    // Runs the event loop until destroy; throws ABANDONED when the user chose
    // to quit after an exception.
    void launch();
    // Ends the loop once the event being handled returns.
    void destroy();

    bool is_created() const { return qt_application_ != nullptr; }
    bool is_launched() const { return is_launched_; }
    bool is_destroyed() const { return is_destroyed_; }

  private:
    friend class ENVIRONMENT;
    friend class EXCEPTION_BOUNDARY;

    // The exception boundary's "quit".
    void abandon(const std::string& error);

    static APPLICATION* the_application_;

    int argc_ = 1;
    std::string program_name_;
    std::vector<char*> argv_;
    std::unique_ptr<QApplication> qt_application_;
    bool is_launched_ = false;
    bool is_destroyed_ = false;
    std::optional<std::string> abandoning_error_;
};

}  // namespace toolkit
