// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/fractions/fractiontexts.h"
#include "window/sideview/tsideview.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTextEdit;

// Fractions in every base, beside the main window: an input line for a fraction, the way
// (a decimal fraction into base B, or a fraction in base B to its value), the base 2 .. 16 and
// the places to cut after. The steps follow every change (FractionTexts), the periods drawn with
// an overline and named in words; a text that is not read leaves the steps empty and says why.
// The user works in it: it takes the focus when it opens, and Tab goes through its fields.
class TFractionsView : public TSideView {
    Q_OBJECT

public:
    static constexpr int FontPixels = 20;
    enum class Way { ToBase, FromBase };

    explicit TFractionsView(QWidget *window);

    void open();
    QLineEdit *input() const { return input_; }
    QComboBox *way() const { return way_; }
    QSpinBox *base() const { return base_; }
    QSpinBox *places() const { return places_; }
    QLabel *refusal() const { return refusal_; }
    QTextEdit *steps() const { return steps_; }
    // The steps as written; empty while the input is refused.
    QString text() const;
    const FractionShown &shown() const { return shown_; }

signals:
    // Enter in the input line: the result in words.
    void announced(const QString &spoken);

protected:
    void scaleContents(qreal factor) override;
    void sizeToContents() override;
    QSize contentsSize() override;
    QWidget *focusTarget() const override;

private:
    void work();

    QLabel *title_;
    QLineEdit *input_;
    QComboBox *way_;
    QSpinBox *base_;
    QSpinBox *places_;
    QLabel *refusal_;
    QTextEdit *steps_;
    FractionShown shown_;
};
