// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the window tests share: one window opened and on screen, its controls found by name,
// the four rows and the digits of d as they read, and the points that hit the halves of a step
// button and of the base arrows.

#include "controls/tlabel.h"
#include "controls/tspinbutton.h"
#include "controls/ttrackbar.h"
#include "engine/number_texts.h"
#include "window/zaehlen1.h"

#include <QMenu>
#include <QtTest>

class WindowFixture {
public:
    static constexpr QPoint UpperHalf{8, 10};
    static constexpr QPoint LowerHalf{8, 38};
    static constexpr QPoint UpArrow{16, 10};
    static constexpr QPoint DownArrow{16, 30};

protected:
    // Opens a new window and waits until it is on screen; false when it never appears.
    [[nodiscard]] bool openWindow() {
        delete window_;
        window_ = new TZaehlen;
        window_->show();
        return QTest::qWaitForWindowExposed(window_);
    }
    // The same, and the window active, as for a user who works in it with keys and menus.
    [[nodiscard]] bool openActiveWindow() {
        if (!openWindow()) {
            return false;
        }
        window_->activateWindow();
        return QTest::qWaitFor([this] { return window_->isActiveWindow(); });
    }
    void closeWindow() {
        delete window_;
        window_ = nullptr;
    }

    template <typename Control = QWidget> Control *find(const QString &name) const {
        return window_->findChild<Control *>(name);
    }
    TTrackBar *track() const { return find<TTrackBar>(QStringLiteral("TrackZahl")); }
    TSpinButton *spinButton(const QString &name) const { return find<TSpinButton>(name); }
    TLabel *label(const QString &name) const { return find<TLabel>(name); }
    QString text(const QString &name) const { return label(name)->text(); }
    QStringList rows() const { return {text("Dez"), text("Hex"), text("Bin"), text("BaseN")}; }
    QString digits() const {
        return text("LabelT") + text("LabelH") + text("LabelZ") + text("LabelE");
    }
    // The window's 30 controls in the order they were made: its direct children but the
    // focus mark and the place-value panel, which are drawn over them, the screen reader's
    // announcer, which has no size, and the entry box, a window of its own.
    QList<QWidget *> controls() const {
        QList<QWidget *> found;
        for (QWidget *child : window_->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (child->objectName() != u"FocusMark" && child->objectName() != u"Stellenwerte" &&
                child->objectName() != u"Ansage" && !child->isWindow()) {
                found << child;
            }
        }
        return found;
    }

    // A right click on a row, as the platform delivers it, opens the row's menu.
    QMenu *openRowMenu(const QString &row) const {
        QTest::mouseClick(window_->windowHandle(), Qt::RightButton, {},
                          label(row)->mapTo(window_, QPoint(300, 20)));
        if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; })) {
            return nullptr;
        }
        return qobject_cast<QMenu *>(QApplication::activePopupWidget());
    }

    // The rows must be the engine's texts of the state's number and base, and the slider must
    // stand at the number; before the first change the rows show their laid-out "0 ".
    void expectRowsShowTheState() const {
        const engine::CounterState &state = window_->state();
        QCOMPARE(track()->position(), state.Zahl);
        if (text("Dez") == u"0 ") {
            QCOMPARE(state.Zahl, 0);
            return;
        }
        const engine::DisplayTexts texts = engine::MakeDisplayTexts(state.Zahl, state.Basis);
        QCOMPARE(text("Dez"), QString::fromLatin1(texts.dez.str()));
        QCOMPARE(text("Hex"), QString::fromLatin1(texts.hex.str()));
        QCOMPARE(text("Bin"), QString::fromLatin1(texts.bin.str()));
        QCOMPARE(text("BaseN"), QString::fromLatin1(texts.baseN.str()));
    }

    TZaehlen *window_ = nullptr;
};
