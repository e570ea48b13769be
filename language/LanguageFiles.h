#pragma once

#include "language/PreviewTexts.h"

#include <QAnyStringView>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <span>

namespace huevane {

// Which rows of a language file an application reads.
enum class LanguageRead {
    StartUp, // every row
    Switch,  // a change at run time: the two palette items keep their captions
};

// One value of a language file: a control's caption or one of the preview texts.
struct LanguageRow {
    const char* section;
    const char* key;
    const char* control;        // the control whose caption the value sets; nullptr for a text
    const char* defaultControl; // the control whose current caption is the default
    int previewText;            // 1 to 5 for s1 to s5; 0 for a caption
    bool readAtSwitch;          // every row is read at start-up
    const char* english;        // the control's built-in caption; nullptr for a text
};

// The rows in the order they are read: the one list of the interface's captions.
// A new caption is one row here and one row in each sample language file. The
// "Save html" item of the preview's menu (Savehtml1) reads the key of the File
// menu's item (Save1), with the caption Save1 has just taken as its default.
extern const std::span<const LanguageRow> languageRows;

// The built-in (English) caption of a control; empty for a name no row gives.
QString builtInCaption(QAnyStringView control);

using CaptionGetter = std::function<QString(const QString& controlName)>;
using CaptionSetter = std::function<void(const QString& controlName, const QString& caption)>;

// The names of the ordinary, non-hidden "*.lng" files of a folder, sorted
// without regard to case.
QStringList languageFileNames(const QString& folder);

// The names of the language files of several folders, each name once, sorted
// without regard to case.
QStringList languageFileNames(const QStringList& folders);

// The menu caption of a language file: its name before the last dot.
QString languageCaption(const QString& fileName);

// The language name a caption stands for: the caption without "&" (a menu may
// add one as an accelerator marker).
QString languageName(const QString& caption);

// Whether a menu caption belongs to the current language file: its name plus
// ".lng" equals the file name, ignoring the case of the letters a to z.
bool isCurrentLanguage(const QString& caption, const QString& currentLangFile);

// The file name (with ".lng", without folder) of the language a caption
// stands for, or nothing when the folder has no such file. The folder ends in "/".
std::optional<QString> languageFileForCaption(const QString& folder, const QString& caption);

// The same, with the folders looked into in order: the first that holds the file.
std::optional<QString> languageFileForCaption(const QStringList& folders, const QString& caption);

// The path of a language file of the folder; a file whose name differs only
// in letter case is found when there is no exact match.
QString languageFilePath(const QString& folder, const QString& fileName);

// The same, with the folders looked into in order: an exact name in any folder
// comes before a name that differs in letter case. With no such file the path
// is in the first folder.
QString languageFilePath(const QStringList& folders, const QString& fileName);

// Applies the language file at path: reads the rows of `when` in order, each
// caption with the control's current caption as its default and set before the
// next row is read, and returns the five preview texts (empty where the file
// lacks them). A missing file changes no caption and gives five empty texts.
PreviewTexts applyLanguageFile(const QString& path, LanguageRead when,
                               const CaptionGetter& getCaption, const CaptionSetter& setCaption);

} // namespace huevane
