#pragma once

#include <QObject>
#include <QVariant>

namespace huevane {

// The integer tag slot of a control, through which small results travel between
// windows (0 until set).
inline int Tag(const QObject& control) {
    return control.property("Tag").toInt();
}
inline void setTag(QObject& control, int value) {
    control.setProperty("Tag", value);
}

} // namespace huevane
