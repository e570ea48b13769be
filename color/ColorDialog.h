#pragma once

#include "colorspace/ColorValues.h"

#include <QColor>
#include <array>
#include <optional>

class QWidget;

namespace huevane {

// A modal color dialog: shows initial preselected and returns the chosen color
// when the user confirms, nothing when the user cancels. Tests answer it with
// their own implementation.
class ColorAsker {
public:
    virtual ~ColorAsker() = default;
    virtual std::optional<TColor> askColor(TColor initial) = 0;
};

// Qt's color dialog. Its custom colors start unset and are kept for as long as
// this object lives; they never reach Qt's own settings file, which would
// otherwise carry them into the next run and into other programs.
class SystemColorDialog : public ColorAsker {
public:
    explicit SystemColorDialog(QWidget* parent = nullptr);
    std::optional<TColor> askColor(TColor initial) override;

    // Qt's color dialog has 16 custom colors.
    using CustomColors = std::array<QColor, 16>;

private:
    QWidget* m_parent;
    CustomColors m_customColors;
};

} // namespace huevane
