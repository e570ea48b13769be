#pragma once

#include "colorspace/Rgb.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

namespace huevane {

// The two scales of one color: the eleven steps 50..950 of web design systems
// (stepScale), and the thirteen Material tones 0..100 (materialTones).
enum class ScaleKind { Steps, MaterialTones };

inline constexpr ScaleKind scaleKinds[] = {ScaleKind::Steps, ScaleKind::MaterialTones};

// One color of a scale and its name: the step ("500") or the tone ("40").
struct ScaleStep {
    QString name;
    Rgb8 color;

    bool operator==(const ScaleStep&) const = default;
};

// The scale of that kind around the color, lightest step first for steps and
// darkest tone first for tones, as each kind lists them.
QList<ScaleStep> colorScale(Rgb8 color, ScaleKind kind);

// The names of the scale's steps, in the same order.
QStringList scaleStepNames(ScaleKind kind);

// The word a command line names a kind by: "steps" or "material".
QString scaleKindKey(ScaleKind kind);
std::optional<ScaleKind> scaleKindOfKey(QStringView key);

} // namespace huevane
