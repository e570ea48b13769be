#include "collections/GridFile.h"

#include "support/Error.h"
#include "support/TextCodec.h"
#include "support/TextFile.h"
#include "support/TextLines.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace huevane {

namespace {
constexpr QChar cellEnd = u'\t';
constexpr QStringView rowEnd = u"\r\n";
} // namespace

GridCells blankGrid(int rowCount, int columnCount) {
    GridCells grid;
    grid.columnCount = columnCount;
    for (int r = 0; r < rowCount; ++r)
        grid.rows.append(QStringList(columnCount, QString()));
    return grid;
}

QByteArray gridFileBytes(const GridCells& grid) {
    QString text;
    for (const QStringList& row : grid.rows) {
        for (int c = 0; c < grid.columnCount; ++c)
            text += row.value(c) + cellEnd;
        text += rowEnd;
    }
    return text.toUtf8();
}

QList<QStringList> gridFileLines(const QByteArray& bytes) {
    const qsizetype nul = bytes.indexOf('\0');
    const QString text = decodeText(nul < 0 ? bytes : bytes.left(nul));

    QList<QStringList> lines;
    for (const TextLine& line : splitLinesKeepingEnds(text)) {
        QStringList fields;
        if (!line.text.isEmpty()) {
            fields = line.text.split(cellEnd);
            if (fields.last().isEmpty())
                fields.removeLast();
        }
        lines.append(fields);
    }
    return lines;
}

void loadGridBytes(GridCells& grid, const QByteArray& bytes, int rowLimit) {
    QList<QStringList> lines = gridFileLines(bytes);
    if (rowLimit >= 0 && lines.size() > rowLimit)
        lines.resize(rowLimit);
    // The grid is rectangular: one long line widens every row. A file whose
    // grid would outgrow any real history or palette is refused whole.
    qsizetype widest = grid.columnCount;
    for (const QStringList& fields : lines)
        widest = std::max(widest, fields.size());
    const qsizetype rowCount = std::max(grid.rows.size(), lines.size());
    if (rowCount * widest > gridCellLimit)
        throw Error(QStringLiteral("A grid of %1 rows and %2 columns is too large to load")
                        .arg(rowCount)
                        .arg(widest));
    for (qsizetype r = 0; r < lines.size(); ++r) {
        if (r >= grid.rows.size())
            grid.rows.append(QStringList(grid.columnCount, QString()));
        const QStringList& fields = lines[r];
        for (qsizetype c = 0; c < fields.size(); ++c) {
            if (c >= grid.columnCount) {
                ++grid.columnCount;
                for (QStringList& row : grid.rows)
                    row.resize(grid.columnCount);
            }
            QStringList& row = grid.rows[r];
            if (row.size() < grid.columnCount)
                row.resize(grid.columnCount);
            row[c] = fields[c];
        }
    }
    if (rowLimit >= 0 && grid.rows.size() > rowLimit)
        grid.rows.resize(rowLimit);
}

void saveGridFile(const QString& path, const GridCells& grid) {
    writeFileOrThrow(path, gridFileBytes(grid));
}

bool loadGridFile(const QString& path, GridCells& grid, int rowLimit) {
    if (!QFileInfo::exists(path))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw Error(QStringLiteral("Cannot read file \"%1\". %2").arg(path, file.errorString()));
    try {
        loadGridBytes(grid, bytes, rowLimit);
    } catch (const Error& error) {
        throw Error(QStringLiteral("Cannot load file \"%1\". %2").arg(path, error.message()));
    }
    return true;
}

} // namespace huevane
