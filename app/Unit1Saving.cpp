// Keeping the history, the palettes and the settings on disk while the window
// runs: each change is written shortly after it, with the same bytes the close
// would write, so a crash or a power cut loses at most the last moment.
#include "app/NamedActions.h"
#include "app/PaletteFileChooser.h"
#include "app/SettingsFile.h"
#include "app/Unit1.h"
#include "collections/ColorGrid.h"
#include "collections/GridStorage.h"
#include "pages/PageWaits.h"
#include "support/CoalescedSaver.h"
#include "support/ErrorReport.h"
#include "support/FileLocations.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QTimer>

namespace huevane {

namespace {

// Every change a grid's cells can go through.
void markOnGridChanges(ColorGrid* grid, QObject* receiver, const std::function<void()>& mark) {
    const QAbstractItemModel* model = grid->model();
    QObject::connect(model, &QAbstractItemModel::dataChanged, receiver, mark);
    QObject::connect(model, &QAbstractItemModel::rowsInserted, receiver, mark);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, receiver, mark);
    QObject::connect(model, &QAbstractItemModel::rowsMoved, receiver, mark);
    QObject::connect(model, &QAbstractItemModel::columnsInserted, receiver, mark);
    QObject::connect(model, &QAbstractItemModel::columnsRemoved, receiver, mark);
    QObject::connect(model, &QAbstractItemModel::modelReset, receiver, mark);
    QObject::connect(model, &QAbstractItemModel::layoutChanged, receiver, mark);
}

} // namespace

void TForm1::createBackgroundSaving() {
    // One writer per file, in the order of SavedFile; each writes what the
    // close's step for that file writes, and only where the file differs.
    std::vector<CoalescedSaver::Writer> writers = {
        [this] {
            makeFolder(m_folder);
            m_historyFile.update(*StringAlignGrid1);
        },
        [this] {
            makeFolder(m_folder);
            m_paletteFile.update(*StringAlignGrid2);
        },
        [this] {
            makeFolder(m_folder);
            updateSettings(settingsFileIn(m_folder), settingsToStore());
        },
    };
    m_saver = new CoalescedSaver(std::move(writers), CoalescedSaver::defaultDelayMs, this);
    // The settings take the preview's colors from the page: not while another
    // page call waits or an alert is open, nor while the page waits for the
    // user's colors to be put back after a rewrite.
    m_saver->setReadyCheck(
        [this] { return !pageCallWaiting() && !pageAlertOpen() && !Timer4->isActive(); });
    connect(m_saver, &CoalescedSaver::failed, this, &TForm1::showSaveFailure);
    connect(m_saver, &CoalescedSaver::recovered, m_saveFailureLabel, &QLabel::hide);

    markOnGridChanges(StringAlignGrid1, this, [this] { markChanged(HistoryFile); });
    markOnGridChanges(StringAlignGrid2, this, [this] { markChanged(PaletteFile); });
    for (QSplitter* splitter : {Splitter1, Splitter2, Splitter3})
        connect(splitter, &QSplitter::splitterMoved, this, [this] { markChanged(SettingsFile); });
    connect(ContrastStrip1, &QAction::toggled, this, [this] { markChanged(SettingsFile); });
}

void TForm1::createQuitCommand() {
    N3->addSeparator();
    QAction* quit = addNamedAction(N3, "Quit1");
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // The shortcut works wherever the focus is in the window, as the menu's does.
    quit->setShortcutContext(Qt::WindowShortcut);
    // close() asks as the title bar's button does: the files are written, and
    // a failed write may keep the window open.
    connect(quit, &QAction::triggered, this, [this] { close(); });
}

void TForm1::shareLastFolder(PaletteFileChooser& chooser) {
    chooser.shareFolder(m_lastFolder);
    chooser.setFolderChanged([this] { markChanged(SettingsFile); });
}

void TForm1::markChanged(SavedFile file) {
    if (m_saver)
        m_saver->mark(file);
}

void TForm1::notePreviewColors(const PreviewScheme& preview) {
    const PreviewScheme& before = m_previewSeenOnTick ? *m_previewSeenOnTick : m_previewScheme;
    if (preview.codes != before.codes)
        markChanged(SettingsFile);
    m_previewSeenOnTick = preview;
}

void TForm1::showSaveFailure(const QString& message) {
    m_saveFailureLabel->setText(caption(QStringLiteral("SaveFailed1")).arg(message));
    m_saveFailureLabel->show();
}

} // namespace huevane
