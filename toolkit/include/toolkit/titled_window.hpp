#pragma once

#include "toolkit/action_list.hpp"
#include "toolkit/owned_widget.hpp"

#include <cstdint>
#include <string>

class QWidget;

namespace toolkit {

class WIDGET;

// A top-level window with a title and one child. A close request does nothing
// by itself but run the close-request actions.
class TITLED_WINDOW {
  public:
    TITLED_WINDOW();
    TITLED_WINDOW(const TITLED_WINDOW&) = delete;
    TITLED_WINDOW& operator=(const TITLED_WINDOW&) = delete;
    virtual ~TITLED_WINDOW();

    // Set-up on the complete object, run once by default_create.
    virtual void initialize();
    bool is_initialized() const { return is_initialized_; }
    // The window is as its construction left it.
    virtual bool is_in_default_state() const;

    void show();
    // Closes the window and its widgets; safe from inside a close-request action.
    void destroy();
    bool is_destroyed() const { return is_destroyed_; }
    bool is_displayed() const;

    void extend(WIDGET& child);
    void set_minimum_width(std::int32_t width);
    void set_minimum_height(std::int32_t height);
    void set_maximum_width(std::int32_t width);
    void set_maximum_height(std::int32_t height);
    // The window keeps its minimum size; the user cannot change it.
    void disable_user_resize();
    void set_title(const std::string& title);

    bool is_empty() const;
    const std::string& title() const { return title_; }
    std::int32_t minimum_width() const { return minimum_width_; }
    std::int32_t minimum_height() const { return minimum_height_; }
    std::int32_t maximum_width() const { return maximum_width_; }
    std::int32_t maximum_height() const { return maximum_height_; }
    bool is_user_resizable() const { return is_user_resizable_; }
    ACTION_LIST<>& close_request_actions() { return close_request_actions_; }
    const ACTION_LIST<>& close_request_actions() const { return close_request_actions_; }

    // The Qt widget, or nullptr once it is deleted; for the toolkit and tests.
    QWidget* qt_widget() const;

  private:
    void on_close_request() const;
    void apply_size_limits() const;

    OWNED_WIDGET widget_;
    bool is_initialized_ = false;
    bool is_destroyed_ = false;
    std::string title_;
    std::int32_t minimum_width_ = 0;
    std::int32_t minimum_height_ = 0;
    std::int32_t maximum_width_;
    std::int32_t maximum_height_;
    bool is_user_resizable_ = true;
    ACTION_LIST<> close_request_actions_;
};

}  // namespace toolkit
