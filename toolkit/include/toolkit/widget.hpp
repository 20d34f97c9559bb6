#pragma once

#include "toolkit/owned_widget.hpp"

class QWidget;

namespace toolkit {

// Base of every widget; owns its Qt widget.
class WIDGET {
  public:
    WIDGET(const WIDGET&) = delete;
    WIDGET& operator=(const WIDGET&) = delete;
    virtual ~WIDGET();

    // Set-up after construction, run once by default_create.
    virtual void initialize();
    bool is_initialized() const { return is_initialized_; }
    virtual bool is_in_default_state() const { return true; }

    // The Qt widget, or nullptr once Qt has deleted it; for the toolkit and tests.
    QWidget* qt_widget() const;
    bool is_sensitive() const { return is_sensitive_; }

  protected:
    // Takes ownership of widget.
    explicit WIDGET(QWidget* widget);

    void enable_sensitive();
    void disable_sensitive();

  private:
    OWNED_WIDGET widget_;
    bool is_initialized_ = false;
    bool is_sensitive_ = true;
};

}  // namespace toolkit
