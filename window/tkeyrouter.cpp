// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/tkeyrouter.h"

#include "controls/tlabel.h"
#include "controls/tspinbutton.h"
#include "window/columns/tcolumns.h"
#include "window/columns/tcolumnsview.h"
#include "window/keymap.h"
#include "window/methods/tworkedmethodsview.h"
#include "window/methods/tworkedsteps.h"
#include "window/practice/tpractice.h"
#include "window/touch/tdigittouch.h"
#include "window/trowactions.h"
#include "window/trowcover.h"
#include "window/windowcontrols.h"
#include "window/worksheet/tworksheets.h"
#include "window/zoom/tcontentscale.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

using namespace ui;

TKeyRouter::TKeyRouter(QWidget *window, const WindowControls &controls, const Peers &peers)
    : QObject(window), window_(window), controls_(controls), peers_(peers) {
    tellKeys(controls);
    window->installEventFilter(this);
    connect(peers.columns, &TColumns::viewMade, this, [this](QWidget *view) {
        columns_ = view;
        view->installEventFilter(this);
    });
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
    if (watched == columns_ && event->type() == QEvent::KeyPress) {
        return pressInColumns(static_cast<const QKeyEvent &>(*event));
    }
    if (watched == view_ && event->type() == QEvent::KeyPress) {
        return pressInView(static_cast<const QKeyEvent &>(*event));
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

// The view's steps take the keys that move the caret and copy; of the window's keys, only the
// one that left the window for the view, and Escape, act there.
bool TKeyRouter::pressInView(const QKeyEvent &event) {
    const KeyBinding *binding = bindingFor(event);
    if (!binding || event.isAutoRepeat()) {
        return false;
    }
    switch (binding->command) {
    case KeyCommand::ReadWorkedMethod:
        return peers_.steps->leaveView();
    case KeyCommand::Close:
        return run(*binding);
    default:
        return false;
    }
}

// The written arithmetic's view takes the keys its fields and lists use; of the window's keys,
// the one that opened it closes it, its own keys choose the operation and adopt the result, and
// Escape closes it: with the focus in it, it is what stands nearest.
bool TKeyRouter::pressInColumns(const QKeyEvent &event) {
    const KeyBinding *binding = bindingFor(event);
    if (!binding || event.isAutoRepeat()) {
        return false;
    }
    auto *view = static_cast<TColumnsView *>(columns_.data());
    switch (binding->command) {
    case KeyCommand::Columns:
    case KeyCommand::Close:
        return peers_.columns->close();
    case KeyCommand::ColumnsNextOp:
        view->nextOperation();
        return true;
    case KeyCommand::ColumnsAdopt:
        view->adopt();
        return true;
    default:
        return false;
    }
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
    case KeyCommand::ReadWorkedMethod:
        if (TWorkedMethodsView *view = peers_.steps->enterView()) {
            view_ = view;
            view->installEventFilter(this);
        }
        break;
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
    case KeyCommand::ColumnsNextOp:
    case KeyCommand::ColumnsAdopt:
        return false; // only in the view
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
