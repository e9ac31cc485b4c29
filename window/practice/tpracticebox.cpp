// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/practice/tpracticebox.h"

#include "window/palette.h"

#include <QAccessible>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// A light card with black text, as the entry box: 18:1 on it.
constexpr int FontPixels = 16;

QLabel *line(QWidget *parent, const char *name, bool bold) {
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1StringView(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    QFont font = parent->font();
    font.setPixelSize(FontPixels);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

} // namespace

TPracticeBox::TPracticeBox(QWidget *window)
    : QFrame(window), task_(line(this, "UebenAufgabe", true)),
      status_(line(this, "UebenErgebnis", true)), hint_(line(this, "UebenHilfe", false)),
      score_(line(this, "UebenStand", false)) {
    setObjectName(QStringLiteral("Ueben"));
    setFrameShape(QFrame::Box);
    setAccessibleName(tr("Üben"));
    setPalette(cardPalette());
    setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->setSpacing(1);
    layout->addWidget(task_);
    layout->addWidget(status_);
    layout->addWidget(hint_);
    layout->addWidget(score_);
    layout->addStretch(1);
}

void TPracticeBox::setTask(const QString &task) { task_->setText(task); }

void TPracticeBox::say(const QString &shown, const QString &spoken) {
    status_->setText(shown);
    // The name changes even where the words repeat (a second wrong answer), so that it is
    // heard again: a screen reader is told of each change of the name.
    status_->setAccessibleName(QString());
    status_->setAccessibleName(spoken);
    emit announced(spoken);
}

void TPracticeBox::setHint(const QString &hint) { hint_->setText(hint); }
void TPracticeBox::setScore(const QString &score) { score_->setText(score); }

void TPracticeBox::setScale(qreal factor) {
    for (QLabel *label : {task_, status_, hint_, score_}) {
        QFont font = label->font();
        font.setPixelSize(std::max(1, qRound(FontPixels * factor)));
        label->setFont(font);
    }
}
