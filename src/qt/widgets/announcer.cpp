#include "widgets/announcer.h"

#include <QAccessible>

namespace miv::qt {

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();  // not a control: a screen reader hears it all the same
}

void Announcer::announce(const QString& text, const QString& detail) {
    if (text.trimmed().isEmpty()) {
        return;
    }
    if (pending_.isEmpty()) {
        QMetaObject::invokeMethod(this, &Announcer::sayPending, Qt::QueuedConnection);
    }
    pending_.append(text.trimmed());
    if (!detail.trimmed().isEmpty()) {
        pendingDetails_.append(detail.trimmed());
    }
}

void Announcer::sayPending() {
    const QString message = pending_.join(QStringLiteral("\n"));
    const QString detail = pendingDetails_.join(QStringLiteral("\n"));
    pending_.clear();
    pendingDetails_.clear();
    if (message != message_) {
        message_ = message;
        QAccessibleEvent named(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
    }
    if (detail != detail_) {
        detail_ = detail;
        QAccessibleEvent described(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&described);
    }
    // A screen reader speaks a notification when it is shown; the same message again is news too.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

}  // namespace miv::qt
