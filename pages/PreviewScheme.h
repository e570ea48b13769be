#pragma once

#include "pages/Browser.h"

#include <QColor>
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

// The color the preview page's body shows for the scheme: its BODY0 code;
// the template's own where that is no color code.
QColor previewBackground(const PreviewScheme& scheme);

// Copies the current values of the page's role inputs into the scheme (names
// compared upper-cased; the last of several inputs of one role wins).
void GetColorsFromWeb2(Browser& browser, PreviewScheme& scheme);

// Writes the scheme into every role input of the page, then has the page repaint.
void SetColorsToWeb2(Browser& browser, const PreviewScheme& scheme);

} // namespace huevane
