// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/methods/tworkedsteps.h"

#include "controls/tlabel.h"
#include "engine/number_texts.h"
#include "window/methods/codetexts.h"
#include "window/methods/pointtexts.h"
#include "window/methods/tplacevaluetip.h"
#include "window/methods/tworkedmethodsview.h"

#include <QEvent>
#include <QMenu>

#include <algorithm>

// Lets menus and keys open one number row at a time in a single side view, which is made on first
// use, and supplies the rows' tooltips. The signed width, point reading, Hamming bits and scale
// are kept here, so they can change before there is a view, and makeView() hands them over. Number
// and base are read from state_ at each opening, and follow() passes later changes on to an open
// view. While withheld_ is set, the menu and the row and method keys open nothing; openMethod()
// and openSteps() still do. markWidth() derives the binary row's marks afresh after each change
// that bears on them.
TWorkedSteps::TWorkedSteps(QWidget *window, const NumberRows &rows,
                           const engine::CounterState &state)
    : QObject(window), window_(window), rows_(rows), state_(state) {
    tips_ =
        new TPlaceValueTip(this, [this](const QWidget *row, QPoint at) { return tipOf(row, at); });
    for (const NumberRow &row : rows_) {
        tips_->watch(row.number);
    }
}

void TWorkedSteps::addTo(QMenu *menu, TLabel *row) {
    if (withheld_) {
        return;
    }
    menu->addSeparator();
    QMenu *methods = menu->addMenu(tr("Rechenweg"));
    // The base is needed only to choose the entries; the action captures row and method, and
    // show() reads the base again when it is triggered.
    const std::uint8_t base = rows_.baseOf(row, state_.Basis);
    for (const WorkedMethod method : offeredWorkedMethods()) {
        if (!WorkedMethodTexts::applies(method, base)) {
            continue;
        }
        QAction *action = methods->addAction(WorkedMethodTexts::name(method), this,
                                             [this, row, method] { toggleMethod(row, method); });
        action->setCheckable(true);
        action->setChecked(view_ && view_->row() == row && view_->method() == method);
    }
}

void TWorkedSteps::toggleMethod(TLabel *row, WorkedMethod method) {
    // Tested again although addTo() tests it too: an action made earlier can still be triggered
    // once the rows are withheld.
    if (withheld_) {
        return;
    }
    if (view_ && view_->row() == row && view_->method() == method) {
        view_->hide();
        return;
    }
    show(row, method);
}

void TWorkedSteps::nextMethodRow() {
    if (!withheld_) {
        openNextRow(true);
    }
}

// Goes to the first visible row after the one shown, or to the first visible row while the view is
// closed. Past the last one it closes the view and returns false, so with three visible rows the
// fourth call closes and the fifth starts again. The callers test withheld_ first; it is not
// tested here.
bool TWorkedSteps::openNextRow(bool announce) {
    const QWidget *open = view_ ? view_->row() : nullptr;
    auto next =
        open ? rows_.begin() + static_cast<std::ptrdiff_t>(rows_.indexOf(open)) + 1 : rows_.begin();
    next = std::find_if(next, rows_.end(),
                        [](const NumberRow &row) { return row.number->isVisible(); });
    if (next == rows_.end()) {
        if (open) {
            view_->hide();
            if (announce) {
                emit announced(tr("Rechenweg geschlossen"));
            }
        }
        return false;
    }
    // A row where the current method does not apply shows the division.
    const WorkedMethod method = WorkedMethodTexts::applies(method_, next->base(state_.Basis))
                                    ? method_
                                    : WorkedMethod::Division;
    if (announce) {
        showByKey(next->number, method);
    } else {
        show(next->number, method);
    }
    return true;
}

void TWorkedSteps::nextMethod() {
    if (withheld_) {
        return;
    }
    // The cast holds because show() and openSteps() hand the view only TLabel rows.
    TLabel *row = view_ ? static_cast<TLabel *>(view_->row()) : nullptr;
    if (!row) {
        nextMethodRow();
        return;
    }
    const std::uint8_t base = rows_.baseOf(row, state_.Basis);
    // The round of the offered methods, from the one shown (from the first where the one shown
    // is not offered).
    const QList<WorkedMethod> &methods = offeredWorkedMethods();
    qsizetype at = methods.indexOf(view_->method());
    // Needs at least one offered method that applies to the base, or the loop would not end. If
    // only the shown method applies, the round comes back to it.
    do {
        at = (at + 1) % methods.size();
    } while (!WorkedMethodTexts::applies(methods[at], base));
    showByKey(row, methods[at]);
}

