// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keyrouter.h"

#include "contentscale.h"
#include "keymap.h"
#include "rowactions.h"
#include "rowcover.h"
#include "tlabel.h"
#include "tpractice.h"
#include "tspinbutton.h"
#include "workedsteps.h"
#include "zaehlen1.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

using namespace zaehlen1;

TKeyRouter::TKeyRouter(TZaehlen *window, TRowActions *actions, TWorkedSteps *steps,
                       TContentScale *zoom)
    : QObject(window), window_(window), actions_(actions), steps_(steps), zoom_(zoom) {
    tellKeys();
    window->installEventFilter(this);
}

// Each spin half and base arrow names its key in its tooltip and to a screen reader; a push
// button gets its key as its shortcut, which also tells a screen reader, and names it in its
// tooltip.
void TKeyRouter::tellKeys() {
    for (const KeyBinding &binding : keyMap()) {
        if (!binding.control) {
            continue;
        }
        QWidget *control = window_->findChild<QWidget *>(QLatin1StringView(binding.control),
                                                         Qt::FindDirectChildrenOnly);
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
    // Escape closes the worked steps, which never have the focus themselves.
    if (event.key() == Qt::Key_Escape && steps_->close()) {
        return true;
    }
    const TPractice *practice = window_->practiceIfMade();
    if (practice && practice->active()) {
        return pressInPractice(event);
    }
    const KeyBinding *binding = bindingFor(event);
    if (!binding) {
        return false;
    }
    if (event.isAutoRepeat()) {
        return true; // a held key repeats on the spin button's own rhythm
    }
    switch (binding->command) {
    case KeyCommand::Hold:
        if (heldByKey_) {
            heldByKey_->releaseKey();
        }
        heldByKey_ = window_->findChild<TSpinButton *>(QLatin1StringView(binding->control),
                                                       Qt::FindDirectChildrenOnly);
        heldKey_ = event.key();
        heldScanCode_ = event.nativeScanCode();
        heldByKey_->pressKey(binding->half);
        break;
    case KeyCommand::Click:
        break; // a push button's key is its shortcut, which Qt runs before a key event
    case KeyCommand::CopyDecimal:
        actions_->copyRow(actions_->decimalRow());
        break;
    case KeyCommand::CopyRow:
        actions_->copyRow(window_->findChild<TLabel *>(QLatin1StringView(binding->control),
                                                       Qt::FindDirectChildrenOnly));
        break;
    case KeyCommand::RowMenu:
        actions_->openKeyboardMenu();
        break;
    case KeyCommand::Paste:
        actions_->paste();
        break;
    case KeyCommand::EnterNumber:
        actions_->openEntry();
        break;
    case KeyCommand::PlaceValues:
        steps_->nextPlaceValuesRow();
        break;
    case KeyCommand::WorkedMethodRow:
        steps_->nextMethodRow();
        break;
    case KeyCommand::WorkedMethodNext:
        steps_->nextMethod();
        break;
    case KeyCommand::Practice:
        window_->practice()->start();
        break;
    case KeyCommand::Hint:
        break; // help is there only in practice
    case KeyCommand::CoverNext:
        window_->rowCover()->coverNext();
        break;
    case KeyCommand::UncoverAll:
        window_->rowCover()->uncoverAll();
        break;
    case KeyCommand::DigitCursor:
        emit digitCursorKey();
        break;
    case KeyCommand::ZoomIn:
    case KeyCommand::ZoomOut:
    case KeyCommand::ZoomReset:
    case KeyCommand::FullScreen:
        zoom(binding->command);
        break;
    }
    return true;
}

// While a task stands, Enter checks or goes on, U ends practice, the help key helps and the
// Menu key opens the practice menu; every other key of the map would move the number, tell it
// or show it in another row, and does nothing. Push buttons' keys are shortcuts: only Ende's
// is left enabled.
bool TKeyRouter::pressInPractice(const QKeyEvent &event) {
    TPractice *practice = window_->practiceIfMade();
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) {
        if (!event.isAutoRepeat()) {
            practice->enter();
        }
        return true;
    }
    const KeyBinding *binding = bindingFor(event);
    if (!binding) {
        return false;
    }
    if (event.isAutoRepeat()) {
        return true;
    }
    switch (binding->command) {
    case KeyCommand::Practice:
        practice->stop();
        break;
    case KeyCommand::Hint:
        practice->hint();
        break;
    case KeyCommand::RowMenu:
        actions_->openKeyboardMenu();
        break;
    case KeyCommand::ZoomIn:
    case KeyCommand::ZoomOut:
    case KeyCommand::ZoomReset:
    case KeyCommand::FullScreen:
        zoom(binding->command);
        break;
    default:
        break;
    }
    return true;
}

// The zoom's keys act in and out of practice: they change no number.
void TKeyRouter::zoom(KeyCommand command) {
    switch (command) {
    case KeyCommand::ZoomIn:
        zoom_->zoomIn();
        break;
    case KeyCommand::ZoomOut:
        zoom_->zoomOut();
        break;
    case KeyCommand::ZoomReset:
        zoom_->zoomReset();
        break;
    case KeyCommand::FullScreen:
        zoom_->toggleFullScreen();
        break;
    default:
        break;
    }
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
