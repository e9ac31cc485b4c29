// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/trowactions.h"

#include "controls/tlabel.h"
#include "engine/parse_number.h"
#include "engine/signed_numbers.h"
#include "window/keymap.h"
#include "window/latin1.h"
#include "window/readnumber.h"
#include "window/scaling.h"
#include "window/tmessagetip.h"
#include "window/tzahlentry.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QTextDocumentFragment>

using ui::bindingFor;
using ui::KeyCommand;

namespace {

// The smallest of 8, 16 and 24 bits that holds z: the width whose signed reading of z a
// negative entry gives back.
engine::SignedWidth holdingWidth(std::int32_t z) {
    // With 251 this picks 8 bits, whose signed reading is -5. With 300 it picks 16 bits, where the
    // top bit is 0 and the reading stays 300.
    return z <= 0xFF     ? engine::SignedWidth::Bits8
           : z <= 0xFFFF ? engine::SignedWidth::Bits16
                         : engine::SignedWidth::Bits24;
}

} // namespace

// The rows are kept as a copy, but the state by reference: it must outlive this object, and each
// action reads the number and base as they are at that moment.
TRowActions::TRowActions(QWidget *window, const NumberRows &rows, const engine::CounterState &state)
    : QObject(window), window_(window), rows_(rows), state_(state) {
    for (const NumberRow &row : rows_) {
        TLabel *number = row.number;
        // With this policy Qt emits customContextMenuRequested instead of handing the label a
        // context menu event, so the menu can be built here.
        number->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(number, &QWidget::customContextMenuRequested, this,
                [this, number](QPoint at) { showMenu(number, at); });
    }
}

void TRowActions::showMenu(TLabel *row, QPoint at) {
    auto *menu = new QMenu(window_);
    // A new menu is built for each request, so its entries fit the current number, base and
    // covers. popup() returns at once, so the menu has to live on the heap and delete itself when
    // closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    fillRowMenu(menu, row);
    zoomMenu(menu, scale_);
    menu->popup(row->mapToGlobal(at));
}