void TWorkedSteps::nextPlaceValuesRow() {
    if (withheld_) {
        return;
    }
    TLabel *row = view_ ? static_cast<TLabel *>(view_->row()) : nullptr;
    const bool shown = row && view_->method() == WorkedMethod::PlaceValues;
    // Set before nextMethodRow(), because openNextRow() takes its method from method_. An open row
    // with another method stays and changes to the place values; if it shows them already, the
    // next row follows.
    method_ = WorkedMethod::PlaceValues;
    if (row && !shown) {
        showByKey(row, WorkedMethod::PlaceValues);
    } else {
        nextMethodRow();
    }
}

void TWorkedSteps::show(TLabel *row, WorkedMethod method) {
    method_ = method;
    makeView();
    view_->open(row, rows_.titleOf(row, state_.Basis), method, state_.Zahl,
                rows_.baseOf(row, state_.Basis));
    // Needed besides eventFilter(): a view that is already visible gets no new show event when its
    // row or method changes.
    markWidth();
}

void TWorkedSteps::makeView() {
    if (!view_) {
        view_ = new TWorkedMethodsView(window_);
        QList<QWidget *> digits;
        for (const NumberRow &row : rows_) {
            digits << row.number;
        }
        view_->setDigitRows(digits);
        view_->setSignedWidth(width_);
        view_->setPointReading(point_);
        view_->setHammingBits(hammingBits_);
        if (scale_ != 1.0) {
            view_->setScale(scale_);
        }
        view_->installEventFilter(this);
        connect(view_, &TWorkedMethodsView::widthChosen, this,
                [this](engine::SignedWidth width) { setSignedWidth(engine::BitCount(width)); });
        connect(view_, &TWorkedMethodsView::pointChosen, this, &TWorkedSteps::setPointReading);
        // Emitted last, so that a listener receives a view that already has its rows, settings and
        // connections.
        emit viewMade(view_);
    }
}

void TWorkedSteps::showByKey(TLabel *row, WorkedMethod method) {
    show(row, method);
    // The opening is read after show(), as it tells the steps now in the view.
    emit announced(view_->opening());
}

TWorkedMethodsView *TWorkedSteps::enterView() {
    // Practice may show a method while the rows are withheld; only an open one is entered then.
    if (!(view_ && view_->row()) && (withheld_ || !openNextRow(false))) {
        return nullptr;
    }
    // view_ is set here even if it was null on entry: openNextRow() returns true only after show()
    // has made the view.
    view_->enter();
    return view_;
}

bool TWorkedSteps::leaveView() { return view_ && view_->leave(); }

bool TWorkedSteps::close() {
    // Read before hide(), since row() is nullptr once the view is closed.
    const bool open = view_ && view_->row();
    if (open) {
        view_->hide();
    }
    return open;
}

void TWorkedSteps::follow() {
    auto *row = static_cast<TLabel *>(view_ ? view_->row() : nullptr);
    if (!row) {
        return;
    }
    const std::uint8_t base = rows_.baseOf(row, state_.Basis);
    // The base-N row may leave the grouping's bases: it then shows the division.
    if (!WorkedMethodTexts::applies(view_->method(), base)) {
        // Opens the view directly and not through show(), so method_ keeps the user's choice for
        // the next row opened by key.
        view_->open(row, rows_.titleOf(row, state_.Basis), WorkedMethod::Division, state_.Zahl,
                    base);
        markWidth();
        return;
    }
    view_->setCaption(rows_.titleOf(row, state_.Basis));
    view_->follow(state_.Zahl, base);
}

void TWorkedSteps::setScale(qreal factor) {
    scale_ = factor;
    tips_->setScale(factor);
    if (view_) {
        view_->setScale(factor);
    }
}

