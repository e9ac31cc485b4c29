// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for the window's figures: a bare Qt Widgets window of the program's window size.
// Without arguments it shows one label and nothing else (the floor for start-up). With --rows
// it shows a focused slider and four coloured labels at the places of the program's number
// rows, which the slider's changes rewrite (the floor for the cost of one step).

#include <QApplication>
#include <QLabel>
#include <QSlider>

#include <array>
#include <cstring>

namespace {

struct Row {
    QRect box;
    QRgb colour;
    int base;
};

constexpr std::array<Row, 4> Rows{{{{336, 32, 393, 41}, 0xFFFF00FF, 7},
                                   {{328, 128, 401, 41}, 0xFF00FFFF, 16},
                                   {{216, 224, 513, 41}, 0xFFFFFF00, 2},
                                   {{344, 320, 385, 41}, 0xFF00FF00, 10}}};

} // namespace

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    if (argc < 2 || std::strcmp(argv[1], "--rows") != 0) {
        QLabel window(QStringLiteral("Velmiro"));
        window.setWindowTitle(QStringLiteral("Bare"));
        window.resize(769, 573);
        window.show();
        return QApplication::exec();
    }

    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.resize(769, 573);
    QFont rowFont(QStringLiteral("Liberation Sans"));
    rowFont.setPixelSize(32);
    rowFont.setBold(true);
    std::array<QLabel *, 4> labels{};
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        auto *label = new QLabel(QStringLiteral("0 "), &window);
        label->setGeometry(Rows[i].box);
        label->setAlignment(Qt::AlignRight | Qt::AlignTop);
        label->setFont(rowFont);
        QPalette colours = label->palette();
        colours.setColor(QPalette::Window, QColor::fromRgb(Rows[i].colour));
        label->setPalette(colours);
        label->setAutoFillBackground(true);
        labels[i] = label;
    }
    auto *slider = new QSlider(Qt::Horizontal, &window);
    slider->setGeometry(24, 496, 713, 25);
    slider->setRange(0, 16777215);
    QObject::connect(slider, &QSlider::valueChanged, &window, [&labels](int value) {
        for (std::size_t i = 0; i < Rows.size(); ++i) {
            labels[i]->setText(QString::number(value, Rows[i].base).toUpper() + QLatin1Char(' '));
        }
    });
    slider->setFocus();
    window.show();
    return QApplication::exec();
}
