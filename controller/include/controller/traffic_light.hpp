#pragma once

// Deliberate: member order and the interleaved sections are the system's own; keep them.

#include "controller/abstract_system.hpp"
#include "controller/lamp.hpp"

#include <cstdint>

// The vehicle signal head: red, red and yellow, green, yellow (phases 0 to 3).
class TRAFFIC_LIGHT final : public ABSTRACT_SYSTEM {
  public:
    const LAMP& redlight() const { return redlight_; }
    const LAMP& yellowlight() const { return yellowlight_; }
    const LAMP& greenlight() const { return greenlight_; }
    std::int32_t state() const { return state_; }

    void deactivate() override;
    void start() override;
    void advance() override;
    std::int32_t currentstate() const override;
    void stop() override;

  private:
    void changelights();
    void turn_off_lights();

  public:
    // Every lamp dark, off, phase 0.
    TRAFFIC_LIGHT() = default;
    void blink();
    bool light_is_on(char colour) const;

  private:
    LAMP redlight_;
    LAMP yellowlight_;
    LAMP greenlight_;
    std::int32_t state_ = 0;
};
