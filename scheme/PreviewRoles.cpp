#include "scheme/PreviewRoles.h"

namespace huevane {

const std::array<PreviewRole, roleCount> previewRoles = {{
    {"BODY0", "FFD940", 1},
    {"HEADER0", "000000", 5},
    {"TABLEHEADER0", "E54C00", 2},
    {"TABLELINK0", "FFBE82", 3},
    {"TABLEBODY0", "FFFFFF", 4},
    {"TABLEHEADERTEXT0", "FFFFFF", 6},
    {"LINKTEXT0", "B33300", 7},
    {"TABLEBODYCAPTION0", "B33300", 8},
    {"TABLEBODYTEXT0", "000000", 9},
}};

PreviewScheme PreviewScheme::defaults() {
    PreviewScheme scheme;
    for (int i = 0; i < roleCount; ++i)
        scheme.codes[i] = QString::fromLatin1(previewRoles[i].defaultCode);
    return scheme;
}

} // namespace huevane
