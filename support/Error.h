#pragma once

#include <QString>
#include <stdexcept>

namespace huevane {

// The one exception type of the program: it carries the exact message that the
// default error report shows. The message is kept as given: what() is a C string
// that would end at a NUL and has no form for a lone surrogate.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};

} // namespace huevane
