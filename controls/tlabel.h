// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>
#include <QPointer>

// A one-line label whose text stands at the top of its box. A label of fixed size keeps its
// box; a label sized to its text takes the text's width and the font's height, keeping its
// right edge when right-aligned and its left edge otherwise.
class TLabel : public QLabel {
    Q_OBJECT

public:
    enum class Sizing { Fixed, ToText };
    // How a screen reader reads the shown text, for a label whose text is no plain caption (a
    // number row read without its padding, say). Without one, the text is read as it stands
    // with its blank runs collapsed.
    using Speaker = QString (*)(const QString &shown);

    explicit TLabel(QWidget *parent = nullptr);

    void setSizing(Sizing sizing);
    Sizing sizing() const { return sizing_; }
    // A label sized to its text takes the text's size again, from the box it has now: after
    // its box was set from outside.
    void fitToText();

    // While covered, the label shows `cover` instead of its caption and a screen reader hears
    // `spoken`; a new caption is kept for the time it is uncovered.
    void setCover(const QString &cover, const QString &spoken);
    void uncover();
    bool isCovered() const { return covered_; }

    void setCaption(const QString &caption);
    QString caption() const { return covered_ ? caption_ : text(); }

    // A label whose text describes this one to a screen reader, e.g. a row's caption.
    void setDescribedBy(const TLabel *label) { describedBy_ = label; }
    const TLabel *describedBy() const { return describedBy_; }
    // A number row or a digit: its text is a value that changes, not a fixed caption.
    bool showsValue() const { return describedBy_ || !accessibleName().isEmpty(); }

    void setSpeaker(Speaker speaker) { speaker_ = speaker; }
    // The text as a screen reader says it, see Speaker.
    QString spokenText() const;

    // The size that the text needs: its advance width and the font's line height.
    QSize textSize(const QString &text) const;

    // Single characters (glyphs) of the text, found from the font's advances and the label's
    // alignment. With touch on, the label reports a left click, the wheel and the pointer over
    // a character by its index; it does not know what a character means.
    void setGlyphTouch(bool on);
    // The index of the character under a point, or -1.
    int glyphAt(QPoint at) const;
    // The box of a character: its advance and the font's line height; empty for a bad index.
    QRect glyphRect(int index) const;
    // Characters drawn with a bar under them (bit i for the character at index i), one under
    // the pointer with a thin frame, and one with the frame of a cursor, whose reading for a
    // screen reader is `spoken`. -1: none.
    void setMarkedGlyphs(quint64 indices);
    quint64 markedGlyphs() const { return marked_; }
    void setHoveredGlyph(int index);
    int hoveredGlyph() const { return hovered_; }
    void setCursorGlyph(int index, const QString &spoken);
    // A reading of the characters as bits of a width: the sign bit's character with a bar over
    // it, the characters outside the width (bit i for index i) washed out and struck through.
    // -1 and 0: none.
    void setWidthMarks(int sign, quint64 outside);
    int signGlyph() const { return sign_; }
    quint64 outsideGlyphs() const { return outside_; }
    int cursorGlyph() const { return cursor_; }
    const QString &cursorText() const { return cursorText_; }

signals:
    void glyphClicked(int index);
    void glyphWheeled(int index, int steps); // steps > 0: away from the user
    void glyphHovered(int index);            // -1: the pointer left the characters

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void fitNow();
    void display(const QString &text);

    Sizing sizing_ = Sizing::Fixed;
    Speaker speaker_ = nullptr;
    bool fitPending_ = false;
    bool covered_ = false;
    QString caption_; // the caption kept while covered
    QString spokenCover_;
    bool paintPending_ = false; // the text changed since the last paint
    QPointer<const TLabel> describedBy_;
    bool touch_ = false;
    int pressed_ = -1;
    int pointed_ = -1;
    int wheelAngle_ = 0; // eighths of a degree not yet a whole step
    quint64 marked_ = 0;
    int hovered_ = -1;
    int cursor_ = -1;
    QString cursorText_;
    int sign_ = -1;
    quint64 outside_ = 0;
};
