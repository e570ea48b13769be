#include "app/SettingsFile.h"

#include "app/ExportDialog.h"
#include "app/Unit1.h"
#include "app/WindowPlacement.h"
#include "pages/PreviewScheme.h"
#include "pages/WebEngineBrowser.h"
#include "support/FileNames.h"
#include "support/ProfileFile.h"
#include "support/ProgramPaths.h"

#include <QFileInfo>
#include <array>

namespace huevane {

namespace {

// An integer the window keeps: where it is stored and how it is read and set.
struct IntegerRow {
    const char* section;
    const char* key;
    int (*get)(const TForm1&);
    void (*set)(TForm1&, int);
};

// Rows 1 to 8, in the order of reading and writing. Form1's Height comes
// twice, so the window's height is set again after Panel1 took its own.
const std::array<IntegerRow, 8> integerRows = {{
    {"Form1", "Left", [](const TForm1& f) { return f.outerBounds().left(); },
     [](TForm1& f, int v) { f.setOuterLeft(v); }},
    {"Form1", "Top", [](const TForm1& f) { return f.outerBounds().top(); },
     [](TForm1& f, int v) { f.setOuterTop(v); }},
    {"Form1", "Width", [](const TForm1& f) { return f.outerBounds().width(); },
     [](TForm1& f, int v) { f.setOuterWidth(v); }},
    {"Form1", "Height", [](const TForm1& f) { return f.outerBounds().height(); },
     [](TForm1& f, int v) { f.setOuterHeight(v); }},
    {"Panel1", "Height", [](const TForm1& f) { return f.panel1Height(); },
     [](TForm1& f, int v) { f.setPanel1Height(v); }},
    {"Form1", "Height", [](const TForm1& f) { return f.outerBounds().height(); },
     [](TForm1& f, int v) { f.setOuterHeight(v); }},
    {"Panel6", "Width", [](const TForm1& f) { return f.panel6Width(); },
     [](TForm1& f, int v) { f.setPanel6Width(v); }},
    {"Panel4", "Width", [](const TForm1& f) { return f.panel4Width(); },
     [](TForm1& f, int v) { f.setPanel4Width(v); }},
}};

constexpr auto colorsSection = "DefColors";
constexpr auto saveDialogSection = "SaveDialog1";
constexpr auto fileNameKey = "FileName";
constexpr auto languageSection = "Str";
constexpr auto languageKey = "LangFile";

QString latin(const char* text) {
    return QString::fromLatin1(text);
}

} // namespace

QString settingsFilePath(const QString& programFolder) {
    return programFolder + QFileInfo(SettingsFilePath(ProgramPath())).fileName();
}

void readSettings(TForm1& form) {
    const ProfileFile file(settingsFilePath(form.programFolder()));
    for (const IntegerRow& row : integerRows)
        row.set(form, file.readInteger(latin(row.section), latin(row.key), row.get(form)));
    keepWindowOnScreen(form);
    form.SaveDialog1->setFileName(file.readString(latin(saveDialogSection), latin(fileNameKey),
                                                  form.SaveDialog1->fileName()));
    for (int i = 0; i < roleCount; ++i)
        form.previewScheme.codes[i] = file.readString(
            latin(colorsSection), latin(previewRoles[i].name), latin(previewRoles[i].defaultCode));
    form.currentLangFile =
        file.readString(latin(languageSection), latin(languageKey), form.currentLangFile);
}

void writeSettings(TForm1& form) {
    ProfileFile file(settingsFilePath(form.programFolder()));
    for (const IntegerRow& row : integerRows)
        file.writeInteger(latin(row.section), latin(row.key), row.get(form));
    GetColorsFromWeb2(*form.EmbeddedWB2, form.previewScheme);
    for (int i = 0; i < roleCount; ++i)
        file.writeString(latin(colorsSection), latin(previewRoles[i].name),
                         form.previewScheme.codes[i]);
    file.writeString(latin(saveDialogSection), latin(fileNameKey), form.SaveDialog1->fileName());
    file.writeString(latin(languageSection), latin(languageKey), form.currentLangFile);
    file.save();
}

} // namespace huevane