void TRowActions::openKeyboardMenu() {
    auto *menu = new QMenu(window_);
    menu->setObjectName(QStringLiteral("Zeilenmenue"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const NumberRow &row : rows_) {
        if (row.shown()) {
            fillRowMenu(menu->addMenu(row.spokenCaption()), row.number);
        }
    }
    // With every row hidden no submenu was added; one greyed line tells the user why instead.
    if (menu->isEmpty()) {
        menu->addAction(tr("Keine Zeile gezeigt"))->setEnabled(false);
    }
    zoomMenu(menu, scale_);
    const QWidget *focused = QApplication::focusWidget();
    // The focus may be nowhere or in another window of the program; the menu then opens below the
    // decimal row.
    const QWidget *near = focused && focused->window() == window_ ? focused : decimalRow();
    menu->popup(near->mapToGlobal(QPoint(0, near->height())));
}

void TRowActions::fillRowMenu(QMenu *menu, TLabel *row) {
    // During a task the row's own copy and paste entries are left out, and the flag tells the
    // listeners to add only what acts during a task.
    if (held_) {
        emit fillingRowMenu(menu, row, true);
        return;
    }
    const std::uint8_t base = rows_.baseOf(row, state_.Basis);
    const bool covered = row->isCovered();
    // The decimal row has a copy command of its own; the other rows share one, told apart by the
    // label's object name. A row without a key gives a null pointer, hence the check below.
    const ui::KeyBinding *copyKey =
        row == decimalRow() ? bindingFor(KeyCommand::CopyDecimal)
                            : bindingFor(KeyCommand::CopyRow, qPrintable(row->objectName()));
    // A covered row copies nothing: its entry stays, greyed, and says why.
    QAction *copy = menu->addAction(covered ? tr("Kopieren (abgedeckt)") : tr("Kopieren"), this,
                                    [this, row] { copyRow(row); });
    copy->setEnabled(!covered);
    if (copyKey) {
        ui::setMenuKey(copy, *copyKey);
    }
    const engine::ShortText<26> prefixed = engine::PrefixedDigits(state_.Zahl, base);
    // Offered only where the prefix makes a difference: 213 in base 16 gives "0xD5" against "D5",
    // while a base without a prefix would repeat the entry above.
    if (!covered && prefixed.view() != engine::NumberDigits(state_.Zahl, base).view()) {
        menu->addAction(tr("Kopieren als %1").arg(latin1(prefixed)), this,
                        [this, row] { copyRow(row, true); });
    }
    const engine::SignedWidth width = holdingWidth(state_.Zahl);
    // Only a negative reading earns an entry: 251 offers -5 in 8 bits, 300 offers nothing, since
    // its signed form is the same digits.
    if (!covered && row == decimalRow() && engine::SignedValue(state_.Zahl, width) < 0) {
        ui::setMenuKey(menu->addAction(tr("Mit Vorzeichen kopieren (%1 Bit): %2")
                                           .arg(engine::BitCount(width))
                                           .arg(latin1(engine::SignedDigits(state_.Zahl, width))),
                                       this, &TRowActions::copySigned),
                       *bindingFor(KeyCommand::CopySigned));
    }
    menu->addSeparator();
    QAction *pasteHere = menu->addAction(tr("Einfügen"), this, [this, row] { paste(row); });
    if (row == decimalRow()) {
        ui::setMenuKey(pasteHere, *bindingFor(KeyCommand::Paste));
    }
    ui::setMenuKey(menu->addAction(tr("Zahl eingeben …"), this, &TRowActions::openEntry),
                   *bindingFor(KeyCommand::EnterNumber));
    menu->addSeparator();
    // Listeners connected directly run inside this emit, so their entries are in place before the
    // caller opens the menu.
    emit fillingRowMenu(menu, row, false);
}

void TRowActions::copyRow(const TLabel *row, bool prefixed) {
    if (row->isCovered()) {
        return; // a covered row tells its digits nowhere
    }
    const std::uint8_t base = rows_.baseOf(row, state_.Basis);
    QGuiApplication::clipboard()->setText(prefixed
                                              ? latin1(engine::PrefixedDigits(state_.Zahl, base))
                                              : latin1(engine::NumberDigits(state_.Zahl, base)));
}

void TRowActions::copySigned() {
    // The signed form would give away the covered decimal number just as its plain digits would.
    if (decimalRow()->isCovered()) {
        return;
    }
    QGuiApplication::clipboard()->setText(
        latin1(engine::SignedDigits(state_.Zahl, holdingWidth(state_.Zahl))));
}

bool TRowActions::paste(TLabel *row) {
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    QString text = data && data->hasText() ? data->text() : QString();
    // Markup is tried only when the plain text is missing or blank. Blank text without markup is
    // not empty, so it passes the check below and pasteText decides on it.
    if (text.trimmed().isEmpty() && data && data->hasHtml()) {
        text = QTextDocumentFragment::fromHtml(data->html()).toPlainText();
    }
    if (text.isEmpty()) {
        showMessage(tr("Nicht eingefügt: Die Zwischenablage enthält keinen Text."), row);
        return false;
    }
    return pasteText(text, row);
}

void TRowActions::showMessage(const QString &message, TLabel *row) { show(message, row, false); }

void TRowActions::showResult(const QString &result) { show(result, nullptr, true); }

// Both kinds of message share one tip, so scale, emphasis and wrap width are set anew each time;
// otherwise a plain message would keep the look of an earlier result.
void TRowActions::show(const QString &message, TLabel *row, bool result) {
    if (!message_) {
        message_ = new TMessageTip(window_);
    }
    message_->setScale(scale_);
    message_->setEmphasised(result);
    // A result stands below the whole decimal row, caption and number, and no wider.
    const NumberRow &decimal = rows_.of(engine::NumberSystem::Decimal);
    // Both positions are relative to the labels' parent: a caption at x 10 and a number ending at
    // 409 give a width of 399.
    message_->setWrapWidth(result ? decimal.number->geometry().right() - decimal.caption->x() : 0);
    const TLabel *near = row ? row : result ? decimal.caption : decimalRow();
    message_->showMessage(message, near->mapToGlobal(QPoint(0, near->height())),
                          result ? ResultMilliseconds : MessageMilliseconds);
    emit announced(message);
}

bool TRowActions::pasteText(const QString &text, TLabel *row) {
    // Without a row no base is passed, which leaves it to the text to name its own.
    const ReadNumber read = readEntryOrCharacter(
        text, row ? std::optional<std::uint8_t>(rows_.baseOf(row, state_.Basis)) : std::nullopt);
    if (!read.value) {
        showMessage(tr("Nicht eingefügt: %1").arg(read.reason), row);
        return false;
    }
    emit numberWanted(*read.value);
    // A note does not mean refusal: the number has already been asked for, and the result is still
    // true.
    if (!read.note.isEmpty()) {
        showMessage(read.note, row);
    }
    return true;
}

void TRowActions::openEntry() {
    // Made on first use: its line edit lays out text, which would delay the window's start.
    if (!entry_) {
        entry_ = new TZahlEntry(window_);
        connect(entry_, &TZahlEntry::entered, this, [this](int zahl, const QString &note) {
            emit numberWanted(zahl);
            if (!note.isEmpty()) {
                showMessage(note);
            }
        });
        // A refusal in the entry box is passed on as an announcement only; no message tip is shown
        // for it here.
        connect(entry_, &TZahlEntry::refused, this, &TRowActions::announced);
    }
    // setScale only stores the factor, so a box made earlier gets the current zoom here, at each
    // opening.
    entry_->setScale(scale_);
    const TLabel *dez = decimalRow();
    entry_->open(latin1(engine::NumberDigits(state_.Zahl, 10)),
                 dez->mapToGlobal(QPoint(dez->width() / 3, dez->height())));
}
