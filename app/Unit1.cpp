#include "app/Unit1.h"

#include "app/AppearingLabel.h"
#include "app/ContrastStrip.h"
#include "app/DesignSizes.h"
#include "app/ExportDialog.h"
#include "app/PaletteFileChooser.h"
#include "app/SettingsFile.h"
#include "app/SupportBanner.h"
#include "app/WindowPlacement.h"
#include "collections/ColorGrid.h"
#include "collections/GridFile.h"
#include "collections/GridStorage.h"
#include "collections/History.h"
#include "collections/PaletteCommands.h"
#include "color/ColorDialog.h"
#include "color/ColorSourceCommands.h"
#include "color/GammaPanel.h"
#include "colorspace/ColorValues.h"
#include "desktop/DesktopPlatform.h"
#include "desktop/FirstExposure.h"
#include "desktop/FramePlacement.h"
#include "eyedropper/EyedropperCommand.h"
#include "eyedropper/PipetkaForm.h"
#include "pages/PageArea.h"
#include "pages/PageBridge.h"
#include "pages/PreviewScheme.h"
#include "pages/Templates.h"
#include "pages/WebEngineBrowser.h"
#include "scales/ScalesWindow.h"
#include "scheme/RoleLockSet.h"
#include "support/CoalescedSaver.h"
#include "support/ErrorReport.h"
#include "support/TextCodec.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>

#include <optional>

namespace huevane {

namespace {
constexpr auto windowCaption = "Huevane program v 0.11";
} // namespace

TForm1::TForm1(const QString& programFolder, WindowSeams seams, QWidget* parent)
    : TForm1(FileLocations::beside(programFolder), std::move(seams), parent) {
}

TForm1::TForm1(const FileLocations& locations, WindowSeams seams, QWidget* parent)
    : QMainWindow(parent), m_colorWheelLines(colorWheelTemplate()),
      m_previewLines(previewTemplate()), m_folder(locations.dataFolder),
      m_languageFolders(locations.languageFolders), m_seams(std::move(seams)),
      m_historyFile(m_folder + QLatin1String(historyFileName), historyRowLimit),
      m_paletteFile(m_folder + QLatin1String(paletteFileName)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QLatin1String(windowCaption));
    setFocusPolicy(Qt::StrongFocus);
    if (!m_seams.makeBrowser)
        m_seams.makeBrowser = [](QWidget* parent) { return new WebEngineBrowser(parent); };
    m_roleLocks = new RoleLockSet(this);
    createLayout();
    createMenus();
    createTimers();
    createGridCommands();
    createExchangeCommands();
    createScales();
    createSchemeCommands();
    createGenerateCommands();
    createImagePalette();
    createQuitCommand();
    createUndo();
    applyBuiltInCaptions();
    updateUndoItems();
    connectHandlers();
    createBackgroundSaving();
    m_placement = new FramePlacement(*this, desktopPlatform());
    setOuterBounds(design::windowBounds);
    FormCreate();
    // What start-up read is on disk already: changes count from here on.
    m_saver->start();
    // A window of its own (no parent), so closing it never ends the program.
    OKBottomDlg = std::make_unique<TOKBottomDlg>();
    if (m_seams.applicationActive)
        OKBottomDlg->setApplicationActiveCheck(m_seams.applicationActive);
    OKBottomDlg->setDesktopPicker(desktopPlatform().makeColorPicker());
    if (m_seams.startPages)
        m_seams.startPages([this] { startPages(); });
}

TForm1::~TForm1() {
    // The steps go with the window's children, after the window itself: their
    // stack tells nothing more to a window that is no longer there.
    m_undoStack->disconnect(this);
}

// ---- Bounds and panel sizes -------------------------------------------------

QRect TForm1::outerBounds() const {
    return m_placement->outerBounds();
}

void TForm1::setOuterBounds(const QRect& bounds) {
    m_placement->setOuterBounds(bounds);
}

namespace {
int firstSize(const QSplitter* splitter) {
    return splitter->sizes().value(0);
}

// Gives the first widget of a splitter its size; the second takes the rest.
void setFirstSize(QSplitter* splitter, int size) {
    const QList<int> sizes = splitter->sizes();
    const int total = std::max(sizes.value(0) + sizes.value(1), size + 1);
    splitter->setSizes({size, total - size});
}
} // namespace

// Until the window is first shown its splitters have no real size: the sizes
// asked for are kept and applied when it shows.
int TForm1::panelSize(int which) const {
    return m_shownOnce ? firstSize(splitterOf(which)) : m_requestedSizes[which];
}

void TForm1::setPanelSize(int which, int size) {
    m_requestedSizes[which] = size;
    if (m_shownOnce)
        setFirstSize(splitterOf(which), size);
}

