// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/tkeyrouter.h"

#include "controls/tlabel.h"
#include "controls/tspinbutton.h"
#include "window/ascii/tasciitable.h"
#include "window/columns/tcolumns.h"
#include "window/fractions/tfractions.h"
#include "window/keymap.h"
#include "window/methods/tworkedsteps.h"
#include "window/practice/tpractice.h"
#include "window/touch/tdigittouch.h"
#include "window/trowactions.h"
#include "window/trowcover.h"
#include "window/windowcontrols.h"
#include "window/worksheet/tworksheets.h"
#include "window/zoom/tcontentscale.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

using namespace ui;

// While the digit cursor is in a row, its keys act wherever the window's focus is, before the
// focused control takes them: a filter of the whole application, installed only then.
class TKeyRouter::CursorKeys : public QObject {
public:
    explicit CursorKeys(TKeyRouter *router) : QObject(router), router_(router) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            auto *widget = qobject_cast<QWidget *>(watched);
            if (widget && widget->window() == router_->window_) {
                return router_->pressAtCursor(static_cast<const QKeyEvent &>(*event));
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    TKeyRouter *router_;
};

TKeyRouter::TKeyRouter(QWidget *window, const WindowControls &controls, const Peers &peers)
    : QObject(window), window_(window), controls_(controls), peers_(peers),
      cursorKeys_(new CursorKeys(this)) {
    tellKeys(controls);
    window->installEventFilter(this);
}

// The worked steps' view takes its keys once the focus went into it by its key.
void TKeyRouter::watchMethodsView(QWidget *view) { methodsView_ = view; }

void TKeyRouter::watchColumnsView(QWidget *view) {
    columnsView_ = view;
    view->installEventFilter(this);
}

void TKeyRouter::watchFractionsView(QWidget *view) {
    fractionsView_ = view;
    view->installEventFilter(this);
}

void TKeyRouter::watchAsciiView(QWidget *view) {
    asciiView_ = view;
    view->installEventFilter(this);
}

void TKeyRouter::takeCursorKeys(bool taken) {
    if (taken) {
        qApp->installEventFilter(cursorKeys_);
    } else {
        qApp->removeEventFilter(cursorKeys_);
    }
}

// Each spin half and base arrow names its key in its tooltip and to a screen reader; a push
// button gets its key as its shortcut, which also tells a screen reader, and names it in its
// tooltip.
void TKeyRouter::tellKeys(const WindowControls &controls) {
    for (const KeyBinding &binding : keyMap()) {
        if (!binding.control) {
            continue;
        }
        QWidget *control = controls.named(binding.control);
        Q_ASSERT_X(control, "TKeyRouter", binding.control);
        if (binding.command == KeyCommand::Hold) {
            auto *spin = static_cast<TSpinButton *>(control);
            spin->setHalfHelp(
                binding.half,
                tr("%1 (Taste: %2)").arg(spin->halfName(binding.half), keyText(binding)),
                portableKeyText(binding));
        } else if (binding.command == KeyCommand::Click) {
            auto *button = static_cast<QPushButton *>(control);
            button->setShortcut(QKeySequence(binding.key));
            button->installEventFilter(this);
            button->setToolTip(tr("%1 (Taste: %2)").arg(button->toolTip(), keyText(binding)));
        }
    }
}

bool TKeyRouter::eventFilter(QObject *watched, QEvent *event) {
    if (watched == window_ && event->type() == QEvent::KeyPress) {
        return press(static_cast<const QKeyEvent &>(*event));
    }
    if (watched == columnsView_ && event->type() == QEvent::KeyPress) {
        return pressIn(KeyPlace::ColumnsView, static_cast<const QKeyEvent &>(*event));
    }
    if (watched == fractionsView_ && event->type() == QEvent::KeyPress) {
        return pressIn(KeyPlace::FractionsView, static_cast<const QKeyEvent &>(*event));
    }
    if (watched == asciiView_ && event->type() == QEvent::KeyPress) {
        return pressIn(KeyPlace::AsciiView, static_cast<const QKeyEvent &>(*event));
    }
    if (watched == methodsView_ && event->type() == QEvent::KeyPress) {
        return pressIn(KeyPlace::MethodsView, static_cast<const QKeyEvent &>(*event));
    }
    if (watched == window_ && event->type() == QEvent::KeyRelease) {
        return release(static_cast<const QKeyEvent &>(*event));
    }
    // A push button clicks on its shortcut only after showing itself pressed for 100 ms, so
    // that a key typed in between acted before it: it clicks at once, in the keys' order.
    if (event->type() == QEvent::Shortcut &&
        !static_cast<const QShortcutEvent *>(event)->isAmbiguous()) {
        if (auto *button = qobject_cast<QPushButton *>(watched)) {
            button->click();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

bool TKeyRouter::press(const QKeyEvent &event) {
    const KeyBinding *binding = bindingFor(event);
    if (!binding) {
        return false;
    }
    const bool task = peers_.practice->active();
    if (task && !binding->duringTask) {
        return true; // it would move the number, tell it or show it in another row
    }
    if (event.isAutoRepeat()) {
        // A held key repeats on the spin button's own rhythm; the others act once, and Enter is
        // the window's only in practice.
        return binding->command != KeyCommand::Next || task;
    }
    if (binding->command == KeyCommand::Hold) {
        heldKey_ = event.key();
        heldScanCode_ = event.nativeScanCode();
    }
    return run(*binding);
}

// A view's keys act once each: the view takes every other key itself.
bool TKeyRouter::pressIn(KeyPlace place, const QKeyEvent &event) {
    const KeyBinding *binding = bindingFor(event, place);
    if (!binding || event.isAutoRepeat()) {
        return false;
    }
    return run(*binding);
}

// A held arrow steps on; Space switches its bit once. The release of a key the cursor took is
// the cursor's too.
bool TKeyRouter::pressAtCursor(const QKeyEvent &event) {
    const KeyBinding *binding = bindingFor(event, KeyPlace::DigitCursor);
    if (!binding || !peers_.touch->cursorTakesKeys()) {
        return false;
    }
    if (event.type() == QEvent::KeyRelease ||
        (event.isAutoRepeat() && binding->command == KeyCommand::DigitCursorBit)) {
        return true;
    }
    return run(*binding);
}

// Runs a key's command; false where it had nothing to do and the key is left to others.
bool TKeyRouter::run(const KeyBinding &binding) {
    TRowActions *actions = peers_.actions;
    switch (binding.command) {
    case KeyCommand::Hold:
        if (heldByKey_) {
            heldByKey_->releaseKey();
        }
        heldByKey_ = static_cast<TSpinButton *>(controls_.named(binding.control));
        heldByKey_->pressKey(binding.half);
        break;
    case KeyCommand::Click:
        break; // a push button's key is its shortcut, which Qt runs before a key event
    case KeyCommand::CopyDecimal:
        actions->copyRow(actions->decimalRow());
        break;
    case KeyCommand::CopySigned:
        actions->copySigned();
        break;
    case KeyCommand::CopyRow:
        actions->copyRow(static_cast<const TLabel *>(controls_.named(binding.control)));
        break;
    case KeyCommand::RowMenu:
        actions->openKeyboardMenu();
        break;
    case KeyCommand::Paste:
        actions->paste();
        break;
    case KeyCommand::EnterNumber:
        actions->openEntry();
        break;
    case KeyCommand::PlaceValues:
        peers_.steps->nextPlaceValuesRow();
        break;
    case KeyCommand::WorkedMethodRow:
        peers_.steps->nextMethodRow();
        break;
    case KeyCommand::WorkedMethodNext:
        peers_.steps->nextMethod();
        break;
    case KeyCommand::SignedWidth:
        peers_.steps->nextSignedWidth();
        break;
    case KeyCommand::BinaryPointLeft:
        peers_.steps->moveBinaryPoint(1);
        break;
    case KeyCommand::BinaryPointRight:
        peers_.steps->moveBinaryPoint(-1);
        break;
    case KeyCommand::FixedSign:
        peers_.steps->nextFixedSign();
        break;
    case KeyCommand::FloatFormatNext:
        peers_.steps->nextFloatFormat(1);
        break;
    case KeyCommand::FloatFormatPrevious:
        peers_.steps->nextFloatFormat(-1);
        break;
    case KeyCommand::HammingBits:
        peers_.steps->nextHammingBits();
        break;
    case KeyCommand::Fractions:
        peers_.fractions->toggle();
        break;
    case KeyCommand::CloseFractions:
        return peers_.fractions->close();
    case KeyCommand::FractionsAdopt:
        peers_.fractions->adopt();
        break;
    case KeyCommand::Ascii:
        peers_.ascii->toggle();
        break;
    case KeyCommand::CloseAscii:
        return peers_.ascii->close();
    case KeyCommand::ReadWorkedMethod:
        if (peers_.steps->enterView() && methodsView_) {
            methodsView_->installEventFilter(this);
        }
        break;
    case KeyCommand::LeaveWorkedMethod:
        return peers_.steps->leaveView();
    case KeyCommand::Practice:
        peers_.practice->toggle();
        break;
    case KeyCommand::Worksheet:
        peers_.worksheets->open();
        break;
    case KeyCommand::Hint:
        peers_.practice->hint(); // help is there only in practice
        break;
    case KeyCommand::CoverNext:
        peers_.cover->coverNext();
        break;
    case KeyCommand::UncoverAll:
        peers_.cover->uncoverAll();
        break;
    case KeyCommand::DigitCursor:
        peers_.touch->nextRow();
        break;
    case KeyCommand::DigitCursorLeft:
        peers_.touch->moveCursor(true);
        break;
    case KeyCommand::DigitCursorRight:
        peers_.touch->moveCursor(false);
        break;
    case KeyCommand::DigitCursorUp:
        peers_.touch->stepCursorDigit(true);
        break;
    case KeyCommand::DigitCursorDown:
        peers_.touch->stepCursorDigit(false);
        break;
    case KeyCommand::DigitCursorBit:
        peers_.touch->switchCursorBit();
        break;
    case KeyCommand::ZoomIn:
        peers_.zoom->zoomIn();
        break;
    case KeyCommand::ZoomOut:
        peers_.zoom->zoomOut();
        break;
    case KeyCommand::ZoomReset:
        peers_.zoom->zoomReset();
        break;
    case KeyCommand::FullScreen:
        peers_.zoom->toggleFullScreen();
        break;
    case KeyCommand::Close:
        // The one chain of Escape: the nearest thing over the window closes first.
        return peers_.touch->leave() || peers_.steps->close() || peers_.columns->close();
    case KeyCommand::Columns:
        peers_.columns->toggle();
        break;
    case KeyCommand::CloseColumns:
        return peers_.columns->close();
    case KeyCommand::ColumnsNextOp:
        peers_.columns->nextOperation();
        break;
    case KeyCommand::ColumnsAdopt:
        peers_.columns->adopt();
        break;
    case KeyCommand::ColumnsAdder:
        peers_.columns->toggleAdder();
        break;
    case KeyCommand::ColumnsAdderWidth:
        peers_.columns->nextAdderWidth();
        break;
    case KeyCommand::Next:
        if (!peers_.practice->active()) {
            return false;
        }
        peers_.practice->enter();
        break;
    }
    return true;
}

bool TKeyRouter::release(const QKeyEvent &event) {
    // The physical key that comes up ends the hold, whatever it now means: a + typed with
    // Shift comes up as = when Shift is released first. Without scan codes, the key decides.
    const bool sameKey =
        heldScanCode_ != 0 ? event.nativeScanCode() == heldScanCode_ : event.key() == heldKey_;
    if (heldByKey_ && !event.isAutoRepeat() && sameKey) {
        heldByKey_->releaseKey();
        heldByKey_ = nullptr;
        return true;
    }
    return false;
}
