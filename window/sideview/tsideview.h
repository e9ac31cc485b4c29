// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class TIndicatorStyle;

// A view in a small window of its own beside the main window, as the worked methods and written
// arithmetic have it. It stands wholly on the screen's available area, clear of the rows' digits
// and over as little of the main window's controls as it can: the free margins first, then the
// captions' side (placeBeside in placement.h), reckoned with the frame the window manager gave
// it once it has one. Where that needs it, the main window moves aside
// while the view is open and goes back when it closes, unless the user has moved it since. A
// view that grows is placed again where it reaches past the area or over the digits.
//
// The keyboard focus goes into the view by enter() and back to the control that had it by
// leave(); closing the view while it has the focus gives it back as well, before the view goes.
// A view the user works in (Focus::Always) is entered when it opens; one that is read
// (Focus::OnRequest) never takes the focus or the activation but by enter().
//
// Its contents take the window's zoom. Where the view would then cover digits wherever it
// stands, its contents shrink (for as long as it is open) to the largest scale at which it
// stands clear of them, but never below SmallestScale; its check boxes' and radio buttons'
// indicators take the scale too.
//
// A view fills it: its widgets, scaleContents() for the scale, sizeToContents() for the size it
// takes, focusTarget() for where the focus goes in. It opens by showBeside(); it calls
// keepOnScreenSoon() after its contents changed.
class TSideView : public QWidget {
    Q_OBJECT

public:
    enum class Focus { Always, OnRequest };
    // The smallest scale a view's contents shrink to beside digits: 12 px for a text of 20 px
    // at the designed size, about the desktop's own.
    static constexpr qreal SmallestScale = 0.6;

    // `window` is the main window it stands beside and belongs to.
    TSideView(QWidget *window, Focus focus);

    // The main window's number rows, whose digits the view keeps clear of; without them, the
    // whole main window.
    void setDigitRows(const QList<QWidget *> &rows);
    // The window's zoom: the view's contents that much larger; an open view takes its size again.
    void setScale(qreal factor);
    qreal scale() const { return factor_; }
    // The scale the contents are drawn at: the zoom's, or less where the view shrank to stand
    // clear of the digits.
    qreal contentScale() const { return contentScale_; }

    // Moves the keyboard focus into the view, activating it.
    void enter();
    // Gives the focus back to the control that had it; false when the view did not have it.
    bool leave();
    bool hasFocusInside() const;
    void setVisible(bool visible) override;

protected:
    virtual void scaleContents(qreal factor) = 0;
    // The view takes the size its contents need: on opening and after the zoom. The size it
    // then asks for, known before a window manager confirms it.
    virtual void sizeToContents() = 0;
    virtual QSize contentsSize() = 0;
    virtual QWidget *focusTarget() const = 0;

    // Shows the view beside the main window (sized to its contents where it was closed), then
    // enters it where it takes the focus by itself.
    void showBeside();
    // Placed again on the way to the next paint, where it no longer stands whole and clear.
    void keepOnScreenSoon();
    // The contents back at the zoom's scale, where they had shrunk beside the digits: for
    // contents of another kind, which may need less room.
    void restoreScale();
    QWidget *mainWindow() const { return window_; }

    void hideEvent(QHideEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeBeside();
    void keepOnScreen();
    void applyScale(qreal scale);
    QSize frameMargins() const;
    QRect digitsBox() const;
    void setTakesFocus(bool takes);

    QPointer<QWidget> window_;
    Focus focus_;
    QPointer<QWidget> focusBefore_;
    QList<QPointer<QWidget>> digitRows_;
    // Where the main window stood before it made room for the view, and where it went.
    QPoint windowWasAt_;
    QPoint windowMovedTo_;
    bool windowMoved_ = false;
    bool keepPending_ = false;
    // The window manager's frame came after the view was placed with an assumed one.
    bool frameKnown_ = false;
    qreal factor_ = 1.0;
    qreal contentScale_ = 1.0;
    TIndicatorStyle *indicators_ = nullptr; // made on the first scale away from 1
};
