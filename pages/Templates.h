#pragma once

#include <QColor>
#include <QStringList>

namespace huevane {

// The color wheel page template: the lines of pages/colorwheel.html, compiled in.
QStringList colorWheelTemplate();

// The preview page template: the lines of pages/preview.html, compiled in.
// Lines 3 to 7 (counting from 1) assign the page texts s1 to s5.
QStringList previewTemplate();

// The page "Save html" writes: the lines of pages/exportedpage.html, compiled in.
// "{{NAME}}" stands for a role's color code (its input name) or for one of the
// texts PAGEHEADER, TABLEHEADER, LINKS, BODYCAPTION and BODYTEXT.
QStringList exportedPageTemplate();

// The background a template's page shows before any script runs: the bgcolor
// attribute of its BODY tag ("#" optional); an invalid color when it has none.
QColor templateBackground(const QStringList& lines);

} // namespace huevane
