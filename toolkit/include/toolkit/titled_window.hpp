#pragma once

#include "toolkit/action_list.hpp"
#include "toolkit/single_nest.hpp"

#include <cstdint>
#include <memory>
#include <string>

class QWidget;

namespace toolkit {

class CLOSE_GUARDED_WIDGET;
class WIDGET;

// A top-level window with a title and one child. A close request does nothing
// by itself but run the close-request actions.
class TITLED_WINDOW {
  public:
    TITLED_WINDOW();
    TITLED_WINDOW(const TITLED_WINDOW&) = delete;
    TITLED_WINDOW& operator=(const TITLED_WINDOW&) = delete;
    // May run inside one of the window's own close-request actions.
    virtual ~TITLED_WINDOW();

    // Set-up on the complete object, run once by default_create.
    virtual void initialize();
    bool is_initialized() const { return is_initialized_; }
    // The window is as its construction left it.
    virtual bool is_in_default_state() const;

    void show();
    // Closes the window with its widgets and runs no further close request;
    // safe from inside a close-request action.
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

    bool is_empty() const { return nest_.is_empty(); }
    const std::string& title() const { return title_; }
    std::int32_t minimum_width() const { return minimum_width_; }
    std::int32_t minimum_height() const { return minimum_height_; }
    std::int32_t maximum_width() const { return maximum_width_; }
    std::int32_t maximum_height() const { return maximum_height_; }
    bool is_user_resizable() const { return is_user_resizable_; }
    ACTION_LIST<>& close_request_actions() { return close_request_actions_; }
    const ACTION_LIST<>& close_request_actions() const { return close_request_actions_; }

    // The Qt widget; for the toolkit and tests.
    QWidget* qt_widget() const;

  private:
    friend class CLOSE_GUARDED_WIDGET;

    // Deletes the Qt window, or leaves that to the event loop while Qt is
    // still inside the window's close event.
    struct QT_WINDOW_DELETER {
        void operator()(CLOSE_GUARDED_WIDGET* window) const;
    };

    void on_close_request() const;
    void apply_size_limits() const;

    std::unique_ptr<CLOSE_GUARDED_WIDGET, QT_WINDOW_DELETER> widget_;
    bool is_initialized_ = false;
    bool is_destroyed_ = false;
    std::string title_;
    std::int32_t minimum_width_ = 0;
    std::int32_t minimum_height_ = 0;
    std::int32_t maximum_width_;
    std::int32_t maximum_height_;
    bool is_user_resizable_ = true;
    ACTION_LIST<> close_request_actions_;
    // After the Qt window, so the child is taken out before that goes.
    SINGLE_NEST nest_;
};

}  // namespace toolkit
