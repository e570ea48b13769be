#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Ends the run when a property of the code under test does not hold; libFuzzer
// then keeps the input that broke it as a crash file.
inline void require(bool holds, const char* property) {
    if (holds)
        return;
    std::fprintf(stderr, "Property failed: %s\n", property);
    std::abort();
}

// As above, naming the two texts that should have been equal.
inline void requireEqual(const QString& actual, const QString& expected, const char* property) {
    if (actual == expected)
        return;
    std::fprintf(stderr, "Property failed: %s\n  actual:   \"%s\"\n  expected: \"%s\"\n", property,
                 actual.toUtf8().constData(), expected.toUtf8().constData());
    std::abort();
}

inline QByteArray bytesOf(const std::uint8_t* data, std::size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}
