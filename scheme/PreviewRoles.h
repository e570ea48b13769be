#pragma once

#include <QAnyStringView>
#include <QString>
#include <array>

namespace huevane {

constexpr int roleCount = 9;

// One color role of the preview page: the one place that describes it.
struct PreviewRole {
    const char* name;        // input name and settings key
    const char* defaultCode; // color of the page template
    int paletteColumn;       // column of a palette row
    const char* captionKey;  // the caption of its human name in the language table
    const char* titleKey;    // the caption of its short name, above its palette column
};

// The nine roles in their fixed order.
extern const std::array<PreviewRole, roleCount> previewRoles;

// The place of a role key ("BODY0") in the role order; -1 for no role.
int roleIndex(QAnyStringView key);

// The role whose color sits in a palette row's column 1..9; -1 for no role.
int roleOfPaletteColumn(int column);

// A text role read on a background role, as the contrast strip checks them.
struct RolePair {
    const char* label;          // short name shown and spoken when no language file gives one
    const char* captionKey;     // language file section of that name
    const char* textRole;       // role key
    const char* backgroundRole; // role key
};

constexpr int rolePairCount = 5;

// The five text-on-background pairs of the preview page.
extern const std::array<RolePair, rolePairCount> rolePairs;

// The human name of each role in the interface's language, in role order. The
// window sets them from its language; until then they are the language table's
// built-in (English) captions.
const std::array<QString, roleCount>& roleHumanNames();
void setRoleHumanNames(const std::array<QString, roleCount>& names);

// The nine role color codes the main window holds, in role order.
struct PreviewScheme {
    std::array<QString, roleCount> codes;

    static PreviewScheme defaults();
    bool operator==(const PreviewScheme&) const = default;
};

} // namespace huevane
