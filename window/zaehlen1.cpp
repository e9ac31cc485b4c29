// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zaehlen1.h"

#include "accessibility.h"
#include "appicon.h"
#include "basiscaption.h"
#include "captions.h"
#include "controls.h"
#include "fitting.h"
#include "fonts.h"
#include "keymap.h"
#include "number_texts.h"
#include "palette.h"
#include "parse_number.h"
#include "placement.h"
#include "readnumber.h"
#include "texts.h"
#include "tfocusmark.h"
#include "tlabel.h"
#include "tplacevaluepanel.h"
#include "tplacevaluetip.h"
#include "tspinbutton.h"
#include "ttrackbar.h"
#include "tupdown.h"
#include "tzahlentry.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QToolTip>

#include <algorithm>
#include <string_view>

using zaehlen::CounterState;
using zaehlen::Digit;
using namespace zaehlen1;

namespace {

QString latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::size_t indexOf(Digit digit) { return static_cast<std::size_t>(digit); }

} // namespace

TZaehlen::TZaehlen(QWidget *parent) : QWidget(parent) {
    registerFontSubstitutions();
    installAccessibility();
    setObjectName("Zaehlen");
    setWindowTitle(WindowCaption);
    // Neither the icon nor the fonts are needed for the window to appear: they follow from the
    // event loop, right after the window is shown and before its first paint.
    QMetaObject::invokeMethod(this, &TZaehlen::finishAfterShow, Qt::QueuedConnection);
    setPalette(windowPalette());
    setAutoFillBackground(true);
    QFont windowFont(FontFamily);
    windowFont.setPixelSize(FontPixels);
    setFont(windowFont);
    resize(ClientSize);

    QWidget *previousInTabOrder = nullptr;
    for (const ControlSpec &entry : controls()) {
        QWidget *widget = createControl(entry);
        if (widget->focusPolicy() != Qt::NoFocus) {
            if (previousInTabOrder) {
                setTabOrder(previousInTabOrder, widget);
            }
            previousInTabOrder = widget;
        }
    }

    LDez = control<TLabel>("LDez");
    LBin = control<TLabel>("LBin");
    LHex = control<TLabel>("LHex");
    LBaseN = control<TLabel>("LBaseN");
    Dez = control<TLabel>("Dez");
    Bin = control<TLabel>("Bin");
    Hex = control<TLabel>("Hex");
    BaseN = control<TLabel>("BaseN");
    LabelT = control<TLabel>("LabelT");
    LabelH = control<TLabel>("LabelH");
    LabelZ = control<TLabel>("LabelZ");
    LabelE = control<TLabel>("LabelE");
    CheckDez = control<QCheckBox>("CheckDez");
    CheckBin = control<QCheckBox>("CheckBin");
    CheckHex = control<QCheckBox>("CheckHex");
    CheckBaseN = control<QCheckBox>("CheckBaseN");
    TrackZahl = control<TTrackBar>("TrackZahl");
    UpDownN = control<TUpDown>("UpDownN");
    Label2 = control<TLabel>("Label2");
    digitLabels_ = {LabelT, LabelH, LabelZ, LabelE};
    for (const ControlSpec &entry : controls()) {
        if (entry.describedBy) {
            control<TLabel>(entry.name)->setDescribedBy(control<TLabel>(entry.describedBy));
        }
    }

    auto *tips = new TPlaceValueTip(this, [this](const QWidget *row) {
        return std::pair{state_.Zahl, baseOf(static_cast<const TLabel *>(row))};
    });
    for (TLabel *row : {Dez, Hex, Bin, BaseN}) {
        row->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(row, &QWidget::customContextMenuRequested, this,
                [this, row](QPoint at) { showRowMenu(row, at); });
        tips->watch(row);
    }

    applyHelp();
    new TFocusMark(this);

    placeOnScreen(this);

    FormCreate();
}

template <typename Control> Control *TZaehlen::control(const char *name) const {
    auto *found = findChild<Control *>(QLatin1StringView(name), Qt::FindDirectChildrenOnly);
    Q_ASSERT_X(found, "TZaehlen", name);
    return found;
}

