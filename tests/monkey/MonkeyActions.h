#pragma once

#include <QRandomGenerator>
#include <QRect>
#include <QString>
#include <QStringList>

// What the random user does next, as the xdotool commands that do it. Kinds
// name the share each kind of action gets in a run.
struct MonkeyAction {
    QString kind;
    QString description;
    QList<QStringList> commands; // xdotool argument lists, run in order
};

// The windows of the program the next action may aim at.
struct MonkeyTarget {
    QRect mainWindow;        // the main window's client area, on the screen
    QRect topDialog;         // the topmost other window of the program, if any
    QString topDialogId;     // its window id
    bool fileDialog = false; // the topmost window asks for a file
    QRect screen;
    QList<QRect> controls; // the main window's controls on the accessibility bus, if it answers
};

// A seeded source of random user actions: clicks, double and right clicks,
// drags, wheel turns, keys and typed text, aimed at the controls the
// accessibility bus shows (the pages' buttons and boxes among them), at the
// program's windows, and now and then at any point of the screen. While a window asks for a file,
// only Escape or a file name inside safeFolder answers it, so nothing is ever
// written outside that folder.
class MonkeyActions {
public:
    MonkeyActions(quint32 seed, const QString& safeFolder);

    // Each action draws from its own generator, seeded with the run's seed
    // and the action's number: a step that goes another way in a replay (a
    // dialog that shows a moment later) does not change the steps after it.
    MonkeyAction next(const MonkeyTarget& target);

private:
    MonkeyAction fileDialogAnswer();
    QPoint pointIn(const QRect& area);
    QPoint aim(const MonkeyTarget& target);
    QString typedText();
    int below(int bound) { return int(m_random.bounded(quint32(bound))); }

    quint32 m_seed;
    quint32 m_index = 0;
    QRandomGenerator m_random;
    QString m_safeFolder;
    int m_fileCount = 0;
};
