#pragma once

#include <QString>
#include <stdexcept>

namespace huevane {

// The one exception type of the program: it carries the exact message that the
// default error report shows.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

} // namespace huevane