QWidget *TZaehlen::createControl(const ControlSpec &entry) {
    QWidget *widget = nullptr;
    switch (entry.kind) {
    case Kind::Label: {
        auto *label = new TLabel(this);
        label->setAlignment(entry.alignment | Qt::AlignTop);
        if (entry.background != NoColour) {
            QPalette colours = label->palette();
            colours.setColor(QPalette::Window, QColor::fromRgb(entry.background));
            label->setPalette(colours);
            label->setAutoFillBackground(true);
        }
        label->setCaption(QString::fromUtf8(entry.text));
        widget = label;
        break;
    }
    case Kind::CheckBox: {
        auto *box = new QCheckBox(this);
        box->setChecked(true);
        connect(box, &QCheckBox::clicked, this, entry.onEvent);
        widget = box;
        break;
    }
    case Kind::TrackBar: {
        auto *track = new TTrackBar(this);
        track->setRange(0, zaehlen::MaxZahl);
        track->setPageStep(TrackPageSize);
        track->setSingleStep(TrackLineSize);
        track->setPosition(0);
        connect(track, &TTrackBar::change, this, entry.onEvent);
        widget = track;
        break;
    }
    case Kind::SpinButton: {
        auto *spin = new TSpinButton(this);
        connect(spin, &TSpinButton::upClick, this, entry.onEvent);
        connect(spin, &TSpinButton::downClick, this, entry.onDown);
        widget = spin;
        break;
    }
    case Kind::UpDown: {
        auto *upDown = new TUpDown(this);
        upDown->setRange(zaehlen::MinBasis, zaehlen::MaxBasis);
        upDown->setPosition(zaehlen::StartBasis);
        connect(upDown, &TUpDown::click, this, entry.onEvent);
        widget = upDown;
        break;
    }
    case Kind::PushButton: {
        auto *button = new QPushButton(QString::fromUtf8(entry.text), this);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, entry.onEvent);
        widget = button;
        break;
    }
    }
    widget->setObjectName(QLatin1StringView(entry.name));
    if (entry.accessibleName) {
        widget->setAccessibleName(QString::fromUtf8(entry.accessibleName));
    }
    if (auto *spin = qobject_cast<TSpinButton *>(widget); spin && entry.upName) {
        spin->setHalfNames(QString::fromUtf8(entry.upName), QString::fromUtf8(entry.downName));
    }
    if (entry.fontPixels != 0) {
        QFont controlFont = font();
        controlFont.setPixelSize(entry.fontPixels);
        controlFont.setBold(entry.bold);
        widget->setFont(controlFont);
    }
    widget->setGeometry(entry.geometry);
    if (auto *label = qobject_cast<TLabel *>(widget)) {
        label->setSizing(entry.sizing);
        label->setReading(entry.reading);
    }
    return widget;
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
    const zaehlen::DisplayTexts texts = zaehlen::MakeDisplayTexts(state_.Zahl, state_.Basis);
    Dez->setCaption(latin1(texts.dez));
    Hex->setCaption(latin1(texts.hex));
    Bin->setCaption(latin1(texts.bin));
    BaseN->setCaption(latin1(texts.baseN));
    followPlaceValues();
}

void TZaehlen::CheckDezClick() { Dez->setVisible(CheckDez->isChecked()); }
void TZaehlen::CheckBinClick() { Bin->setVisible(CheckBin->isChecked()); }
void TZaehlen::CheckHexClick() { Hex->setVisible(CheckHex->isChecked()); }
void TZaehlen::CheckBaseNClick() { BaseN->setVisible(CheckBaseN->isChecked()); }

