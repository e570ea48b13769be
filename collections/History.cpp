#include "collections/History.h"

#include "collections/ColorGrid.h"
#include "color/QtColors.h"
#include "support/FirstFailure.h"

#include <QApplication>

namespace huevane {

namespace {

// Strips blanks and control characters from both ends, as the code of a
// pressed swatch is given to the wheel.
QString trimmedOfControls(const QString& text) {
    const auto isBlankOrControl = [](QChar c) { return c.unicode() <= u' '; };
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && isBlankOrControl(text[first]))
        ++first;
    while (end > first && isBlankOrControl(text[end - 1]))
        --end;
    return text.mid(first, end - first);
}

} // namespace

HistoryList::HistoryList(ColorGrid& grid, WheelSetter setWheelColor, std::function<void()> beep)
    : m_grid(grid), m_setWheelColor(std::move(setWheelColor)), m_beep(std::move(beep)) {
    if (!m_beep)
        m_beep = [] { QApplication::beep(); };
    m_grid.setColumnCount(columnCount);
    m_grid.setRowCount(1);
    m_grid.setDefaultColumnWidth(ColorGrid::initialDefaultColumnWidth);
    m_grid.setColumnWidth(codeColumn, startCodeWidth);
    m_grid.setEditHook(
        [this](int column, int row, const QString& text) { takeEditedText(column, row, text); });
}

// A code the next start could not read would stop the history from loading:
// the code column takes only color codes. Surplus columns of an old file
// keep free text.
void HistoryList::takeEditedText(int column, int row, const QString& text) {
    if (column != codeColumn) {
        m_grid.setCellText(column, row, text);
        return;
    }
    const std::optional<TColor> color = typedCellColor(text);
    if (!color) {
        m_beep();
        return;
    }
    m_grid.setCellText(codeColumn, row, ColorToCode(*color));
    m_grid.setCellBackground(swatchColumn, row, toQColor(*color));
}

void HistoryList::AddToHistory(TColor color) {
    const QString code = ColorToCode(color);
    m_grid.setColumnWidth(codeColumn, codeWidth);
    for (int row = 0; row < m_grid.rowCount(); ++row)
        if (m_grid.cellText(codeColumn, row) == code)
            return;
    if (!m_grid.cellText(codeColumn, 0).isEmpty())
        m_grid.insertRow(0);
    m_grid.setCellText(codeColumn, 0, code);
    m_grid.setCellBackground(swatchColumn, 0, toQColor(color));
    if (m_grid.rowCount() > maxEntries)
        m_grid.setRowCount(maxEntries);
}

void HistoryList::AddToHistoryByText(const QString& text) {
    AddToHistory(CodeToColor(text));
}

void HistoryList::StringAlignGrid1DblClick() {
    const int row = m_grid.selectedCell().row;
    if (row < 0 || row >= m_grid.rowCount())
        return;
    const QString text = m_grid.cellText(codeColumn, row);
    setWheelAndList(text, text);
}

void HistoryList::StringAlignGrid1FixedRowClick(int row) {
    if (row < 0 || row >= m_grid.rowCount())
        return;
    const QString text = m_grid.cellText(codeColumn, row);
    setWheelAndList(trimmedOfControls(text), text);
}

void HistoryList::colorSwatchesFromCodes() {
    // Every swatch whose code converts gets its color; the first code that
    // does not is reported once at the end, and its text stays as it was.
    FirstFailure failures;
    for (int row = 0; row < m_grid.rowCount(); ++row)
        failures.run([&] {
            m_grid.setCellBackground(swatchColumn, row,
                                     toQColor(CodeToColor(m_grid.cellText(codeColumn, row))));
        });
    failures.rethrow();
}

void HistoryList::setWheelAndList(const QString& wheelText, const QString& listedText) {
    m_setWheelColor(wheelText);
    AddToHistoryByText(listedText);
}

} // namespace huevane
