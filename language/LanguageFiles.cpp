#include "language/LanguageFiles.h"

#include "support/ProfileFile.h"
#include "support/StrMan.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace huevane {

namespace {
// The row of most captions: a control's "Caption" value, read at a switch too,
// under the control's own section and with its current caption as the default.
constexpr LanguageRow captionRow(const char* control, const char* english) {
    return {control, "Caption", control, control, 0, true, english};
}

const LanguageRow languageRowTable[] = {
    captionRow("RxLabel2", "History"),
    captionRow("RxLabel1", "Palette"),
    captionRow("N1", "EyeDropper"),
    captionRow("ColorDialog2", "Color Dialog"),
    captionRow("Copycolor1", "Copy color"),
    captionRow("Changethiscolor1", "Paste color"),
    captionRow("Moveright1", "Move right"),
    captionRow("Moveleft1", "Move left"),
    captionRow("NewPalette1", "New palette"),
    captionRow("Deletepalette1", "Delete palette"),
    captionRow("Renamethispa1", "Rename palette"),
    {"Language1", "Caption", "language1", "language1", 0, true, "Language"},
    captionRow("N3", "File"),
    captionRow("Save1", "Save html"),
    {"Save1", "Caption", "Savehtml1", "Save1", 0, true, "Save html"},
    {"Setpalette1", "Caption", "Setpalette1", "Setpalette1", 0, false, "Send palette to preview"},
    {"Getpalette1", "Caption", "Getpalette1", "Getpalette1", 0, false, "Send to palette"},
    {"Web2", "s1", nullptr, nullptr, 1, true, nullptr},
    {"Web2", "s2", nullptr, nullptr, 2, true, nullptr},
    {"Web2", "s3", nullptr, nullptr, 3, true, nullptr},
    {"Web2", "s4", nullptr, nullptr, 4, true, nullptr},
    {"Web2", "s5", nullptr, nullptr, 5, true, nullptr},
    // The choice a failed write at close offers besides keeping the window open.
    captionRow("CloseWithoutSaving1", "Close without saving"),
    // Palette files and colors as CSS texts. The palette menu's import item
    // reads the File menu's key, as Savehtml1 does; ImportDone1 is the message
    // an import ends with ("%1 imported into %2"), and the rest are its parts,
    // each with its plural forms apart by "|".
    captionRow("Export1", "Export"),
    captionRow("ExportPalettes1", "Palettes..."),
    captionRow("ExportPreview1", "Preview scheme..."),
    captionRow("ExportWheel1", "Color wheel scheme..."),
    captionRow("ExportSelected1", "Export selected palettes..."),
    captionRow("ImportPalettes1", "Import palettes..."),
    {"ImportPalettes1", "Caption", "ImportPalettes2", "ImportPalettes1", 0, true,
     "Import palettes..."},
    captionRow("CopyColorAs1", "Copy current color as"),
    captionRow("CopyCellAs1", "Copy as"),
    captionRow("ImportDone1", "%1 imported into %2"),
    captionRow("ImportColors1", "%n color|%n colors"),
    captionRow("ImportRows1", "%n palette row|%n palette rows"),
    captionRow("ImportConverted1",
               "%n was converted from CMYK, LAB or gray|%n were converted from CMYK, LAB or gray"),
    captionRow(
        "ImportAlpha1",
        "%n color with alpha imported without it: %1|%n colors with alpha imported without it: %1"),
    captionRow("ImportOtherTypes1",
               "%n token of another type skipped|%n tokens of other types skipped"),
    captionRow("ImportUnresolved1",
               "%n reference that names no color skipped|%n references that name no color skipped"),
    captionRow("ImportUnknownBlocks1",
               "%n block of an unknown type skipped|%n blocks of unknown types skipped"),
    // The contrast strip, its fixes and the color-vision menu.
    captionRow("View1", "View"),
    captionRow("ContrastStrip1", "Contrast strip"),
    captionRow("Colorvision1", "Color vision"),
    captionRow("Visionnormal1", "Normal vision"),
    captionRow("Visionprotanopia1", "Protanopia"),
    captionRow("Visiondeuteranopia1", "Deuteranopia"),
    captionRow("Visiontritanopia1", "Tritanopia"),
    captionRow("Visionprotanomaly1", "Protanomaly"),
    captionRow("Visiondeuteranomaly1", "Deuteranomaly"),
    captionRow("Visiontritanomaly1", "Tritanomaly"),
    captionRow("Visionachromatopsia1", "Achromatopsia"),
    captionRow("Suggestcolor1", "Make the nearest passing color current"),
    captionRow("Applysuggestion1", "Give the role the nearest passing color"),
    captionRow("ContrastPair1", "Header"),
    captionRow("ContrastPair2", "Table header"),
    captionRow("ContrastPair3", "Links"),
    captionRow("ContrastPair4", "Caption"),
    captionRow("ContrastPair5", "Body text"),
    captionRow("Contrastfails1", "fails AA"),
    captionRow("Contrastpasses1", "passes"),
    captionRow("Contrastnoresult1", "no result"),
    captionRow("Contrastfail1", "fail"),
    // The Scales window: its menu item, its button's tooltip and its captions.
    captionRow("Scales1", "Scales..."),
    {"SpeedButton3", "Hint", "SpeedButton3Hint", "SpeedButton3Hint", 0, true,
     "Scales: the steps and tones of the current color"},
    captionRow("ScalesWindow1", "Scales"),
    captionRow("ScaleSteps1", "Steps 50 to 950"),
    captionRow("ScaleTones1", "Material tones 0 to 100"),
    captionRow("ScaleName1", "&Name:"),
    captionRow("ScalesOfPreview1", "Scales of the &preview"),
    captionRow("ScalesExport1", "&Export..."),
    captionRow("ScaleStepHint1",
               "Click: make this step the current color. Right click: copy it as a CSS text"),
    // The preview's dark set, and schemes of both sets from one color; the last
    // four name the parts of the "Scheme from color" dialog.
    captionRow("DarkScheme1", "Dark scheme"),
    captionRow("SchemeFromColor1", "Scheme from color..."),
    captionRow("DarkTwin1", "Dark twin of this scheme"),
    captionRow("SchemeSeed1", "Seed color"),
    captionRow("SchemeContrast1", "Contrast level"),
    captionRow("SchemeLight1", "Light"),
    captionRow("SchemeDark1", "Dark"),
    // Palettes from images: the File menu's items, the window's captions, the
    // name of a pasted picture, the file dialog's filters. ImageSwatchHint1 is
    // a swatch's tooltip (%1 its code, %2 the percentage of the picture).
    captionRow("ImagePalette1", "Palette from image..."),
    captionRow("PasteImage1", "Paste image"),
    captionRow("ImagePaletteWindow1", "Palette from image"),
    captionRow("ImageColorCount1", "Colors:"),
    captionRow("AddImagePalette1", "Add as palette"),
    captionRow("SchemeFromImage1", "Scheme from these"),
    captionRow("ImageSwatchHint1",
               "%1 covers %2% of the picture; a click makes it the current color"),
    captionRow("PastedImage1", "Pasted image"),
    captionRow("NoClipboardImage1", "The clipboard holds no picture"),
    captionRow("ImageFiles1", "Images"),
    captionRow("AllFiles1", "All files"),
    // Names and tooltips of the controls that show a picture or no text of
    // their own, and the roles of the palette grid's columns.
    {"SpeedButton1", "Hint", "SpeedButton1Hint", "SpeedButton1Hint", 0, true,
     "Eyedropper: pick a color from the screen"},
    {"SpeedButton2", "Hint", "SpeedButton2Hint", "SpeedButton2Hint", 0, true,
     "Color dialog: choose a color"},
    {"JvGammaPanel1", "Hint", "JvGammaPanel1Hint", "JvGammaPanel1Hint", 0, true, "Color spectrum"},
    {"JvGammaPanel1", "ForegroundHint", "ForegroundHint1", "ForegroundHint1", 0, true,
     "Foreground Color"},
    {"JvGammaPanel1", "BackgroundHint", "BackgroundHint1", "BackgroundHint1", 0, true,
     "Background Color"},
    {"JvGammaPanel1", "ExchangeHint", "ExchangeHint1", "ExchangeHint1", 0, true, "Exchange colors"},
    {"EmbeddedWB1", "Hint", "EmbeddedWB1Hint", "EmbeddedWB1Hint", 0, true, "Color wheel"},
    {"EmbeddedWB2", "Hint", "EmbeddedWB2Hint", "EmbeddedWB2Hint", 0, true, "Web page preview"},
    captionRow("PaletteColumn0", "Palette name"),
    captionRow("PaletteColumn1", "Page background"),
    captionRow("PaletteColumn2", "Table header background"),
    captionRow("PaletteColumn3", "Navigation background"),
    captionRow("PaletteColumn4", "Table body background"),
    captionRow("PaletteColumn5", "Page header text"),
    captionRow("PaletteColumn6", "Table header text"),
    captionRow("PaletteColumn7", "Link text"),
    captionRow("PaletteColumn8", "Body caption text"),
    captionRow("PaletteColumn9", "Body text"),
    // Files kept up to date while the program runs: a write that failed (%1: why).
    captionRow("SaveFailed1",
               "Your work could not be saved: %1. It is tried again at the next change."),
    // The File menu's last item, which closes the window.
    captionRow("Quit1", "Quit"),
    // The palette grid's header row: short names of its columns.
    captionRow("PaletteTitle0", "Name"),
    captionRow("PaletteTitle1", "Page"),
    captionRow("PaletteTitle2", "Head"),
    captionRow("PaletteTitle3", "Nav"),
    captionRow("PaletteTitle4", "Body"),
    captionRow("PaletteTitle5", "Title"),
    captionRow("PaletteTitle6", "HdTx"),
    captionRow("PaletteTitle7", "Link"),
    captionRow("PaletteTitle8", "Capt"),
    captionRow("PaletteTitle9", "Text"),
    // Locks and generation: the View menu's items, the palette title strip's
    // button, the generation window's captions, the names of the harmony rules in
    // the order of the rule table, a padlock's name (%1 the role) and the message
    // when the locks leave no proposal (%1 the pair and why).
    captionRow("Generate1", "Generate scheme"),
    captionRow("GenerateWindow1", "Generation options..."),
    {"SpeedButton4", "Hint", "SpeedButton4Hint", "SpeedButton4Hint", 0, true,
     "Generate: new colors for the roles that are not locked (Space)"},
    captionRow("GenerateRule1", "Harmony &rule:"),
    captionRow("GenerateContrast1", "&Least contrast:"),
    captionRow("GenerateLocks1", "Locked roles keep their colors:"),
    captionRow("GenerateButton1", "&Generate"),
    captionRow("HarmonyAnalogous1", "Analogous"),
    captionRow("HarmonyComplementary1", "Complementary"),
    {"HarmonySplitComplementary1", "Caption", "HarmonySplitComplementary1",
     "HarmonySplitComplementary1", 0, true, "Split-complementary"},
    captionRow("HarmonyTriadic1", "Triadic"),
    captionRow("HarmonyTetradic1", "Tetradic"),
    captionRow("HarmonyMonochromatic1", "Monochromatic"),
    captionRow("HarmonyAny1", "Any"),
    captionRow("LockHint1", "Lock %1 when generating"),
    captionRow("GenerateRefused1", "No proposal: %1"),
    // Undo and redo: the Edit menu, its items with and without the step they
    // name, and the names of the steps.
    captionRow("Edit1", "Edit"),
    captionRow("Undo1", "Undo"),
    captionRow("Redo1", "Redo"),
    captionRow("UndoStep1", "Undo %1"),
    captionRow("RedoStep1", "Redo %1"),
    captionRow("StepRoleColor1", "Color of “%1”"),
    captionRow("StepPreviewColors1", "Preview colors"),
    captionRow("StepSendPalette1", "Send palette “%1” to preview"),
    captionRow("StepSuggestion1", "Apply suggested color"),
    captionRow("StepSchemeFromColor1", "Scheme from color"),
    captionRow("StepDarkTwin1", "Dark twin"),
    captionRow("StepDarkScheme1", "Switch light and dark scheme"),
    captionRow("StepEditCell1", "Edit color in palette “%1”"),
    captionRow("StepPasteColor1", "Paste color into palette “%1”"),
    captionRow("StepMoveColor1", "Move color in palette “%1”"),
    captionRow("StepNewPalette1", "New palette"),
    captionRow("StepRenamePalette1", "Rename palette “%1”"),
    captionRow("StepDeletePalette1", "Delete palette “%1”"),
    captionRow("StepGetPalette1", "Palette from preview"),
    captionRow("StepImportPalettes1", "Import palettes"),
    captionRow("StepImagePalette1", "Palette from image"),
    captionRow("StepEditHistory1", "Edit history"),
    captionRow("StepCurrentColor1", "Current color %1"),
    captionRow("StepMovePalette1", "Move palette “%1”"),
    captionRow("StepMoveHistory1", "Move in history"),
    // The step of undo a generated proposal makes.
    captionRow("StepGenerate1", "Generated scheme"),
};
} // namespace

