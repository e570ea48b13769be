// The two pages of the main window: made and written once the window shows,
// and the page calls of the commands, which leave the pages alone until then.
#include "app/Unit1.h"
#include "pages/PageArea.h"
#include "pages/PageBridge.h"
#include "pages/PastedColor.h"
#include "pages/PreviewScheme.h"
#include "support/ErrorReport.h"

#include <QTimer>
#include <utility>

namespace huevane {

void TForm1::runStartUpStep(const Step& step) {
    if (const std::optional<QString> failure = failureOf(step.run))
        m_startUpFailures << *failure;
}

// Making the first page starts the web engine. Each page goes into its area
// behind the panel that stands for it.
void TForm1::createPages() {
    EmbeddedWB1 = m_seams.makeBrowser(m_wheelArea);
    EmbeddedWB1->control()->setObjectName(QStringLiteral("EmbeddedWB1"));
    m_wheelArea->putPage(EmbeddedWB1->control());
    EmbeddedWB2 = m_seams.makeBrowser(m_previewArea);
    EmbeddedWB2->control()->setObjectName(QStringLiteral("EmbeddedWB2"));
    EmbeddedWB2->control()->setCursor(Qt::ArrowCursor);
    m_previewArea->putPage(EmbeddedWB2->control());
    EmbeddedWB1->setContextMenuHook(
        [this](ContextMenuKind kind) { return EmbeddedWB1ShowContextMenu(kind); });
    EmbeddedWB2->setContextMenuHook(
        [this](ContextMenuKind kind) { return EmbeddedWB2ShowContextMenu(kind); });
    // A color pasted into the wheel's code box or channel boxes goes in whole.
    EmbeddedWB1->setPasteFilter(colorPasteInputs(), pastedColorInputs);
    // A page whose renderer ended is written again; the preview gets its colors back.
    EmbeddedWB2->setRestoredHook(
        guarded([this] { SetColorsToWeb2(*EmbeddedWB2, m_previewScheme); }));
    setVisionMode(m_visionMode);
    namePages();
}

std::vector<TForm1::Step> TForm1::pageSteps() {
    return {
        {"write the color wheel page",
         [this] { WriteTemplateToWeb(*EmbeddedWB1, m_colorWheelLines); }},
        {"write the preview page", [this] { WriteTemplateToWeb(*EmbeddedWB2, m_previewLines); }},
        {"put the preview colors into the page",
         [this] { SetColorsToWeb2(*EmbeddedWB2, m_previewScheme); }},
        {"start the one-shot timers",
         [this] {
             Timer4->start();
             Timer2->start();
         }},
    };
}

// The second part of the start-up: the pages are made and written, then shown;
// what failed in either part is reported once, in the order of the steps.
void TForm1::startPages() {
    if (m_pagesStarted)
        return;
    m_pagesStarted = true;
    runStartUpStep({"make the pages", [this] { createPages(); }});
    if (EmbeddedWB1 && EmbeddedWB2) {
        for (const Step& step : pageSteps())
            runStartUpStep(step);
        m_wheelArea->uncover();
        m_previewArea->uncover();
        m_pages.setShown();
    }
    const QStringList failures = std::exchange(m_startUpFailures, {});
    for (const QString& failure : failures)
        reportError(failure);
}

QString TForm1::wheelColor() {
    QString code;
    m_pages.run([&] { code = GetWheelColor(*EmbeddedWB1); });
    return code;
}

void TForm1::setWheelColor(const QString& code) {
    m_pages.run([&] { SetWheelColor(*EmbeddedWB1, code); });
}

// What the user changed on the page since the window last knew becomes a step;
// until the preview has its colors back after a write, the page may show the
// template's, which is nothing the user did.
void TForm1::takePreviewColors() {
    m_pages.run([this] {
        PreviewScheme read = m_previewScheme;
        GetColorsFromWeb2(*EmbeddedWB2, read);
        if (Timer4->isActive())
            m_previewScheme = read;
        else
            learnPreviewRoles(read);
    });
}

void TForm1::putPreviewColors() {
    m_pages.run([this] { SetColorsToWeb2(*EmbeddedWB2, m_previewScheme); });
    markChanged(SettingsFile);
}

} // namespace huevane
