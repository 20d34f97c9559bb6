#pragma once

// Deliberate: member order and the interleaved sections are the system's own; keep them.

#include "controller/abstract_system.hpp"
#include "controller/lamp.hpp"

#include <cstdint>

// The pedestrian signal head: red, green (phases 0 and 1).
class PEDESTRIAN_LIGHT final : public ABSTRACT_SYSTEM {
  public:
    const LAMP& redlight() const { return redlight_; }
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
    // Both lamps dark, off, phase 0.
    PEDESTRIAN_LIGHT() = default;
    void blink();
    bool light_is_on(char colour) const;

  private:
    LAMP redlight_;
    LAMP greenlight_;
    std::int32_t state_ = 0;
};
