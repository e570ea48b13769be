#include "generate/ColorScales.h"

#include "generate/MaterialTones.h"
#include "generate/StepScale.h"

namespace huevane {

namespace {

template <std::size_t count>
QList<ScaleStep> namedSteps(const std::array<int, count>& levels,
                            const std::array<Rgb8, count>& colors) {
    QList<ScaleStep> steps;
    steps.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        steps.append({QString::number(levels[i]), colors[i]});
    return steps;
}

} // namespace

QList<ScaleStep> colorScale(Rgb8 color, ScaleKind kind) {
    if (kind == ScaleKind::MaterialTones)
        return namedSteps(materialToneLevels, materialTones(color));
    return namedSteps(scaleSteps, stepScale(color));
}

QStringList scaleStepNames(ScaleKind kind) {
    QStringList names;
    const auto add = [&names](const auto& levels) {
        for (int level : levels)
            names << QString::number(level);
    };
    if (kind == ScaleKind::MaterialTones)
        add(materialToneLevels);
    else
        add(scaleSteps);
    return names;
}

QString scaleKindKey(ScaleKind kind) {
    return kind == ScaleKind::MaterialTones ? QStringLiteral("material") : QStringLiteral("steps");
}

std::optional<ScaleKind> scaleKindOfKey(QStringView key) {
    for (ScaleKind kind : scaleKinds)
        if (key == scaleKindKey(kind))
            return kind;
    return std::nullopt;
}

} // namespace huevane
