// The LibreOffice color list reader on arbitrary bytes: see checkReadWriteRead.
#include "FuzzRoundTrip.h"
#include "exchange/OfficeColorTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return checkReadWriteRead(huevane::officeColorTableFormat, bytesOf(data, size),
                              "Office color list", true);
}
