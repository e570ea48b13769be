#include "language/LanguageFiles.h"

#include "support/ProfileFile.h"
#include "support/StrMan.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace huevane {

namespace {
const LanguageRow languageRowTable[] = {
    {"RxLabel2", "Caption", "RxLabel2", "RxLabel2", 0, true, "History"},
    {"RxLabel1", "Caption", "RxLabel1", "RxLabel1", 0, true, "Palette"},
    {"N1", "Caption", "N1", "N1", 0, true, "EyeDropper"},
    {"ColorDialog2", "Caption", "ColorDialog2", "ColorDialog2", 0, true, "Color Dialog"},
    {"Copycolor1", "Caption", "Copycolor1", "Copycolor1", 0, true, "Copy color"},
    {"Changethiscolor1", "Caption", "Changethiscolor1", "Changethiscolor1", 0, true, "Paste color"},
    {"Moveright1", "Caption", "Moveright1", "Moveright1", 0, true, "Move right"},
    {"Moveleft1", "Caption", "Moveleft1", "Moveleft1", 0, true, "Move left"},
    {"NewPalette1", "Caption", "NewPalette1", "NewPalette1", 0, true, "New palette"},
    {"Deletepalette1", "Caption", "Deletepalette1", "Deletepalette1", 0, true, "Delete palette"},
    {"Renamethispa1", "Caption", "Renamethispa1", "Renamethispa1", 0, true, "Rename palette"},
    {"Language1", "Caption", "language1", "language1", 0, true, "Language"},
    {"N3", "Caption", "N3", "N3", 0, true, "File"},
    {"Save1", "Caption", "Save1", "Save1", 0, true, "Save html"},
    {"Save1", "Caption", "Savehtml1", "Save1", 0, true, "Save html"},
    {"Setpalette1", "Caption", "Setpalette1", "Setpalette1", 0, false, "Send palette to preview"},
    {"Getpalette1", "Caption", "Getpalette1", "Getpalette1", 0, false, "Send to palette"},
    {"Web2", "s1", nullptr, nullptr, 1, true, nullptr},
    {"Web2", "s2", nullptr, nullptr, 2, true, nullptr},
    {"Web2", "s3", nullptr, nullptr, 3, true, nullptr},
    {"Web2", "s4", nullptr, nullptr, 4, true, nullptr},
    {"Web2", "s5", nullptr, nullptr, 5, true, nullptr},
    // The choice a failed write at close offers besides keeping the window open.
    {"CloseWithoutSaving1", "Caption", "CloseWithoutSaving1", "CloseWithoutSaving1", 0, true,
     "Close without saving"},
    // Palette files and colors as CSS texts. The palette menu's import item
    // reads the File menu's key, as Savehtml1 does; ImportDone1 is the message
    // an import ends with ("%1 imported into %2"), and the rest are its parts,
    // each with its plural forms apart by "|".
    {"Export1", "Caption", "Export1", "Export1", 0, true, "Export"},
    {"ExportPalettes1", "Caption", "ExportPalettes1", "ExportPalettes1", 0, true, "Palettes..."},
    {"ExportPreview1", "Caption", "ExportPreview1", "ExportPreview1", 0, true, "Preview scheme..."},
    {"ExportWheel1", "Caption", "ExportWheel1", "ExportWheel1", 0, true, "Color wheel scheme..."},
    {"ExportSelected1", "Caption", "ExportSelected1", "ExportSelected1", 0, true,
     "Export selected palettes..."},
    {"ImportPalettes1", "Caption", "ImportPalettes1", "ImportPalettes1", 0, true,
     "Import palettes..."},
    {"ImportPalettes1", "Caption", "ImportPalettes2", "ImportPalettes1", 0, true,
     "Import palettes..."},
    {"CopyColorAs1", "Caption", "CopyColorAs1", "CopyColorAs1", 0, true, "Copy current color as"},
    {"CopyCellAs1", "Caption", "CopyCellAs1", "CopyCellAs1", 0, true, "Copy as"},
    {"ImportDone1", "Caption", "ImportDone1", "ImportDone1", 0, true, "%1 imported into %2"},
    {"ImportColors1", "Caption", "ImportColors1", "ImportColors1", 0, true, "%n color|%n colors"},
    {"ImportRows1", "Caption", "ImportRows1", "ImportRows1", 0, true,
     "%n palette row|%n palette rows"},
    {"ImportConverted1", "Caption", "ImportConverted1", "ImportConverted1", 0, true,
     "%n was converted from CMYK, LAB or gray|%n were converted from CMYK, LAB or gray"},
    {"ImportAlpha1", "Caption", "ImportAlpha1", "ImportAlpha1", 0, true,
     "%n color with alpha imported without it: %1|%n colors with alpha imported without it: %1"},
    {"ImportOtherTypes1", "Caption", "ImportOtherTypes1", "ImportOtherTypes1", 0, true,
     "%n token of another type skipped|%n tokens of other types skipped"},
    {"ImportUnresolved1", "Caption", "ImportUnresolved1", "ImportUnresolved1", 0, true,
     "%n reference that names no color skipped|%n references that name no color skipped"},
    {"ImportUnknownBlocks1", "Caption", "ImportUnknownBlocks1", "ImportUnknownBlocks1", 0, true,
     "%n block of an unknown type skipped|%n blocks of unknown types skipped"},
    // The contrast strip, its fixes and the color-vision menu.
    {"View1", "Caption", "View1", "View1", 0, true, "View"},
    {"ContrastStrip1", "Caption", "ContrastStrip1", "ContrastStrip1", 0, true, "Contrast strip"},
    {"Colorvision1", "Caption", "Colorvision1", "Colorvision1", 0, true, "Color vision"},
    {"Visionnormal1", "Caption", "Visionnormal1", "Visionnormal1", 0, true, "Normal vision"},
    {"Visionprotanopia1", "Caption", "Visionprotanopia1", "Visionprotanopia1", 0, true,
     "Protanopia"},
    {"Visiondeuteranopia1", "Caption", "Visiondeuteranopia1", "Visiondeuteranopia1", 0, true,
     "Deuteranopia"},
    {"Visiontritanopia1", "Caption", "Visiontritanopia1", "Visiontritanopia1", 0, true,
     "Tritanopia"},
    {"Visionprotanomaly1", "Caption", "Visionprotanomaly1", "Visionprotanomaly1", 0, true,
     "Protanomaly"},
    {"Visiondeuteranomaly1", "Caption", "Visiondeuteranomaly1", "Visiondeuteranomaly1", 0, true,
     "Deuteranomaly"},
    {"Visiontritanomaly1", "Caption", "Visiontritanomaly1", "Visiontritanomaly1", 0, true,
     "Tritanomaly"},
    {"Visionachromatopsia1", "Caption", "Visionachromatopsia1", "Visionachromatopsia1", 0, true,
     "Achromatopsia"},
    {"Suggestcolor1", "Caption", "Suggestcolor1", "Suggestcolor1", 0, true,
     "Make the nearest passing color current"},
    {"Applysuggestion1", "Caption", "Applysuggestion1", "Applysuggestion1", 0, true,
     "Give the role the nearest passing color"},
    {"ContrastPair1", "Caption", "ContrastPair1", "ContrastPair1", 0, true, "Header"},
    {"ContrastPair2", "Caption", "ContrastPair2", "ContrastPair2", 0, true, "Table header"},
    {"ContrastPair3", "Caption", "ContrastPair3", "ContrastPair3", 0, true, "Links"},
    {"ContrastPair4", "Caption", "ContrastPair4", "ContrastPair4", 0, true, "Caption"},
    {"ContrastPair5", "Caption", "ContrastPair5", "ContrastPair5", 0, true, "Body text"},
    {"Contrastfails1", "Caption", "Contrastfails1", "Contrastfails1", 0, true, "fails AA"},
    {"Contrastpasses1", "Caption", "Contrastpasses1", "Contrastpasses1", 0, true, "passes"},
    {"Contrastnoresult1", "Caption", "Contrastnoresult1", "Contrastnoresult1", 0, true,
     "no result"},
    {"Contrastfail1", "Caption", "Contrastfail1", "Contrastfail1", 0, true, "fail"},
    // The Scales window: its menu item, its button's tooltip and its captions.
    {"Scales1", "Caption", "Scales1", "Scales1", 0, true, "Scales..."},
    {"SpeedButton3", "Hint", "SpeedButton3Hint", "SpeedButton3Hint", 0, true,
     "Scales: the steps and tones of the current color"},
    {"ScalesWindow1", "Caption", "ScalesWindow1", "ScalesWindow1", 0, true, "Scales"},
    {"ScaleSteps1", "Caption", "ScaleSteps1", "ScaleSteps1", 0, true, "Steps 50 to 950"},
    {"ScaleTones1", "Caption", "ScaleTones1", "ScaleTones1", 0, true, "Material tones 0 to 100"},
    {"ScaleName1", "Caption", "ScaleName1", "ScaleName1", 0, true, "&Name:"},
    {"ScalesOfPreview1", "Caption", "ScalesOfPreview1", "ScalesOfPreview1", 0, true,
     "Scales of the &preview"},
    {"ScalesExport1", "Caption", "ScalesExport1", "ScalesExport1", 0, true, "&Export..."},
    {"ScaleStepHint1", "Caption", "ScaleStepHint1", "ScaleStepHint1", 0, true,
     "Click: make this step the current color. Right click: copy it as a CSS text"},
    // The preview's dark set, and schemes of both sets from one color; the last
    // four name the parts of the "Scheme from color" dialog.
    {"DarkScheme1", "Caption", "DarkScheme1", "DarkScheme1", 0, true, "Dark scheme"},
    {"SchemeFromColor1", "Caption", "SchemeFromColor1", "SchemeFromColor1", 0, true,
     "Scheme from color..."},
    {"DarkTwin1", "Caption", "DarkTwin1", "DarkTwin1", 0, true, "Dark twin of this scheme"},
    {"SchemeSeed1", "Caption", "SchemeSeed1", "SchemeSeed1", 0, true, "Seed color"},
    {"SchemeContrast1", "Caption", "SchemeContrast1", "SchemeContrast1", 0, true, "Contrast level"},
    {"SchemeLight1", "Caption", "SchemeLight1", "SchemeLight1", 0, true, "Light"},
    {"SchemeDark1", "Caption", "SchemeDark1", "SchemeDark1", 0, true, "Dark"},
    // Palettes from images: the File menu's items, the window's captions, the
    // name of a pasted picture, the file dialog's filters. ImageSwatchHint1 is
    // a swatch's tooltip (%1 its code, %2 the percentage of the picture).
    {"ImagePalette1", "Caption", "ImagePalette1", "ImagePalette1", 0, true,
     "Palette from image..."},
    {"PasteImage1", "Caption", "PasteImage1", "PasteImage1", 0, true, "Paste image"},
    {"ImagePaletteWindow1", "Caption", "ImagePaletteWindow1", "ImagePaletteWindow1", 0, true,
     "Palette from image"},
    {"ImageColorCount1", "Caption", "ImageColorCount1", "ImageColorCount1", 0, true, "Colors:"},
    {"AddImagePalette1", "Caption", "AddImagePalette1", "AddImagePalette1", 0, true,
     "Add as palette"},
    {"SchemeFromImage1", "Caption", "SchemeFromImage1", "SchemeFromImage1", 0, true,
     "Scheme from these"},
    {"ImageSwatchHint1", "Caption", "ImageSwatchHint1", "ImageSwatchHint1", 0, true,
     "%1 covers %2% of the picture; a click makes it the current color"},
    {"PastedImage1", "Caption", "PastedImage1", "PastedImage1", 0, true, "Pasted image"},
    {"NoClipboardImage1", "Caption", "NoClipboardImage1", "NoClipboardImage1", 0, true,
     "The clipboard holds no picture"},
    {"ImageFiles1", "Caption", "ImageFiles1", "ImageFiles1", 0, true, "Images"},
    {"AllFiles1", "Caption", "AllFiles1", "AllFiles1", 0, true, "All files"},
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
    {"PaletteColumn0", "Caption", "PaletteColumn0", "PaletteColumn0", 0, true, "Palette name"},
    {"PaletteColumn1", "Caption", "PaletteColumn1", "PaletteColumn1", 0, true, "Page background"},
    {"PaletteColumn2", "Caption", "PaletteColumn2", "PaletteColumn2", 0, true,
     "Table header background"},
    {"PaletteColumn3", "Caption", "PaletteColumn3", "PaletteColumn3", 0, true,
     "Navigation background"},
    {"PaletteColumn4", "Caption", "PaletteColumn4", "PaletteColumn4", 0, true,
     "Table body background"},
    {"PaletteColumn5", "Caption", "PaletteColumn5", "PaletteColumn5", 0, true, "Page header text"},
    {"PaletteColumn6", "Caption", "PaletteColumn6", "PaletteColumn6", 0, true, "Table header text"},
    {"PaletteColumn7", "Caption", "PaletteColumn7", "PaletteColumn7", 0, true, "Link text"},
    {"PaletteColumn8", "Caption", "PaletteColumn8", "PaletteColumn8", 0, true, "Body caption text"},
    {"PaletteColumn9", "Caption", "PaletteColumn9", "PaletteColumn9", 0, true, "Body text"},
    // Files kept up to date while the program runs: a write that failed (%1: why).
    {"SaveFailed1", "Caption", "SaveFailed1", "SaveFailed1", 0, true,
     "Your work could not be saved: %1. It is tried again at the next change."},
    // The File menu's last item, which closes the window.
    {"Quit1", "Caption", "Quit1", "Quit1", 0, true, "Quit"},
    // The palette grid's header row: short names of its columns.
    {"PaletteTitle0", "Caption", "PaletteTitle0", "PaletteTitle0", 0, true, "Name"},
    {"PaletteTitle1", "Caption", "PaletteTitle1", "PaletteTitle1", 0, true, "Page"},
    {"PaletteTitle2", "Caption", "PaletteTitle2", "PaletteTitle2", 0, true, "Head"},
    {"PaletteTitle3", "Caption", "PaletteTitle3", "PaletteTitle3", 0, true, "Nav"},
    {"PaletteTitle4", "Caption", "PaletteTitle4", "PaletteTitle4", 0, true, "Body"},
    {"PaletteTitle5", "Caption", "PaletteTitle5", "PaletteTitle5", 0, true, "Title"},
    {"PaletteTitle6", "Caption", "PaletteTitle6", "PaletteTitle6", 0, true, "HdTx"},
    {"PaletteTitle7", "Caption", "PaletteTitle7", "PaletteTitle7", 0, true, "Link"},
    {"PaletteTitle8", "Caption", "PaletteTitle8", "PaletteTitle8", 0, true, "Capt"},
    {"PaletteTitle9", "Caption", "PaletteTitle9", "PaletteTitle9", 0, true, "Text"},
    // Locks and generation: the View menu's items, the palette title strip's
    // button, the generation window's captions, the names of the harmony rules in
    // the order of the rule table, a padlock's name (%1 the role) and the message
    // when the locks leave no proposal (%1 the pair and why).
    {"Generate1", "Caption", "Generate1", "Generate1", 0, true, "Generate scheme"},
    {"GenerateWindow1", "Caption", "GenerateWindow1", "GenerateWindow1", 0, true,
     "Generation options..."},
    {"SpeedButton4", "Hint", "SpeedButton4Hint", "SpeedButton4Hint", 0, true,
     "Generate: new colors for the roles that are not locked (Space)"},
    {"GenerateRule1", "Caption", "GenerateRule1", "GenerateRule1", 0, true, "Harmony &rule:"},
    {"GenerateContrast1", "Caption", "GenerateContrast1", "GenerateContrast1", 0, true,
     "&Least contrast:"},
    {"GenerateLocks1", "Caption", "GenerateLocks1", "GenerateLocks1", 0, true,
     "Locked roles keep their colors:"},
    {"GenerateButton1", "Caption", "GenerateButton1", "GenerateButton1", 0, true, "&Generate"},
    {"HarmonyAnalogous1", "Caption", "HarmonyAnalogous1", "HarmonyAnalogous1", 0, true,
     "Analogous"},
    {"HarmonyComplementary1", "Caption", "HarmonyComplementary1", "HarmonyComplementary1", 0, true,
     "Complementary"},
    {"HarmonySplitComplementary1", "Caption", "HarmonySplitComplementary1",
     "HarmonySplitComplementary1", 0, true, "Split-complementary"},
    {"HarmonyTriadic1", "Caption", "HarmonyTriadic1", "HarmonyTriadic1", 0, true, "Triadic"},
    {"HarmonyTetradic1", "Caption", "HarmonyTetradic1", "HarmonyTetradic1", 0, true, "Tetradic"},
    {"HarmonyMonochromatic1", "Caption", "HarmonyMonochromatic1", "HarmonyMonochromatic1", 0, true,
     "Monochromatic"},
    {"HarmonyAny1", "Caption", "HarmonyAny1", "HarmonyAny1", 0, true, "Any"},
    {"LockHint1", "Caption", "LockHint1", "LockHint1", 0, true, "Lock %1 when generating"},
    {"GenerateRefused1", "Caption", "GenerateRefused1", "GenerateRefused1", 0, true,
     "No proposal: %1"},
    // Undo and redo: the Edit menu, its items with and without the step they
    // name, and the names of the steps.
    {"Edit1", "Caption", "Edit1", "Edit1", 0, true, "Edit"},
    {"Undo1", "Caption", "Undo1", "Undo1", 0, true, "Undo"},
    {"Redo1", "Caption", "Redo1", "Redo1", 0, true, "Redo"},
    {"UndoStep1", "Caption", "UndoStep1", "UndoStep1", 0, true, "Undo %1"},
    {"RedoStep1", "Caption", "RedoStep1", "RedoStep1", 0, true, "Redo %1"},
    {"StepRoleColor1", "Caption", "StepRoleColor1", "StepRoleColor1", 0, true, "Color of “%1”"},
    {"StepPreviewColors1", "Caption", "StepPreviewColors1", "StepPreviewColors1", 0, true,
     "Preview colors"},
    {"StepSendPalette1", "Caption", "StepSendPalette1", "StepSendPalette1", 0, true,
     "Send palette “%1” to preview"},
    {"StepSuggestion1", "Caption", "StepSuggestion1", "StepSuggestion1", 0, true,
     "Apply suggested color"},
    {"StepSchemeFromColor1", "Caption", "StepSchemeFromColor1", "StepSchemeFromColor1", 0, true,
     "Scheme from color"},
    {"StepDarkTwin1", "Caption", "StepDarkTwin1", "StepDarkTwin1", 0, true, "Dark twin"},
    {"StepDarkScheme1", "Caption", "StepDarkScheme1", "StepDarkScheme1", 0, true,
     "Switch light and dark scheme"},
    {"StepEditCell1", "Caption", "StepEditCell1", "StepEditCell1", 0, true,
     "Edit color in palette “%1”"},
    {"StepPasteColor1", "Caption", "StepPasteColor1", "StepPasteColor1", 0, true,
     "Paste color into palette “%1”"},
    {"StepMoveColor1", "Caption", "StepMoveColor1", "StepMoveColor1", 0, true,
     "Move color in palette “%1”"},
    {"StepNewPalette1", "Caption", "StepNewPalette1", "StepNewPalette1", 0, true, "New palette"},
    {"StepRenamePalette1", "Caption", "StepRenamePalette1", "StepRenamePalette1", 0, true,
     "Rename palette “%1”"},
    {"StepDeletePalette1", "Caption", "StepDeletePalette1", "StepDeletePalette1", 0, true,
     "Delete palette “%1”"},
    {"StepGetPalette1", "Caption", "StepGetPalette1", "StepGetPalette1", 0, true,
     "Palette from preview"},
    {"StepImportPalettes1", "Caption", "StepImportPalettes1", "StepImportPalettes1", 0, true,
     "Import palettes"},
    {"StepImagePalette1", "Caption", "StepImagePalette1", "StepImagePalette1", 0, true,
     "Palette from image"},
    {"StepEditHistory1", "Caption", "StepEditHistory1", "StepEditHistory1", 0, true,
     "Edit history"},
    {"StepCurrentColor1", "Caption", "StepCurrentColor1", "StepCurrentColor1", 0, true,
     "Current color %1"},
    {"StepMovePalette1", "Caption", "StepMovePalette1", "StepMovePalette1", 0, true,
     "Move palette “%1”"},
    {"StepMoveHistory1", "Caption", "StepMoveHistory1", "StepMoveHistory1", 0, true,
     "Move in history"},
    // The step of undo a generated proposal makes.
    {"StepGenerate1", "Caption", "StepGenerate1", "StepGenerate1", 0, true, "Generated scheme"},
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
