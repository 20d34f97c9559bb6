#include "toolkit/owned_widget.hpp"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace toolkit {

namespace {

constexpr const char* owned_property = "toolkit_owned";

bool is_owned(const QObject* object) {
    return object->property(owned_property).toBool();
}

// Takes the owned widgets nested in widget out of it, so that deleting widget
// leaves them to their own owners.
void detach_owned_descendants(QWidget* widget) {
    const QList<QWidget*> children = widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        if (is_owned(child)) {
            child->setParent(nullptr);
        } else {
            detach_owned_descendants(child);
        }
    }
}

}  // namespace

OWNED_WIDGET::OWNED_WIDGET(QWidget* widget) : widget_(std::make_unique<QPointer<QWidget>>(widget)) {
    widget->setProperty(owned_property, true);
}

OWNED_WIDGET::~OWNED_WIDGET() {
    QWidget* widget = get();
    if (widget == nullptr) {
        return;
    }
    detach_owned_descendants(widget);
    delete widget;
}

QWidget* OWNED_WIDGET::get() const {
    return widget_->data();
}

}  // namespace toolkit
