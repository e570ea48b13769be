#pragma once

#include "scheme/SchemeSets.h"

#include <QDialog>
#include <QString>
#include <array>
#include <optional>

class QDialogButtonBox;
class QDoubleSpinBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QSlider;

namespace huevane {

// The words of the dialog, in the interface's language.
struct SchemeFromColorTexts {
    QString menuCaption; // the item that opens it: the title, without "&" and dots
    QString seed;        // the seed color's label
    QString contrast;    // the contrast level's label
    QString light;       // the two columns' heads
    QString dark;
    std::array<QString, roleCount> roleNames;
};

// "Scheme from color": a seed color and a contrast level (-1..1), and the
// light and dark sets of the nine roles made from them, side by side as
// swatches that follow every change. OK takes both sets; it is enabled only
// while the seed is a complete color code.
class SchemeFromColorDialog : public QDialog {
    Q_OBJECT
public:
    SchemeFromColorDialog(const SchemeFromColorTexts& texts, const QString& seedCode,
                          QWidget* parent = nullptr);

    // The two sets of the seed and level shown; nothing while the seed is no code.
    std::optional<SchemeSets> schemeSets() const;
    double contrastLevel() const;

private:
    void showSchemes();
    void addRoleRows(const SchemeFromColorTexts& texts, QGridLayout* grid);

    QLineEdit* m_seed = nullptr;
    QLabel* m_seedSwatch = nullptr;
    QDoubleSpinBox* m_contrast = nullptr;
    QSlider* m_contrastSlider = nullptr;
    std::array<QLabel*, roleCount> m_lightSwatches{};
    std::array<QLabel*, roleCount> m_lightCodes{};
    std::array<QLabel*, roleCount> m_darkSwatches{};
    std::array<QLabel*, roleCount> m_darkCodes{};
    std::array<QString, roleCount> m_roleNames;
    QString m_lightWord;
    QString m_darkWord;
    QDialogButtonBox* m_buttons = nullptr;
};

} // namespace huevane
