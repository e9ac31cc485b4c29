// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/counter_state.h"
#include "window/methods/methodtexts.h"
#include "window/methods/tplacevaluetip.h"
#include "window/numberrows.h"

#include <QObject>

#include <functional>
#include <optional>

class QMenu;
class TLabel;
class TWorkedMethodsView;

// How a row's digits make its number: each row's tooltip shows its place values, and the worked
// methods of a row (the table of methodtexts.h: those that apply to the row's base) stand in a
// window of their own beside the main window, opened from the row's menu or by key and
// following the number and the base while open. The view is made when it is first opened.
class TWorkedSteps : public QObject {
    Q_OBJECT

public:
    TWorkedSteps(QWidget *window, const NumberRows &rows, const engine::CounterState &state);

    // The row menu's submenu "Rechenweg": the place values and each method that applies.
    void addTo(QMenu *menu, TLabel *row);
    // Opens the view of a method for a row, or closes it when it shows that already.
    void toggleMethod(TLabel *row, WorkedMethod method);
    // From the keyboard: the view of the current method for the first shown row, then each
    // next one from top to bottom, then closed.
    void nextMethodRow();
    // From the keyboard: the next method that applies to the row shown (the first shown row
    // while the view is closed).
    void nextMethod();
    // From the keyboard: the place values of the row shown; while they are shown already (or
    // the view is closed), of the next shown row, as nextMethodRow() goes.
    void nextPlaceValuesRow();
    // Closes the view; false when it was not open.
    bool close();
    // From the keyboard: the focus into the view's steps, to read them line by line; the view
    // of the current method for the first shown row opens first where none is open. Returns the
    // view that has the focus, or nullptr.
    TWorkedMethodsView *enterView();
    // The focus back where it was before enterView(), the view left open; false when the view
    // did not have it.
    bool leaveView();
    // The number or the base changed.
    void follow();
    // While withheld (a row is covered), the panel and the view are closed, the tooltips and the
    // menu's methods are not offered, and neither keys nor menus open them.
    void setWithheld(bool withheld);
    bool withheld() const { return withheld_; }
    // Opens the view of a method for a row even while withheld: practice shows the way to the
    // answer of its task when the learner asks for it.
    void openMethod(TLabel *row, WorkedMethod method);
    // Opens the view with steps given whole, even while withheld: practice shows the way of a
    // task that the window's number does not hold (a fraction's), under the way's title.
    void openSteps(TLabel *row, const QString &title, const QString &written,
                   const QString &spoken);

    // The width (8, 16 or 24 bits; any other count as engine::NormalWidth takes it) at which
    // the two's complement and the readings read the bits. It is kept while the program runs,
    // for every row and whether the view is open or not.
    void setSignedWidth(int bits);
    int signedWidth() const { return engine::BitCount(width_); }
    // From the keyboard: the next width, 8, 16, 24, then 8 again; heard at once.
    void nextSignedWidth();
    // How Festkomma and Gleitkomma read the bits, kept while the program runs like the width.
    void setPointReading(const PointReading &point);
    const PointReading &pointReading() const { return point_; }
    // From the keyboard, each heard at once: the binary point one place left (one more place
    // after it, up to the width) or right; unsigned or two's complement; the next (or, with
    // step −1, the previous) floating point format of the engine's table.
    void moveBinaryPoint(int places);
    void nextFixedSign();
    void nextFloatFormat(int step = 1);
    // The data bits of the Hamming code of "Parität und Hamming": 4, 8, 11 or 16 (any other count
    // as the next of them up), kept while the program runs like the width.
    void setHammingBits(int bits);
    int hammingBits() const { return hammingBits_; }
    // From the keyboard: the next count, 4, 8, 11, 16, then 4 again; heard at once.
    void nextHammingBits();
    // A pattern of `bits` bits stands in the binary row (practice poses one; 0: none): the row
    // marks that width as a signed reading does, also while no reading is shown.
    void markPatternWidth(int bits);

    // The window's zoom: the tooltips' and the view's fonts times `factor`.
    void setScale(qreal factor);

    // The view of the worked methods, once it has been opened.
    TWorkedMethodsView *view() const { return view_; }

    // A first line of a row's tooltip about the digit under the pointer (a bit's value).
    using TipDetail = std::function<QString(const TLabel *row, QPoint at)>;
    void setTipDetail(TipDetail detail);

signals:
    // What a screen reader is to hear: the view opened or changed by a key, or closed by one.
    void announced(const QString &spoken);
    // The width of the signed readings changed, by key, by the view's buttons or by a call.
    void signedWidthChanged(int bits);
    // How Festkomma and Gleitkomma read the bits changed, by key, by the view or by a call.
    void pointReadingChanged(const PointReading &point);
    // The view was made: the window has the key router watch it for the view's keys.
    void viewMade(QWidget *view);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Opens the view of the method for the row, which becomes the current method.
    void show(TLabel *row, WorkedMethod method);
    void makeView();
    // The same by a key: heard at once.
    void showByKey(TLabel *row, WorkedMethod method);
    // The next shown row's view, as nextMethodRow(); false where it closed or nothing opened.
    bool openNextRow(bool announce);
    std::optional<TPlaceValueTip::Content> tipOf(const QWidget *row, QPoint at) const;
    // The binary row marks the sign bit and the bits outside the width while a signed reading
    // is shown or a pattern's width is set, and nothing otherwise.
    void markWidth();
    // What a key changed of the point's reading: the view's opening where it shows it.
    void announcePoint(const QString &alone, PointControls controls);

    QWidget *window_;
    NumberRows rows_;
    const engine::CounterState &state_;
    TPlaceValueTip *tips_;
    TipDetail tipDetail_;
    TWorkedMethodsView *view_ = nullptr;
    qreal scale_ = 1.0;
    WorkedMethod method_ = WorkedMethod::Division;
    engine::SignedWidth width_ = engine::SignedWidth::Bits8;
    bool withheld_ = false;
    int patternBits_ = 0;
    PointReading point_;
    std::uint8_t hammingBits_ = DefaultHammingBits;
};
