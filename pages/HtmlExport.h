#pragma once

#include "language/PreviewTexts.h"
#include "scheme/PreviewRoles.h"
#include "scheme/SchemeSets.h"

#include <QString>
#include <functional>
#include <optional>

namespace huevane {

// The stand-alone page that "Save html" writes: the scheme's nine colors in a
// comment and a style sheet, and the preview's layout with the five texts.
// Every line ends with CR LF, the last one too.
QString exportedPageText(const PreviewScheme& scheme, const PreviewTexts& texts);

// The question "where shall the page go?", answered by a file dialog in the
// program and by a scripted answer in tests.
class ExportFileDialog {
public:
    virtual ~ExportFileDialog() = default;
    // The chosen file path, or nothing when the user cancels.
    virtual std::optional<QString> chooseFileName() = 0;
};

// "Save html": asks the dialog for a file; on Cancel nothing else happens.
// Otherwise takes the scheme fresh from the preview page (freshScheme runs
// GetColorsFromWeb2 and returns the result), builds the page and writes it.
// A file that cannot be written raises an Error naming the path and the reason.
// Returns whether a file was written.
bool saveSchemeAsHtml(ExportFileDialog& dialog, const std::function<PreviewScheme()>& freshScheme,
                      const PreviewTexts& texts);

// The same for the preview's two sets: the light set's page goes to the file
// chosen, and with a dark set the same page in the dark colors goes beside it,
// named with "-dark" before the extension (darkPagePath).
bool saveSchemeSetsAsHtml(ExportFileDialog& dialog, const std::function<SchemeSets()>& freshSchemes,
                          const PreviewTexts& texts);

// "scheme.html" gives "scheme-dark.html"; a name without an extension gets
// "-dark" at its end.
QString darkPagePath(const QString& path);

} // namespace huevane
