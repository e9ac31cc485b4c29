// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/zaehlen1.h"

#include "controls/tannouncer.h"
#include "controls/tfocusmark.h"
#include "controls/tlabel.h"
#include "controls/ttrackbar.h"
#include "controls/tupdown.h"
#include "engine/number_texts.h"
#include "window/appicon.h"
#include "window/ascii/tasciitable.h"
#include "window/columns/tcolumns.h"
#include "window/controltable.h"
#include "window/fractions/tfractions.h"
#include "window/latin1.h"
#include "window/methods/tworkedsteps.h"
#include "window/numberrows.h"
#include "window/palette.h"
#include "window/placement.h"
#include "window/practice/tpractice.h"
#include "window/tkeyrouter.h"
#include "window/touch/tdigittouch.h"
#include "window/trowactions.h"
#include "window/trowcover.h"
#include "window/worksheet/tworksheets.h"
#include "window/zoom/tcontentscale.h"

#include <QApplication>
#include <QCheckBox>
#include <QMenu> // the row menu's signal carries one
#include <QPushButton>

using engine::CounterState;
using engine::Digit;

namespace {

std::size_t indexOf(Digit digit) { return static_cast<std::size_t>(digit); }

} // namespace

TZaehlen::TZaehlen(QWidget *parent) : QWidget(parent) {
    setObjectName("Zaehlen");
    setWindowTitle(ui::WindowCaption);
    // Neither the icon nor the fonts are needed for the window to appear: they follow from the
    // event loop, right after the window is shown and before its first paint.
    QMetaObject::invokeMethod(this, &TZaehlen::finishAfterShow, Qt::QueuedConnection);
    setPalette(windowPalette());
    setAutoFillBackground(true);
    QFont windowFont(ui::FontFamily);
    windowFont.setPixelSize(ui::FontPixels);
    setFont(windowFont);
    resize(ui::ClientSize);

    static_cast<WindowControls &>(*this) = buildControls(this);
    wireFeatures();
    placeOnScreen(this);

    FormCreate();
}

void TZaehlen::FormCreate() {
    state_.ResetCounter();
    TrackZahl->setPosition(state_.Zahl);
    LBaseN->setCaption(basisCaption(state_.Basis));
    UpDownN->setPosition(state_.Basis);
    for (const Digit digit : {Digit::T, Digit::H, Digit::Z, Digit::E}) {
        writeDigitCaption(digit);
    }
    announceStepWidth();
}

void TZaehlen::TrackZahlChange() {
    state_.Zahl = TrackZahl->position();
    const engine::DisplayTexts texts = engine::MakeDisplayTexts(state_.Zahl, state_.Basis);
    Dez->setCaption(latin1(texts.dez));
    Hex->setCaption(latin1(texts.hex));
    Bin->setCaption(latin1(texts.bin));
    BaseN->setCaption(latin1(texts.baseN));
}

void TZaehlen::CheckDezClick() { Dez->setVisible(CheckDez->isChecked()); }
void TZaehlen::CheckBinClick() { Bin->setVisible(CheckBin->isChecked()); }
void TZaehlen::CheckHexClick() { Hex->setVisible(CheckHex->isChecked()); }
void TZaehlen::CheckBaseNClick() { BaseN->setVisible(CheckBaseN->isChecked()); }

void TZaehlen::UpDownNClick() {
    state_.SetBasis(UpDownN->position());
    LBaseN->setCaption(basisCaption(state_.Basis));
    BaseN->setCaption(latin1(engine::BaseNText(state_.Zahl, state_.Basis)));
}

void TZaehlen::SpinButton1UpClick() { TrackZahl->setPosition(state_.StepUp()); }
void TZaehlen::SpinButton1DownClick() { TrackZahl->setPosition(state_.StepDown()); }
void TZaehlen::SpinButton2UpClick() { TrackZahl->setPosition(state_.StepUpByD()); }
void TZaehlen::SpinButton2DownClick() { TrackZahl->setPosition(state_.StepDownByD()); }

void TZaehlen::SpinTUpClick() { stepDigit(Digit::T, &CounterState::DigitUp); }
void TZaehlen::SpinTDownClick() { stepDigit(Digit::T, &CounterState::DigitDown); }
void TZaehlen::SpinHUpClick() { stepDigit(Digit::H, &CounterState::DigitUp); }
void TZaehlen::SpinHDownClick() { stepDigit(Digit::H, &CounterState::DigitDown); }
void TZaehlen::SpinZUpClick() { stepDigit(Digit::Z, &CounterState::DigitUp); }
void TZaehlen::SpinZDownClick() { stepDigit(Digit::Z, &CounterState::DigitDown); }
void TZaehlen::SpinEUpClick() { stepDigit(Digit::E, &CounterState::DigitUp); }
void TZaehlen::SpinEDownClick() { stepDigit(Digit::E, &CounterState::DigitDown); }

