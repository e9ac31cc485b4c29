// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ttrackbar.h"

#include <QPainter>
#include <QPolygon>
#include <QProxyStyle>
#include <QStyleOptionSlider>

namespace {

// Gives the thumb its length and makes a left click in the channel step by a page.
class TrackBarStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override {
        if (metric == PM_SliderLength) {
            return TTrackBar::ThumbLength;
        }
        if (metric == PM_SliderThickness || metric == PM_SliderControlThickness) {
            return TTrackBar::ThumbHeight;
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

void TTrackBar::paintEvent(QPaintEvent *) {
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect handle =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    QPainter painter(this);

    // The channel: a sunken groove across the whole width, behind the thumb's middle.
    const int channelTop = handle.center().y() - 2;
    const QRect channel(ThumbLength / 2, channelTop, width() - ThumbLength, 4);
    painter.fillRect(channel, palette().base());
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(channel.topLeft(), channel.topRight());
    painter.drawLine(channel.topLeft(), channel.bottomLeft());
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(channel.bottomLeft(), channel.bottomRight());
    painter.drawLine(channel.topRight(), channel.bottomRight());

    // The thumb: a pentagon pointing upwards.
    const int left = handle.left();
    const int right = handle.left() + ThumbLength - 1;
    const int top = handle.top();
    const int bottom = handle.bottom();
    const int tip = (left + right + 1) / 2;
    const QPolygon thumb(
        {{left, bottom}, {left, top + 5}, {tip, top}, {right, top + 5}, {right, bottom}});
    painter.setPen(palette().color(QPalette::Shadow));
    painter.setBrush(isSliderDown() ? palette().mid() : palette().button());
    painter.drawPolygon(thumb);
}
