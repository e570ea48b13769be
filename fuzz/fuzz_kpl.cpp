// The Krita palette reader (zip archive and color set XML) on arbitrary bytes: see
// checkReadWriteRead.
#include "FuzzRoundTrip.h"
#include "exchange/KritaPalette.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return checkReadWriteRead(huevane::kritaPaletteFormat, bytesOf(data, size), "Krita palette",
                              true);
}