void TZaehlen::EndeClick() { close(); }

void TZaehlen::startWith(std::optional<int> zahl, std::optional<int> basis) {
    if (basis) {
        UpDownN->setPosition(*basis);
        UpDownNClick();
    }
    if (zahl) {
        TrackZahl->setPosition(*zahl);
        if (TrackZahl->position() == 0) {
            TrackZahlChange(); // the slider did not move, but the rows show their full forms
        }
    }
}

// Every feature is made here and handed the peers it needs; what a feature wants of the window
// or of another comes back through its signals, connected here and nowhere else. None builds a
// widget before it is first used.
void TZaehlen::wireFeatures() {
    workedSteps_ = new TWorkedSteps(this, rows, state_);
    rowCover_ = new TRowCover(this, rows);
    contentScale_ = new TContentScale(this, *this);
    practice_ = new TPractice(this, rows, state_, workedSteps_, rowCover_);
    rowActions_ = new TRowActions(this, rows, state_);
    digitTouch_ = new TDigitTouch(this, rows, state_);
    worksheets_ = new TWorksheets(this);
    columns_ = new TColumns(this, rows, state_);
    fractions_ = new TFractions(this);
    ascii_ = new TAsciiTable(this, state_);
    auto *keys = new TKeyRouter(this, *this,
                                {rowActions_, workedSteps_, rowCover_, practice_, digitTouch_,
                                 contentScale_, worksheets_, columns_, fractions_, ascii_});
    auto *mark = new TFocusMark(this);

    // A feature that wants the number changed asks for it: every change of the number goes
    // through the slider.
    connect(rowActions_, &TRowActions::numberWanted, TrackZahl, &TTrackBar::setPosition);
    connect(digitTouch_, &TDigitTouch::numberWanted, TrackZahl, &TTrackBar::setPosition);
    connect(columns_, &TColumns::numberWanted, TrackZahl, &TTrackBar::setPosition);
    connect(ascii_, &TAsciiTable::numberWanted, TrackZahl, &TTrackBar::setPosition);
    connect(fractions_, &TFractions::numberWanted, TrackZahl, &TTrackBar::setPosition);

    // The worked steps, the touched digits and written arithmetic follow once the handlers have
    // written the rows. Reset sets the base without a click, and leaves a number of 0 where it is.
    connect(TrackZahl, &TTrackBar::change, workedSteps_, &TWorkedSteps::follow);
    connect(UpDownN, &TUpDown::click, workedSteps_, &TWorkedSteps::follow);
    connect(Reset, &QPushButton::clicked, workedSteps_, &TWorkedSteps::follow);
    connect(TrackZahl, &TTrackBar::change, digitTouch_, &TDigitTouch::follow);
    connect(UpDownN, &TUpDown::click, digitTouch_, &TDigitTouch::follow);
    connect(Reset, &QPushButton::clicked, digitTouch_, &TDigitTouch::follow);
    connect(TrackZahl, &TTrackBar::change, columns_, &TColumns::follow);
    connect(UpDownN, &TUpDown::click, columns_, &TColumns::follow);
    connect(Reset, &QPushButton::clicked, columns_, &TColumns::follow);
    connect(TrackZahl, &TTrackBar::change, ascii_, &TAsciiTable::follow);
    connect(Reset, &QPushButton::clicked, ascii_, &TAsciiTable::follow);
    // The flags of written arithmetic take the width of the signed readings, and set it.
    columns_->setSignedWidth(workedSteps_->signedWidth());
    connect(workedSteps_, &TWorkedSteps::signedWidthChanged, columns_, &TColumns::setSignedWidth);
    connect(columns_, &TColumns::signedWidthWanted, workedSteps_, &TWorkedSteps::setSignedWidth);
    // The fractions view's ways to a pattern take the point's reading and its width, and set
    // them: one Qm.n format and one float format in the whole window.
    const auto formatsToFractions = [steps = workedSteps_, fractions = fractions_] {
        const PointReading &point = steps->pointReading();
        const auto width = static_cast<engine::SignedWidth>(steps->signedWidth());
        fractions->setPointFormats(
            {width,
             static_cast<std::uint8_t>(std::min<int>(point.fractionBits, engine::BitCount(width))),
             point.twosComplement, point.format});
    };
    formatsToFractions();
    connect(workedSteps_, &TWorkedSteps::pointReadingChanged, fractions_, formatsToFractions);
    connect(workedSteps_, &TWorkedSteps::signedWidthChanged, fractions_, formatsToFractions);
    connect(
        fractions_, &TFractions::pointFormatsWanted, workedSteps_,
        [steps = workedSteps_](const PointFormats &formats) {
            steps->setSignedWidth(engine::BitCount(formats.width));
            steps->setPointReading({formats.fractionBits, formats.twosComplement, formats.format});
        });

    // The zoom, to every feature that scales.
    connect(contentScale_, &TContentScale::zoomed, mark, &TFocusMark::setScale);
    connect(contentScale_, &TContentScale::zoomed, workedSteps_, &TWorkedSteps::setScale);
    connect(contentScale_, &TContentScale::zoomed, practice_, &TPractice::setZoom);
    connect(contentScale_, &TContentScale::zoomed, rowActions_, &TRowActions::setScale);
    connect(contentScale_, &TContentScale::zoomed, columns_, &TColumns::setScale);
    connect(contentScale_, &TContentScale::zoomed, worksheets_, &TWorksheets::setScale);
    connect(contentScale_, &TContentScale::zoomed, fractions_, &TFractions::setScale);
    connect(contentScale_, &TContentScale::zoomed, ascii_, &TAsciiTable::setScale);

    // The row menu: the row's own entries, then each feature's, in this order.
    connect(rowActions_, &TRowActions::fillingRowMenu, rowCover_, &TRowCover::addTo);
    connect(rowActions_, &TRowActions::fillingRowMenu, practice_, &TPractice::addTo);
    connect(rowActions_, &TRowActions::fillingRowMenu, digitTouch_, &TDigitTouch::addTo);
    connect(rowActions_, &TRowActions::fillingRowMenu, worksheets_, &TWorksheets::addTo);
    connect(rowActions_, &TRowActions::fillingRowMenu, columns_, &TColumns::addTo);
    connect(rowActions_, &TRowActions::fillingRowMenu, fractions_, &TFractions::addTo);
    connect(rowActions_, &TRowActions::fillingRowMenu, ascii_, &TAsciiTable::addTo);
    connect(rowActions_, &TRowActions::fillingRowMenu, workedSteps_, &TWorkedSteps::addTo);

    // The keys of the views and of the digit cursor act while they stand.
    connect(workedSteps_, &TWorkedSteps::viewMade, keys, &TKeyRouter::watchMethodsView);
    connect(columns_, &TColumns::viewMade, keys, &TKeyRouter::watchColumnsView);
    connect(fractions_, &TFractions::viewMade, keys, &TKeyRouter::watchFractionsView);
    connect(ascii_, &TAsciiTable::viewMade, keys, &TKeyRouter::watchAsciiView);
    connect(digitTouch_, &TDigitTouch::cursorShown, keys, &TKeyRouter::takeCursorKeys);

    connect(rowCover_, &TRowCover::changed, workedSteps_, &TWorkedSteps::setWithheld);
    // A screen reader learns no more of a covered row than the eye: the slider tells no value,
    // and the last announcement, which may have read the number, leaves the tree.
    connect(rowCover_, &TRowCover::changed, TrackZahl, &TTrackBar::setCovered);
    connect(rowCover_, &TRowCover::changed, this, [this](bool anyCovered) {
        if (anyCovered && announcer_) {
            announcer_->clear();
        }
    });
    connect(rowCover_, &TRowCover::changed, digitTouch_, &TDigitTouch::coversChanged);
    connect(rowCover_, &TRowCover::changed, columns_, &TColumns::setCovered);
    connect(rowCover_, &TRowCover::changed, ascii_, &TAsciiTable::setCovered);
    connect(digitTouch_, &TDigitTouch::fullFormsWanted, this, &TZaehlen::TrackZahlChange);
    workedSteps_->setTipDetail(
        [touch = digitTouch_](const TLabel *row, QPoint at) { return touch->bitLine(row, at); });

    // Practice holds the number: the features that would move or show it wait, and the window
    // holds its controls.
    connect(practice_, &TPractice::holdWanted, rowActions_, &TRowActions::setHeld);
    connect(practice_, &TPractice::holdWanted, digitTouch_, &TDigitTouch::setHeld);
    connect(practice_, &TPractice::holdWanted, columns_, &TColumns::setHeld);
    connect(practice_, &TPractice::holdWanted, ascii_, &TAsciiTable::setHeld);
    connect(practice_, &TPractice::holdWanted, fractions_, &TFractions::setHeld);
    connect(practice_, &TPractice::holdWanted, this, &TZaehlen::holdForPractice);
    connect(practice_, &TPractice::taskWanted, this, &TZaehlen::showTask);
    connect(practice_, &TPractice::finished, rowActions_,
            [actions = rowActions_](const QString &summary) { actions->showResult(summary); });

    connect(practice_, &TPractice::announced, this, &TZaehlen::announce);
    connect(rowActions_, &TRowActions::announced, this, &TZaehlen::announce);
    connect(workedSteps_, &TWorkedSteps::announced, this, &TZaehlen::announce);
    connect(worksheets_, &TWorksheets::announced, this, &TZaehlen::announce);
    connect(columns_, &TColumns::announced, this, &TZaehlen::announce);
    connect(fractions_, &TFractions::announced, this, &TZaehlen::announce);
    connect(ascii_, &TAsciiTable::announced, this, &TZaehlen::announce);
}

