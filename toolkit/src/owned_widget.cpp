#include "toolkit/owned_widget.hpp"

#include <algorithm>
#include <functional>
#include <vector>

#include <QList>
#include <QPointer>
#include <QWidget>

namespace toolkit {

namespace {

// The living owners, sorted by the widget each took. An owner whose widget Qt
// deleted keeps its entry until it goes, but no longer matches that address.
struct OWNER_ENTRY {
    const QWidget* widget;
    const OWNED_WIDGET* owner;
};

std::vector<OWNER_ENTRY>& owners() {
    static std::vector<OWNER_ENTRY> entries;
    return entries;
}

std::vector<OWNER_ENTRY>::iterator entry_of(const QWidget* widget) {
    std::vector<OWNER_ENTRY>& entries = owners();
    return std::lower_bound(entries.begin(), entries.end(), widget,
                            [](const OWNER_ENTRY& entry, const QWidget* key) {
                                return std::less<const QWidget*>()(entry.widget, key);
                            });
}

// A newer owner replaces the entry of an older one whose widget Qt deleted.
void register_owner(const QWidget* widget, const OWNED_WIDGET* owner) {
    const auto found = entry_of(widget);
    if (found != owners().end() && found->widget == widget) {
        found->owner = owner;
    } else {
        owners().insert(found, OWNER_ENTRY{widget, owner});
    }
}

void unregister_owner(const QWidget* widget, const OWNED_WIDGET* owner) {
    const auto found = entry_of(widget);
    if (found != owners().end() && found->widget == widget && found->owner == owner) {
        owners().erase(found);
    }
}

bool is_owned(const QWidget* widget) {
    const auto found = entry_of(widget);
    return found != owners().end() && found->widget == widget && found->owner->get() == widget;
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

OWNED_WIDGET::OWNED_WIDGET(QWidget* widget)
    : widget_(std::make_unique<QPointer<QWidget>>(widget)), address_(widget) {
    register_owner(widget, this);
}

OWNED_WIDGET::~OWNED_WIDGET() {
    unregister_owner(address_, this);
    if (QWidget* widget = get()) {
        detach_owned_descendants(widget);
        delete widget;
    }
}

QWidget* OWNED_WIDGET::get() const {
    return widget_->data();
}

}  // namespace toolkit
