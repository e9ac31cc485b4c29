// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFrame>

#include <optional>

class QLabel;
class QLineEdit;

// A small box to type a number in: a line prefilled with the current number, checked while
// typing by the same parser that reads a paste, with the reason beside a red mark when the
// text is no number of the window. A negative number is read as its two's complement, and the
// line's status says in which width. Enter hands the number on (entered) and closes the box;
// Escape, or a click elsewhere, closes it and changes nothing. The focus then goes back where
// it was.
class TZahlEntry : public QFrame {
    Q_OBJECT

public:
    explicit TZahlEntry(QWidget *parent);

    // Shows the box with its top-left corner at `at` (global), the text selected.
    void open(const QString &prefill, QPoint at);
    // The window's zoom: texts, the line's width and the margins times `factor`.
    void setScale(qreal factor);

    QLineEdit *line() const { return line_; }
    // Why the text is no number, or empty while it is one.
    QString reason() const;

signals:
    // note: what became of a negative number ("−5 im Zweierkomplement mit 8 Bit"), else empty.
    void entered(int zahl, const QString &note);
    // Enter on a text that is no number: the box stays open, and a screen reader is to hear
    // why (Orca speaks neither the changed description of the focused line nor the label).
    void refused(const QString &reason);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void keepOnScreen();
    void check();
    void accept();

    QLabel *title_;
    QLineEdit *line_;
    QLabel *status_;
    std::optional<int> typed_; // the number in the line, while it holds one
    QString note_;             // what became of it, where it was negative
};
