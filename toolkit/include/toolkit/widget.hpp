#pragma once

#include <memory>

class QWidget;

namespace toolkit {

class NEST;

// Base of every widget. It owns its Qt widget, which lives exactly as long as
// the wrapper: a container takes its children out before its own Qt widget
// goes, so Qt never deletes a toolkit widget behind its owner's back.
class WIDGET {
  public:
    WIDGET(const WIDGET&) = delete;
    WIDGET& operator=(const WIDGET&) = delete;
    // Leaves the container that holds it, if any, and deletes the Qt widget.
    virtual ~WIDGET();

    // Set-up after construction, run once by default_create.
    virtual void initialize();
    bool is_initialized() const { return is_initialized_; }
    virtual bool is_in_default_state() const { return true; }

    // The Qt widget; for the toolkit and tests.
    QWidget* qt_widget() const { return widget_.get(); }
    bool is_sensitive() const { return is_sensitive_; }
    // A container holds it.
    bool is_nested() const { return nest_ != nullptr; }

  protected:
    explicit WIDGET(std::unique_ptr<QWidget> widget);

    void enable_sensitive();
    void disable_sensitive();

  private:
    friend class NEST;

    std::unique_ptr<QWidget> widget_;
    // The record of the container that holds it, or nullptr.
    NEST* nest_ = nullptr;
    bool is_initialized_ = false;
    bool is_sensitive_ = true;
};

}  // namespace toolkit