void TWorkedSteps::setWithheld(bool withheld) {
    // Only the change to withheld closes the view; a repeated call leaves open what openMethod()
    // or openSteps() has shown since. close() comes first because forget() is meant for a closed
    // view.
    if (withheld && !withheld_) {
        close();
        if (view_) {
            view_->forget();
        }
    }
    withheld_ = withheld;
    markWidth(); // a covered binary row shows no marks
}

void TWorkedSteps::openMethod(TLabel *row, WorkedMethod method) { show(row, method); }

void TWorkedSteps::openSteps(TLabel *row, const QString &title, const QString &written,
                             const QString &spoken) {
    makeView();
    // method_ stays untouched, so the row keys later go on with the last method and not with these
    // steps.
    view_->openSteps(row, rows_.titleOf(row, state_.Basis), {title, written, spoken});
    markWidth();
}

void TWorkedSteps::setSignedWidth(int bits) {
    // The clamp keeps the number within 0 to 255 before the cast, so 300 becomes 255 and does not
    // wrap; NormalWidth() then settles the width.
    const engine::SignedWidth width =
        engine::NormalWidth(static_cast<engine::SignedWidth>(std::clamp(bits, 0, 255)));
    if (width == width_) {
        return;
    }
    width_ = width;
    if (view_) {
        view_->setSignedWidth(width);
    }
    markWidth();
    emit signedWidthChanged(engine::BitCount(width));
}

// A setting only: it acts also while a row is covered, as it shows nothing of the number.
void TWorkedSteps::nextSignedWidth() {
    const int bits = engine::BitCount(width_);
    // The round is 8, 16, 24 and back to 8.
    setSignedWidth(bits == 24 ? 8 : bits + 8);
    // Heard as the view's opening where it reads the bits at the width; else the width alone.
    if (view_ && view_->row() && WorkedMethodTexts::readsSigned(view_->method())) {
        emit announced(view_->opening());
    } else {
        emit announced(
            tr("Breite für Zweierkomplement und Deutungen: %1 Bit").arg(engine::BitCount(width_)));
    }
}

void TWorkedSteps::setPointReading(const PointReading &point) {
    // An equal reading ends here, so nothing is signalled twice if a listener hands the same value
    // back.
    if (point == point_) {
        return;
    }
    point_ = point;
    if (view_) {
        view_->setPointReading(point);
    }
    emit pointReadingChanged(point);
}

// Settings only, like the width: they act also while a row is covered.
void TWorkedSteps::moveBinaryPoint(int places) {
    PointReading point = point_;
    // A narrower width leaves point_ as it was, so the stored places may exceed it. With 20 places
    // at width 8, one step of -1 first takes min(20, 8) = 8 and gives 7; without the min, 19 would
    // be clamped to 8 and the step would seem to do nothing.
    point.fractionBits = static_cast<std::uint8_t>(
        std::clamp(std::min<int>(point.fractionBits, engine::BitCount(width_)) + places, 0,
                   engine::BitCount(width_)));
    setPointReading(point);
    const int n = point.fractionBits;
    // At width 16 with 4 places this reads Q12.4. It is announced at either limit too, where the
    // reading did not change.
    announcePoint(tr("Festkomma Q%1.%2").arg(engine::BitCount(width_) - n).arg(n),
                  PointControls::BinaryPoint);
}

void TWorkedSteps::nextFixedSign() {
    PointReading point = point_;
    point.twosComplement = !point.twosComplement;
    setPointReading(point);
    announcePoint(point.twosComplement ? tr("Festkomma im Zweierkomplement")
                                       : tr("Festkomma ohne Vorzeichen"),
                  PointControls::BinaryPoint);
}

void TWorkedSteps::nextFloatFormat(int step) {
    const auto count = static_cast<int>(engine::FloatFormats.size());
    PointReading point = point_;
    // In C++ the remainder of a negative number is negative, hence the second round: with a count
    // of 4, step -1 from 0 gives -1, then 3. The format ids must run from 0 without gaps.
    point.format = static_cast<engine::FloatFormatId>(
        ((static_cast<int>(point.format) + step) % count + count) % count);
    setPointReading(point);
    announcePoint(tr("Gleitkommaformat %1").arg(PointTexts::formatName(point.format)),
                  PointControls::FloatFormat);
}

