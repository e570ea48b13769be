#pragma once

#include "accessibility/VisionSimulation.h"
#include "app/SettingsFile.h"
#include "collections/GridStorage.h"
#include "colorspace/ColorValues.h"
#include "exchange/PaletteTransfer.h"
#include "language/LanguageFiles.h"
#include "pages/Browser.h"
#include "pages/HtmlExport.h"
#include "pages/PageReadiness.h"
#include "pages/PageWaits.h"
#include "pages/PreviewScheme.h"
#include "pages/SyncTickPages.h"
#include "scheme/SchemeSets.h"
#include "support/FileLocations.h"

#include <QMainWindow>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QActionGroup;
class QIcon;
class QLabel;
class QMenu;
class QSplitter;
class QTimer;
class QToolButton;
class QUndoStack;

namespace huevane {

class AppearingLabel;
class ContrastStrip;
class ColorAsker;
class FramePlacement;
class GenerateDialog;
class RoleLockSet;
struct ColorSourceCallbacks;
class GammaPanel;
class GammaPanelCommand;
class PageArea;
class SystemColorDialog;
class TOKBottomDlg;
class ColorGrid;
class CoalescedSaver;
class CopyAsMenu;
class HistoryList;
class ImagePaletteWindow;
class PaletteCommands;
class PaletteFileChooser;
class SaveHtmlDialog;
class ScalesWindow;
class SupportBanner;

// What a test puts in place of the window's pages and dialogs. Whatever is left
// empty is the program's own: the web engine, the file dialog, the system color
// dialog and the eyedropper's check of the active application, the palette
// file dialogs and the message box an import ends with.
struct WindowSeams {
    BrowserFactory makeBrowser = {};
    ExportFileDialog* exportDialog = nullptr;
    ColorAsker* colorAsker = nullptr;
    std::function<bool()> applicationActive = {};
    PaletteFileDialog* paletteDialog = nullptr;
    std::function<void(const QString& message)> inform = {};
    // Where the window hands over the start of its pages (making and writing
    // them), once every start-up step that needs no page has run: the pages
    // start when the function given is called. Left empty, the window starts
    // them itself from the event loop once it is first exposed.
    std::function<void(std::function<void()> startPages)> startPages = {};
    // The question "which image file?" of "Palette from image"; nothing on Cancel.
    std::function<std::optional<QString>(const QString& title)> chooseImageFile = {};
    // The seed of each generated proposal; left empty, a new random one each time.
    std::function<std::uint64_t()> drawSeed = {};
};

// The main window. It owns every control, menu and timer, and the state that
// several parts of the program share; its handlers hand the work to the code in
// the other folders. Controls keep their design names as object names, which
// is how tests and the language files reach them.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(const QString& programFolder, WindowSeams seams = {},
                    QWidget* parent = nullptr);
    // The settings, history and palette files in locations.dataFolder, the
    // language files looked up in locations.languageFolders.
    explicit TForm1(const FileLocations& locations, WindowSeams seams = {},
                    QWidget* parent = nullptr);
    ~TForm1() override;

    QString programFolder() const { return m_folder; }

    // Outer bounds of the window, frame included. The bounds asked for hold
    // until the window manager or the user moves or resizes the window; from
    // then on the system's report holds. Where the platform cannot tell a
    // window's position (Wayland), the position asked for is kept.
    QRect outerBounds() const;
    void setOuterBounds(const QRect& bounds);

    // The sizes the splitters change.
    int panel1Height() const;
    void setPanel1Height(int height);
    int panel6Width() const;
    void setPanel6Width(int width);
    int panel4Width() const;
    void setPanel4Width(int width);

    // Shared state, as it stands.
    const PreviewScheme& previewScheme() const { return m_previewScheme; } // the set shown
    // The preview's light and dark sets, the shown one as it stands.
    SchemeSets schemeSets() const;
    const PreviewTexts& previewTexts() const { return m_previewTexts; }
    QString currentLangFile() const { return m_currentLangFile; }
    const QStringList& previewLines() const { return m_previewLines; }

    // What the settings file keeps of the window, and putting it back.
    WindowSettings settings() const;
    void applySettings(const WindowSettings& settings);

    // Whether both pages are made and written; until then the commands leave
    // the pages alone.
    bool pagesShown() const { return m_pages.shown(); }

    // Handlers.
    // The start-up steps that need no page; the pages follow (startPages).
    void FormCreate();
    // Runs the shut-down sequence; false when a step failed and the window
    // has to stay open.
    bool FormClose();
    // The end of the desktop session: the shut-down sequence runs whole, each
    // step whatever became of the one before, and no step keeps the window open.
    void storeAtSessionEnd();
    void FormKeyPress(QChar key);
    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();
    void Timer4Timer();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void N1Click();
    void ColorDialog2Click();
    void Save1Click();
    void Savehtml1Click();
    void language1Click(QAction* item);
    bool EmbeddedWB1ShowContextMenu(ContextMenuKind kind);
    bool EmbeddedWB2ShowContextMenu(ContextMenuKind kind);
    void JvGammaPanel1ChangeColor(TColor foreground, TColor background);
    void ImportPalettes1Click();
    // The contrast strip and the color-vision menu.
    void ContrastStrip1Click(bool shown);
    void VisionModeClick(VisionMode mode);
    void ContrastStripPairClick(int pair, const QPoint& globalPos);
    void Suggestcolor1Click();
    void Applysuggestion1Click();
    void Scales1Click();
    // The preview's dark set (Unit1Schemes.cpp).
    void DarkScheme1Click(bool shown);
    void SchemeFromColor1Click();
    void DarkTwin1Click();
    // Palettes from images (Unit1ImagePalette.cpp).
    void ImagePalette1Click();
    void PasteImage1Click();
    // Locks and generation (Unit1Generate.cpp): a proposal for the unlocked
    // roles with the generation window's choices, and that window.
    void Generate1Click();
    void GenerateWindow1Click();
    RoleLockSet& roleLocks() { return *m_roleLocks; }
    // Undo and redo (Unit1Undo.cpp).
    void Undo1Click();
    void Redo1Click();
    // Makes these the preview's sets, shown on the page and the strip, as one
    // step of undo named stepName.
    void applySchemeStep(const SchemeSets& after, const QString& stepName);
    // The steps of undo and redo, for what the Edit menu offers.
    const QUndoStack& undoStack() const { return *m_undoStack; }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Step {
        const char* name;
        std::function<void()> run;
    };

    ColorSourceCallbacks colorSources();
    void createLayout();
    void createBannerStrip(QWidget* central);
    void createUpperBand();
    void createHistoryColumn();
    void createLowerBand();
    void createPaletteArea();
    void createPaletteTitleStrip();
    QToolButton* paletteTitleButton(const char* name, const QIcon& glyph);
    void createMenus();
    void createAccessibility(QWidget* central);
    void createViewMenu();
    void connectAccessibility();
    // Shows the pages as the mode shows them, now and after every rewrite.
    void setVisionMode(VisionMode mode);
    // Names the simulated color-vision mode at the start of the contrast strip.
    void showSimulatedMode();
    // The dark set's items of View (Unit1Schemes.cpp).
    void createSchemeCommands();
    // Takes both sets: the shown one becomes the preview scheme.
    void setSchemeSets(const SchemeSets& sets);
    // The same, and the page, its area and the strip show the set they name.
    void showSchemeSets(const SchemeSets& sets);
    // Opens "Scheme from color" on a seed and shows the sets it makes.
    void schemeFromSeed(const QString& seedCode);
    // The generation's menu items, button and padlocks (Unit1Generate.cpp).
    void createGenerateCommands();
    void generateProposal();
    // Puts a proposal on the preview as the shown set.
    void applyProposal(const PreviewScheme& proposal);
    void showGenerationStatus(const QString& text);
    GenerateDialog& generateDialog();
    void retranslateGeneration();
    // Whether Space, typed where the focus is, asks for a proposal: not in a
    // text box nor in a page, which take it themselves.
    bool spaceGenerates() const;
    void createTimers();
    // Accessible names and tooltips, and the sizes that follow the captions.
    void applyBuiltInCaptions();
    void nameControls();
    void namePages();
    void fitGridColumns();
    void fitPaletteTitleStrip();
    void createGridCommands();
    void connectHandlers();
    // The Scales window's menu item and button (Unit1Scales.cpp).
    void createScales();
    // Palette files and colors as CSS texts (Unit1Exchange.cpp).
    void createExchangeCommands();
    void exportToFile(const QAction* item, ExportShape shape,
                      const std::function<PaletteDocument()>& contents);
    // The File menu's items of the image palette window, and images dropped on the window.
    void createImagePalette();
    ImagePaletteWindow& imagePaletteWindow();
    std::vector<Step> startUpSteps();
    // The pages' part of the start-up, once the window shows (Unit1Pages.cpp).
    std::vector<Step> pageSteps();
    void startPages();
    void createPages();
    void runStartUpStep(const Step& step);
    // Page calls of the commands: until the pages are shown they do nothing,
    // and a read gives nothing or leaves the scheme as it is.
    QString wheelColor();
    void setWheelColor(const QString& code);
    void takePreviewColors();
    void putPreviewColors();

    // Undo and redo (Unit1Undo.cpp). The parts of what the user sees that a
    // step may change; a step keeps the whole of each part it changed.
    enum StatePart { SchemePart = 1, HistoryPart = 2, PalettePart = 4, WheelPart = 8 };
    struct UserState;
    UserState userState(int parts);
    void createUndo();
    void updateUndoItems();
    // Runs change as one step: what it changed of the parts named is restored
    // by undo and made again by redo. A step run inside another joins it.
    void recordStep(int parts, const QString& name, const std::function<void()>& change);
    void pushStep(const QString& name, const UserState& before, const UserState& after);
    // The preview's roles as read from its page: a change the window did not
    // make (a click on a role) becomes a step of its own.
    void learnPreviewRoles(const PreviewScheme& read);
    // Reads the roles from the page now, so a click not yet learned on the sync
    // tick is a step before the next one starts.
    void catchUpPreviewRoles();
    QString paletteNameStep(const char* captionName) const;
    // A row of a grid was dragged from one row to another: the move is a step.
    void pushRowDragStep(StatePart part, const QString& name, int from, int to);
    // Makes the code the wheel's color and lists it, as one step.
    void makeCurrentColor(const QString& code);
    std::vector<Step> shutDownSteps();

    void readSettingsFile();
    void writeSettingsFile();
    // The settings as the close stores them: the preview's colors taken from the page.
    WindowSettings settingsToStore();

    // Writing the history, the palettes and the settings shortly after each
    // change (Unit1Saving.cpp).
    enum SavedFile { HistoryFile, PaletteFile, SettingsFile };
    void createBackgroundSaving();
    // File > Quit (Ctrl+Q), the File menu's last item: the title bar's close.
    void createQuitCommand();
    void markChanged(SavedFile file);
    // The sync tick's part: a change of the preview's colors there marks the settings.
    void notePreviewColors(const PreviewScheme& preview);
    void showSaveFailure(const QString& message);
    void loadHistoryFile();
    void loadPaletteFile();

    // Language steps of the start-up sequence and the switch.
    void buildLanguageMenu();
    void markCurrentLanguage();
    void applyCurrentLanguage();
    void applyLanguage(const QString& path, LanguageRead when);
    // The caption of a control or menu item by its design name.
    QString caption(const QString& controlName) const;
    void setCaption(const QString& controlName, const QString& caption);

    int panelSize(int which) const;
    void setPanelSize(int which, int size);
    QSplitter* splitterOf(int which) const;

    // Shared state. The preview scheme is the set the page shows, which the
    // role clicks, the strip and the palette commands work on; m_schemeSets
    // holds the other (its shown set is m_previewScheme's stale copy).
    PreviewScheme m_previewScheme = PreviewScheme::defaults();
    SchemeSets m_schemeSets;
    PreviewTexts m_previewTexts;
    PreviewTexts m_exportTexts; // what "Save html" writes: the texts the preview shows
    QString m_currentLangFile;
    QStringList m_colorWheelLines;
    QStringList m_previewLines;

    QString m_folder;
    QStringList m_languageFolders;
    WindowSeams m_seams;

    // Non-visual parts.
    std::unique_ptr<SaveHtmlDialog> SaveDialog1;
    std::unique_ptr<SystemColorDialog> ColorDialog1;
    // The eyedropper dialog, made hidden once the window is created.
    std::unique_ptr<TOKBottomDlg> OKBottomDlg;
    std::unique_ptr<GammaPanelCommand> m_gammaCommand;

    // Controls, under their design names.
    QWidget* Panel1 = nullptr;
    QSplitter* Splitter1 = nullptr;
    QWidget* Panel2 = nullptr;
    QWidget* Panel5 = nullptr;
    QWidget* Panel6 = nullptr;
    QSplitter* Splitter3 = nullptr;
    Browser* EmbeddedWB1 = nullptr;
    GammaPanel* JvGammaPanel1 = nullptr;
    QLabel* RxLabel2 = nullptr;
    ColorGrid* StringAlignGrid1 = nullptr;
    QWidget* Panel4 = nullptr;
    QSplitter* Splitter2 = nullptr;
    QWidget* Panel3 = nullptr;
    Browser* EmbeddedWB2 = nullptr;
    QWidget* Panel7 = nullptr;
    QLabel* RxLabel1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    ColorGrid* StringAlignGrid2 = nullptr;
    AppearingLabel* JvBehaviorLabel1 = nullptr;
    // Where the two pages show, a plain panel in their colors until then.
    PageArea* m_wheelArea = nullptr;
    PageArea* m_previewArea = nullptr;

    // Menus.
    QMenu* N3 = nullptr;
    QAction* Save1 = nullptr;
    QAction* N1 = nullptr;
    QAction* ColorDialog2 = nullptr;
    QMenu* language1 = nullptr;
    QActionGroup* m_languageGroup = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QMenu* PopupMenu2 = nullptr;
    QAction* Getpalette1 = nullptr;
    QAction* Savehtml1 = nullptr;
    QMenu* View1 = nullptr;
    QAction* ContrastStrip1 = nullptr;
    QMenu* Colorvision1 = nullptr;
    QActionGroup* m_visionGroup = nullptr;
    QMenu* PopupMenu4 = nullptr; // the fixes of a contrast pair
    QAction* Suggestcolor1 = nullptr;
    QAction* Applysuggestion1 = nullptr;
    QAction* DarkScheme1 = nullptr;

    ContrastStrip* m_contrastStrip = nullptr;
    VisionMode m_visionMode = VisionMode::Normal;
    int m_fixPair = 0; // the pair whose menu was opened last

    // Timers.
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;
    QTimer* Timer3 = nullptr;
    QTimer* Timer4 = nullptr;

    // The commands of the two grids, and where the grids are kept.
    std::unique_ptr<HistoryList> m_history;
    SyncTickPages m_syncTickPages;
    std::unique_ptr<PaletteCommands> m_palette;
    GridFileStore m_historyFile;
    GridFileStore m_paletteFile;

    std::unique_ptr<PaletteFileChooser> m_paletteChooser;
    CopyAsMenu* PopupMenu3 = nullptr; // the history grid's menu: its cell's color as CSS texts
    ImagePaletteWindow* m_imagePalette = nullptr; // made when it first opens

    // The Scales window, made when it first opens, and where its exports go.
    QAction* Scales1 = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    ScalesWindow* m_scales = nullptr;
    std::unique_ptr<PaletteFileChooser> m_scaleChooser;

    // Which roles generation keeps, the window's menu items and button for it,
    // and its window, made when it first opens.
    RoleLockSet* m_roleLocks = nullptr;
    QAction* Generate1 = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    GenerateDialog* m_generateDialog = nullptr;

    std::unique_ptr<SupportBanner> m_banner;
    std::array<int, 3> m_requestedSizes{}; // Panel1 height, Panel6 and Panel4 widths
    bool m_shownOnce = false;
    FramePlacement* m_placement = nullptr; // the outer bounds against the window manager's frame
    bool m_sessionStored = false;
    bool m_pagesStarted = false;
    PageReadiness m_pages;         // whether the pages are shown: page commands go through it
    QStringList m_startUpFailures; // reported once the pages have started
    OneAtATime m_closing;

    CoalescedSaver* m_saver = nullptr;
    QLabel* m_saveFailureLabel = nullptr; // a failed background write, until one succeeds
    std::optional<PreviewScheme> m_previewSeenOnTick;
    // Where the palette and scale file dialogs start, shared by their choosers.
    std::shared_ptr<QString> m_lastFolder = std::make_shared<QString>();
    // Gives a chooser the shared folder; a new folder marks the settings.
    void shareLastFolder(PaletteFileChooser& chooser);
    // Undo and redo.
    QUndoStack* m_undoStack = nullptr;
    QMenu* Edit1 = nullptr;
    QAction* EditUndo1 = nullptr;
    QAction* EditRedo1 = nullptr;
    bool m_stepOpen = false;
};

} // namespace huevane
