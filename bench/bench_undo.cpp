// The time an undo takes with the real pages: a step of the preview's roles
// (the page read for a click not yet learned, then written and repainted, and
// the strip), and a step of a palette grid of two hundred rows.
#include "OnXvfb.h"
#include "app/Unit1.h"
#include "collections/ColorGrid.h"
#include "pages/EngineSetup.h"
#include "pages/PageBridge.h"
#include "tests/WindowParts.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace huevane;
using namespace huevane::test;

namespace {

// Both undo figures are taken over this many steps; the scheme step writes a different code in
// each round.
constexpr int rounds = 200;
constexpr int paletteRows = 200;
constexpr double targetMs = 20.0;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    // For an even count this is the upper middle value: of 200 times it picks the one at index
    // 100.
    return values[values.size() / 2];
}

double largest(const std::vector<double>& values) {
    return *std::max_element(values.begin(), values.end());
}

// Runs change, then times the undo of it, `rounds` times.
template <class Change> std::vector<double> undoTimes(TForm1& form, Change change) {
    std::vector<double> times;
    QElapsedTimer clock;
    for (int i = 0; i < rounds; ++i) {
        change(i);
        clock.start();
        action(form, "EditUndo1").trigger();
        times.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    return times;
}

void report(const char* what, const std::vector<double>& times) {
    std::printf("undo of %s: median %.2f ms, slowest %.2f ms of %d (target < %.0f ms)\n", what,
                median(times), largest(times), rounds, targetMs);
}

} // namespace

int main(int argc, char* argv[]) {
    measureOnXvfbWhenOffscreen(argv);
    prepareWebEngine();
    QApplication app(argc, argv);

    QTemporaryDir dir;
    TForm1 form(dir.path() + "/", pagesAtOnce());
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    timer(form, "Timer1").stop();
    form.Timer4Timer();

    const std::vector<double> scheme = undoTimes(form, [&form](int i) {
        SchemeSets sets = form.schemeSets();
        // 0x102030 + i gives "102030", "102031" and so on, so each round's step differs from the
        // last one.
        sets.light.codes[0] = QString::asprintf("%06X", 0x102030 + i);
        form.applySchemeStep(sets, QStringLiteral("bench"));
    });
    PreviewScheme shown;
    // After all the undos, the page itself is read back, so an undo that left the page behind the
    // form's scheme stops the bench.
    GetColorsFromWeb2(previewPage(form), shown);
    if (shown != form.previewScheme()) {
        std::fprintf(stderr, "the page does not show the scheme undone to\n");
        return 1;
    }
    report("a preview scheme", scheme);

    QAction* newPalette = part<QMenu>(form, "PopupMenu1")->findChild<QAction*>("NewPalette1");
    QAction* deletePalette = part<QMenu>(form, "PopupMenu1")->findChild<QAction*>("Deletepalette1");
    for (int row = 0; row < paletteRows; ++row)
        newPalette->trigger();
    ColorGrid& palettes = paletteGrid(form);
    // Column 0 is the fixed column and gets no text. Row 2, column 3 gets 2 × 16 + 3 = 35, written
    // as "000023".
    for (int row = 0; row < palettes.rowCount(); ++row)
        for (int column = 1; column < palettes.columnCount(); ++column)
            palettes.editHook()(column, row, QString::asprintf("%06X", row * 16 + column));
    const int rows = palettes.rowCount();
    // Each round deletes the palette at row i % rows, and the undo brings it back; the row count
    // is checked once after all the rounds.
    const std::vector<double> palette = undoTimes(form, [&](int i) {
        palettes.selectCell(1, i % rows);
        deletePalette->trigger();
    });
    if (palettes.rowCount() != rows) {
        std::fprintf(stderr, "the palette rows did not come back\n");
        return 1;
    }
    report("a palette deleted from 200", palette);
    return 0;
}
