/*
 * Turns seeded random numbers into user actions, each a list of xdotool argument lists. next
 * reseeds m_random from the run's seed and the action's number, answers a file dialog first, and
 * otherwise rolls 0 to 99: below 30 a click, then 8 double clicks, 7 right clicks, 6 drags, 6
 * wheel turns, 20 keys, 15 typed texts and the last 8 a click followed by typing. aim and pointIn
 * choose the points, typedText the text, and file names are numbered by m_fileCount, which keeps
 * counting over the whole run.
 */
#include "MonkeyActions.h"

#include <QPoint>

#include <iterator>

namespace {

// --sync makes xdotool wait until the pointer has arrived, so the click that follows lands at p.
QStringList moveTo(const QPoint& p) {
    return {"mousemove", "--sync", QString::number(p.x()), QString::number(p.y())};
}

QString where(const QPoint& p) {
    return QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
}

// xdotool key names; a modifier joined with "+" presses both together.
const QStringList keys = {
    "Return", "Escape",    "Tab",    "shift+Tab", "Up",          "Down",     "Left",      "Right",
    "space",  "BackSpace", "Delete", "Home",      "End",         "Page_Up",  "Page_Down", "F2",
    "ctrl+a", "ctrl+c",    "ctrl+v", "ctrl+z",    "shift+Right", "KP_Enter", "Menu",
};

} // namespace

MonkeyActions::MonkeyActions(quint32 seed, const QString& safeFolder)
    : m_seed(seed), m_safeFolder(safeFolder) {
}

// A point in [left, left + width) by [top, top + height); max(1, …) keeps the bound positive, so
// an empty rectangle gives its top-left corner.
QPoint MonkeyActions::pointIn(const QRect& area) {
    return {area.left() + below(std::max(1, area.width())),
            area.top() + below(std::max(1, area.height()))};
}

// Mostly a point of the topmost dialog, or a control; otherwise the main
// window, its menu bar, its title bar and frame, or anywhere on the screen.
QPoint MonkeyActions::aim(const MonkeyTarget& target) {
    // One roll serves every branch: with a dialog shown, rolls below 70 go to it, so the control
    // branch only runs when no dialog is shown; rolls 70 or 50 to 79 take the main window, 80 to
    // 87 its top strip, 88 to 93 it widened, 94 to 99 the screen.
    const int roll = below(100);
    if (target.topDialog.isValid() && roll < 70)
        return pointIn(target.topDialog);
    if (!target.controls.isEmpty() && roll < 50)
        return pointIn(target.controls[below(int(target.controls.size()))]);
    if (roll < 80)
        return pointIn(target.mainWindow);
    // Moving the bottom up by height minus 24 leaves the top 24 pixels: a 600-pixel-high window's
    // bottom moves up 576.
    if (roll < 88)
        return pointIn(target.mainWindow.adjusted(0, 0, 0, 24 - target.mainWindow.height()));
    // Grown 6 pixels to the sides and below and 30 above, to reach past the client area.
    if (roll < 94)
        return pointIn(target.mainWindow.adjusted(-6, -30, 6, 6));
    return pointIn(target.screen);
}

QString MonkeyActions::typedText() {
    static const QString hexDigits = QStringLiteral("0123456789ABCDEFabcdef");
    static const QStringList words = {"zz",    "#",   "#3366FF",  "Привет", "палитра",
                                      "-1",    "256", "999",      "0",      "x}body{color:red",
                                      "%1 %2", "\\",  "\"quote\""};
    // Five kinds of text, each equally likely.
    switch (below(5)) {
    case 0: {
        QString code;
        // One to eight hex digits of either case, a third of the time after "#".
        for (int i = 0, n = 1 + below(8); i < n; ++i)
            code += hexDigits[below(int(hexDigits.size()))];
        return below(3) == 0 ? "#" + code : code;
    }
    case 1:
        return words[below(int(words.size()))];
    case 2: {
        QString letters;
        for (int i = 0, n = 1 + below(12); i < n; ++i)
            letters += QChar(u'a' + below(26));
        return letters;
    }
    case 3:
        // A run of 40 to 239 copies of one letter from A to F.
        return QString(40 + below(200), QChar(u'A' + below(6)));
    default:
        return QString::number(below(1000));
    }
}

