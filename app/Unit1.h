#pragma once

#include "collections/GridStorage.h"
#include "color/ColorValues.h"
#include "pages/HtmlExport.h"
#include "pages/PreviewScheme.h"
#include "pages/SyncTickPages.h"

#include <QMainWindow>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QSplitter;
class QTimer;
class QToolButton;

namespace huevane {

class AppearingLabel;
class ColorAsker;
struct ColorSourceCallbacks;
class GammaPanel;
class GammaPanelCommand;
class SystemColorDialog;
class TOKBottomDlg;
class ColorGrid;
class HistoryList;
class PaletteCommands;
class SaveHtmlDialog;
class SupportBanner;
class WebEngineBrowser;

// The main window. It owns every control, menu and timer, and the state that
// several parts of the program share; its handlers hand the work to the code in
// the other folders.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // Design bounds of the window (outer frame).
    static constexpr QRect designBounds{284, 111, 541, 449};

    explicit TForm1(const QString& programFolder, QWidget* parent = nullptr);
    ~TForm1() override;

    QString programFolder() const { return folder; }

    // Outer bounds of the window, frame included, as the system reports them.
    QRect outerBounds() const;
    void setOuterBounds(const QRect& bounds);
    void setOuterLeft(int left);
    void setOuterTop(int top);
    void setOuterWidth(int width);
    void setOuterHeight(int height);

    // The sizes the splitters change.
    int panel1Height() const;
    void setPanel1Height(int height);
    int panel6Width() const;
    void setPanel6Width(int width);
    int panel4Width() const;
    void setPanel4Width(int width);

    // Shared state.
    PreviewScheme previewScheme = PreviewScheme::defaults();
    PreviewTexts previewTexts;
    QString currentLangFile;
    QStringList colorWheelLines;
    QStringList previewLines;

    // Non-visual parts. "Save html" asks exportDialog, which is SaveDialog1
    // unless a test answers in its place.
    std::unique_ptr<SaveHtmlDialog> SaveDialog1;
    ExportFileDialog* exportDialog = nullptr;
    // "Color Dialog" asks colorAsker, which is ColorDialog1 unless a test
    // answers in its place.
    std::unique_ptr<SystemColorDialog> ColorDialog1;
    ColorAsker* colorAsker = nullptr;
    // The eyedropper dialog, made hidden once the window is created.
    std::unique_ptr<TOKBottomDlg> OKBottomDlg;
    std::unique_ptr<GammaPanelCommand> gammaCommand;

    // Controls, under their design names.
    QWidget* Panel1 = nullptr;
    QSplitter* Splitter1 = nullptr;
    QWidget* Panel2 = nullptr;
    QWidget* Panel5 = nullptr;
    QWidget* Panel6 = nullptr;
    QSplitter* Splitter3 = nullptr;
    WebEngineBrowser* EmbeddedWB1 = nullptr;
    GammaPanel* JvGammaPanel1 = nullptr;
    QLabel* RxLabel2 = nullptr;
    ColorGrid* StringAlignGrid1 = nullptr;
    QWidget* Panel4 = nullptr;
    QSplitter* Splitter2 = nullptr;
    QWidget* Panel3 = nullptr;
    WebEngineBrowser* EmbeddedWB2 = nullptr;
    QWidget* Panel7 = nullptr;
    QLabel* RxLabel1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    ColorGrid* StringAlignGrid2 = nullptr;
    AppearingLabel* JvBehaviorLabel1 = nullptr;

    // Menus.
    QMenu* N3 = nullptr;
    QAction* Save1 = nullptr;
    QAction* N1 = nullptr;
    QAction* ColorDialog2 = nullptr;
    QMenu* language1 = nullptr;
    QActionGroup* languageGroup = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QMenu* PopupMenu2 = nullptr;
    QAction* Getpalette1 = nullptr;
    QAction* Savehtml1 = nullptr;

    // Timers.
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;
    QTimer* Timer3 = nullptr;
    QTimer* Timer4 = nullptr;

    // The commands of the two grids.
    std::unique_ptr<HistoryList> history;
    SyncTickPages syncTickPages;
    std::unique_ptr<PaletteCommands> palette;

    // Where the grids are kept.
    GridFileStore historyFile;
    GridFileStore paletteFile;

    // Handlers.
    void FormCreate();
    // Runs the shut-down sequence; false when a step failed and the window
    // has to stay open.
    bool FormClose();
    void FormKeyPress(QChar key);
    void Timer1Timer();
    void Timer2Timer();
    void Timer4Timer();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void N1Click();
    void ColorDialog2Click();
    void Save1Click();
    void Savehtml1Click();
    void language1Click(QAction* item);
    void Timer3Timer();

    // Language steps of the start-up sequence.
    void buildLanguageMenu();
    void markCurrentLanguage();
    void applyCurrentLanguage();

    // The caption of a control or menu item by its design name.
    QString caption(const QString& controlName) const;
    void setCaption(const QString& controlName, const QString& caption);
    bool EmbeddedWB1ShowContextMenu(int kind);
    bool EmbeddedWB2ShowContextMenu(int kind);
    void JvGammaPanel1ChangeColor(TColor foreground, TColor background);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Step {
        const char* name;
        std::function<void()> run;
    };

    ColorSourceCallbacks colorSources();
    void whenPagesIdle(QTimer* timer, const std::function<void()>& tick);
    void createLayout();
    void createMenus();
    void createTimers();
    void createGridCommands();
    void loadHistoryFile();
    void loadPaletteFile();
    void connectHandlers();
    std::vector<Step> startUpSteps();
    std::vector<Step> shutDownSteps();

    int panelSize(int which) const;
    void setPanelSize(int which, int size);
    QSplitter* splitterOf(int which) const;

    QString folder;
    std::unique_ptr<SupportBanner> banner;
    std::array<int, 3> requestedSizes{}; // Panel1 height, Panel6 and Panel4 widths
    bool shownOnce = false;
    QSize frameExtra; // outer size minus inner size, known once shown
    QRect pendingOuterBounds;
    bool closing = false;
};

} // namespace huevane
