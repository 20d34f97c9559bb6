#pragma once

#include <cstdint>
#include <string_view>

// The base of every signal unit. Its mode follows from two flags:
// "off" (neither), "blinking" (on only) and "in_running_mode" (both).
class ABSTRACT_SYSTEM {
  public:
    bool on() const { return on_; }
    bool running() const { return running_; }

    virtual void activate();
    bool active() const;
    virtual void deactivate() = 0;
    bool is_blinking() const;
    virtual void start();
    virtual void advance() = 0;
    virtual std::int32_t currentstate() const = 0;
    bool is_running() const;
    virtual void stop() = 0;

  protected:
    static constexpr std::string_view off_tag = "off";
    static constexpr std::string_view blinking_tag = "blinking";
    static constexpr std::string_view in_running_mode_tag = "in_running_mode";

    // The conditions behind the mode tags, read from the flags alone.
    bool holds_off() const { return !on_ && !running_; }
    bool holds_blinking() const { return on_ && !running_; }
    bool holds_in_running_mode() const { return on_ && running_; }

    // Never deleted through the base: it shares code and contracts, it is no handle.
    ~ABSTRACT_SYSTEM() = default;

    bool on_ = false;
    bool running_ = false;
};
