#pragma once

#include <QString>
#include <array>

namespace huevane {

constexpr int roleCount = 9;

// One color role of the preview page.
struct PreviewRole {
    const char* name;        // input name and settings key
    const char* defaultCode; // color of the page template
    int paletteColumn;       // column of a palette row
};

// The nine roles in their fixed order.
extern const std::array<PreviewRole, roleCount> previewRoles;

// The nine role color codes the main window holds, in role order.
struct PreviewScheme {
    std::array<QString, roleCount> codes;

    static PreviewScheme defaults();
    bool operator==(const PreviewScheme&) const = default;
};

} // namespace huevane
