#pragma once

#include "colorspace/ColorValues.h"

#include <QDialog>
#include <functional>

class QTimer;

namespace huevane {

class DesktopColorPicker;
class TFrame2;

// The eyedropper dialog: holds the magnifier frame and closes when the user
// presses Esc, clicks its close button or turns to another program. Whichever
// way it closes, the last color read is the picked color, kept in its tag.
class TOKBottomDlg : public QDialog {
    Q_OBJECT
public:
    explicit TOKBottomDlg(QWidget* parent = nullptr);

    // The eyedropper's result (0, black, until a color has been read).
    TColor pickedColor() const;

    // Whether the program is the active application; tests put their own answer here.
    void setApplicationActiveCheck(std::function<bool()> check) { m_isActive = std::move(check); }

    // The desktop's color picker, asked where the screen cannot be read; the
    // dialog owns it. None unless set.
    void setDesktopPicker(DesktopColorPicker* picker);
    DesktopColorPicker* desktopPicker() const { return m_desktopPicker; }

    // While the desktop's picker runs, the dialog only waits to be closed: its
    // magnifier stays off, and turning to another program (the picker) does
    // not close it.
    void setWaitingForDesktop(bool waiting) { m_waitingForDesktop = waiting; }

    void FormCreate();
    void FormActivate();
    void FormKeyPress(QChar key);
    void FormClose();
    void FormHide();
    // The inactivity watch, whose timer runs only while the dialog is shown.
    void Timer1Timer();
    // Moves the dialog to the other side of its screen when the pointer comes
    // near it, so it never covers the place the magnifier shows.
    void keepAwayFromPointer();

    TFrame2* Frame21;
    QTimer* Timer1;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void done(int result) override;

private:
    std::function<bool()> m_isActive;
    DesktopColorPicker* m_desktopPicker = nullptr;
    bool m_waitingForDesktop = false;
};

} // namespace huevane
