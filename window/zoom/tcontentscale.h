// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/windowcontrols.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

class QWheelEvent;

// The window's content at one zoom factor. The controls table holds every place and size at the
// designed client size (factor 1); at factor f each control stands at its table box times f,
// edges rounded so that controls that touch there touch here, the whole centred in the window,
// which shows its gray around it. Fonts are set at their table sizes times f and fitted again,
// the arrows and the slider's thumb follow; every other feature takes the zoom from `zoomed`.
//
// The factor is the largest at which the content fits the window, so resizing, maximising and
// full screen scale it; the zoom keys and Strg+wheel resize the window to a factor's size. At
// the designed size nothing is touched: the window is as it was built.
class TContentScale : public QObject {
    Q_OBJECT

public:
    // The factors the zoom takes, also from the command line (--zoom). Below half the designed
    // size the smallest texts (21 px) fall under the window's own 11 px font and the digits of
    // the binary row under 16 px: the least that still reads. A 4K screen holds the designed
    // size five times over.
    static constexpr qreal MinFactor = 0.5;
    static constexpr qreal MaxFactor = 5.0;

    TContentScale(QWidget *window, const WindowControls &controls);

    qreal factor() const { return factor_; }
    // Where the designed client area stands in the window at the current factor.
    QRect contentRect() const;

    // The largest factor at which the designed client area fits `size` (not clamped).
    static qreal fittingFactor(const QSize &size);
    // The client size at a factor.
    static QSize scaledSize(qreal factor);

    // The next factor up or down the steps of the zoom, from `factor`; clamped to the range.
    static qreal nextFactor(qreal factor, bool larger);

    void zoomIn();
    void zoomOut();
    void zoomReset();
    void toggleFullScreen();
    // Resizes the window to the factor's size (leaving full screen or maximised), at most as
    // large as the screen's available area allows.
    void zoomTo(qreal factor);
    // At the program's start: the factor asked for, or the designed size; where that does not
    // fit the screen's available area, the largest factor that does, never below MinFactor.
    void startAt(std::optional<qreal> asked);
    // Once the window is shown and its frame is known: the factor of startAt again, with the
    // frame as it is instead of the one guessed, and the window centred with it (after startAt
    // only). Before the frame is known it waits for the window's next move or paint.
    void keepWhole();
    // Fits the fonts to their boxes at the current factor.
    void fit();

signals:
    // The controls stand at new places: a new factor, or the content centred anew; `content` is
    // where the designed client area now stands in the window. The one way the zoom reaches the
    // features.
    void zoomed(qreal factor, QRect content);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class IndicatorStyle;

    void layOut();
    void scaleIndicators(qreal factor);
    void zoomPlaced(qreal factor);
    bool wheel(const QWheelEvent &event);
    QRect available() const;
    QSize frameMargins() const;
    bool frameKnown() const;
    void keepWholeOnceDrawn();
    qreal largestOnScreen() const;

    QWidget *window_;
    WindowControls controls_;
    qreal factor_ = 1.0;
    QPoint offset_;
    std::optional<qreal> asked_; // the factor of the last zoom, whenever the window has its size
    int wheelAngle_ = 0;         // a wheel's turn not yet a whole step
    std::optional<qreal> startFactor_;     // asked for at the start, until the frame is known
    IndicatorStyle *indicators_ = nullptr; // made on the first zoom away from the designed size
};
