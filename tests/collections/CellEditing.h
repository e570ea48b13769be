#pragma once

#include "collections/ColorGrid.h"

#include <QLineEdit>
#include <QTest>

namespace huevane::test {

// Types text into a cell as a user does: the cell chosen, F2, the text in the
// editor, Return. False when no editor opened.
inline bool typeIntoCell(ColorGrid& grid, int column, int row, const QString& text) {
    grid.selectCell(column, row);
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_F2);
    auto* editor = grid.findChild<QLineEdit*>();
    if (!editor)
        return false;
    editor->setText(text);
    QTest::keyClick(editor, Qt::Key_Return);
    return true;
}

} // namespace huevane::test
