// The hex list reader on arbitrary bytes: see checkReadWriteRead.
#include "FuzzRoundTrip.h"
#include "exchange/HexList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return checkReadWriteRead(huevane::hexListFormat, bytesOf(data, size), "Hex list", true);
}
