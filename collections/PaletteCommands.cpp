/*
 * Carries out the palette grid's menu and mouse commands on the selected cell, reaching the main
 * window only through PaletteHooks. A color cell always gets its code and its color together, and
 * colorCell paints both background and text in that color. Filling the scheme, sending it to the
 * preview and adding to the history go through the hooks. The two seams fall back to the platform
 * beep and an input dialog when left empty.
 */
#include "collections/PaletteCommands.h"

#include "collections/ColorGrid.h"
#include "color/QtColors.h"
#include "support/FirstFailure.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QInputDialog>
#include <QMenu>
#include <optional>

namespace huevane {

PaletteCommands::PaletteCommands(ColorGrid& grid, PreviewScheme& scheme, PaletteHooks hooks)
    : m_grid(grid), m_scheme(scheme), m_hooks(std::move(hooks)) {
    // Filled here so that every later call can invoke the seams without checking them for
    // emptiness.
    if (!m_hooks.beep)
        m_hooks.beep = [] { QApplication::beep(); };
    if (!m_hooks.askText)
        m_hooks.askText = [this](const QString& caption, const QString& prompt,
                                 const QString& text) -> std::optional<QString> {
            // Returns nothing when the dialog is cancelled, so a rename can tell Cancel apart from
            // an entered empty name.
            bool ok = false;
            const QString entered =
                QInputDialog::getText(&m_grid, caption, prompt, QLineEdit::Normal, text, &ok);
            return ok ? std::optional<QString>(entered) : std::nullopt;
        };
    // Installing the edit hook routes in-place edits through takeEditedText instead of writing the
    // text directly.
    m_grid.setColumnCount(columnCount);
    m_grid.setRowCount(1);
    m_grid.setDefaultColumnWidth(colorWidth);
    m_grid.setColumnWidth(nameColumn, nameWidth);
    m_grid.setEditHook(
        [this](int column, int row, const QString& text) { takeEditedText(column, row, text); });
}

void PaletteCommands::takeEditedText(int column, int row, const QString& text) {
    // A text that is not a color code changes nothing and only beeps. A valid code is stored in
    // its canonical form from ColorToCode.
    const std::optional<TColor> color = typedCellColor(text);
    if (!color) {
        m_hooks.beep();
        return;
    }
    m_grid.setCellText(column, row, ColorToCode(*color));
    colorCell(column, row, toQColor(*color));
}

void PaletteCommands::PopupMenu1Popup(QMenu& menu) const {
    // The actions are found by the object names that createPaletteMenu gives them. A menu without
    // them is left as it is.
    if (QAction* moveRight = menu.findChild<QAction*>(QStringLiteral("Moveright1")))
        moveRight->setEnabled(canMoveRight());
    if (QAction* moveLeft = menu.findChild<QAction*>(QStringLiteral("Moveleft1")))
        moveLeft->setEnabled(canMoveLeft());
}

void PaletteCommands::StringAlignGrid2DblClick() {
    const GridCell cell = m_grid.selectedCell();
    if (cell.row < 0 || cell.row >= m_grid.rowCount())
        return;
    // The selected cell's text goes both to the wheel and to the history list, in that order.
    const QString text = m_grid.cellText(cell.column, cell.row);
    m_hooks.setWheelColor(text);
    m_hooks.addToHistoryByText(text);
}

void PaletteCommands::Copycolor1Click() {
    const GridCell cell = m_grid.selectedCell();
    const QString text = m_grid.cellText(cell.column, cell.row);
    // Copying an empty selection leaves the clipboard as it was.
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
    // Copying also makes the copied color current, exactly as a double click does.
    StringAlignGrid2DblClick();
}

void PaletteCommands::Changethiscolor1Click() {
    const GridCell cell = m_grid.selectedCell();
    // The wheel's code is stored as is, and its converted color paints the cell.
    const QString code = m_hooks.wheelColor();
    m_grid.setCellText(cell.column, cell.row, code);
    colorCell(cell.column, cell.row, toQColor(CodeToColor(code)));
}

void PaletteCommands::Moveright1Click() {
    if (canMoveRight())
        exchangeWithNeighbour(+1);
}

void PaletteCommands::Moveleft1Click() {
    if (canMoveLeft())
        exchangeWithNeighbour(-1);
}

void PaletteCommands::Setpalette1Click() {
    // Only cells that hold a color code give their role a color: an empty or
    // unfinished palette leaves the other roles as they are.
    const int row = m_grid.selectedCell().row;
    for (int role = 0; role < roleCount; ++role) {
        const QString code =
            completeCode(m_grid.cellText(previewRoles[role].paletteColumn, row).trimmed());
        if (!code.isEmpty())
            m_scheme.codes[role] = code;
    }
    m_hooks.sendSchemeToPreview();
}

void PaletteCommands::Getpalette1Click() {
    // The scheme must be refreshed from the preview before its codes are read into the new row.
    m_hooks.getColorsFromPreview();
    // The new palette is appended after the last row. Its name cell stays empty.
    const int row = m_grid.rowCount();
    m_grid.insertRow(row);
    for (int role = 0; role < roleCount; ++role)
        m_grid.setCellText(previewRoles[role].paletteColumn, row, m_scheme.codes[role]);
    colorRowFromCodes(row);
}

void PaletteCommands::NewPalette1Click() {
    m_grid.insertRow(m_grid.rowCount());
}

void PaletteCommands::Renamethispa1Click() {
    const int row = m_grid.selectedCell().row;
    const std::optional<QString> name =
        m_hooks.askText(QStringLiteral("Изменение имени палитры"),
                        QStringLiteral("Введите новое имя"), m_grid.cellText(nameColumn, row));
    if (name)
        m_grid.setCellText(nameColumn, row, *name);
}

void PaletteCommands::Deletepalette1Click() {
    // Deletion is refused while only one row is left, so the grid never becomes empty.
    if (m_grid.rowCount() <= 1)
        return;
    m_grid.removeRow(m_grid.selectedCell().row);
}

QList<QStringList> PaletteCommands::paletteRows(bool selectedOnly) const {
    const QList<QStringList> rows = m_grid.cells();
    if (!selectedOnly)
        return rows;
    QList<QStringList> selected;
    // Rows come in the order selectedRows gives them. Indexes outside the grid are skipped.
    for (int row : m_grid.selectedRows())
        if (row >= 0 && row < rows.size())
            selected << rows[row];
    return selected;
}

void PaletteCommands::appendRows(const QList<QStringList>& rows) {
    for (const QStringList& texts : rows) {
        const int row = m_grid.rowCount();
        m_grid.insertRow(row);
        // Texts beyond the grid's columns are dropped. A shorter row leaves its remaining cells
        // empty.
        for (int column = 0; column < m_grid.columnCount() && column < texts.size(); ++column) {
            m_grid.setCellText(column, row, texts[column]);
            // The name column and empty cells are never painted.
            if (column != nameColumn && !texts[column].isEmpty())
                colorCell(column, row, toQColor(CodeToColor(texts[column])));
        }
    }
}

void PaletteCommands::colorCellsFromCodes() {
    // Every cell that holds a code gets its color; the first code that does
    // not convert is reported once at the end, and its text stays as it was.
    // An empty cell keeps the grid's own colors, as it had before the file was
    // written: painted black it would read as the code 000000.
    FirstFailure failures;
    for (int row = 0; row < m_grid.rowCount(); ++row)
        for (int column = 1; column < m_grid.columnCount(); ++column) {
            const QString code = m_grid.cellText(column, row);
            // An invalid QColor clears the cell's own colors, so it falls back to the grid's
            // defaults.
            if (code.isEmpty())
                colorCell(column, row, QColor());
            else
                failures.run([&] { colorCell(column, row, toQColor(CodeToColor(code))); });
        }
    failures.rethrow();
}

bool PaletteCommands::canMoveRight() const {
    // With 10 columns, a cell in column 9 cannot move right.
    return m_grid.selectedCell().column < m_grid.columnCount() - 1;
}

bool PaletteCommands::canMoveLeft() const {
    // Column 1 cannot move left, so a color never swaps into the name column 0.
    return m_grid.selectedCell().column > 1;
}

void PaletteCommands::exchangeWithNeighbour(int offset) {
    const GridCell cell = m_grid.selectedCell();
    const int neighbour = cell.column + offset;
    const int row = cell.row;
    // Every move beeps, before anything is exchanged.
    m_hooks.beep();

    // Saved first because the next line overwrites the selected cell's text.
    const QString text = m_grid.cellText(cell.column, row);
    m_grid.setCellText(cell.column, row, m_grid.cellText(neighbour, row));
    m_grid.setCellText(neighbour, row, text);

    // The neighbour takes the selected cell's background for both colors, as
    // every colored cell draws its text in its background color.
    const QColor selectedBackground = m_grid.cellBackground(cell.column, row);
    // The selected cell takes the neighbour's background and text color separately. The
    // neighbour's colors must be read before colorCell overwrites them.
    m_grid.setCellBackground(cell.column, row, m_grid.cellBackground(neighbour, row));
    m_grid.setCellTextColor(cell.column, row, m_grid.cellTextColor(neighbour, row));
    colorCell(neighbour, row, selectedBackground);
}

void PaletteCommands::colorRowFromCodes(int row) {
    // Each color column is converted, including empty ones. A code that fails to convert raises at
    // once, and the cells after it stay uncolored.
    for (int column = 1; column < m_grid.columnCount(); ++column)
        colorCell(column, row, toQColor(CodeToColor(m_grid.cellText(column, row))));
}

void PaletteCommands::colorCell(int column, int row, const QColor& color) {
    // Using the same color for text and background hides the code inside a colored cell.
    m_grid.setCellBackground(column, row, color);
    m_grid.setCellTextColor(column, row, color);
}

} // namespace huevane
