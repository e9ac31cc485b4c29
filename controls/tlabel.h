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

    void setCaption(const QString &caption);
    QString caption() const { return text(); }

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

protected:
    void changeEvent(QEvent *event) override;

private:
    void fitNow();

    Sizing sizing_ = Sizing::Fixed;
    Speaker speaker_ = nullptr;
    bool fitPending_ = false;
    QPointer<const TLabel> describedBy_;
};