void TWorkedSteps::announcePoint(const QString &alone, PointControls controls) {
    // The view's opening is used only if its method has the controls just changed; otherwise the
    // setting is told by itself.
    if (view_ && view_->row() && pointControlsOf(view_->method()) == controls) {
        emit announced(view_->opening());
    } else {
        emit announced(alone);
    }
}

void TWorkedSteps::setHammingBits(int bits) {
    const auto &widths = CodeTexts::HammingWidths;
    // Takes the first width not below bits, which relies on an ascending list: 9 gives 11, and 20
    // falls back to the largest, 16.
    const auto *next = std::find_if(widths.begin(), widths.end(),
                                    [bits](std::uint8_t width) { return width >= bits; });
    hammingBits_ = next != widths.end() ? *next : widths.back();
    if (view_) {
        view_->setHammingBits(hammingBits_);
    }
}

// A setting only, like the width: it acts also while a row is covered.
void TWorkedSteps::nextHammingBits() {
    const auto &widths = CodeTexts::HammingWidths;
    const auto *at = std::find(widths.begin(), widths.end(), hammingBits_);
    // After the last width, or from a value not in the list, the round starts at the first.
    setHammingBits(at == widths.end() || at + 1 == widths.end() ? widths.front() : *(at + 1));
    // Heard with the code itself where the view shows it; else the count alone.
    if (view_ && view_->row() && view_->method() == WorkedMethod::ParityHamming) {
        emit announced(CodeTexts::spokenHamming(state_.Zahl, hammingBits_));
    } else {
        emit announced(tr("Hamming-Code über %1 Datenbits").arg(hammingBits_));
    }
}

void TWorkedSteps::markPatternWidth(int bits) {
    // 0 means no pattern; an open view that reads signed bits takes precedence over this width.
    patternBits_ = bits;
    markWidth();
}

void TWorkedSteps::markWidth() {
    TLabel *binary = rows_.number(engine::NumberSystem::Binary);
    if (!binary) {
        return;
    }
    const bool reading = view_ && view_->row() && WorkedMethodTexts::readsSigned(view_->method());
    if ((!reading && patternBits_ == 0) || binary->isCovered()) {
        // Sign index -1 with an empty mask takes the marks away.
        binary->setWidthMarks(-1, 0);
        return;
    }
    // The binary row shows BinText: the sign bit and the bits above it stand where it writes
    // them.
    const int bits = reading ? engine::BitCount(width_) : patternBits_;
    quint64 outside = 0;
    // The mask is indexed by text position, not by bit number, and positions must stay below 64
    // for the shift. At width 8, bits 8 to 23 lie outside and bit 7 is the sign; at width 24 the
    // loop does not run and the mask stays 0.
    for (int k = bits; k < 24; ++k) {
        outside |= quint64{1} << engine::BinTextIndex(k);
    }
    const int sign = engine::BinTextIndex(bits - 1);
    binary->setWidthMarks(sign, outside);
}

// The view closes by many ways (its row hidden, the window manager, a key): the marks go with it.
bool TWorkedSteps::eventFilter(QObject *watched, QEvent *event) {
    if (watched == view_ && (event->type() == QEvent::Hide || event->type() == QEvent::Show)) {
        markWidth();
    }
    // The event is passed on, so the view still handles its own showing and hiding.
    return QObject::eventFilter(watched, event);
}

void TWorkedSteps::setTipDetail(TipDetail detail) { tipDetail_ = std::move(detail); }

// The one place that decides what a row's tooltip shows: nothing while any row is covered, as
// every row's expansion ends with the number.
std::optional<TPlaceValueTip::Content> TWorkedSteps::tipOf(const QWidget *row, QPoint at) const {
    const NumberRow *shown = rows_.find(row);
    if (withheld_ || !shown || shown->covered()) {
        return std::nullopt;
    }
    // The detail function is optional; without one the tip carries an empty detail.
    return TPlaceValueTip::Content{state_.Zahl, shown->base(state_.Basis),
                                   tipDetail_ ? tipDetail_(shown->number, at) : QString()};
}