const std::span<const LanguageRow> languageRows(languageRowTable);

QString builtInCaption(QAnyStringView control) {
    for (const LanguageRow& row : languageRows)
        if (row.control && row.english &&
            QAnyStringView::compare(control, QLatin1String(row.control)) == 0)
            return QString::fromUtf8(row.english);
    return QString();
}

namespace {

const QString languageExtension = QStringLiteral(".lng");

// Upper and lower case are the same only for the letters a to z.
QChar foldAsciiLetter(QChar c) {
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ? QChar(c.unicode() + ('a' - 'A')) : c;
}

bool equalIgnoringAsciiCase(const QString& a, const QString& b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (foldAsciiLetter(a[i]) != foldAsciiLetter(b[i]))
            return false;
    return true;
}

} // namespace

QStringList languageFileNames(const QString& folder) {
    // Without QDir::Hidden and QDir::System those files stay out; name
    // filters match without regard to case.
    return QDir(folder).entryList({QStringLiteral("*.lng")}, QDir::Files,
                                  QDir::Name | QDir::IgnoreCase);
}

QStringList languageFileNames(const QStringList& folders) {
    QStringList names;
    for (const QString& folder : folders)
        for (const QString& name : languageFileNames(folder))
            if (!names.contains(name))
                names << name;
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return names;
}

