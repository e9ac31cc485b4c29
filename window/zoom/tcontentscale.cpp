// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/zoom/tcontentscale.h"

#include "controls/tlabel.h"
#include "controls/tspinbutton.h"
#include "controls/ttrackbar.h"
#include "window/controlfactory.h"
#include "window/controltable.h"
#include "window/placement.h"
#include "window/scaling.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QProxyStyle>
#include <QScreen>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cmath>

using namespace ui;

namespace {

// The steps of the zoom keys and the wheel.
constexpr std::array<qreal, 16> Steps = {0.5,  0.6, 0.67, 0.75, 0.8, 0.9, 1.0, 1.1,
                                         1.25, 1.5, 1.75, 2.0,  2.5, 3.0, 4.0, 5.0};

// Two factors count as one where they give the same pixels.
bool same(qreal a, qreal b) { return std::abs(a - b) < 1e-6; }

// A font at its designed pixel size times the factor. Away from the designed size its glyphs
// are not hinted: hinting snaps each advance to whole pixels, so that a text would grow by
// other steps than the places of the controls around it; unhinted, it scales as they do.
QFont scaledFont(QFont font, int designedPixels, qreal factor) {
    font.setPixelSize(std::max(1, qRound(designedPixels * factor)));
    font.setHintingPreference(same(factor, 1.0) ? QFont::PreferDefaultHinting
                                                : QFont::PreferNoHinting);
    return font;
}

} // namespace

// The check boxes' indicators at the zoom's size; the style draws them to fill the size given.
class TContentScale::IndicatorStyle : public QProxyStyle {
public:
    qreal factor = 1.0;

    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override {
        const int designed = QProxyStyle::pixelMetric(metric, option, widget);
        if (metric == PM_IndicatorWidth || metric == PM_IndicatorHeight) {
            return qRound(designed * factor);
        }
        return designed;
    }
};

TContentScale::TContentScale(QWidget *window, const WindowControls &controls)
    : QObject(window), window_(window), controls_(controls) {
    setObjectName(QStringLiteral("ContentScale"));
    window->setMinimumSize(scaledSize(MinFactor));
    window->installEventFilter(this);
    // Strg+wheel zooms over every control, before the control sees it: the slider would move.
    for (QObject *child : window->children()) {
        if (child->isWidgetType()) {
            child->installEventFilter(this);
        }
    }
}

QRect TContentScale::contentRect() const { return {offset_, scaledSize(factor_)}; }

qreal TContentScale::fittingFactor(const QSize &size) {
    return std::min(qreal(size.width()) / ClientSize.width(),
                    qreal(size.height()) / ClientSize.height());
}

QSize TContentScale::scaledSize(qreal factor) {
    return {qRound(ClientSize.width() * factor), qRound(ClientSize.height() * factor)};
}

qreal TContentScale::nextFactor(qreal factor, bool larger) {
    if (larger) {
        const auto *up = std::find_if(Steps.begin(), Steps.end(),
                                      [factor](qreal step) { return step > factor + 1e-3; });
        return up != Steps.end() ? *up : MaxFactor;
    }
    const auto down = std::find_if(Steps.rbegin(), Steps.rend(),
                                   [factor](qreal step) { return step < factor - 1e-3; });
    return down != Steps.rend() ? *down : MinFactor;
}

void TContentScale::zoomIn() { zoomTo(nextFactor(factor_, true)); }
void TContentScale::zoomOut() { zoomTo(nextFactor(factor_, false)); }
void TContentScale::zoomReset() { zoomTo(1.0); }

void TContentScale::toggleFullScreen() {
    window_->setWindowState(window_->windowState() ^ Qt::WindowFullScreen);
}

void TContentScale::zoomTo(qreal factor) {
    factor = std::clamp(factor, MinFactor, std::max(MinFactor, largestOnScreen()));
    if (window_->windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized)) {
        window_->setWindowState(window_->windowState() &
                                ~(Qt::WindowFullScreen | Qt::WindowMaximized));
    }
    asked_ = factor;
    const QSize size = scaledSize(factor);
    if (size == window_->size()) {
        layOut();
        return;
    }
    window_->resize(size);
    if (window_->isVisible()) {
        keepInside(window_, available());
    }
}

void TContentScale::startAt(std::optional<qreal> asked) {
    startFactor_ = asked.value_or(1.0);
    const qreal factor = std::max(MinFactor, std::min(*startFactor_, largestOnScreen()));
    if (!same(factor, 1.0)) {
        zoomPlaced(factor);
    }
}

// Before the window was shown its frame was guessed; now that it is known, the start's factor
// is the largest that fits with it.
// A window manager frames the window a moment after it is shown: until then this waits, and the
// window's move into its frame or its first paint calls it again.
void TContentScale::keepWhole() {
    if (!startFactor_ || (window_->windowState() & ~Qt::WindowActive) != Qt::WindowNoState ||
        !frameKnown()) {
        return;
    }
    const qreal wanted = *startFactor_;
    startFactor_.reset();
    const qreal factor = std::max(MinFactor, std::min(wanted, largestOnScreen()));
    if (scaledSize(factor) != window_->size()) {
        zoomPlaced(factor);
    } else {
        window_->move(framePosition(available(), window_->frameGeometry().size()));
    }
}

