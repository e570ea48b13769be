// The main window's controls, menus and timers as designed.
#include "app/Unit1.h"

#include "app/AppearingLabel.h"
#include "app/ButtonGlyphs.h"
#include "app/ContrastStrip.h"
#include "app/DesignSizes.h"
#include "app/ExportDialog.h"
#include "app/NamedActions.h"
#include "app/SupportBanner.h"
#include "collections/ColorGrid.h"
#include "collections/PaletteMenu.h"
#include "collections/RoleLockHeader.h"
#include "color/ColorDialog.h"
#include "color/GammaPanel.h"
#include "color/GammaSpectrum.h"
#include "pages/PageArea.h"
#include "pages/PreviewScheme.h"
#include "pages/Templates.h"

#include <QAction>
#include <QActionGroup>
#include <QBoxLayout>
#include <QEvent>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>

namespace huevane {

namespace {

using namespace design;

QWidget* namedPanel(const char* name, QWidget* parent) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(QLatin1String(name));
    return panel;
}

QSplitter* namedSplitter(const char* name, Qt::Orientation orientation, QWidget* parent) {
    auto* splitter = new QSplitter(orientation, parent);
    splitter->setObjectName(QLatin1String(name));
    splitter->setHandleWidth(splitterWidth);
    splitter->setChildrenCollapsible(false);
    return splitter;
}

QLabel* namedLabel(const char* name, const QString& caption, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

QTimer* namedTimer(const char* name, QObject* parent) {
    auto* timer = new QTimer(parent);
    timer->setObjectName(QLatin1String(name));
    return timer;
}

QTimer* namedTimer(const char* name, int interval, QObject* parent) {
    QTimer* timer = namedTimer(name, parent);
    timer->setInterval(interval);
    return timer;
}

// Keeps the history grid below the gamma panel and its label, stretched over
// the rest of the left column. A box layout does not give this: the column is
// often shorter than the grid's top (260 against 272 as designed), where a
// layout would give the grid a negative height and move the label up, and it
// would report the 272 pixels above the grid as the column's least height,
// which the splitter would then hold the upper band to.
class HistoryColumnLayout : public QObject {
public:
    HistoryColumnLayout(QWidget* column, QWidget* grid) : QObject(column), m_grid(grid) {
        column->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) {
            const auto* column = static_cast<QWidget*>(watched);
            m_grid->setGeometry(0, historyGridTop, column->width(),
                                std::max(0, column->height() - historyGridTop));
        }
        return false;
    }

private:
    QWidget* m_grid;
};

// The strip the support banner shows in, between the pages and the contrast
// strip. It is as high as the banner where the pages can give that height;
// in a window at its least height it gives up its own rows instead, so that
// the window never grows nor the contrast strip at the foot moves.
class BannerStrip : public QWidget {
public:
    explicit BannerStrip(QWidget* parent) : QWidget(parent) {
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
        setMaximumHeight(bannerHeight);
    }
    QSize sizeHint() const override { return QSize(0, bannerHeight); }
    QSize minimumSizeHint() const override { return QSize(0, 0); }
};

// The desktop's interface face at the design's point size: the sizes of the
// panels were drawn for it.
QFont interfaceFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSize(interfacePointSize);
    return font;
}

} // namespace

void TForm1::createLayout() {
    setFont(interfaceFont());
    // The menus that pop up take the window's font as well.
    setAttribute(Qt::WA_WindowPropagation);
    auto* central = namedPanel("Form1Client", this);
    auto* centralLayout = new QVBoxLayout(central);
    centralLayout->setContentsMargins(0, 0, 0, 0);
    centralLayout->setSpacing(0);
    setCentralWidget(central);

    // Made in this order, which is also the order of the focus chain.
    Splitter1 = namedSplitter("Splitter1", Qt::Vertical, central);
    createBannerStrip(central);
    centralLayout->addWidget(Splitter1, 1);
    createAccessibility(central);
    // Where a failed background write of the files is told, until one
    // succeeds: above the banner, so the contrast strip keeps its place.
    m_saveFailureLabel = namedLabel("SaveFailureLabel1", QString(), central);
    m_saveFailureLabel->setWordWrap(true);
    m_saveFailureLabel->hide();
    centralLayout->addWidget(m_saveFailureLabel);
    // The banner's strip takes its height from the pages: the contrast strip
    // stays at the foot of the window, where a click meant for it stays on it.
    centralLayout->addWidget(Panel5);
    centralLayout->addWidget(m_contrastStrip);
    createUpperBand();
    createLowerBand();
    Splitter1->setStretchFactor(0, 0);
    Splitter1->setStretchFactor(1, 1);

    setPanel1Height(upperBandHeight);
    setPanel6Width(leftColumnWidth);
    setPanel4Width(paletteAreaWidth);
}

