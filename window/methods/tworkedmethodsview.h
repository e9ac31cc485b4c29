// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/methods/methodtexts.h"

#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdint>

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QPlainTextEdit;

// One worked method of one number row, in a small window of its own beside the main window,
// so that it covers none of the rows' digits, and always wholly on the screen's available area.
// Where the screen has no room on either side, the main window moves aside while the view is
// open (its controls stay as they are); where even that is not enough (a large zoom, a full
// screen main window), the view stands over the main window's side left of the digits (see
// placeBeside). It is never smaller than its text, may be enlarged, and never takes the focus:
// the control the user works with keeps it.
//
// The owner calls follow() on every change of the number or of the row's base; the text follows
// at once (the view grows at once with it), and once the number has rested for AnnounceAfter a
// screen reader hears it and the view shrinks back to its text, unless the user has resized it.
// Another method shrinks it at once. Opening is heard at once.
//
// The steps stand in a read-only text with a caret, so that a screen reader reads them line by
// line: enter() takes the focus into it on the user's request, leave() gives it back to the
// control that had it, and so does closing the view while it has the focus.
class TWorkedMethodsView : public QWidget {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds AnnounceAfter{500};
    // Smaller than the rows' texts, so that the longest method (binary, 24 steps) stands whole
    // beside the main window on a screen of 1280 by 800.
    static constexpr int FontPixels = 16;

    // `window` is the main window it stands beside and belongs to.
    explicit TWorkedMethodsView(QWidget *window);

    // Shows the method for zahl in the row's base, in the row's colour; `caption` names the
    // row. A row that is hidden later closes the view.
    void open(QWidget *row, const QString &caption, WorkedMethod method, std::int32_t zahl,
              std::uint8_t base);
    void follow(std::int32_t zahl, std::uint8_t base);
    // The window's zoom: the text drawn that much larger; an open view fits its text again.
    void setScale(qreal factor);
    // The row's caption changed (the base-N row names its base): the title follows.
    void setCaption(const QString &caption);
    // The main window's number rows, whose digits the view keeps clear of; without them, the
    // row it shows.
    void setDigitRows(const QList<QWidget *> &rows);
    // The width at which the signed readings read the bits; the text follows at once.
    void setSignedWidth(WorkedMethodTexts::Width width);
    WorkedMethodTexts::Width signedWidth() const { return width_; }
    // The width's buttons (8, 16, 24 bits), shown with a signed reading; the colour's swatch and
    // its words, shown with the readings.
    QAbstractButton *widthButton(WorkedMethodTexts::Width width) const;
    QWidget *swatch() const { return swatch_; }
    QLabel *colourLabel() const { return colourLabel_; }

    // Empties the closed view's steps: a hidden window stays in the accessibility tree, and
    // its steps would tell the number that a covered row hides. open() writes them anew.
    void forget();

    // The row shown, or nullptr while the view is closed.
    QWidget *row() const { return isVisible() ? row_.data() : nullptr; }
    WorkedMethod method() const { return method_; }
    QPlainTextEdit *steps() const { return text_; }
    QString text() const;
    QLabel *title() const { return title_; }
    // What is heard when the view opens: the title and the first step.
    QString opening() const;

    // Moves the keyboard focus into the steps, activating the view; the control that had it
    // gets it back from leave() or when the view closes.
    void enter();
    // Gives the focus back; false when the view did not have it.
    bool leave();
    bool hasFocusInside() const;
    void setVisible(bool visible) override;
    const QTimer &announcement() const { return announce_; }

signals:
    void announced(const QString &spoken);
    // The user chose a width by its button.
    void widthChosen(WorkedMethodTexts::Width width);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void write(std::int32_t zahl, std::uint8_t base);
    void rested();
    void fitToText();
    void announce();
    // The steps in words as the steps' description; returns them.
    QString describe();
    void placeBeside();
    void keepOnScreen();
    void scheduleKeepOnScreen();
    void resizeToText();
    void remember(const QSize &size);
    QSize frameMargins() const;
    QRect digitsBox() const;

    void setTakesFocus(bool takes);
    void showReadingControls();

    QLabel *title_;
    QWidget *widths_;
    QButtonGroup *widthGroup_;
    QWidget *colour_;
    QWidget *swatch_;
    QLabel *colourLabel_;
    QPlainTextEdit *text_;
    QPointer<QWidget> focusBefore_;
    QPointer<QWidget> row_;
    QPointer<QWidget> window_;
    // Where the main window stood before it made room for the view, and where it went; it goes
    // back when the view closes unless the user has moved it since.
    QPoint windowWasAt_;
    QPoint windowMovedTo_;
    bool windowMoved_ = false;
    bool keepPending_ = false;
    // The window manager's frame came after the view was placed with an assumed one.
    bool frameKnown_ = false;
    // The sizes the view gave itself since it opened: a window manager confirms each of them,
    // also late; any other size is the user's, and the view then keeps it.
    QList<QSize> ownSizes_;
    bool userSized_ = false;
    QList<QPointer<QWidget>> digitRows_;
    QTimer announce_;
    WorkedMethod method_ = WorkedMethod::Division;
    QString caption_;
    std::int32_t zahl_ = -1;
    std::uint8_t base_ = 0;
    WorkedMethodTexts::Width width_ = WorkedMethodTexts::Width::Bits8;
};