QString languageCaption(const QString& fileName) {
    return StrMan.TextBeforeLast(QStringLiteral("."), fileName);
}

QString languageName(const QString& caption) {
    return StrMan.RemoveChars(caption, QStringLiteral("&"));
}

bool isCurrentLanguage(const QString& caption, const QString& currentLangFile) {
    return equalIgnoringAsciiCase(languageName(caption) + languageExtension, currentLangFile);
}

std::optional<QString> languageFileForCaption(const QString& folder, const QString& caption) {
    const QString fileName = languageName(caption) + languageExtension;
    if (!QFileInfo(folder + fileName).isFile())
        return std::nullopt;
    return fileName;
}

std::optional<QString> languageFileForCaption(const QStringList& folders, const QString& caption) {
    for (const QString& folder : folders)
        if (std::optional<QString> fileName = languageFileForCaption(folder, caption))
            return fileName;
    return std::nullopt;
}

QString languageFilePath(const QString& folder, const QString& fileName) {
    if (fileName.isEmpty() || QFileInfo(folder + fileName).isFile())
        return folder + fileName;
    // Names match without regard to case, as on the system the settings files
    // come from: ENGLISH.LNG names English.lng.
    for (const QString& listed : languageFileNames(folder))
        if (listed.compare(fileName, Qt::CaseInsensitive) == 0)
            return folder + listed;
    return folder + fileName;
}

PreviewTexts applyLanguageFile(const QString& path, LanguageRead when,
                               const CaptionGetter& getCaption, const CaptionSetter& setCaption) {
    const ProfileFile file(path);
    PreviewTexts texts;
    for (const LanguageRow& row : languageRows) {
        if (when == LanguageRead::Switch && !row.readAtSwitch)
            continue;
        const QString section = QString::fromLatin1(row.section);
        const QString key = QString::fromLatin1(row.key);
        if (row.previewText > 0) {
            previewText(texts, row.previewText) = file.readString(section, key, QString());
        } else {
            const QString current = getCaption(QString::fromLatin1(row.defaultControl));
            setCaption(QString::fromLatin1(row.control), file.readString(section, key, current));
        }
    }
    return texts;
}

QString languageFilePath(const QStringList& folders, const QString& fileName) {
    if (!fileName.isEmpty()) {
        for (const QString& folder : folders)
            if (QFileInfo(folder + fileName).isFile())
                return folder + fileName;
        for (const QString& folder : folders)
            if (const QString path = languageFilePath(folder, fileName); QFileInfo(path).isFile())
                return path;
    }
    return folders.value(0) + fileName;
}

} // namespace huevane
