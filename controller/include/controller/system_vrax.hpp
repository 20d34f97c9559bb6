#pragma once

// Deliberate: member order and the interleaved sections are the system's own; keep them.

#include "controller/abstract_system.hpp"
#include "controller/pedestrian_light.hpp"
#include "controller/traffic_light.hpp"

#include <cstdint>

// The junction controller: owns the four heads and steps them through the
// junction's phases, one phase per call of advance.
class SYSTEM_VRAX final : public ABSTRACT_SYSTEM {
  public:
    const TRAFFIC_LIGHT& traffic_light_ns() const { return traffic_light_ns_; }
    const TRAFFIC_LIGHT& traffic_light_ew() const { return traffic_light_ew_; }
    const PEDESTRIAN_LIGHT& ped_light_ns() const { return ped_light_ns_; }
    const PEDESTRIAN_LIGHT& ped_light_ew() const { return ped_light_ew_; }
    bool ped_call_ew() const { return ped_call_ew_; }
    bool ped_call_ns() const { return ped_call_ns_; }
    bool auto_mode() const { return auto_mode_; }
    bool manual_request() const { return manual_request_; }
    bool stop_request() const { return stop_request_; }
    std::int32_t state() const { return state_; }

    void activate() override;
    void deactivate() override;
    void start() override;
    void advance() override;
    std::int32_t currentstate() const override;
    void stop() override;

  private:
    void changelights();
    void try_auto_mode();
    void try_to_stop();

  public:
    // Off, phase 0, every flag false, every head off and dark.
    SYSTEM_VRAX() = default;
    void send_auto_mode_request();
    void stop_auto_mode();
    bool is_in_auto_mode() const;
    bool has_ped_call_ew() const;
    bool has_ped_call_ns() const;

  private:
    void blink();

  public:
    void trigger_ped_call_ew();
    void trigger_ped_call_ns();
    void send_stop_request();

  private:
    TRAFFIC_LIGHT traffic_light_ns_;
    TRAFFIC_LIGHT traffic_light_ew_;
    PEDESTRIAN_LIGHT ped_light_ns_;
    PEDESTRIAN_LIGHT ped_light_ew_;
    bool ped_call_ew_ = false;
    bool ped_call_ns_ = false;
    bool auto_mode_ = false;
    bool manual_request_ = false;
    bool stop_request_ = false;
    std::int32_t state_ = 0;
};