MonkeyAction MonkeyActions::fileDialogAnswer() {
    // One answer in three is Escape.
    if (below(3) == 0)
        return {"dialog", "Escape in a file dialog", {{"key", "Escape"}}};
    static const QStringList extensions = {"html", "gpl",         "ase", "css",
                                           "scss", "tokens.json", "ini"};
    // The counter makes each name distinct within a run, as in "<safeFolder>/out-3.css".
    const QString name = QStringLiteral("%1/out-%2.%3")
                             .arg(m_safeFolder)
                             .arg(++m_fileCount)
                             .arg(extensions[below(int(extensions.size()))]);
    // ctrl+a selects the field's text so the typed name replaces it rather than joining it.
    return {"dialog",
            "file name " + name,
            {{"key", "ctrl+a"}, {"type", "--delay", "5", name}, {"key", "Return"}}};
}

MonkeyAction MonkeyActions::next(const MonkeyTarget& target) {
    // m_index grows before use, so the first action's seed pairs the run's seed with 1, and file
    // dialog answers use up a number too.
    const quint32 seedParts[] = {m_seed, ++m_index};
    m_random = QRandomGenerator(std::begin(seedParts), std::end(seedParts));
    if (target.fileDialog)
        return fileDialogAnswer();
    const int roll = below(100);
    if (roll < 30) {
        const QPoint p = aim(target);
        return {"click", "click at " + where(p), {moveTo(p), {"click", "1"}}};
    }
    if (roll < 38) {
        const QPoint p = aim(target);
        return {"double click",
                "double click at " + where(p),
                {moveTo(p), {"click", "--repeat", "2", "--delay", "80", "1"}}};
    }
    if (roll < 45) {
        // Right clicks skip aim and stay inside the topmost dialog or the main window.
        const QPoint p = pointIn(target.topDialog.isValid() ? target.topDialog : target.mainWindow);
        return {"right click", "right click at " + where(p), {moveTo(p), {"click", "3"}}};
    }
    if (roll < 51) {
        const QPoint from = aim(target);
        const QPoint to = pointIn(target.mainWindow);
        // The pointer stops at the midpoint between press and release so the drag is seen as a
        // movement.
        return {"drag",
                "drag " + where(from) + " to " + where(to),
                {moveTo(from),
                 {"mousedown", "1"},
                 moveTo((from + to) / 2),
                 moveTo(to),
                 {"mouseup", "1"}}};
    }
    if (roll < 57) {
        const QPoint p = aim(target);
        // X reports wheel turns as buttons 4 and 5; each turn repeats one to four times.
        const QString button = below(2) ? "4" : "5";
        return {"wheel",
                "wheel " + button + " at " + where(p),
                {moveTo(p), {"click", "--repeat", QString::number(1 + below(4)), button}}};
    }
    if (roll < 77) {
        const QString key = keys[below(int(keys.size()))];
        return {"key", "key " + key, {{"key", key}}};
    }
    if (roll < 92) {
        const QString text = typedText();
        // Only the description is cut to 60 characters; the whole text is typed.
        return {"typed text", "type " + text.left(60), {{"type", "--delay", "5", text}}};
    }
    // Now and then text into a field the user clicked first.
    const QPoint p = aim(target);
    const QString text = typedText();
    return {"click and type",
            "click at " + where(p) + ", type " + text.left(60) + ", Return",
            {moveTo(p),
             {"click", "1"},
             {"key", "ctrl+a"},
             {"type", "--delay", "5", text},
             {"key", "Return"}}};
}
