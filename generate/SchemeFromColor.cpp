/*
 * Builds both preview sets from one seed by calling tonalSpotScheme once for each brightness at
 * the same contrast level.
 */
#include "generate/SchemeFromColor.h"

#include "generate/MaterialScheme.h"

namespace huevane {

SchemeSets schemeSetsFromColor(Rgb8 seed, double contrastLevel) {
    return SchemeSets{
        .light = previewSchemeOf(tonalSpotScheme(seed, Brightness::Light, contrastLevel)),
        .dark = previewSchemeOf(tonalSpotScheme(seed, Brightness::Dark, contrastLevel)),
        .darkShown = false,
    };
}

} // namespace huevane
