#pragma once

#include "scheme/PreviewRoles.h"

#include <QString>
#include <functional>
#include <optional>

class QColor;
class QMenu;

namespace huevane {

class ColorGrid;

// What the palette commands need from the main window, and the two seams
// (beep, text input) that tests answer in place of the platform.
struct PaletteHooks {
    // GetWheelColor: the color wheel page's current code.
    std::function<QString()> wheelColor;
    // SetWheelColor: makes a text the wheel's color.
    std::function<void(const QString& code)> setWheelColor;
    // AddToHistoryByText of the history list.
    std::function<void(const QString& code)> addToHistoryByText;
    // GetColorsFromWeb2: fills the scheme from the preview page.
    std::function<void()> getColorsFromPreview;
    // SetColorsToWeb2: writes the scheme into the preview page.
    std::function<void()> sendSchemeToPreview;
    // The system's default beep; empty means QApplication::beep.
    std::function<void()> beep;
    // A modal text-input dialog; returns the entered text on OK, nothing on
    // Cancel. Empty means QInputDialog::getText over the grid.
    std::function<std::optional<QString>(const QString& caption, const QString& prompt,
                                         const QString& text)>
        askText;
};

// The palettes: one row per palette, its name in the fixed column 0 and its
// nine role colors in columns 1 to 9 in palette column order. A color cell
// holds a code, and its background and text color are both that color.
// Every command acts on the selected cell (the top-left cell of the selection).
class PaletteCommands {
public:
    static constexpr int columnCount = 10;
    static constexpr int nameColumn = 0;
    static constexpr int nameWidth = 70;
    static constexpr int colorWidth = 30;

    // Gives the grid ten columns and one empty row, the default column width
    // 30 and the name column 70 pixels wide. An edited color cell takes only a
    // color code ("#" allowed and dropped) and its color; other text keeps the
    // old code, with a beep. Names change through "Rename palette".
    PaletteCommands(ColorGrid& grid, PreviewScheme& scheme, PaletteHooks hooks);

    // Enables "Move right" and "Move left" of the menu by the selected column.
    void PopupMenu1Popup(QMenu& menu) const;

    void StringAlignGrid2DblClick();
    void Copycolor1Click();
    void Changethiscolor1Click();
    void Moveright1Click();
    void Moveleft1Click();
    void Setpalette1Click();
    void Getpalette1Click();
    void NewPalette1Click();
    void Renamethispa1Click();
    void Deletepalette1Click();

    // The texts of every row, or of the rows the selection touches.
    QList<QStringList> paletteRows(bool selectedOnly) const;
    // Appends rows of texts (a name, then up to nine codes); the cells that
    // hold a code take its color, empty cells stay empty.
    void appendRows(const QList<QStringList>& rows);

    // After the palette file was loaded: every color cell of every row takes
    // the color of its code. Raises the conversion Error of the first bad code.
    void colorCellsFromCodes();

private:
    bool canMoveRight() const;
    bool canMoveLeft() const;
    void exchangeWithNeighbour(int offset);
    void colorRowFromCodes(int row);
    void colorCell(int column, int row, const QColor& color);
    void takeEditedText(int column, int row, const QString& text);

    ColorGrid& m_grid;
    PreviewScheme& m_scheme;
    PaletteHooks m_hooks;
};

} // namespace huevane