QSplitter* TForm1::splitterOf(int which) const {
    const std::array<QSplitter*, 3> splitters = {Splitter1, Splitter3, Splitter2};
    return splitters[which];
}

int TForm1::panel1Height() const {
    return panelSize(0);
}
void TForm1::setPanel1Height(int height) {
    setPanelSize(0, height);
}
int TForm1::panel6Width() const {
    return panelSize(1);
}
void TForm1::setPanel6Width(int width) {
    setPanelSize(1, width);
}
int TForm1::panel4Width() const {
    return panelSize(2);
}
void TForm1::setPanel4Width(int width) {
    setPanelSize(2, width);
}

// ---- Wiring ------------------------------------------------------------------

// ---- Settings ----------------------------------------------------------------

WindowSettings TForm1::settings() const {
    const SchemeSets sets = schemeSets();
    return WindowSettings{
        .bounds = outerBounds(),
        .panel1Height = panel1Height(),
        .panel6Width = panel6Width(),
        .panel4Width = panel4Width(),
        .colors = sets.light,
        .exportFileName = SaveDialog1->fileName(),
        .langFile = m_currentLangFile,
        .contrastStrip = ContrastStrip1->isChecked(),
        .visionMode = m_visionMode,
        .darkColors = sets.dark,
        .darkShown = sets.darkShown,
        .lastFolder = *m_lastFolder,
    };
}

void TForm1::applySettings(const WindowSettings& settings) {
    // Stored bounds may come from another set of screens, or from a hand-edited
    // file: the window opens where the user can reach and use it.
    const QMargins placedFrame = m_placement->placedFrame();
    const QSize frame(placedFrame.left() + placedFrame.right(),
                      placedFrame.top() + placedFrame.bottom());
    const QSize smallest = minimumSizeHint().expandedTo(minimumSize()) + frame;
    QRect bounds = reachableBounds(settings.bounds, screenAreas(), smallest);
    // Where the compositor places the window, the position read is kept as
    // it was for the next start.
    if (!desktopPlatform().tellsWindowPositions())
        bounds.moveTopLeft(settings.bounds.topLeft());
    setOuterBounds(bounds);
    setPanel1Height(settings.panel1Height);
    setPanel6Width(settings.panel6Width);
    setPanel4Width(settings.panel4Width);
    setSchemeSets({settings.colors, settings.darkColors, settings.darkShown});
    SaveDialog1->setFileName(settings.exportFileName);
    m_currentLangFile = settings.langFile;
    ContrastStrip1->setChecked(settings.contrastStrip);
    setVisionMode(settings.visionMode);
    *m_lastFolder = settings.lastFolder;
}

void TForm1::readSettingsFile() {
    WindowSettings current = settings();
    // At the first start the window takes the room for both pages whole where
    // the screen has it.
    if (!QFileInfo::exists(settingsFileIn(m_folder)))
        current.bounds =
            firstStartBounds(design::windowBounds, design::roomyWindowSize, screenAreas().value(0));
    applySettings(readSettings(settingsFileIn(m_folder), current));
}

WindowSettings TForm1::settingsToStore() {
    // The preview's colors are taken fresh from the page on the way; before
    // the page is shown they are the ones read at start-up.
    WindowSettings current = settings();
    takePreviewColors();
    const SchemeSets sets = schemeSets();
    current.colors = sets.light;
    current.darkColors = sets.dark;
    return current;
}

void TForm1::writeSettingsFile() {
    writeSettings(settingsFileIn(m_folder), settingsToStore());
}

// ---- Wiring ------------------------------------------------------------------

void TForm1::connectHandlers() {
    connect(Timer1, &QTimer::timeout, this,
            [this] { runWhenPagesIdle(Timer1, [this] { Timer1Timer(); }); });
    connect(Timer2, &QTimer::timeout, this,
            [this] { runWhenPagesIdle(Timer2, [this] { Timer2Timer(); }); });
    connect(Timer4, &QTimer::timeout, this,
            [this] { runWhenPagesIdle(Timer4, [this] { Timer4Timer(); }); });
    connect(Save1, &QAction::triggered, this, guarded([this] { Save1Click(); }));
    connect(Savehtml1, &QAction::triggered, this, guarded([this] { Savehtml1Click(); }));
    connect(Timer3, &QTimer::timeout, this, guarded([this] { Timer3Timer(); }));
    m_gammaCommand = std::make_unique<GammaPanelCommand>(colorSources());
    connect(JvGammaPanel1, &GammaPanel::colorChanged, this,
            guarded([this](TColor foreground, TColor background) {
                JvGammaPanel1ChangeColor(foreground, background);
            }));
    connect(N1, &QAction::triggered, this, guarded([this] { N1Click(); }));
    connect(ColorDialog2, &QAction::triggered, this, guarded([this] { ColorDialog2Click(); }));
    connect(SpeedButton1, &QToolButton::clicked, this, guarded([this] { SpeedButton1Click(); }));
    connect(SpeedButton2, &QToolButton::clicked, this, guarded([this] { SpeedButton2Click(); }));
    // Opening the Language submenu runs the handler for the entry itself.
    connect(language1, &QMenu::aboutToShow, this,
            guarded([this] { language1Click(language1->menuAction()); }));
    connectAccessibility();
}