void TZaehlen::announce(const QString &spoken) {
    if (!announcer_) {
        announcer_ = new TAnnouncer(this);
    }
    announcer_->announce(spoken);
}

void TZaehlen::holdForPractice(bool held) {
    if (held) {
        held_ = Held{state_.Zahl, state_.Basis, {}, QApplication::focusWidget()};
        // The window holds the focus until practice's answer line takes it: a control that is
        // disabled or hidden with the focus would hand it on along the tab chain.
        setFocus();
        for (std::size_t i = 0; i < NumberRows::Count; ++i) {
            held_.rows[i] = {rows[i].number->caption(), rows[i].check->isChecked(),
                             rows[i].shown()};
        }
    } else {
        TrackZahl->setPosition(held_.zahl);
        if (state_.Basis != held_.basis) {
            UpDownN->setPosition(held_.basis);
            UpDownNClick();
        }
        for (std::size_t i = 0; i < NumberRows::Count; ++i) {
            rows[i].number->setCaption(held_.rows[i].text);
            rows[i].check->setChecked(held_.rows[i].checked);
            rows[i].number->setVisible(held_.rows[i].shown);
            rows[i].caption->show();
        }
        UpDownN->show();
    }
    for (QWidget *control : heldByTask()) {
        control->setEnabled(!held);
    }
    TrackZahl->setVisible(!held);
    if (!held) {
        // Back where it was; where no control had it, with the window itself, so that no key
        // meant for the answer lands on a button.
        QWidget *focus = held_.focus;
        if (focus && focus != this && focus->window() == this && focus->isVisible() &&
            focus->isEnabled()) {
            focus->setFocus();
        } else {
            setFocus();
        }
    }
}

