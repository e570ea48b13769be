#pragma once

#include "accessibility/VisionSimulation.h"
#include "pages/PreviewScheme.h"

#include <QRect>
#include <QString>
#include <optional>

namespace huevane {

// What the settings file keeps of the main window.
struct WindowSettings {
    QRect bounds;     // outer bounds, frame included
    int panel1Height; // the upper band
    int panel6Width;  // the left column
    int panel4Width;  // the palette area
    PreviewScheme colors;
    QString exportFileName; // the last file of "Save html"
    QString langFile;       // the current language file, or empty
    // Kept in a section of their own after the values above, so that a file of
    // an older build reads as before and gives these their defaults.
    bool contrastStrip = true; // whether the contrast strip shows
    VisionMode visionMode = VisionMode::Normal;
    // The preview's dark set and whether the preview shows it, in a last
    // section of their own, written only once a dark set is made.
    std::optional<PreviewScheme> darkColors;
    bool darkShown = false; // never without darkColors
    // The folder the palette file dialogs start in, in a last section of its
    // own, written only once a dialog was used.
    QString lastFolder;

    bool operator==(const WindowSettings&) const = default;
};

// The settings file of a program folder: the program file's name with the
// extension ".ini", in that folder.
QString settingsFileIn(const QString& programFolder);

// Reads the settings file; a missing file or key keeps the value of current,
// except the preview colors, whose default is the page template's, and the
// dark set, which is there only when the file holds a code for each role.
WindowSettings readSettings(const QString& path, const WindowSettings& current);

// Writes the settings file. The old file stays whole when the write fails
// ("Unable to write to <path>").
void writeSettings(const QString& path, const WindowSettings& settings);

// The same, but a file that holds these bytes already is left untouched.
void updateSettings(const QString& path, const WindowSettings& settings);

} // namespace huevane
