#include "app/SettingsFile.h"

#include "support/FileNames.h"
#include "support/ProfileFile.h"
#include "support/ProgramPaths.h"
#include "support/TextFile.h"

#include <QFileInfo>
#include <array>

namespace huevane {

namespace {

// An integer of the settings: where it is stored and which field holds it.
struct IntegerRow {
    const char* section;
    const char* key;
    int (*get)(const WindowSettings&);
    void (*set)(WindowSettings&, int);
};

// Rows 1 to 8, in the order of reading and writing. Form1's Height comes
// twice: the window's height is set again after Panel1 took its own.
const std::array<IntegerRow, 8> integerRows = {{
    {"Form1", "Left", [](const WindowSettings& s) { return s.bounds.left(); },
     [](WindowSettings& s, int v) { s.bounds.moveLeft(v); }},
    {"Form1", "Top", [](const WindowSettings& s) { return s.bounds.top(); },
     [](WindowSettings& s, int v) { s.bounds.moveTop(v); }},
    {"Form1", "Width", [](const WindowSettings& s) { return s.bounds.width(); },
     [](WindowSettings& s, int v) { s.bounds.setWidth(v); }},
    {"Form1", "Height", [](const WindowSettings& s) { return s.bounds.height(); },
     [](WindowSettings& s, int v) { s.bounds.setHeight(v); }},
    {"Panel1", "Height", [](const WindowSettings& s) { return s.panel1Height; },
     [](WindowSettings& s, int v) { s.panel1Height = v; }},
    {"Form1", "Height", [](const WindowSettings& s) { return s.bounds.height(); },
     [](WindowSettings& s, int v) { s.bounds.setHeight(v); }},
    {"Panel6", "Width", [](const WindowSettings& s) { return s.panel6Width; },
     [](WindowSettings& s, int v) { s.panel6Width = v; }},
    {"Panel4", "Width", [](const WindowSettings& s) { return s.panel4Width; },
     [](WindowSettings& s, int v) { s.panel4Width = v; }},
}};

constexpr auto colorsSection = "DefColors";
constexpr auto saveDialogSection = "SaveDialog1";
constexpr auto fileNameKey = "FileName";
constexpr auto languageSection = "Str";
constexpr auto languageKey = "LangFile";
constexpr auto accessibilitySection = "Accessibility";
constexpr auto contrastStripKey = "ContrastStrip";
constexpr auto visionKey = "VisionMode";
constexpr auto darkSchemeSection = "DarkScheme";
constexpr auto darkShownKey = "Shown";
constexpr auto fileDialogsSection = "FileDialogs";
constexpr auto lastFolderKey = "LastFolder";

QString latin(const char* text) {
    return QString::fromLatin1(text);
}

// Each role's code under its input name in the section; a role without a key
// keeps its code of defaults.
PreviewScheme readScheme(const ProfileFile& file, const char* section,
                         const PreviewScheme& defaults) {
    PreviewScheme scheme;
    for (int i = 0; i < roleCount; ++i)
        scheme.codes[i] =
            file.readString(latin(section), latin(previewRoles[i].name), defaults.codes[i]);
    return scheme;
}

void writeScheme(ProfileFile& file, const char* section, const PreviewScheme& scheme) {
    for (int i = 0; i < roleCount; ++i)
        file.writeString(latin(section), latin(previewRoles[i].name), scheme.codes[i]);
}

// The dark set: a code for each role, or none when any role has no key.
std::optional<PreviewScheme> readDarkColors(const ProfileFile& file) {
    const PreviewScheme colors = readScheme(file, darkSchemeSection, PreviewScheme{});
    for (const QString& code : colors.codes)
        if (code.isNull())
            return std::nullopt;
    return colors;
}

} // namespace

QString settingsFileIn(const QString& programFolder) {
    return programFolder + QFileInfo(iniPathOfProgram(ProgramPath())).fileName();
}

WindowSettings readSettings(const QString& path, const WindowSettings& current) {
    const ProfileFile file(path);
    WindowSettings settings = current;
    for (const IntegerRow& row : integerRows)
        row.set(settings, file.readInteger(latin(row.section), latin(row.key), row.get(settings)));
    settings.exportFileName =
        file.readString(latin(saveDialogSection), latin(fileNameKey), settings.exportFileName);
    settings.colors = readScheme(file, colorsSection, PreviewScheme::defaults());
    settings.langFile =
        file.readString(latin(languageSection), latin(languageKey), settings.langFile);
    settings.contrastStrip = file.readInteger(latin(accessibilitySection), latin(contrastStripKey),
                                              settings.contrastStrip ? 1 : 0) != 0;
    // An unknown mode (a newer build's, a typing error) keeps the current one.
    settings.visionMode =
        visionModeFromKey(file.readString(latin(accessibilitySection), latin(visionKey),
                                          visionModeKey(settings.visionMode)))
            .value_or(settings.visionMode);
    settings.darkColors = readDarkColors(file);
    settings.darkShown = settings.darkColors &&
                         file.readInteger(latin(darkSchemeSection), latin(darkShownKey), 0) != 0;
    settings.lastFolder =
        file.readString(latin(fileDialogsSection), latin(lastFolderKey), settings.lastFolder);
    return settings;
}

namespace {

// The settings file as writeSettings leaves it: the file read, the settings
// written over it.
ProfileFile settingsProfile(const QString& path, const WindowSettings& settings) {
    ProfileFile file(path);
    for (const IntegerRow& row : integerRows)
        file.writeInteger(latin(row.section), latin(row.key), row.get(settings));
    writeScheme(file, colorsSection, settings.colors);
    file.writeString(latin(saveDialogSection), latin(fileNameKey), settings.exportFileName);
    file.writeString(latin(languageSection), latin(languageKey), settings.langFile);
    file.writeInteger(latin(accessibilitySection), latin(contrastStripKey),
                      settings.contrastStrip ? 1 : 0);
    file.writeString(latin(accessibilitySection), latin(visionKey),
                     visionModeKey(settings.visionMode));
    // Until a dark set is made the file stays as a build without one wrote it.
    if (settings.darkColors) {
        file.writeInteger(latin(darkSchemeSection), latin(darkShownKey),
                          settings.darkShown ? 1 : 0);
        writeScheme(file, darkSchemeSection, *settings.darkColors);
    }
    if (!settings.lastFolder.isEmpty())
        file.writeString(latin(fileDialogsSection), latin(lastFolderKey), settings.lastFolder);
    return file;
}

} // namespace

void writeSettings(const QString& path, const WindowSettings& settings) {
    settingsProfile(path, settings).save();
}

void updateSettings(const QString& path, const WindowSettings& settings) {
    const ProfileFile file = settingsProfile(path, settings);
    if (!fileHolds(path, file.toBytes()))
        file.save();
}

} // namespace huevane