void TZaehlen::showTask(int zahl, int basis, engine::NumberSystem given,
                        engine::NumberSystem asked) {
    if (basis != 0 && basis != state_.Basis) {
        UpDownN->setPosition(basis);
        UpDownNClick();
    }
    TrackZahl->setPosition(zahl);
    for (const NumberRow &row : rows) {
        const bool part = row.system == given || row.system == asked;
        row.number->setVisible(part);
        row.caption->setVisible(part);
        row.check->setChecked(part);
    }
    UpDownN->setVisible(rows.of(engine::NumberSystem::BaseN).shown());
}

void TZaehlen::finishAfterShow() {
    placeOnScreen(this);
    // The installed theme icon is the same drawing, and the desktop finds it through the
    // desktop file: searching the icon themes here would only slow the start.
    setIconOnceDrawn(this);
    contentScale_->fit();
    contentScale_->keepWhole();
}

void TZaehlen::stepDigit(Digit digit, void (CounterState::*operation)(Digit)) {
    state_.SetDigitRow(digitRowFromCaptions());
    (state_.*operation)(digit);
    writeDigitCaption(digit);
    announceStepWidth();
}

engine::DigitRow TZaehlen::digitRowFromCaptions() const {
    const std::array<const TLabel *, 4> labels = {LabelT, LabelH, LabelZ, LabelE};
    engine::DigitRow row{};
    for (std::size_t i = 0; i < row.size(); ++i) {
        const QString caption = labels[i]->caption();
        row[i] = caption.size() == 1 ? caption.front().toLatin1() : '?';
    }
    return row;
}

void TZaehlen::writeDigitCaption(Digit digit) {
    const std::array<TLabel *, 4> labels = {LabelT, LabelH, LabelZ, LabelE};
    labels[indexOf(digit)]->setCaption(QString(QChar::fromLatin1(state_.Digits[indexOf(digit)])));
}

// The whole d, for a screen reader, as the description of "+/- d mit d =".
void TZaehlen::announceStepWidth() { Label2->setAccessibleDescription(tr("d = %1").arg(state_.d)); }
