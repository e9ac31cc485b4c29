// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/ttrackbar.h"

#include <QAccessible>
#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <QProxyStyle>
#include <QStyleOptionSlider>

#include <algorithm>

namespace {

// Gives the thumb its length and makes a left click in the channel step by a page. One style
// serves one track bar, whose scale it knows: the base style asks some metrics without naming
// the widget.
class TrackBarStyle : public QProxyStyle {
public:
    const TTrackBar *track = nullptr;

    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override {
        if (metric == PM_SliderLength) {
            return track->thumbLength();
        }
        if (metric == PM_SliderThickness || metric == PM_SliderControlThickness) {
            return track->thumbHeight();
        }
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override {
        if (hint == SH_Slider_PageSetButtons) {
            return Qt::LeftButton;
        }
        if (hint == SH_Slider_AbsoluteSetButtons) {
            return Qt::MiddleButton;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

TTrackBar::TTrackBar(QWidget *parent) : QSlider(Qt::Horizontal, parent) {
    auto *trackStyle = new TrackBarStyle;
    trackStyle->track = this;
    trackStyle->setParent(this);
    setStyle(trackStyle);
    setTickPosition(NoTicks);
    setTracking(true);
    setFocusPolicy(Qt::StrongFocus);

    connect(this, &QAbstractSlider::valueChanged, this, &TTrackBar::change);
    // An action of the user first moves the slider position and then the value. When the
    // position stays where the value is, no valueChanged follows, so the change is raised here.
    connect(this, &QAbstractSlider::actionTriggered, this, [this] {
        if (sliderPosition() == value()) {
            emit change();
        }
    });
}

void TTrackBar::setScale(qreal scale) {
    if (scale != scale_) {
        scale_ = scale;
        updateGeometry();
        update();
    }
}

void TTrackBar::setCovered(bool covered) {
    if (covered == covered_) {
        return;
    }
    covered_ = covered;
    // A screen reader reads the value anew: now none, or the position again.
    QAccessibleValueChangeEvent event(this, covered ? QVariant() : QVariant(value()));
    QAccessible::updateAccessibility(&event);
}

int TTrackBar::thumbLength() const { return qRound(ThumbLength * scale_); }
int TTrackBar::thumbHeight() const { return qRound(ThumbHeight * scale_); }

void TTrackBar::paintEvent(QPaintEvent *) {
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect handle =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    QPainter painter(this);

    // The channel: a sunken groove across the whole width, behind the thumb's middle.
    const int length = thumbLength();
    const int groove = qRound(4 * scale_);
    const int channelTop = handle.center().y() - groove / 2;
    const QRect channel(length / 2, channelTop, width() - length, groove);
    painter.fillRect(channel, palette().base());
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(channel.topLeft(), channel.topRight());
    painter.drawLine(channel.topLeft(), channel.bottomLeft());
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(channel.bottomLeft(), channel.bottomRight());
    painter.drawLine(channel.topRight(), channel.bottomRight());

    // The thumb: a pentagon pointing upwards.
    const int left = handle.left();
    const int right = handle.left() + length - 1;
    const int top = handle.top();
    const int bottom = handle.bottom();
    const int tip = (left + right + 1) / 2;
    const int shoulder = top + qRound(5 * scale_);
    const QPolygon thumb(
        {{left, bottom}, {left, shoulder}, {tip, top}, {right, shoulder}, {right, bottom}});
    const int outline = std::max(1, qRound(scale_));
    if (scale_ != 1.0) {
        // An odd outline's middle on the pixels' centres, so that its edges fall on theirs.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(outline % 2 * 0.5, outline % 2 * 0.5);
    }
    painter.setPen(QPen(palette().color(QPalette::Shadow), outline));
    painter.setBrush(isSliderDown() ? palette().mid() : palette().button());
    painter.drawPolygon(thumb);
}
