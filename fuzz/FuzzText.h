#pragma once

#include <QString>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>

// A text taken from the fuzzer's input: UTF-8 or Latin-1 bytes, or raw UTF-16
// code units (lone surrogates included), as text reaches the program from
// files, pages and the clipboard.
inline QString consumeText(FuzzedDataProvider& input, std::size_t maxBytes) {
    const int form = input.ConsumeIntegralInRange(0, 2);
    const std::string bytes = input.ConsumeRandomLengthString(maxBytes);
    const auto size = static_cast<qsizetype>(bytes.size());
    if (form == 0)
        return QString::fromUtf8(bytes.data(), size);
    if (form == 1)
        return QString::fromLatin1(bytes.data(), size);
    QString text;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        text += QChar(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                            static_cast<unsigned char>(bytes[i + 1]) << 8));
    return text;
}