// ---- Start-up and shut-down --------------------------------------------------

std::vector<TForm1::Step> TForm1::startUpSteps() {
    return {
        {"seed the random generator", [] {}},
        {"build the language menu", [this] { buildLanguageMenu(); }},
        {"read the settings file", [this] { readSettingsFile(); }},
        {"mark the current language", [this] { markCurrentLanguage(); }},
        {"apply the current language", [this] { applyCurrentLanguage(); }},
        {"load the history file", [this] { loadHistoryFile(); }},
        {"load the palette file", [this] { loadPaletteFile(); }},
        {"show the contrast of the preview colors",
         [this] { m_contrastStrip->showScheme(m_previewScheme.codes); }},
    };
}

std::vector<TForm1::Step> TForm1::shutDownSteps() {
    return {
        {"make the folder of the files", [this] { makeFolder(m_folder); }},
        {"save the history file", [this] { m_historyFile.save(*StringAlignGrid1); }},
        {"save the palette file", [this] { m_paletteFile.save(*StringAlignGrid2); }},
        {"write the settings file", [this] { writeSettingsFile(); }},
    };
}

void TForm1::FormCreate() {
    // A failed step is reported once, when the pages have started, and
    // start-up goes on, so the window opens and nothing that was read is lost.
    for (const Step& step : startUpSteps())
        runStartUpStep(step);
}

bool TForm1::FormClose() {
    // A step that fails keeps the window open, unless the user chooses to
    // close without that file; the steps after it still run.
    for (const Step& step : shutDownSteps())
        if (const std::optional<QString> failure = failureOf(step.run))
            if (!reportErrorWithChoice(*failure, caption(QStringLiteral("CloseWithoutSaving1"))))
                return false;
    return true;
}

void TForm1::storeAtSessionEnd() {
    Timer1->stop();
    m_saver->stop();
    for (const Step& step : shutDownSteps())
        runGuarded(step.run);
    m_sessionStored = true;
}

void TForm1::closeEvent(QCloseEvent* event) {
    // After the session's end everything is stored: the window just goes.
    if (m_sessionStored) {
        event->accept();
        return;
    }
    // A page alert is answered first: until then no page can give the colors
    // that the close stores.
    if (pageAlertOpen()) {
        event->ignore();
        return;
    }
    // A close that arrives while the last one still runs is refused.
    const bool done = m_closing.run([this] { return FormClose(); }, false);
    if (done) {
        Timer1->stop();
        m_saver->stop();
        // A window that closes before its pages start never starts them.
        m_pagesStarted = true;
        event->accept();
    } else {
        event->ignore();
    }
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!m_shownOnce) {
        m_shownOnce = true;
        for (int which = 0; which < 3; ++which)
            setFirstSize(splitterOf(which), m_requestedSizes[which]);
        // The labels lie outside any layout, which keeps Qt from fitting them
        // to their captions when they show: they are fitted here, once, to the
        // captions they have.
        fitPaletteTitleStrip();
        // The pages start once the window is on screen: the web engine takes
        // a while to start, and the window needs nothing of it to show.
        if (!m_seams.startPages)
            whenFirstExposed(windowHandle(), this, [this] { startPages(); });
    }
    // Offscreen, the frame is known once the window shows; on a desktop the
    // window manager's frame may come later (see event()).
    QTimer::singleShot(0, m_placement, &FramePlacement::placeAgainForFrame);
}

bool TForm1::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
        m_placement->placeAgainForFrame();
        markChanged(SettingsFile);
    }
    return handled;
}

// ---- Keys --------------------------------------------------------------------

