#pragma once

#include <QObject>
#include <QPointer>
#include <memory>

#include "platform/Subscription.h"

namespace platform {

/// Makes `object` live as long as the subscription, and at most as long as `owner`.
/// It falls silent at once but is deleted later, because the subscription may end inside one of its signals.
inline Subscription subscriptionOf(std::unique_ptr<QObject> object, QObject& owner) {
    object->setParent(&owner);
    return Subscription([alive = QPointer(object.release())] {
        if (!alive) return;
        alive->blockSignals(true);
        alive->deleteLater();
    });
}

}  // namespace platform
