// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/fractions/fractiontexts.h"
#include "window/sideview/tsideview.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTextEdit;

// Fractions in every base, beside the main window: an input line for a fraction, the way
// (a decimal fraction into base B, a fraction in base B to its value, a decimal to its nearest
// fixed-point pattern or float), and what the way needs: the base 2 .. 16 and the places to cut
// after, or the Qm.n format (width, bits after the point, two's complement), or the float format.
// The steps follow every change (FractionTexts), the periods drawn with an overline and named in
// words; a text that is not read leaves the steps empty and says why. A pattern, fixed or
// floating, is adopted as the window's number by Übernehmen (Strg+Return). The user works in
// it: it takes the focus when it opens, and Tab goes through its fields.
class TFractionsView : public TSideView {
    Q_OBJECT

public:
    static constexpr int FontPixels = 20;
    enum class Way { ToBase, FromBase, ToFixed, ToFloat };

    explicit TFractionsView(QWidget *window);

    void open();
    QLineEdit *input() const { return input_; }
    QComboBox *way() const { return way_; }
    QSpinBox *base() const { return base_; }
    QSpinBox *places() const { return places_; }
    QLabel *refusal() const { return refusal_; }
    QComboBox *widthBox() const { return width_; }
    QSpinBox *pointPlaces() const { return pointPlaces_; }
    QCheckBox *fixedSign() const { return fixedSign_; }
    QComboBox *formatBox() const { return format_; }
    QPushButton *adoptButton() const { return adopt_; }
    // What the last Übernehmen did, or why it did not.
    QLabel *message() const { return message_; }
    // The formats of the ways to a pattern, as the window keeps them; the steps follow at once.
    void setPointFormats(const PointFormats &formats);
    PointFormats pointFormats() const;
    // The pattern worked out becomes the window's number, and is heard; or why it is not.
    void adopt();
    QTextEdit *steps() const { return steps_; }
    // The steps as written; empty while the input is refused.
    QString text() const;
    const FractionShown &shown() const { return shown_; }

signals:
    // Enter in the input line: the result in words; Übernehmen: what it did.
    void announced(const QString &spoken);
    void adopted(int pattern);
    // The user chose a format of the ways to a pattern by its fields.
    void formatsChosen(const PointFormats &formats);

protected:
    void scaleContents(qreal factor) override;
    void sizeToContents() override;
    QSize contentsSize() override;
    QWidget *focusTarget() const override;

private:
    void work();
    void grow(QSize wanted);
    void choose();
    Way currentWay() const;

    QLabel *title_;
    QLineEdit *input_;
    QComboBox *way_;
    QSpinBox *base_;
    QSpinBox *places_;
    QComboBox *width_;
    QSpinBox *pointPlaces_;
    QCheckBox *fixedSign_;
    QComboBox *format_;
    QWidget *adopting_;
    QPushButton *adopt_;
    QLabel *message_;
    QFormLayout *fields_;
    QLabel *refusal_;
    QTextEdit *steps_;
    FractionShown shown_;
};
