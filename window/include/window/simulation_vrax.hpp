#pragma once

#include "toolkit/application.hpp"
#include "window/main_window.hpp"

#include <memory>

// The application object: the root of the program's object tree, owner of
// the one main window.
class SIMULATION_VRAX final : public toolkit::APPLICATION {
  public:
    // Hands the toolkit the font that every text of the window fits in.
    SIMULATION_VRAX();

    // Sets up the application, creates and shows the main window and runs the
    // event loop; returns once the loop has ended.
    void make_and_launch();

  private:
    std::unique_ptr<MAIN_WINDOW> main_window_;
};