// The strip under the pages where the support banner slides in.
void TForm1::createBannerStrip(QWidget* central) {
    Panel5 = new BannerStrip(central);
    Panel5->setObjectName(QStringLiteral("Panel5"));
    Panel5->hide();
    JvBehaviorLabel1 = new AppearingLabel(Panel5);
    JvBehaviorLabel1->setObjectName(QStringLiteral("JvBehaviorLabel1"));
    JvBehaviorLabel1->setGeometry(0, 0, bannerLabelWidth, bannerHeight);
}

// Upper band: the left column (gamma panel, history) and the color wheel page.
void TForm1::createUpperBand() {
    Panel1 = namedPanel("Panel1", Splitter1);
    auto* upperLayout = new QHBoxLayout(Panel1);
    upperLayout->setContentsMargins(0, 0, 0, 0);
    Splitter3 = namedSplitter("Splitter3", Qt::Horizontal, Panel1);
    upperLayout->addWidget(Splitter3);
    Panel6 = namedPanel("Panel6", Splitter3);
    // The column is never narrower than the gamma panel and one pixel more.
    Panel6->setMinimumWidth(gammalayout::panelSize.width() + 1);
    // The color wheel page (EmbeddedWB1) comes once the window shows.
    m_wheelArea = new PageArea(templateBackground(m_colorWheelLines), Splitter3);
    m_wheelArea->setObjectName(QStringLiteral("WheelPageArea"));
    // The page has no scroll bars: its place never gets smaller than its
    // entry column.
    m_wheelArea->setMinimumSize(wheelEntryColumn);
    Splitter3->setStretchFactor(0, 0);
    Splitter3->setStretchFactor(1, 1);
    createHistoryColumn();
}

// The left column: the gamma panel and the history label at fixed points, the
// history grid from historyGridTop down to the column's foot.
void TForm1::createHistoryColumn() {
    JvGammaPanel1 = new GammaPanel(Panel6);
    JvGammaPanel1->setObjectName(QStringLiteral("JvGammaPanel1"));
    JvGammaPanel1->move(0, 0);
    RxLabel2 = namedLabel("RxLabel2", QString(), Panel6);
    RxLabel2->move(historyLabelPos);
    StringAlignGrid1 = new ColorGrid(Panel6);
    StringAlignGrid1->setObjectName(QStringLiteral("StringAlignGrid1"));
    new HistoryColumnLayout(Panel6, StringAlignGrid1);
}

// Lower band: the palette area and the preview page.
void TForm1::createLowerBand() {
    Panel2 = namedPanel("Panel2", Splitter1);
    auto* lowerLayout = new QHBoxLayout(Panel2);
    lowerLayout->setContentsMargins(0, 0, 0, 0);
    Splitter2 = namedSplitter("Splitter2", Qt::Horizontal, Panel2);
    lowerLayout->addWidget(Splitter2);
    Panel4 = namedPanel("Panel4", Splitter2);
    Panel3 = namedPanel("Panel3", Splitter2);
    Splitter2->setStretchFactor(0, 0);
    Splitter2->setStretchFactor(1, 1);

    createPaletteArea();

    auto* previewLayout = new QVBoxLayout(Panel3);
    previewLayout->setContentsMargins(0, 0, 0, 0);
    // The preview page (EmbeddedWB2) comes once the window shows.
    m_previewArea = new PageArea(previewBackground(m_previewScheme), Panel3);
    m_previewArea->setObjectName(QStringLiteral("PreviewPageArea"));
    m_previewArea->setMinimumSize(previewLeast);
    previewLayout->addWidget(m_previewArea);
}

