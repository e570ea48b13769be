#include "color/ColorDialog.h"

#include "color/QtColors.h"

#include <QColorDialog>

namespace huevane {

namespace {

// The look of a custom color that the user has not defined yet.
constexpr QRgb kUnsetCustomColor = 0xFFFFFFFF;

// Swaps the dialog's shared custom colors with ours for one showing and puts
// back what was there, so Qt writes back only what it had read.
class CustomColorsSwap {
public:
    explicit CustomColorsSwap(SystemColorDialog::CustomColors& ours) : ours_(ours) {
        for (int i = 0; i < int(saved_.size()); ++i) {
            saved_[i] = QColorDialog::customColor(i);
            QColorDialog::setCustomColor(i, ours_[i]);
        }
    }
    ~CustomColorsSwap() {
        for (int i = 0; i < int(saved_.size()); ++i) {
            ours_[i] = QColorDialog::customColor(i);
            QColorDialog::setCustomColor(i, saved_[i]);
        }
    }
    CustomColorsSwap(const CustomColorsSwap&) = delete;
    CustomColorsSwap& operator=(const CustomColorsSwap&) = delete;

private:
    SystemColorDialog::CustomColors& ours_;
    SystemColorDialog::CustomColors saved_;
};

} // namespace

SystemColorDialog::SystemColorDialog(QWidget* parent) : parent_(parent) {
    customColors_.fill(QColor::fromRgba(kUnsetCustomColor));
}

std::optional<TColor> SystemColorDialog::askColor(TColor initial) {
    const CustomColorsSwap swap(customColors_);
    // Qt's own dialog everywhere, so the custom colors behave the same on every desktop.
    QColorDialog dialog(toQColor(initial), parent_);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return fromQColor(dialog.selectedColor());
}

} // namespace huevane
