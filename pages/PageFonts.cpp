#include "pages/PageFonts.h"

#include "pages/InputScan.h"

#include <QStringList>

namespace huevane {

namespace {

constexpr auto aliasedFamily = "tahoma";

// Each face by its full name and its PostScript name, narrowest first.
constexpr const char* regularFaces[] = {
    "Liberation Sans Narrow",   "LiberationSansNarrow",  "Nimbus Sans Narrow Regular",
    "NimbusSansNarrow-Regular", "DejaVu Sans Condensed", "DejaVuSansCondensed",
};
constexpr const char* boldFaces[] = {
    "Liberation Sans Narrow Bold", "LiberationSansNarrow-Bold",  "Nimbus Sans Narrow Bold",
    "NimbusSansNarrow-Bold",       "DejaVu Sans Condensed Bold", "DejaVuSansCondensed-Bold",
};

template <std::size_t N> QString fontFaceRule(const char* weight, const char* const (&faces)[N]) {
    QStringList sources;
    for (const char* face : faces)
        sources << QStringLiteral("local(\"%1\")").arg(QLatin1String(face));
    return QStringLiteral("@font-face { font-family: %1; font-weight: %2; src: %3; }\n")
        .arg(QLatin1String(aliasedFamily), QLatin1String(weight),
             sources.join(QLatin1String(", ")));
}

} // namespace

QString fontAliasStyleSheet() {
    return fontFaceRule("normal", regularFaces) + fontFaceRule("bold", boldFaces);
}

QString fontAliasScript() {
    return QStringLiteral("(function (id, css) {"
                          "  if (document.getElementById(id)) return true;"
                          "  var root = document.head || document.documentElement;"
                          "  if (!root) return false;"
                          "  var style = document.createElement('style');"
                          "  style.id = id;"
                          "  style.textContent = css;"
                          "  root.appendChild(style);"
                          "  return true;"
                          "})(%1, %2)")
        .arg(scriptString(QLatin1String(fontAliasElementId)), scriptString(fontAliasStyleSheet()));
}

} // namespace huevane
