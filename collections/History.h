#pragma once

#include "collections/GridFile.h"
#include "colorspace/ColorValues.h"

#include <QString>
#include <functional>

namespace huevane {

class ColorGrid;

// The history list: every distinct color that has been current, newest in
// row 0. Column 0 is the swatch (its own background is the entry's color),
// column 1 the entry's code, which is what lasts.
class HistoryList {
public:
    static constexpr int columnCount = 2;
    static constexpr int swatchColumn = 0;
    static constexpr int codeColumn = 1;
    static constexpr int maxEntries = historyRowLimit;
    static constexpr int startCodeWidth = 60;
    static constexpr int codeWidth = 55;

    using WheelSetter = std::function<void(const QString& code)>;

    // Gives the grid its two columns and one empty row, the default column
    // width 40 and the code column 60 pixels wide. A code typed into the code
    // column in place is taken only when it is a color code ("#" dropped), and
    // its swatch takes the color; other text keeps the old code, with a beep
    // (the system's when beep is empty).
    HistoryList(ColorGrid& grid, WheelSetter setWheelColor, std::function<void()> beep = {});

    // Puts the color's code on top unless the code is listed already; keeps
    // at most maxEntries rows. Always sizes the code column to codeWidth.
    void AddToHistory(TColor color);
    // AddToHistory of CodeToColor(text); a text that does not convert raises
    // its Error and adds nothing.
    void AddToHistoryByText(const QString& text);

    // A double click: the top row of the selection becomes the wheel's color.
    void StringAlignGrid1DblClick();
    // A left press on the swatch of row: that entry becomes the wheel's color.
    void StringAlignGrid1FixedRowClick(int row);

    // After the history file was loaded: every swatch takes the color of the
    // code beside it. Raises the conversion Error of the first bad code.
    void colorSwatchesFromCodes();

private:
    void takeEditedText(int column, int row, const QString& text);
    void setWheelAndList(const QString& wheelText, const QString& listedText);

    ColorGrid& m_grid;
    WheelSetter m_setWheelColor;
    std::function<void()> m_beep;
};

} // namespace huevane