void TForm1::keyPressEvent(QKeyEvent* event) {
    // Space proposes new colors where no text box or page takes it; a held
    // key makes one proposal, not a burst of them.
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier && spaceGenerates()) {
        if (!event->isAutoRepeat())
            Generate1->trigger();
        event->accept();
        return;
    }
    // Only keys typed while the window itself has the focus count; keys typed
    // into one of its controls never reach the caption.
    const QWidget* focus = QApplication::focusWidget();
    if (event->text().size() == 1 && (focus == nullptr || focus == this)) {
        FormKeyPress(event->text().at(0));
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void TForm1::FormKeyPress(QChar key) {
    const int code = windows1251Code(key);
    if (code >= 0)
        setWindowTitle(QString::number(code));
}

// ---- Pages -------------------------------------------------------------------

void TForm1::Timer1Timer() {
    if (!isVisible())
        return;
    // Before the pages show, the timer runs on: its next tick tries again.
    m_pages.run([this] {
        Timer1->stop();
        // The code box may hold what the user is typing: only a complete code
        // goes on, so no half-typed color reaches the history or the preview.
        const QString code = completeCode(m_syncTickPages.wheelColor(*EmbeddedWB1));
        if (!code.isEmpty()) {
            m_history->AddToHistoryByText(code);
            m_syncTickPages.putPickColor(*EmbeddedWB2, code);
        }
        // A click on the preview colors its role a moment later: the window
        // learns of it on the terms of the sync tick, as a step of undo, and
        // so do the strip and the Scales window. The roles are read once a
        // tick: a second read would count as the confirming one. The read
        // costs no page call while the preview is at rest. Until the preview
        // has its colors back after a write, its roles are the template's,
        // which is nothing the user did.
        const PreviewScheme preview = m_syncTickPages.previewColors(*EmbeddedWB2);
        notePreviewColors(preview);
        if (!Timer4->isActive())
            learnPreviewRoles(preview);
        if (m_contrastStrip->isVisibleTo(this))
            m_contrastStrip->showScheme(preview.codes);
        if (m_scales && m_scales->followsPreview())
            m_scales->followColors(code, preview);
        else if (m_scales)
            m_scales->followColors(code);
        Timer1->start();
    });
}

void TForm1::Timer2Timer() {
    Timer2->stop();
    m_pages.run([this] { EmbeddedWB1->refresh(); });
}

void TForm1::Timer4Timer() {
    Timer4->stop();
    putPreviewColors();
}

bool TForm1::EmbeddedWB1ShowContextMenu(ContextMenuKind kind) {
    // The page itself shows no menu; text boxes, selections, links and images
    // get the browser's own.
    return kind == ContextMenuKind::PageItself;
}

bool TForm1::EmbeddedWB2ShowContextMenu(ContextMenuKind) {
    PopupMenu2->popup(QCursor::pos());
    return true;
}

void TForm1::Timer3Timer() {
    m_banner->Timer3Timer();
}

void TForm1::SpeedButton1Click() {
    N1->trigger();
}
void TForm1::SpeedButton2Click() {
    ColorDialog2->trigger();
}

// ---- Commands of other parts -------------------------------------------------

void TForm1::N1Click() {
    // The color picked is current and listed in one step.
    recordStep(WheelPart | HistoryPart, caption(QStringLiteral("N1")), [this] {
        huevane::N1Click(
            *OKBottomDlg, *this,
            EyedropperCallbacks{
                .StopSyncTimer = [this] { Timer1->stop(); },
                .StartSyncTimer = [this] { Timer1->start(); },
                .SetWheelColor = [this](const QString& code) { setWheelColor(code); },
                .AddToHistory = [this](TColor color) { m_history->AddToHistory(color); },
            });
    });
}

void TForm1::ColorDialog2Click() {
    // The dialog opens on the wheel's color: not before the page shows it.
    m_pages.run([this] {
        ColorAsker& asker = m_seams.colorAsker ? *m_seams.colorAsker : *ColorDialog1;
        huevane::ColorDialog2Click(asker, colorSources());
    });
}

void TForm1::JvGammaPanel1ChangeColor(TColor foreground, TColor background) {
    // Both colors of the panel change in one step.
    recordStep(WheelPart | HistoryPart, caption(QStringLiteral("JvGammaPanel1Hint")),
               [&] { m_gammaCommand->JvGammaPanel1ChangeColor(foreground, background); });
}

// A source makes its color current, then lists it: the first call does both as
// one step of undo, so the second finds the color listed.
ColorSourceCallbacks TForm1::colorSources() {
    return ColorSourceCallbacks{
        .GetWheelColor = [this] { return wheelColor(); },
        .SetWheelColor = [this](const QString& code) { makeCurrentColor(code); },
        .AddToHistory =
            [this](TColor color) {
                const QString code = ColorToCode(color);
                recordStep(HistoryPart, caption(QStringLiteral("StepCurrentColor1")).arg(code),
                           [&] { m_history->AddToHistory(color); });
            },
    };
}

void TForm1::Save1Click() {
    // The page saved is the one the preview shows.
    m_pages.run([this] {
        ExportFileDialog& dialog = m_seams.exportDialog ? *m_seams.exportDialog : *SaveDialog1;
        saveSchemeSetsAsHtml(
            dialog,
            [this] {
                takePreviewColors();
                return schemeSets();
            },
            m_exportTexts);
        // The file chosen is the next one offered.
        markChanged(SettingsFile);
    });
}
void TForm1::Savehtml1Click() {
    Save1->trigger();
}

} // namespace huevane
