#include "scheme/PreviewRoles.h"

#include "language/LanguageFiles.h"

namespace huevane {

const std::array<PreviewRole, roleCount> previewRoles = {{
    {"BODY0", "FFD940", 1, "PaletteColumn1", "PaletteTitle1"},
    {"HEADER0", "000000", 5, "PaletteColumn5", "PaletteTitle5"},
    {"TABLEHEADER0", "E54C00", 2, "PaletteColumn2", "PaletteTitle2"},
    {"TABLELINK0", "FFBE82", 3, "PaletteColumn3", "PaletteTitle3"},
    {"TABLEBODY0", "FFFFFF", 4, "PaletteColumn4", "PaletteTitle4"},
    {"TABLEHEADERTEXT0", "FFFFFF", 6, "PaletteColumn6", "PaletteTitle6"},
    {"LINKTEXT0", "B33300", 7, "PaletteColumn7", "PaletteTitle7"},
    {"TABLEBODYCAPTION0", "B33300", 8, "PaletteColumn8", "PaletteTitle8"},
    {"TABLEBODYTEXT0", "000000", 9, "PaletteColumn9", "PaletteTitle9"},
}};

const std::array<RolePair, rolePairCount> rolePairs = {{
    {"Header", "ContrastPair1", "HEADER0", "BODY0"},
    {"Table header", "ContrastPair2", "TABLEHEADERTEXT0", "TABLEHEADER0"},
    {"Links", "ContrastPair3", "LINKTEXT0", "TABLELINK0"},
    {"Caption", "ContrastPair4", "TABLEBODYCAPTION0", "TABLEBODY0"},
    {"Body text", "ContrastPair5", "TABLEBODYTEXT0", "TABLEBODY0"},
}};

namespace {
std::array<QString, roleCount> englishNames() {
    std::array<QString, roleCount> names;
    for (int i = 0; i < roleCount; ++i)
        names[i] = builtInCaption(QLatin1String(previewRoles[i].captionKey));
    return names;
}

std::array<QString, roleCount>& currentNames() {
    static std::array<QString, roleCount> names = englishNames();
    return names;
}
} // namespace

int roleIndex(QAnyStringView key) {
    for (int i = 0; i < roleCount; ++i)
        if (QAnyStringView::compare(key, QLatin1String(previewRoles[i].name)) == 0)
            return i;
    return -1;
}

int roleOfPaletteColumn(int column) {
    for (int i = 0; i < roleCount; ++i)
        if (previewRoles[i].paletteColumn == column)
            return i;
    return -1;
}

const std::array<QString, roleCount>& roleHumanNames() {
    return currentNames();
}

void setRoleHumanNames(const std::array<QString, roleCount>& names) {
    currentNames() = names;
}

PreviewScheme PreviewScheme::defaults() {
    PreviewScheme scheme;
    for (int i = 0; i < roleCount; ++i)
        scheme.codes[i] = QString::fromLatin1(previewRoles[i].defaultCode);
    return scheme;
}

} // namespace huevane
