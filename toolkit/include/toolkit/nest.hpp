#pragma once

#include <string_view>

class QWidget;

namespace toolkit {

class WIDGET;

// A container's record of the widgets it nested. The container and each child
// know each other until one of the two goes: a nest takes its children's Qt
// widgets out before the container's own Qt widget is deleted, so that each
// stays with the wrapper that owns it, and a child that goes first is forgotten.
class NEST {
  public:
    NEST(const NEST&) = delete;
    NEST& operator=(const NEST&) = delete;

  protected:
    NEST() = default;
    ~NEST() = default;

    // Refuses a child that a container holds already ("child_not_nested"),
    // and one that is the container itself or holds it, however deep down
    // ("child_not_ancestor"): Qt loops forever on a cycle of parents.
    static void require_free(const WIDGET& child, const QWidget& container,
                             std::string_view routine);
    // Records child as nested here; the container puts its Qt widget in.
    void adopt(WIDGET& child);
    // Takes child's Qt widget out of the container's and lets the child go.
    static void release(WIDGET& child);

  private:
    friend class WIDGET;

    // child is being destroyed: it must no longer be recorded.
    virtual void forget(const WIDGET& child) = 0;
};

}  // namespace toolkit