void TZaehlen::UpDownNClick() {
    state_.SetBasis(UpDownN->position());
    LBaseN->setCaption(basisCaption(state_.Basis));
    BaseN->setCaption(latin1(zaehlen::BaseNText(state_.Zahl, state_.Basis)));
    followPlaceValues();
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

void TZaehlen::finishAfterShow() {
    placeOnScreen(this);
    // The installed theme icon is the same drawing, and the desktop finds it through the
    // desktop file: searching the icon themes here would only slow the start.
    setWindowIcon(appIcon());
    using namespace zaehlen;
    shrinkFontToFit(Dez, {DezShape});
    shrinkFontToFit(Hex, {HexShape});
    shrinkFontToFit(Bin, {BinShape});
    shrinkFontToFit(BaseN, {BaseNShape(3), BaseNShape(4), BaseNShape(5), BaseNShape(6),
                            BaseNShape(7), BaseNShape(8), BaseNShape(9)});
    fitCaptions(this);
}

void TZaehlen::showRowMenu(TLabel *row, QPoint at) {
    using namespace texts;
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(QString::fromUtf8(Copy), this, [this, row] { copyRow(row); });
    const zaehlen::ShortText<26> prefixed = zaehlen::PrefixedDigits(state_.Zahl, baseOf(row));
    if (prefixed.view() != zaehlen::NumberDigits(state_.Zahl, baseOf(row)).view()) {
        menu->addAction(QString::fromUtf8(CopyAs).arg(latin1(prefixed)), this,
                        [this, row] { copyRow(row, true); });
    }
    menu->addSeparator();
    menu->addAction(QString::fromUtf8(row == Dez ? PasteKey : Paste), this,
                    [this, row] { paste(row); });
    menu->addAction(QString::fromUtf8(EnterNumber), this, &TZaehlen::openEntry);
    menu->addSeparator();
    QAction *placeValues = menu->addAction(QString::fromUtf8(PlaceValues), this,
                                           [this, row] { togglePlaceValues(row); });
    placeValues->setCheckable(true);
    placeValues->setChecked(placeValues_ && placeValues_->row() == row);
    menu->popup(row->mapToGlobal(at));
}

void TZaehlen::togglePlaceValues(TLabel *row) {
    if (!placeValues_) {
        placeValues_ = new TPlaceValuePanel(this);
        // The rows and the gaps between them, down to the captions of the step buttons.
        QRect rows = LBaseN->geometry() | Dez->geometry();
        rows.setBottom(control<TLabel>("Label1")->geometry().top() - 1);
        placeValues_->setArea(rows);
    }
    if (placeValues_->row() == row) {
        placeValues_->hide();
        return;
    }
    QString caption = row->describedBy()->spokenText();
    if (caption.endsWith(u':')) {
        caption.chop(1);
    }
    placeValues_->setAccessibleName(QString::fromUtf8(texts::PlaceValuesOf).arg(caption));
    placeValues_->open(row, state_.Zahl, baseOf(row));
}

void TZaehlen::nextPlaceValues() {
    const std::array<TLabel *, 4> topToBottom = {BaseN, Hex, Bin, Dez};
    const QWidget *open = placeValues_ ? placeValues_->row() : nullptr;
    auto next =
        open ? std::find(topToBottom.begin(), topToBottom.end(), open) + 1 : topToBottom.begin();
    next =
        std::find_if(next, topToBottom.end(), [](const TLabel *row) { return row->isVisible(); });
    if (next != topToBottom.end()) {
        togglePlaceValues(*next);
    } else if (open) {
        placeValues_->hide();
    }
}

void TZaehlen::followPlaceValues() {
    if (placeValues_ && placeValues_->row()) {
        placeValues_->follow(state_.Zahl, baseOf(static_cast<const TLabel *>(placeValues_->row())));
    }
}

std::uint8_t TZaehlen::baseOf(const TLabel *row) const {
    return row == Hex ? 16 : row == Bin ? 2 : row == BaseN ? state_.Basis : 10;
}

void TZaehlen::copyRow(const TLabel *row, bool prefixed) {
    const std::uint8_t base = baseOf(row);
    QGuiApplication::clipboard()->setText(prefixed
                                              ? latin1(zaehlen::PrefixedDigits(state_.Zahl, base))
                                              : latin1(zaehlen::NumberDigits(state_.Zahl, base)));
}

bool TZaehlen::paste(TLabel *row) { return pasteText(QGuiApplication::clipboard()->text(), row); }

bool TZaehlen::pasteText(const QString &text, TLabel *row) {
    const ReadNumber read =
        readNumber(text, row ? std::optional<std::uint8_t>(baseOf(row)) : std::nullopt);
    if (!read.value) {
        TLabel *near = row ? row : Dez;
        QToolTip::showText(near->mapToGlobal(QPoint(0, near->height())),
                           QString::fromUtf8(texts::NotPasted).arg(read.reason), near, {},
                           texts::MessageMilliseconds);
        return false;
    }
    TrackZahl->setPosition(*read.value);
    return true;
}

void TZaehlen::openEntry() {
    // Made on first use: its line edit lays out text, which would delay the window's start.
    if (!entry_) {
        entry_ = new TZahlEntry(this);
        connect(entry_, &TZahlEntry::entered, this,
                [this](int zahl) { TrackZahl->setPosition(zahl); });
    }
    entry_->open(latin1(zaehlen::NumberDigits(state_.Zahl, 10)),
                 Dez->mapToGlobal(QPoint(Dez->width() / 3, Dez->height())));
}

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

void TZaehlen::stepDigit(Digit digit, void (CounterState::*operation)(Digit)) {
    state_.SetDigitRow(digitRowFromCaptions());
    (state_.*operation)(digit);
    writeDigitCaption(digit);
    announceStepWidth();
}

// The whole d, for a screen reader, as the description of "+/- d mit d =".
void TZaehlen::announceStepWidth() {
    Label2->setAccessibleDescription(QString::fromUtf8(texts::StepWidth).arg(state_.d));
}

// Tooltips, and the keys of the key map on the controls they act on: each spin half and base
// arrow names its key in its tooltip and to a screen reader; a push button gets its key as its
// shortcut, which also tells a screen reader.
void TZaehlen::applyHelp() {
    for (const texts::ControlTip &tip : texts::ControlTips) {
        control<QWidget>(tip.control)->setToolTip(QString::fromUtf8(tip.tip));
    }
    for (const KeyBinding &binding : keyMap()) {
        if (binding.command == KeyCommand::Hold) {
            auto *spin = control<TSpinButton>(binding.control);
            const QString tip =
                QString::fromUtf8(texts::WithKey)
                    .arg(spin->halfName(binding.half), QString::fromUtf8(binding.keyText));
            spin->setHalfHelp(binding.half, tip, portableKeyText(binding));
        } else if (binding.command == KeyCommand::Click) {
            control<QPushButton>(binding.control)->setShortcut(QKeySequence(binding.key));
        }
    }
}

void TZaehlen::keyPressEvent(QKeyEvent *event) {
    // Escape closes the place values, which never have the focus themselves.
    if (event->key() == Qt::Key_Escape && placeValues_ && placeValues_->row()) {
        placeValues_->hide();
        return;
    }
    const KeyBinding *binding = bindingFor(*event);
    if (!binding) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (event->isAutoRepeat()) {
        return; // a held key repeats on the spin button's own rhythm
    }
    switch (binding->command) {
    case KeyCommand::Hold:
        if (heldByKey_) {
            heldByKey_->releaseKey();
        }
        heldByKey_ = control<TSpinButton>(binding->control);
        heldKey_ = event->key();
        heldScanCode_ = event->nativeScanCode();
        heldByKey_->pressKey(binding->half);
        break;
    case KeyCommand::Click:
        break; // a push button's key is its shortcut, which Qt runs before a key event

    case KeyCommand::CopyDecimal:
        copyRow(Dez);
        break;
    case KeyCommand::Paste:
        paste();
        break;
    case KeyCommand::EnterNumber:
        openEntry();
        break;
    case KeyCommand::PlaceValues:
        nextPlaceValues();
        break;
    }
}

void TZaehlen::keyReleaseEvent(QKeyEvent *event) {
    // The physical key that comes up ends the hold, whatever it now means: a + typed with
    // Shift comes up as = when Shift is released first. Without scan codes, the key decides.
    const bool sameKey =
        heldScanCode_ != 0 ? event->nativeScanCode() == heldScanCode_ : event->key() == heldKey_;
    if (heldByKey_ && !event->isAutoRepeat() && sameKey) {
        heldByKey_->releaseKey();
        heldByKey_ = nullptr;
        return;
    }
    QWidget::keyReleaseEvent(event);
}

zaehlen::DigitRow TZaehlen::digitRowFromCaptions() const {
    zaehlen::DigitRow row{};
    for (std::size_t i = 0; i < row.size(); ++i) {
        const QString caption = digitLabels_[i]->caption();
        row[i] = caption.size() == 1 ? caption.front().toLatin1() : '?';
    }
    return row;
}

void TZaehlen::writeDigitCaption(Digit digit) {
    digitLabels_[indexOf(digit)]->setCaption(
        QString(QChar::fromLatin1(state_.Digits[indexOf(digit)])));
}
