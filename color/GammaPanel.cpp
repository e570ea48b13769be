#include "color/GammaPanel.h"

#include "color/GammaSpectrum.h"
#include "color/QtColors.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <qdrawutil.h>

namespace huevane {

namespace {

QImage makeSpectrumImage() {
    QImage image(spectrumWidth, spectrumHeight, QImage::Format_RGB32);
    for (int y = 0; y < spectrumHeight; ++y)
        for (int x = 0; x < spectrumWidth; ++x)
            image.setPixelColor(x, y, toQColor(spectrumColor(x, y)));
    return image;
}

void drawSwatch(QPainter& painter, const QRect& rect, TColor color) {
    painter.setPen(Qt::black);
    painter.setBrush(toQColor(color));
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

} // namespace

GammaPanel::GammaPanel(QWidget* parent) : QWidget(parent), m_spectrum(makeSpectrumImage()) {
    setFixedSize(gammalayout::panelSize);
    setMouseTracking(true);
}

GammaPanel::Part GammaPanel::partAt(QPoint point) {
    // The foreground swatch lies over the background swatch, so it is asked first.
    if (gammalayout::spectrum.contains(point))
        return Part::Spectrum;
    if (gammalayout::foregroundSwatch.contains(point))
        return Part::Foreground;
    if (gammalayout::backgroundSwatch.contains(point))
        return Part::Background;
    if (gammalayout::exchangeControl.contains(point))
        return Part::Exchange;
    return Part::None;
}

QString GammaPanel::toolTipAt(QPoint point) const {
    switch (partAt(point)) {
    case Part::Foreground:
        return m_tips.foreground;
    case Part::Background:
        return m_tips.background;
    case Part::Exchange:
        return m_tips.exchange;
    default:
        return {};
    }
}

QStringList GammaPanel::readoutLines() const {
    if (!m_readout)
        return {QStringLiteral("R : ---"), QStringLiteral("G : ---"), QStringLiteral("B : ---")};
    return {QString::asprintf("R : %3d", redOf(*m_readout)),
            QString::asprintf("G : %3d", greenOf(*m_readout)),
            QString::asprintf("B : %3d", blueOf(*m_readout))};
}

void GammaPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    qDrawShadePanel(&painter, gammalayout::bevel, palette(), true, 1);
    painter.drawImage(gammalayout::spectrum.topLeft(), m_spectrum);
    drawSwatches(painter);
    drawReadout(painter);
}

void GammaPanel::drawSwatches(QPainter& painter) const {
    drawSwatch(painter, gammalayout::backgroundSwatch, m_background);
    drawSwatch(painter, gammalayout::foregroundSwatch, m_foreground);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(gammalayout::exchangeControl, Qt::AlignCenter, QStringLiteral("X"));
}

void GammaPanel::drawReadout(QPainter& painter) const {
    painter.setPen(palette().color(QPalette::WindowText));
    QFont font = painter.font();
    font.setStyleHint(QFont::Monospace);
    font.setFamily(QStringLiteral("monospace"));
    painter.setFont(font);
    const QStringList lines = readoutLines();
    const int lineHeight = gammalayout::readoutText.height() / int(lines.size());
    for (int i = 0; i < lines.size(); ++i) {
        const QRect line(gammalayout::readoutText.x(),
                         gammalayout::readoutText.y() + i * lineHeight,
                         gammalayout::readoutText.width(), lineHeight);
        painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, lines[i]);
    }
    drawSwatch(painter, gammalayout::readoutSwatch, m_readout.value_or(clBlack));
}

void GammaPanel::mouseMoveEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    const auto pixel = spectrumPixelAt(point);
    setCursor(pixel ? Qt::CrossCursor : Qt::ArrowCursor);
    if (!pixel)
        return;
    m_readout = spectrumColor(pixel->x(), pixel->y());
    update(gammalayout::readoutText.united(gammalayout::readoutSwatch));
}

void GammaPanel::mousePressEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    m_pressedPart = partAt(point);
    if (m_pressedPart == Part::Spectrum)
        pickFromSpectrum(point, event->button());
}

void GammaPanel::mouseReleaseEvent(QMouseEvent* event) {
    // The swatches and "X" act on a left click that starts and ends on them.
    const Part pressed = std::exchange(m_pressedPart, Part::None);
    if (event->button() != Qt::LeftButton || partAt(event->position().toPoint()) != pressed)
        return;
    switch (pressed) {
    case Part::Foreground:
        askForSwatchColor(m_foreground);
        break;
    case Part::Background:
        askForSwatchColor(m_background);
        break;
    case Part::Exchange:
        exchangeColors();
        break;
    default:
        break;
    }
}

bool GammaPanel::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QString text = toolTipAt(help->pos());
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, this);
        return true;
    }
    return QWidget::event(event);
}

void GammaPanel::pickFromSpectrum(QPoint point, Qt::MouseButton button) {
    const auto pixel = spectrumPixelAt(point);
    if (!pixel || (button != Qt::LeftButton && button != Qt::RightButton))
        return;
    const TColor color = spectrumColor(pixel->x(), pixel->y());
    (button == Qt::LeftButton ? m_foreground : m_background) = color;
    repaint();
    emit colorChanged(m_foreground, m_background);
}

void GammaPanel::askForSwatchColor(TColor& swatchColor) {
    if (!m_asker) {
        m_ownDialog = std::make_unique<SystemColorDialog>(this);
        m_asker = m_ownDialog.get();
    }
    // The swatch's dialog always opens with black preselected.
    const std::optional<TColor> chosen = m_asker->askColor(clBlack);
    if (!chosen)
        return;
    swatchColor = *chosen;
    repaint();
    emit colorChanged(m_foreground, m_background);
}

void GammaPanel::exchangeColors() {
    std::swap(m_foreground, m_background);
    repaint();
    emit colorChanged(m_foreground, m_background);
}

} // namespace huevane
