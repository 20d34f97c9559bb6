#pragma once

#include "controller/system_vrax.hpp"
#include "toolkit/cell.hpp"
#include "toolkit/timeout.hpp"
#include "window/main_window_imp.hpp"

#include <cstdint>
#include <memory>

// The simulation window: owns the junction controller and the one-second
// timer that steps it, mirrors the controller on the widgets and turns each
// button press into commands.
class MAIN_WINDOW final : public MAIN_WINDOW_IMP {
  public:
    MAIN_WINDOW() = default;

    const SYSTEM_VRAX& system() const { return *system_; }
    const toolkit::TIMEOUT& timer() const { return *timer_; }

    // Installs the tick: repaint, one step of the controller, refresh.
    void run();
    // Sensitivity of the eight buttons, the call indicators and the mode text.
    void update_buttons();
    // The ten lamp cells after the lamps of the four heads.
    void update_display();

  private:
    void user_initialization() override;
    void activate_pushed() override;
    void start_p() override;
    void stop_p() override;
    void deactivate_p() override;
    void select_auto_pushed() override;
    void select_manual_pushed() override;
    void trigger_ew_pushed() override;
    void trigger_ns_pushed() override;
    void close_window() override;

    void update_call_indicators();
    void update_mode_buttons();
    void update_command_buttons();
    static void paint(toolkit::CELL& cell, bool lit, std::int32_t red, std::int32_t green,
                      std::int32_t blue);

    std::unique_ptr<SYSTEM_VRAX> system_;
    std::unique_ptr<toolkit::TIMEOUT> timer_;
};
