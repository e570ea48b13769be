#pragma once

#include "scheme/PreviewRoles.h"

#include <optional>

namespace huevane {

// The preview's two sets of role colors: the light set, always there, and the
// dark set once one is made (from a color, or as the twin of the light set).
struct SchemeSets {
    PreviewScheme light = PreviewScheme::defaults();
    std::optional<PreviewScheme> dark;
    bool darkShown = false; // the preview shows the dark set; never without one

    // The set the preview shows.
    const PreviewScheme& shown() const { return darkShown && dark ? *dark : light; }
    PreviewScheme& shown() { return darkShown && dark ? *dark : light; }

    bool operator==(const SchemeSets&) const = default;
};

} // namespace huevane
