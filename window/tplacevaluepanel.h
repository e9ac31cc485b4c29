// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFrame>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <cstdint>

class QLabel;

// A small panel over the window that shows how the digits of one number row add up to the
// number: the row's place-value expansion, in the row's colour, beside the row. It only shows:
// it takes no focus and lets the mouse through to what lies under it, so the control the user
// works with keeps the focus and the rows keep their menus.
//
// The owner calls follow() on every change of the number or of the row's base; that rewrites
// the text at once. A screen reader hears the text (in words, see SpokenPlaceValues) once the
// number has rested for AnnounceAfter, not on each step of a held button: every change
// restarts a single-shot timer, and only its timeout sets the accessible name, which raises
// the one NameChanged event. Opening the panel is heard at once.
class TPlaceValuePanel : public QFrame {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds AnnounceAfter{500};
    static constexpr int FontPixels = 21; // as the window's smaller texts

    explicit TPlaceValuePanel(QWidget *parent);

    // The part of the parent that the panel may cover (the number rows); the whole parent
    // while none is set.
    void setArea(const QRect &area) { area_ = area; }

    // Shows the expansion of zahl in the base beside the row, in the row's colour; a row that
    // is hidden later closes the panel.
    void open(QWidget *row, std::int32_t zahl, std::uint8_t base);
    // The number or the base changed: the text follows if the panel is open.
    void follow(std::int32_t zahl, std::uint8_t base);

    // The row whose expansion is shown, or nullptr while the panel is closed.
    QWidget *row() const { return isVisible() ? row_.data() : nullptr; }
    QLabel *label() const { return text_; }
    // The expansion as the engine writes it, with superscript exponents; the label shows it
    // with raised digits.
    QString text() const { return plain_; }
    const QTimer &announcement() const { return announce_; }

signals:
    // The spoken text was handed to the screen reader: set as the accessible name, which
    // raises its NameChanged event.
    void announced(const QString &spoken);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void write(std::int32_t zahl, std::uint8_t base);
    void place();
    void announce();

    QLabel *text_;
    QString plain_;
    QPointer<QWidget> row_;
    QRect area_;
    QTimer announce_;
    std::int32_t zahl_ = -1;
    std::uint8_t base_ = 0;
    bool placePending_ = false;
};
