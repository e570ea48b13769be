// The Tailwind CSS theme reader on arbitrary bytes: see checkReadWriteRead.
#include "FuzzRoundTrip.h"
#include "exchange/TailwindTheme.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return checkReadWriteRead(huevane::tailwindThemeFormat, bytesOf(data, size),
                              "Tailwind CSS theme", false);
}
