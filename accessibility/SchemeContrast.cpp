#include "accessibility/SchemeContrast.h"

#include "accessibility/Apca.h"
#include "accessibility/NearestPassing.h"

#include <cmath>

namespace huevane {

namespace {
std::array<ContrastPair, contrastPairCount> pairsOfRoleTable() {
    std::array<ContrastPair, contrastPairCount> pairs{};
    for (int i = 0; i < contrastPairCount; ++i) {
        const RolePair& pair = rolePairs[i];
        pairs[i] = {pair.label, pair.textRole, roleIndex(pair.textRole), pair.backgroundRole,
                    roleIndex(pair.backgroundRole)};
    }
    return pairs;
}
} // namespace

const std::array<ContrastPair, contrastPairCount> contrastPairs = pairsOfRoleTable();

std::array<PairContrast, contrastPairCount> schemeContrasts(const SchemeCodes& codes) {
    std::array<PairContrast, contrastPairCount> results;
    for (int i = 0; i < contrastPairCount; ++i) {
        const ContrastPair& pair = contrastPairs[i];
        PairContrast& result = results[i];
        result.label = QString::fromLatin1(pair.label);
        result.text = rgbFromHex(codes[pair.textIndex]);
        result.background = rgbFromHex(codes[pair.backgroundIndex]);
        if (result.text && result.background) {
            result.ratio = contrastRatio(*result.text, *result.background);
            result.lightnessContrast = apcaLc(*result.text, *result.background);
        }
    }
    return results;
}

QString spokenText(const PairContrast& pair, const ContrastWords& words) {
    if (!pair.ratio)
        return pair.label + u' ' + words.noResult;
    const ContrastGrade grade = gradeOf(*pair.ratio);
    const QString verdict =
        grade == ContrastGrade::Fail ? words.fails : words.passes + u' ' + gradeName(grade);
    return pair.label + u' ' + ratioText(*pair.ratio) + u' ' + verdict;
}

namespace {
QString lcText(double lc) {
    return QStringLiteral("Lc ") + QString::number(std::lround(lc));
}
} // namespace

QString shownFigures(const PairContrast& pair, const ContrastWords& words) {
    if (!pair.ratio || !pair.lightnessContrast)
        return QStringLiteral("-");
    const ContrastGrade grade = gradeOf(*pair.ratio);
    const QString gradeText = grade == ContrastGrade::Fail ? words.fail : gradeName(grade);
    return ratioText(*pair.ratio) + u' ' + gradeText + u' ' + lcText(*pair.lightnessContrast);
}

QString spokenLightnessContrast(const PairContrast& pair) {
    if (!pair.lightnessContrast)
        return QString();
    return QStringLiteral("APCA ") + lcText(*pair.lightnessContrast);
}

std::optional<Rgb8> suggestedText(const SchemeCodes& codes, int pairIndex) {
    if (pairIndex < 0 || pairIndex >= contrastPairCount)
        return std::nullopt;
    const PairContrast pair = schemeContrasts(codes)[pairIndex];
    if (!pair.ratio || meetsRatio(*pair.ratio, aaRatio))
        return std::nullopt;
    return nearestPassingText(*pair.text, *pair.background, aaRatio);
}

std::optional<SchemeCodes> withSuggestedText(const SchemeCodes& codes, int pairIndex) {
    const std::optional<Rgb8> suggestion = suggestedText(codes, pairIndex);
    if (!suggestion)
        return std::nullopt;
    SchemeCodes fixed = codes;
    fixed[contrastPairs[pairIndex].textIndex] = hexCode(*suggestion);
    return fixed;
}

} // namespace huevane