// A window manager frames a window before it lets it be drawn: a window drawn without a frame has
// none to wait for, and keeps the factor of the assumed one.
void TContentScale::keepWholeOnceDrawn() {
    if (!frameKnown()) {
        startFactor_.reset();
    }
    keepWhole();
}

bool TContentScale::frameKnown() const {
    return window_->frameGeometry().size() != window_->size();
}

// To a factor's size, centred on the screen as at the start. A window that grows moves first and
// one that shrinks moves after, so that it never reaches past the screen in between.
void TContentScale::zoomPlaced(qreal factor) {
    const QSize margins = frameMargins();
    const QSize size = scaledSize(factor);
    const QPoint placed = framePosition(available(), size + margins);
    const bool grows = size.width() > window_->width() || size.height() > window_->height();
    if (grows) {
        window_->move(placed);
    }
    zoomTo(factor);
    if (!grows) {
        window_->move(placed);
    }
}

QRect TContentScale::available() const {
    const QScreen *screen = window_->screen();
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    return screen ? screen->availableGeometry() : QRect();
}

QSize TContentScale::frameMargins() const {
    const QSize margins = window_->frameGeometry().size() - window_->size();
    return margins.isEmpty() && (!window_->isVisible() || startFactor_) ? AssumedFrame : margins;
}

qreal TContentScale::largestOnScreen() const {
    const QRect area = available();
    if (!area.isValid()) {
        return MaxFactor;
    }
    const qreal fits = fittingFactor(area.size() - frameMargins());
    // Rounded down to a hundredth, so that the rounded size fits too.
    return std::min(MaxFactor, std::floor(fits * 100) / 100);
}

bool TContentScale::eventFilter(QObject *watched, QEvent *event) {
    if (watched == window_ && event->type() == QEvent::Resize) {
        layOut();
    } else if (watched == window_ && startFactor_ && event->type() == QEvent::Move &&
               event->spontaneous()) {
        keepWhole(); // the window manager moved it into its frame
    } else if (watched == window_ && startFactor_ && event->type() == QEvent::Paint) {
        // After the paint, not in it.
        QMetaObject::invokeMethod(this, &TContentScale::keepWholeOnceDrawn, Qt::QueuedConnection);
    } else if (event->type() == QEvent::Wheel) {
        return wheel(static_cast<const QWheelEvent &>(*event));
    }
    return QObject::eventFilter(watched, event);
}

// Each notch (a turn of 120 eighths of a degree) is one step of the zoom; a finer wheel adds up
// its turns to whole notches.
bool TContentScale::wheel(const QWheelEvent &event) {
    if (!(event.modifiers() & Qt::ControlModifier)) {
        wheelAngle_ = 0;
        return false;
    }
    wheelAngle_ += event.angleDelta().y();
    while (std::abs(wheelAngle_) >= 120) {
        const bool larger = wheelAngle_ > 0;
        wheelAngle_ -= larger ? 120 : -120;
        larger ? zoomIn() : zoomOut();
    }
    return true;
}

void TContentScale::layOut() {
    const QSize size = window_->size();
    qreal factor = std::max(MinFactor, fittingFactor(size));
    if (asked_ && scaledSize(*asked_) == size) {
        factor = *asked_; // the zoom's own step, not what its rounded size gives back
    }
    const QSize content = scaledSize(factor);
    const QPoint offset(std::max(0, (size.width() - content.width()) / 2),
                        std::max(0, (size.height() - content.height()) / 2));
    if (same(factor, factor_) && offset == offset_) {
        return;
    }
    const bool rescaled = !same(factor, factor_);
    factor_ = factor;
    offset_ = offset;

    if (rescaled) {
        window_->setFont(scaledFont(window_->font(), FontPixels, factor));
    }
    std::size_t index = 0;
    for (const ControlSpec &entry : controls()) {
        QWidget *widget = controls_.all[index++];
        widget->setGeometry(scaledBox(entry.geometry, factor, offset));
        if (rescaled && entry.fontPixels != 0) {
            widget->setFont(scaledFont(widget->font(), entry.fontPixels, factor));
        }
        if (auto *label = qobject_cast<TLabel *>(widget)) {
            label->fitToText();
        } else if (auto *spin = qobject_cast<TSpinButton *>(widget)) {
            spin->setScale(factor);
        } else if (auto *track = qobject_cast<TTrackBar *>(widget)) {
            track->setScale(factor);
        }
    }
    if (rescaled) {
        scaleIndicators(factor);
        fit();
    }
    emit zoomed(factor, contentRect());
}

// At the designed size the check boxes draw with the application's style itself.
void TContentScale::scaleIndicators(qreal factor) {
    const bool designed = same(factor, 1.0);
    if (designed && !indicators_) {
        return;
    }
    if (!indicators_) {
        indicators_ = new IndicatorStyle;
        indicators_->setParent(this);
    }
    indicators_->factor = factor;
    for (const NumberRow &row : controls_.rows) {
        row.check->setStyle(designed ? nullptr : indicators_);
        row.check->update();
    }
}

void TContentScale::fit() { fitControls(controls_, contentRect(), factor_); }