// The palette area: a title strip over the palette grid.
void TForm1::createPaletteArea() {
    auto* paletteLayout = new QVBoxLayout(Panel4);
    paletteLayout->setContentsMargins(0, 0, 0, 0);
    paletteLayout->setSpacing(0);
    Panel7 = namedPanel("Panel7", Panel4);
    Panel7->setFixedHeight(paletteTitleHeight);
    createPaletteTitleStrip();
    StringAlignGrid2 = new ColorGrid(Panel4);
    StringAlignGrid2->setObjectName(QStringLiteral("StringAlignGrid2"));
    // Over the role columns, their short titles and the padlocks of the roles.
    StringAlignGrid2->setColumnHeader(new RoleLockHeader(*m_roleLocks, StringAlignGrid2));
    // At least one palette shows under the title strip and the header row.
    StringAlignGrid2->setMinimumHeight(StringAlignGrid2->horizontalHeader()->sizeHint().height() +
                                       ColorGrid::initialDefaultRowHeight +
                                       2 * StringAlignGrid2->frameWidth());
    paletteLayout->addWidget(Panel7);
    paletteLayout->addWidget(StringAlignGrid2, 1);
}

// The title strip: its label at a fixed point and the two picture buttons at
// its right end, one pixel apart and one pixel from the end. The label is
// left out of the layout: counted in, it would widen the least width of the
// palette area (the buttons alone stay within the palette grid's), and it
// would change its size with every new caption. It is fitted to its caption
// when the window first shows (see showEvent).
void TForm1::createPaletteTitleStrip() {
    RxLabel1 = namedLabel("RxLabel1", QString(), Panel7);
    RxLabel1->move(paletteLabelPos);
    SpeedButton1 = paletteTitleButton("SpeedButton1", eyedropperGlyph());
    SpeedButton2 = paletteTitleButton("SpeedButton2", colorGridGlyph());
    // The color grid button keeps its raised look.
    SpeedButton2->setAutoRaise(false);
    auto* stripLayout = new QHBoxLayout(Panel7);
    stripLayout->setContentsMargins(0, speedButtonTop, speedButtonGap,
                                    paletteTitleHeight - speedButtonTop - speedButtonSize.height());
    stripLayout->setSpacing(speedButtonGap);
    stripLayout->addStretch(1);
    stripLayout->addWidget(SpeedButton1);
    stripLayout->addWidget(SpeedButton2);
}

// A picture button of the palette title strip; its caller puts it into the
// strip's layout.
QToolButton* TForm1::paletteTitleButton(const char* name, const QIcon& glyph) {
    auto* button = new QToolButton(Panel7);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(speedButtonSize);
    button->setAutoRaise(true);
    button->setIcon(glyph);
    return button;
}

void TForm1::createMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    N3 = bar->addMenu(QString());
    N3->setObjectName(QStringLiteral("N3"));
    N3->menuAction()->setObjectName(QStringLiteral("N3"));
    Save1 = namedAction("Save1", this);
    N3->addAction(Save1);
    N1 = namedAction("N1", this);
    bar->addAction(N1);
    ColorDialog2 = namedAction("ColorDialog2", this);
    bar->addAction(ColorDialog2);
    language1 = bar->addMenu(QString());
    language1->setObjectName(QStringLiteral("language1"));
    language1->menuAction()->setObjectName(QStringLiteral("language1"));
    m_languageGroup = new QActionGroup(language1);
    m_languageGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);

    ColorDialog1 = std::make_unique<SystemColorDialog>(this);
    SaveDialog1 = std::make_unique<SaveHtmlDialog>(this);

    createViewMenu();

    PopupMenu1 = createPaletteMenu(this);

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Getpalette1 = namedAction("Getpalette1", PopupMenu2);
    Savehtml1 = namedAction("Savehtml1", PopupMenu2);
    PopupMenu2->addAction(Getpalette1);
    PopupMenu2->addAction(Savehtml1);

    // In no menu: the caption of the choice a failed write at close offers.
    namedAction("CloseWithoutSaving1", this);
}

void TForm1::createTimers() {
    Timer1 = namedTimer("Timer1", syncTickMs, this);
    Timer2 = namedTimer("Timer2", wheelRefreshMs, this);
    // The banner gives its timer the first wait.
    Timer3 = namedTimer("Timer3", this);
    Timer4 = namedTimer("Timer4", previewColorsMs, this);
    m_banner = std::make_unique<SupportBanner>(Panel5, JvBehaviorLabel1, Timer3);
    Timer1->start();
    Timer3->start();
}

} // namespace huevane
