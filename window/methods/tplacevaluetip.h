// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>

// The tooltip of a number row, its one owner: the place-value expansion of the row's number,
// under a first line about the digit under the pointer where there is one, worked out only when
// the tooltip is asked for (a refresh of the rows costs nothing more), so it always shows the
// number and base of that moment. A screen reader hears the
// powers spoken ("2 hoch 7"), not the raised digits run together with their bases.
class TPlaceValueTip : public QObject {
    Q_OBJECT

public:
    struct Content {
        std::int32_t zahl = 0;
        std::uint8_t base = 10;
        QString firstLine; // about the digit under the pointer; may be empty
    };
    // What a row's tooltip shows with the pointer at `at`; none while its digits are withheld.
    using Source = std::function<std::optional<Content>(const QWidget *row, QPoint at)>;

    TPlaceValueTip(QObject *parent, Source source);

    void watch(QWidget *row);
    // The window's zoom: the tooltip's text that much larger.
    void setScale(qreal factor) { scale_ = factor; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Source source_;
    qreal scale_ = 1.0;
    // The tooltip label while it is heard with a row's place values.
    QPointer<QWidget> shownIn_;
};
