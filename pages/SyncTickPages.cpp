#include "pages/SyncTickPages.h"

#include "pages/PageBridge.h"

namespace huevane {

QString SyncTickPages::wheelColor(Browser& wheel) {
    const quint64 before = wheel.activityCount();
    const bool quietSinceRead = before == m_wheelActivityRead;
    if (quietSinceRead && m_wheelSettled)
        return m_wheelCode;
    m_wheelCode = GetWheelColor(wheel);
    // A read after a quiet stretch confirms the last one; from then on the
    // code is kept until something happens to the page.
    m_wheelSettled = quietSinceRead;
    m_wheelActivityRead = wheel.activityCount();
    return m_wheelCode;
}

void SyncTickPages::notePreviewActivity(const Browser& preview) {
    if (preview.activityCount() == m_previewActivitySeen)
        return;
    m_pickColorStale = true;
    m_previewColorsStale = true;
}

void SyncTickPages::putPickColor(Browser& preview, const QString& code) {
    notePreviewActivity(preview);
    if (!m_pickColorStale && code == m_previewCode)
        return;
    SetPreviewPickColor(preview, code);
    m_previewActivitySeen = preview.activityCount();
    m_pickColorStale = false;
    m_previewCode = code;
}

const PreviewScheme& SyncTickPages::previewColors(Browser& preview) {
    notePreviewActivity(preview);
    if (!m_previewColorsStale && m_previewColorsSettled)
        return m_previewColors;
    GetColorsFromWeb2(preview, m_previewColors);
    // A read with nothing happened since the one before confirms it.
    m_previewColorsSettled = !m_previewColorsStale;
    m_previewColorsStale = false;
    m_previewActivitySeen = preview.activityCount();
    return m_previewColors;
}

} // namespace huevane
