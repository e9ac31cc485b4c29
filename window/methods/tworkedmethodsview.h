// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/methods/methodtexts.h"
#include "window/sideview/tsideview.h"

#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdint>
#include <optional>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QPlainTextEdit;

// One worked method of one number row, in a side view (TSideView) beside the main window. It
// is never smaller than its text, may be enlarged, and never takes the focus by itself: the
// control the user works with keeps it.
//
// The owner calls follow() on every change of the number or of the row's base; the text follows
// at once (the view grows at once with it). Once the number has rested for AnnounceAfter, the
// view shrinks back to its text unless the user has resized it, the steps' description (what a
// screen reader reads in the steps) follows, and `announced` carries the steps in words; the
// owner passes on only what a key did (TWorkedSteps announces the opening). Another method
// shrinks the view at once.
//
// The steps stand in a read-only text with a caret, so that a screen reader reads them line by
// line once enter() took the focus there on the user's request.
class TWorkedMethodsView : public TSideView {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds AnnounceAfter{500};
    // Smaller than the rows' texts and large enough to be read at a projector; where the view
    // would cover digits, its text shrinks (TSideView).
    static constexpr int FontPixels = 20;
    // The characters of "Zeichen" and "UTF-8 lesen" stand this many times larger.
    static constexpr int GlyphScale = 4;

    // `window` is the main window it stands beside and belongs to.
    explicit TWorkedMethodsView(QWidget *window);

    // Shows the method for zahl in the row's base, in the row's colour; `caption` names the
    // row. A row that is hidden later closes the view.
    void open(QWidget *row, const QString &caption, WorkedMethod method, std::int32_t zahl,
              std::uint8_t base);
    void follow(std::int32_t zahl, std::uint8_t base);
    // Steps given whole, which the window's number does not hold (a practice task's fraction):
    // shown as a method is, under their own title, until the view closes or a method opens; the
    // number's changes do not touch them.
    struct GivenSteps {
        QString title;
        QString written;
        QString spoken;
    };
    void openSteps(QWidget *row, const QString &caption, const GivenSteps &steps);
    bool showsGivenSteps() const { return given_.has_value(); }
    // The row's caption changed (the base-N row names its base): the title follows.
    void setCaption(const QString &caption);
    // The width at which the signed readings read the bits; the text follows at once.
    void setSignedWidth(WorkedMethodTexts::Width width);
    WorkedMethodTexts::Width signedWidth() const { return width_; }
    // The width's buttons (8, 16, 24 bits), shown with a method that reads the bits at a width;
    // the colour's swatch and its words, shown with a method whose row has a colour.
    QAbstractButton *widthButton(WorkedMethodTexts::Width width) const;
    QWidget *swatch() const { return swatch_; }
    // How the bits are read with a point; the text follows at once. Its controls (the binary
    // point one place left or right, two's complement, the floating point format) stand with
    // the methods that read it.
    void setPointReading(const PointReading &point);
    const PointReading &pointReading() const { return point_; }
    // The data bits of the Hamming code (4, 8, 11 or 16); the text follows at once.
    void setHammingBits(std::uint8_t bits);
    std::uint8_t hammingBits() const { return hammingBits_; }
    QPushButton *pointButton(bool left) const { return left ? pointLeft_ : pointRight_; }
    QCheckBox *fixedSignBox() const { return fixedSigned_; }
    QComboBox *formatBox() const { return format_; }
    QLabel *colourLabel() const { return colourLabel_; }
    // The characters drawn large, shown with a method that has them (hidden where no installed
    // font draws them), and the line under them: the font that draws them, or why none is drawn.
    QLabel *glyph() const { return glyph_; }
    QLabel *glyphNote() const { return glyphNote_; }

    // Empties the closed view's steps: a hidden window stays in the accessibility tree, and
    // its steps would tell the number that a covered row hides. open() writes them anew.
    void forget();

    // The row shown, or nullptr while the view is closed.
    QWidget *row() const { return isVisible() ? row_.data() : nullptr; }
    WorkedMethod method() const { return method_; }
    QPlainTextEdit *steps() const { return text_; }
    QString text() const;
    QLabel *title() const { return title_; }
    // What is heard when the view opens: the title and the first step.
    QString opening() const;

    const QTimer &announcement() const { return announce_; }

signals:
    void announced(const QString &spoken);
    // The user chose a width by its button.
    void widthChosen(WorkedMethodTexts::Width width);
    // The user changed the point's reading by its controls.
    void pointChosen(const PointReading &point);

protected:
    void scaleContents(qreal factor) override;
    void sizeToContents() override;
    QSize contentsSize() override;
    QWidget *focusTarget() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void write(std::int32_t zahl, std::uint8_t base);
    void show(QWidget *row, const QString &caption, WorkedMethod method, std::int32_t zahl,
              std::uint8_t base);
    QString writtenSteps() const;
    QString spokenSteps() const;
    void rested();
    void fitToText();
    void announce();
    // The steps in words as the steps' description; returns them.
    QString describe();
    void resizeToText();
    void remember(const QSize &size);
    void showReadingControls();
    void showGlyph();
    void makePointControls();

    class RaisedLarger;
    QLabel *title_;
    QWidget *widths_;
    QButtonGroup *widthGroup_;
    QWidget *binaryPoint_ = nullptr;
    QPushButton *pointLeft_ = nullptr;
    QPushButton *pointRight_ = nullptr;
    QCheckBox *fixedSigned_ = nullptr;
    QComboBox *format_ = nullptr;
    PointReading point_;
    std::uint8_t hammingBits_ = DefaultHammingBits;
    QWidget *colour_;
    QWidget *swatch_;
    QLabel *colourLabel_;
    QLabel *glyph_;
    QLabel *glyphNote_;
    QPlainTextEdit *text_;
    RaisedLarger *raised_;
    QPointer<QWidget> row_;
    // The sizes the view gave itself since it opened: a window manager confirms each of them,
    // also late; any other size is the user's, and the view then keeps it.
    QList<QSize> ownSizes_;
    bool userSized_ = false;
    QTimer announce_;
    WorkedMethod method_ = WorkedMethod::Division;
    QString caption_;
    std::int32_t zahl_ = -1;
    std::uint8_t base_ = 0;
    WorkedMethodTexts::Width width_ = WorkedMethodTexts::Width::Bits8;
    std::optional<GivenSteps> given_;
};
