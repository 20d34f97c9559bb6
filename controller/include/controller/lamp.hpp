#pragma once

// One lamp of a signal head; a new lamp is dark.
class LAMP {
  public:
    bool on() const { return on_; }
    void switch_on();
    void switch_off();
    bool is_on() const;

  private:
    bool on_ = false;
};
