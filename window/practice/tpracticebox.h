// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFrame>

class QLabel;

// The panel of a practice sitting, over a row that takes no part in the task: the task, the
// result of the last check, the hint and the score. What changes is heard by a screen reader:
// the status line's name is what it hears, as the worked steps are heard.
class TPracticeBox : public QFrame {
    Q_OBJECT

public:
    explicit TPracticeBox(QWidget *window);

    void setTask(const QString &task);
    // The result or the hint shown, and its words for a screen reader, heard at once.
    void say(const QString &shown, const QString &spoken);
    void setHint(const QString &hint);
    void setScore(const QString &score);
    // The window's zoom: the texts drawn that much larger.
    void setScale(qreal factor);

    QLabel *taskLabel() const { return task_; }
    QLabel *statusLabel() const { return status_; }
    QLabel *hintLabel() const { return hint_; }
    QLabel *scoreLabel() const { return score_; }

signals:
    void announced(const QString &spoken);

private:
    QLabel *task_;
    QLabel *status_;
    QLabel *hint_;
    QLabel *score_;
};
