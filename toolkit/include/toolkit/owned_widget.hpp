#pragma once

#include <memory>

class QWidget;
template <class T>
class QPointer;

namespace toolkit {

// A Qt widget that one toolkit object owns. Qt's parent/child nesting does not
// own it: deleting it first detaches the owned widgets nested inside, which
// their own owners delete; once Qt has deleted it, nothing is deleted twice.
class OWNED_WIDGET {
  public:
    explicit OWNED_WIDGET(QWidget* widget);
    OWNED_WIDGET(const OWNED_WIDGET&) = delete;
    OWNED_WIDGET& operator=(const OWNED_WIDGET&) = delete;
    ~OWNED_WIDGET();

    // The widget, or nullptr once Qt has deleted it.
    QWidget* get() const;

  private:
    std::unique_ptr<QPointer<QWidget>> widget_;
    // Where the widget was, to find this owner's entry after Qt deleted it.
    const QWidget* address_;
};

}  // namespace toolkit
