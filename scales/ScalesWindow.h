#pragma once

#include "color/ColorSourceCommands.h"
#include "exchange/PaletteTransfer.h"
#include "generate/ColorScales.h"
#include "scheme/PreviewRoles.h"

#include <QDialog>
#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace huevane {

class CopyAsMenu;
class ScaleSwatch;

// What the Scales window needs of the main window.
struct ScalesWindowHooks {
    // The current color, and making a step current as every color source does.
    ColorSourceCallbacks sources;
    // The preview's nine role colors as they are now.
    std::function<PreviewScheme()> previewColors;
    // The caption of a name the language table gives.
    std::function<QString(const QString& name)> caption;
    // Where exports go.
    PaletteFileDialog* exportDialog = nullptr;
};

// The Scales window: the 50..950 steps and the Material tones of the current
// color, or of each of the preview's nine roles, one row of steps a scale. A
// click on a step makes it the current color; a right click offers its "Copy
// as" texts. The shown scales are exported under the name the user gives, to
// the style sheets of scales or to any palette format.
class ScalesWindow : public QDialog {
    Q_OBJECT
public:
    // The names of the language table whose captions the window shows.
    static constexpr auto titleCaption = "ScalesWindow1";
    static constexpr auto stepsCaption = "ScaleSteps1";
    static constexpr auto tonesCaption = "ScaleTones1";
    static constexpr auto nameCaption = "ScaleName1";
    static constexpr auto previewCaption = "ScalesOfPreview1";
    static constexpr auto exportCaption = "ScalesExport1";
    static constexpr auto stepHintCaption = "ScaleStepHint1";

    // The name the scales are exported under until the user gives another.
    static constexpr auto defaultName = "primary";

    ScalesWindow(ScalesWindowHooks hooks, QWidget* parent);

    // Shows the window on the colors as they are now, or raises it.
    void showScales();
    // Follows the current color: a complete code (RRGGBB, "#" allowed)
    // becomes the shown color, other text is passed over; with the preview's
    // scales shown, the preview's colors are taken as well. A hidden window
    // does nothing.
    void followColors(const QString& currentCode);
    // The same with the preview's colors as the caller read them, for a caller
    // that reads them for other uses as well: the page is read once.
    void followColors(const QString& currentCode, const PreviewScheme& preview);
    // Whether followColors takes the preview's colors: the window shows, and
    // shows the preview's scales.
    bool followsPreview() const;
    // Takes the captions again, after the language changed.
    void retranslate();

    // The scales of the preview's roles, or of the current color.
    bool showsPreview() const;
    void setShowsPreview(bool shown);

    // The steps shown, row after row, each row one scale.
    QList<QList<ScaleSwatch*>> rows() const;
    // The shown scales as an export writes them: one palette a scale, named
    // after the name given ("primary", "primary tone", "primary Page
    // background", ...), its colors named by their steps.
    PaletteDocument shownScales() const;

    // Asks for a file and writes the shown scales into it.
    void exportScales();

private:
    struct ShownScale {
        QString title;
        QString name;
        std::optional<Rgb8> color;
        ScaleKind kind;

        bool operator==(const ShownScale&) const = default;
    };
    struct Row {
        QLabel* title;
        QList<ScaleSwatch*> swatches;
    };

    QString caption(const char* name) const;
    QList<ShownScale> shownScaleList() const;
    // Shows a complete code as the current color (other text is passed over)
    // and, with the preview's scales shown, the preview's colors previewColors gives.
    void takeColors(const QString& currentCode,
                    const std::function<PreviewScheme()>& previewColors);
    void takeRoleColors(const PreviewScheme& scheme);
    void render();
    void clearRows();
    Row makeRow(qsizetype stepCount);
    void stepClicked(const ScaleSwatch& swatch);
    void stepMenuRequested(const ScaleSwatch& swatch, const QPoint& globalPos);

    ScalesWindowHooks m_hooks;
    std::optional<Rgb8> m_current;
    std::array<std::optional<Rgb8>, roleCount> m_roles{};
    QLabel* m_nameLabel = nullptr;
    QLineEdit* m_name = nullptr;
    QCheckBox* m_preview = nullptr;
    std::array<QString, 2> m_kindTitles; // the rows' titles of steps and of tones
    QPushButton* m_export = nullptr;
    QVBoxLayout* m_rowsLayout = nullptr;
    QList<Row> m_rows;
    QList<ShownScale> m_shown; // what the rows show
    CopyAsMenu* m_copyAs = nullptr;
    QString m_copyCode;          // the code of the step whose menu shows
    int m_otherViewHeight = 640; // of the view not shown: the preview's at first
};

} // namespace huevane
