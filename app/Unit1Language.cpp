// The language menu of the main window and the switch between languages.
#include "app/Unit1.h"
#include "language/LanguageFiles.h"
#include "pages/PageBridge.h"
#include "pages/PreviewTextLines.h"
#include "support/ErrorReport.h"

#include <QAction>
#include <QActionGroup>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QTimer>

namespace huevane {

QString TForm1::caption(const QString& controlName) const {
    if (const auto* action = findChild<QAction*>(controlName))
        return action->text();
    if (const auto* label = findChild<QLabel*>(controlName))
        return label->text();
    return QString();
}

void TForm1::setCaption(const QString& controlName, const QString& caption) {
    if (auto* action = findChild<QAction*>(controlName))
        action->setText(caption);
    else if (auto* label = findChild<QLabel*>(controlName))
        label->setText(caption);
}

void TForm1::buildLanguageMenu() {
    const QList<QAction*> items = language1->actions();
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        delete *it;
    for (const QString& fileName : languageFileNames(m_languageFolders)) {
        auto* item = new QAction(languageCaption(fileName), language1);
        item->setCheckable(true);
        m_languageGroup->addAction(item);
        language1->addAction(item);
        connect(item, &QAction::triggered, this, guarded([this, item] { language1Click(item); }));
    }
}

void TForm1::markCurrentLanguage() {
    const QList<QAction*> items = language1->actions();
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (isCurrentLanguage((*it)->text(), m_currentLangFile))
            (*it)->setChecked(true);
}

void TForm1::applyCurrentLanguage() {
    // An empty or missing file gives every default: captions stay, the texts
    // become empty and the template is left as it is.
    applyLanguage(languageFilePath(m_languageFolders, m_currentLangFile), LanguageRead::StartUp);
}

void TForm1::applyLanguage(const QString& path, LanguageRead when) {
    m_previewTexts = applyLanguageFile(
        path, when, [this](const QString& name) { return caption(name); },
        [this](const QString& name, const QString& text) { setCaption(name, text); });
    putPreviewTextsIntoTemplate(m_previewLines, m_previewTexts);
    // Without a language file the preview shows its template's own texts, and
    // so does the exported page.
    m_exportTexts = QFileInfo(path).isFile() ? m_previewTexts : ownPreviewTexts(m_previewLines);
    nameControls();
    updateUndoItems();
}

void TForm1::language1Click(QAction* item) {
    const std::optional<QString> fileName = languageFileForCaption(m_languageFolders, item->text());
    if (!fileName)
        return;
    m_currentLangFile = *fileName;
    markChanged(SettingsFile);
    applyLanguage(languageFilePath(m_languageFolders, *fileName), LanguageRead::Switch);
    // A page not yet shown is written with the new texts when it is.
    m_pages.run([this] {
        // The tick of Timer4 puts the user's colors into the page once more.
        rewritePreviewKeepingColors(*EmbeddedWB2, m_previewLines, m_previewScheme);
        Timer4->start();
    });
}

} // namespace huevane
