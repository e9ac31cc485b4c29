// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/worksheet/worksheet.h"

#include "build_settings.h"
#include "engine/alu_tasks.h"
#include "engine/code_tasks.h"
#include "engine/column_tasks.h"
#include "engine/levels.h"
#include "engine/point_tasks.h"
#include "window/digittexts.h"
#include "window/language.h"
#include "window/latin1.h"
#include "window/methods/methodtexts.h"
#include "window/practice/alutexts.h"
#include "window/practice/pointtasktexts.h"
#include "window/practice/practicetexts.h"
#include "window/safewrite.h"
#include "window/startoptions.h"

#include <QBuffer>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>

#include <algorithm>
#include <climits>
#include <functional>

using engine::TaskKind;

namespace {

// Qt writes the information's texts in UTF-16 with a byte order mark.
QByteArray creatorMark() {
    QByteArray mark = QByteArrayLiteral("/Creator (\xfe\xff");
    for (const QChar c : QStringLiteral("Velmiro ")) {
        mark.append(static_cast<char>(c.unicode() >> 8));
        mark.append(static_cast<char>(c.unicode() & 0xff));
    }
    return mark;
}

// The digest of a sheet as written stands in its XMP metadata, as 64 hexadecimal digits in
// this element; the digest is taken over the file with these digits as zeros.
constexpr char DigestOpen[] = "<velmiro:sha256>";
constexpr char DigestClose[] = "</velmiro:sha256>";

// Lengths in millimetres.
constexpr double Margin = 20.0;
constexpr double BoxSide = 6.5;
constexpr double BoxIndent = 8.0;
constexpr double TaskGap = 5.0;
constexpr double LineGap = 1.5;
// Room for working under a conversion's boxes, the side of written arithmetic's squares, and
// the foot of each page with the sheet's name, seed and page.
constexpr double WorkRoom = 14.0;
constexpr double SquareSide = 6.0;
constexpr double FootRoom = 9.0;
constexpr double KeyNumberWidth = 20.0;
constexpr double KeyAnswerWidth = 75.0;

// The sheet's inks: text in black, the answer boxes in a dark blue, which prints as a dark
// grey on a black-and-white printer and keeps the boxes apart from the text on screen.
const QColor TextInk(0, 0, 0);
const QColor BoxInk(0x1f, 0x3a, 0x93);
// The squares of written arithmetic and the table's lines: a light grey, as on squared paper.
const QColor SquareInk(0xb4, 0xb4, 0xb4);

QFont sheetFont(double points, bool bold = false) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont methodFont(double points) {
    QFont font(QStringLiteral("Liberation Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPointSizeF(points);
    return font;
}

// A column task as written on the board: the carries small above their columns, A, the
// operator with B, a rule and the result, each digit under its place.
QString columnsBoard(const engine::Task &task) {
    const engine::WrittenColumns w = engine::ColumnsOfTask(task);
    const int n = w.count;
    QString carries(n + 2, u' ');
    QString a(n + 2, u' ');
    QString b(n + 2, u' ');
    QString result(n + 2, u' ');
    for (int i = 0; i < n; ++i) {
        const engine::WrittenColumn &column = w.columns[static_cast<std::size_t>(i)];
        const qsizetype at = n + 1 - i;
        if (column.carryIn != 0) {
            carries[at] = digitChar(column.carryIn);
        }
        if (column.hasA) {
            a[at] = digitChar(column.a);
        }
        if (column.hasB) {
            b[at] = digitChar(column.b);
        }
        result[at] = digitChar(column.digit);
    }
    b[0] = w.op == engine::WrittenOp::Subtract ? u'−' : u'+';
    return QStringList{carries.trimmed().isEmpty() ? QString() : carries, a, b,
                       QString(n + 2, u'-'), result}
        .join(u'\n');
}

} // namespace

QString methodText(const engine::Task &task) {
    if (AluTexts::owns(task.kind)) {
        return AluTexts::methodText(task);
    }
    if (engine::IsColumnTask(task.kind)) {
        return columnsBoard(task);
    }
    if (engine::IsPointKind(task.kind)) {
        return PointTaskTexts::writtenMethod(task);
    }
    const engine::TaskWay way = engine::WayOf(task);
    const auto width = task.width == 16 ? engine::SignedWidth::Bits16 : engine::SignedWidth::Bits8;
    // A Hamming task's word has the task's data bits.
    const std::uint8_t hammingBits =
        task.kind == engine::TaskKind::FlippedHammingBit ? task.width : DefaultHammingBits;
    return WorkedMethodTexts::writtenOnSheet(
        workedMethodFor(task), task.zahl, engine::BaseOf(way.row, task.basis), width, hammingBits);
}

namespace {

// Which of the sheet's pages (counted from 1) a run puts on the device.
using PageShown = std::function<bool(int page)>;

// Writes the sheet top to bottom on the device's pages, starting a page where a block would
// not fit. Lengths are in device pixels; the painter's origin is the printable area's corner.
// A page that is not shown is laid out all the same, measured but not drawn, so that the pages
// shown are those of the whole sheet; `output` counts the pages put on the device, over several
// runs for copies.
class SheetPainter {
public:
    SheetPainter(QPagedPaintDevice &device, QPainter &painter, PageShown shown, int &output,
                 const WorksheetSettings &settings, int total)
        : device_(device), painter_(painter), shown_(std::move(shown)), output_(output),
          settings_(settings), total_(total), mm_(device.logicalDpiY() / 25.4),
          width_(device.width()), height_(device.height() - FootRoom * device.logicalDpiY() / 25.4),
          foot_(device.height()) {}

    int pages() const { return pages_; }

    // A part's first page: its title, for the pupil a line for name, class and date, and the
    // small print. Its pages' feet name the title.
    bool header(const QString &title, bool pupil) {
        title_ = title;
        if (!startPage()) {
            return false;
        }
        text(title, sheetFont(16, true));
        y_ += 3 * mm_;
        if (pupil) {
            text(WorksheetTexts::pupilLine(), sheetFont(11));
            y_ += 2 * mm_;
        }
        text(WorksheetTexts::smallPrint(settings_), sheetFont(8));
        y_ += 2 * mm_;
        if (shown()) {
            painter_.setPen(QPen(TextInk, 0.3 * mm_));
            painter_.drawLine(QPointF(0, y_), QPointF(width_, y_));
        }
        y_ += TaskGap * mm_;
        return true;
    }

    // A heading within a part: a group's worked solutions.
    bool heading(const QString &line) {
        const QFont font = sheetFont(12, true);
        if (!fit(textHeight(line, font) + 2 * LineGap * mm_)) {
            return false;
        }
        text(line, font);
        y_ += 2 * LineGap * mm_;
        return true;
    }

    // A conversion: its line, the answer boxes, room for working.
    bool task(const engine::Task &task, int number) {
        switch (task.kind) {
        case TaskKind::ColumnMultiplication:
            return productTask(task, number);
        case TaskKind::ColumnDivision:
            return quotientTask(task, number);
        case TaskKind::FlagsOfOperation:
        case TaskKind::ReadingsOfResult:
            return bitsTask(task, number);
        default:
            break;
        }
        if (engine::IsColumnTask(task.kind)) {
            return columnTask(task, number);
        }
        const QFont font = sheetFont(11);
        const QString line = WorksheetTexts::task(task, number);
        const int boxes = answerBoxes(task, settings_.level);
        const double side = std::min(BoxSide * mm_, (width_ - BoxIndent * mm_) / boxes);
        const double needed =
            textHeight(line, font) + LineGap * mm_ + side + WorkRoom * mm_ + TaskGap * mm_;
        if (!fit(needed)) {
            return false;
        }
        text(line, font);
        y_ += LineGap * mm_;
        painter_.setPen(QPen(BoxInk, 0.25 * mm_));
        painter_.setBrush(Qt::NoBrush);
        for (int b = 0; shown() && b < boxes; ++b) {
            painter_.drawRect(QRectF(BoxIndent * mm_ + b * side, y_, side, side));
        }
        y_ += side + WorkRoom * mm_;
        rule();
        y_ += TaskGap * mm_;
        return true;
    }

    // Written arithmetic on squares, as in an exercise book: an empty row for the carries, A,
    // the operator with B, a rule, and the result's boxes, every task of a system as wide.
    bool columnTask(const engine::Task &task, int number) {
        const QFont font = sheetFont(11);
        const QString line = WorksheetTexts::task(task, number);
        const int columns = answerBoxes(task, settings_.level);
        const double side = std::min(SquareSide * mm_, (width_ - BoxIndent * mm_) / (columns + 1));
        const double needed = textHeight(line, font) + LineGap * mm_ + 5 * side + TaskGap * mm_;
        if (!fit(needed)) {
            return false;
        }
        text(line, font);
        y_ += LineGap * mm_;
        if (shown()) {
            const double left = BoxIndent * mm_;
            // Squares: the carries' row, A, B, the result's row and one for working below.
            painter_.setPen(QPen(SquareInk, 0.15 * mm_));
            painter_.setBrush(Qt::NoBrush);
            for (int row = 0; row < 5; ++row) {
                for (int c = 0; c <= columns; ++c) {
                    painter_.drawRect(QRectF(left + c * side, y_ + row * side, side, side));
                }
            }
            const std::uint8_t base = task.fromBase();
            const QString a = latin1(engine::NumberDigits(task.zahl, base));
            const QString b = latin1(engine::NumberDigits(task.second, base));
            QFont digits = sheetFont(12);
            painter_.setFont(digits);
            painter_.setPen(TextInk);
            const auto put = [&](int row, int column, const QString &what) {
                painter_.drawText(QRectF(left + column * side, y_ + row * side, side, side),
                                  Qt::AlignCenter, what);
            };
            for (qsizetype i = 0; i < a.size(); ++i) {
                put(1, columns - int(a.size() - i) + 1, QString(a[i]));
            }
            for (qsizetype i = 0; i < b.size(); ++i) {
                put(2, columns - int(b.size() - i) + 1, QString(b[i]));
            }
            put(2, 0,
                task.kind == TaskKind::ColumnSubtraction ? QStringLiteral("−")
                                                         : QStringLiteral("+"));
            painter_.setPen(QPen(TextInk, 0.4 * mm_));
            painter_.drawLine(QPointF(left, y_ + 3 * side),
                              QPointF(left + (columns + 1) * side, y_ + 3 * side));
            painter_.setPen(QPen(BoxInk, 0.25 * mm_));
            for (int c = 1; c <= columns; ++c) {
                painter_.drawRect(QRectF(left + c * side, y_ + 3 * side, side, side));
            }
            // The carries' row is named beside it where the squares leave room.
            const QFont small = sheetFont(8);
            const QString carries = WorksheetTexts::carries();
            const double at = left + (columns + 1.5) * side;
            if (at + QFontMetricsF(small, &device_).horizontalAdvance(carries) < width_) {
                painter_.setFont(small);
                painter_.setPen(SquareInk.darker(160));
                painter_.drawText(QRectF(at, y_, width_ - at, side),
                                  Qt::AlignLeft | Qt::AlignVCenter, carries);
            }
        }
        y_ += 5 * side;
        rule();
        y_ += TaskGap * mm_;
        return true;
    }

    // Long multiplication on squares: A, the dot with B, a row for each partial product where B
    // has more than one digit, the carries' row, a rule and the product's boxes, every task of a
    // system and level as wide.
    bool productTask(const engine::Task &task, int number) {
        const QFont font = sheetFont(11);
        const QString line = WorksheetTexts::task(task, number);
        const int columns = answerBoxes(task, settings_.level);
        const double side = std::min(SquareSide * mm_, (width_ - BoxIndent * mm_) / (columns + 1));
        const std::uint8_t base = task.toBase();
        const QString a = latin1(engine::NumberDigits(task.zahl, base));
        const QString b = latin1(engine::NumberDigits(task.second, base));
        const int partials = b.size() > 1 ? int(b.size()) : 0;
        const int rows = 4 + partials; // A, B, the partial products, the carries, the product
        if (!fit(textHeight(line, font) + 2 * LineGap * mm_ + rows * side + TaskGap * mm_)) {
            return false;
        }
        text(line, font);
        y_ += LineGap * mm_;
        if (shown()) {
            const double left = BoxIndent * mm_;
            grid(left, side, columns + 1, rows - 1);
            putRight(left, side, 0, columns, a);
            putRight(left, side, 1, columns, b);
            put(left, side, 1, 0, QStringLiteral("·"));
            ruleAt(left, side, columns + 1, 2);
            ruleAt(left, side, columns + 1, rows - 1);
            boxes(left + side, y_ + (rows - 1) * side, side, columns);
            note(left + (columns + 1.5) * side, rows - 2, side, WorksheetTexts::carries());
        }
        y_ += rows * side + LineGap * mm_;
        rule();
        y_ += TaskGap * mm_;
        return true;
    }

    // Long division on squares: A : B = in the top row, rows below for the steps (two a digit
    // of the longest quotient at the level, and one for the last remainder), then the boxes for
    // the quotient and for the remainder, each as many as the level's longest and one more.
    bool quotientTask(const engine::Task &task, int number) {
        const QFont font = sheetFont(11);
        const QString line = WorksheetTexts::task(task, number);
        const std::uint8_t base = task.toBase();
        const engine::LongSizes sizes = engine::DivisionSizes(settings_.level, base);
        const int quotient = engine::LongestQuotientDigits(settings_.level, base) + 1;
        const int remainder = engine::LongestRemainderDigits(settings_.level, base) + 1;
        const int columns = sizes.a.highest + 1 + sizes.b.highest + 2;
        // A : B =, then the first product, each further digit's number in hand and product,
        // and the last remainder.
        const int rows = 2 * (quotient - 1) + 2;
        const double side = std::min(SquareSide * mm_, (width_ - BoxIndent * mm_) / columns);
        const QFont labels = sheetFont(10);
        const double box = BoxSide * mm_;
        if (!fit(textHeight(line, font) + LineGap * mm_ + rows * side + 2 * LineGap * mm_ + box +
                 TaskGap * mm_)) {
            return false;
        }
        text(line, font);
        y_ += LineGap * mm_;
        if (shown()) {
            const double left = BoxIndent * mm_;
            grid(left, side, columns, rows);
            const QString a = latin1(engine::NumberDigits(task.zahl, base));
            const QString b = latin1(engine::NumberDigits(task.second, base));
            for (qsizetype i = 0; i < a.size(); ++i) {
                put(left, side, 0, 1 + int(i), QString(a[i]));
            }
            put(left, side, 0, 1 + int(a.size()), QStringLiteral(":"));
            for (qsizetype i = 0; i < b.size(); ++i) {
                put(left, side, 0, 2 + int(a.size() + i), QString(b[i]));
            }
            put(left, side, 0, 2 + int(a.size() + b.size()), QStringLiteral("="));
        }
        y_ += rows * side + LineGap * mm_;
        if (shown()) {
            double x = BoxIndent * mm_;
            x = labelledBoxes(x, AluTexts::quotientLabel(), quotient, box, labels);
            labelledBoxes(x + 2 * box, AluTexts::remainderLabel(), remainder, box, labels);
        }
        y_ += box + LineGap * mm_;
        rule();
        y_ += TaskGap * mm_;
        return true;
    }

    // The flags or the readings of W bits: the columns on squares (the carries' row, A, the
    // operator with B, the result's row), then the boxes: one for each flag, to write 1 or 0,
    // or those of the two readings.
    bool bitsTask(const engine::Task &task, int number) {
        const QFont font = sheetFont(11);
        const QString line = WorksheetTexts::task(task, number);
        const int columns = task.width;
        const double side = std::min(SquareSide * mm_, (width_ - BoxIndent * mm_) / (columns + 1));
        const QFont labels = sheetFont(10);
        const double box = BoxSide * mm_;
        if (!fit(textHeight(line, font) + LineGap * mm_ + 4 * side + 2 * LineGap * mm_ + box +
                 TaskGap * mm_)) {
            return false;
        }
        text(line, font);
        y_ += LineGap * mm_;
        if (shown()) {
            const double left = BoxIndent * mm_;
            grid(left, side, columns + 1, 4);
            putRight(left, side, 1, columns,
                     QString::number(task.zahl, 2).rightJustified(columns, u'0'));
            putRight(left, side, 2, columns,
                     QString::number(task.second, 2).rightJustified(columns, u'0'));
            put(left, side, 2, 0,
                task.op == engine::WrittenOp::Subtract ? QStringLiteral("−") : QStringLiteral("+"));
            ruleAt(left, side, columns + 1, 3);
            note(left + (columns + 1.5) * side, 0, side, WorksheetTexts::carries());
        }
        y_ += 4 * side + LineGap * mm_;
        if (shown()) {
            double x = BoxIndent * mm_;
            if (task.kind == TaskKind::FlagsOfOperation) {
                for (const char flag : engine::FlagLetters) {
                    x = labelledBoxes(x, QString(QLatin1Char(flag)), 1, box, labels) + box;
                }
                painter_.setFont(sheetFont(8));
                painter_.setPen(SquareInk.darker(160));
                painter_.drawText(QRectF(x, y_, width_ - x, box), Qt::AlignLeft | Qt::AlignVCenter,
                                  AluTexts::flagBoxesNote());
            } else {
                const int bits = task.width;
                const int unsignedBoxes = int(QString::number((1 << bits) - 1).size()) + 1;
                const int signedBoxes = int(QString::number(1 << (bits - 1)).size()) + 2;
                x = labelledBoxes(x, AluTexts::unsignedLabel(), unsignedBoxes, box, labels);
                labelledBoxes(x + 2 * box, AluTexts::signedLabel(), signedBoxes, box, labels);
            }
        }
        y_ += box + LineGap * mm_;
        rule();
        y_ += TaskGap * mm_;
        return true;
    }

    // The answers in one table: the task's number, then its answer, or group A's and group B's.
    bool keyTable(const std::vector<engine::Task> &a, const std::vector<engine::Task> &b) {
        const QFont font = sheetFont(10);
        const QFont bold = sheetFont(10, true);
        const int answers = b.empty() ? 1 : 2;
        const double number = KeyNumberWidth * mm_;
        const double answer =
            std::min(KeyAnswerWidth * mm_, (width_ - number) / static_cast<double>(answers));
        const double row = textHeight(QStringLiteral("0"), bold) + 2 * LineGap * mm_;
        const QStringList heads =
            b.empty()
                ? QStringList{WorksheetTexts::keyNumber(), WorksheetTexts::keyAnswer()}
                : QStringList{WorksheetTexts::keyNumber(), WorksheetTexts::groupName(SheetGroup::A),
                              WorksheetTexts::groupName(SheetGroup::B)};
        const auto cells = [&](const QStringList &texts, const QFont &cellFont) {
            for (int c = 0; shown() && c < texts.size(); ++c) {
                const double x = c == 0 ? 0 : number + (c - 1) * answer;
                painter_.setFont(cellFont);
                painter_.setPen(TextInk);
                painter_.drawText(QRectF(x + LineGap * mm_, y_, (c == 0 ? number : answer), row),
                                  Qt::AlignLeft | Qt::AlignVCenter, texts[c]);
            }
            if (shown()) {
                painter_.setPen(QPen(SquareInk, 0.2 * mm_));
                painter_.drawLine(QPointF(0, y_ + row),
                                  QPointF(number + answers * answer, y_ + row));
            }
            y_ += row;
        };
        if (!fit(2 * row)) {
            return false;
        }
        cells(heads, bold);
        for (std::size_t i = 0; i < a.size(); ++i) {
            const int page = pages_;
            if (!fit(row)) {
                return false;
            }
            if (pages_ != page) {
                cells(heads, bold); // the heads again on each page the table goes on to
            }
            QStringList texts{QString::number(i + 1), WorksheetTexts::shownSolution(a[i])};
            if (i < b.size()) {
                texts << WorksheetTexts::shownSolution(b[i]);
            }
            cells(texts, font);
        }
        y_ += TaskGap * mm_;
        return true;
    }

    bool solution(const engine::Task &task, int number, bool method) {
        const QFont font = sheetFont(11);
        const QFont bold = sheetFont(11, true);
        const QString line = WorksheetTexts::task(task, number);
        const QString answer = WorksheetTexts::solution(WorksheetTexts::shownSolution(task));
        QString steps;
        QFont mono = methodFont(9);
        if (method) {
            steps = methodText(task);
            // A wide method is set smaller rather than wrapped, which would break its columns.
            const double wide = QFontMetricsF(mono, &device_)
                                    .boundingRect(QRectF(0, 0, 1e9, 1e9), Qt::AlignLeft, steps)
                                    .width();
            const double room = width_ - BoxIndent * mm_;
            if (wide > room) {
                mono.setPointSizeF(std::max(5.0, 9.0 * room / wide));
            }
        }
        double needed = textHeight(line, font) + textHeight(answer, bold) + TaskGap * mm_;
        if (method) {
            needed += LineGap * mm_ + textHeight(steps, mono, BoxIndent * mm_);
        }
        if (!fit(needed)) {
            return false;
        }
        text(line, font);
        text(answer, bold, BoxIndent * mm_);
        if (method) {
            y_ += LineGap * mm_;
            text(steps, mono, BoxIndent * mm_);
        }
        y_ += TaskGap * mm_;
        return true;
    }

private:
    bool shown() const { return shown_(pages_); }

    // Squares of the side from `left` at the current height, `columns` wide, `rows` high.
    void grid(double left, double side, int columns, int rows) {
        painter_.setPen(QPen(SquareInk, 0.15 * mm_));
        painter_.setBrush(Qt::NoBrush);
        for (int row = 0; row < rows; ++row) {
            for (int c = 0; c < columns; ++c) {
                painter_.drawRect(QRectF(left + c * side, y_ + row * side, side, side));
            }
        }
    }
    // A character in a square, and digits ending in the square of column `last`.
    void put(double left, double side, int row, int column, const QString &what) {
        painter_.setFont(sheetFont(12));
        painter_.setPen(TextInk);
        painter_.drawText(QRectF(left + column * side, y_ + row * side, side, side),
                          Qt::AlignCenter, what);
    }
    void putRight(double left, double side, int row, int last, const QString &digits) {
        for (qsizetype i = 0; i < digits.size(); ++i) {
            put(left, side, row, last - int(digits.size() - 1 - i), QString(digits[i]));
        }
    }
    // A rule over the squares above row `row`.
    void ruleAt(double left, double side, int columns, int row) {
        painter_.setPen(QPen(TextInk, 0.4 * mm_));
        painter_.drawLine(QPointF(left, y_ + row * side),
                          QPointF(left + columns * side, y_ + row * side));
    }
    // Answer boxes in a row from x at height y.
    void boxes(double x, double y, double side, int count) {
        painter_.setPen(QPen(BoxInk, 0.25 * mm_));
        painter_.setBrush(Qt::NoBrush);
        for (int c = 0; c < count; ++c) {
            painter_.drawRect(QRectF(x + c * side, y, side, side));
        }
    }
    // A label, then its boxes, at the current height; where they end.
    double labelledBoxes(double x, const QString &label, int count, double side,
                         const QFont &font) {
        painter_.setFont(font);
        painter_.setPen(TextInk);
        const double wide = QFontMetricsF(font, &device_).horizontalAdvance(label);
        painter_.drawText(QRectF(x, y_, wide + side, side), Qt::AlignLeft | Qt::AlignVCenter,
                          label);
        x += wide + side / 3;
        boxes(x, y_, side, count);
        return x + count * side;
    }
    // A small note beside a row of squares, where it leaves room.
    void note(double at, int row, double side, const QString &what) {
        const QFont small = sheetFont(8);
        if (at + QFontMetricsF(small, &device_).horizontalAdvance(what) < width_) {
            painter_.setFont(small);
            painter_.setPen(SquareInk.darker(160));
            painter_.drawText(QRectF(at, y_ + row * side, width_ - at, side),
                              Qt::AlignLeft | Qt::AlignVCenter, what);
        }
    }

    // The device's first page comes with the painter; each further page shown is a new one.
    bool startPage() {
        ++pages_;
        y_ = 0;
        if (!shown()) {
            return true;
        }
        if (output_ > 0 && !device_.newPage()) {
            return false;
        }
        ++output_;
        foot();
        return true;
    }

    // The page's foot: the part's title and the seed, and "Seite x von y".
    void foot() {
        const double top = foot_ - 4 * mm_;
        painter_.setPen(QPen(TextInk, 0.2 * mm_));
        painter_.drawLine(QPointF(0, top - mm_), QPointF(width_, top - mm_));
        painter_.setFont(sheetFont(8));
        const QRectF line(0, top, width_, foot_ - top);
        painter_.drawText(line, Qt::AlignLeft | Qt::AlignBottom,
                          WorksheetTexts::footer(title_, settings_));
        if (total_ > 0) {
            painter_.drawText(line, Qt::AlignRight | Qt::AlignBottom,
                              WorksheetTexts::pageOf(pages_, total_));
        }
    }

    // A light line that ends a task's room.
    void rule() {
        if (shown()) {
            painter_.setPen(QPen(SquareInk, 0.15 * mm_, Qt::DotLine));
            painter_.drawLine(QPointF(0, y_), QPointF(width_, y_));
        }
    }

    // A block of this height starts a new page where it would cross the bottom margin, unless
    // it stands at the top already (one taller than a page is then cut rather than lost).
    bool fit(double needed) {
        if (y_ > 0 && y_ + needed > height_) {
            return startPage();
        }
        return true;
    }

    double textHeight(const QString &text, const QFont &font, double indent = 0) const {
        return QFontMetricsF(font, &device_)
            .boundingRect(QRectF(0, 0, width_ - indent, 1e9), Qt::TextWordWrap | Qt::AlignLeft,
                          text)
            .height();
    }

    void text(const QString &text, const QFont &font, double indent = 0) {
        painter_.setFont(font);
        painter_.setPen(TextInk);
        const QRectF room(indent, y_, width_ - indent, height_ - y_);
        const int flags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;
        QRectF drawn;
        if (shown()) {
            painter_.drawText(room, flags, text, &drawn);
        } else {
            drawn = painter_.boundingRect(room, flags, text); // the same layout, undrawn
        }
        y_ += drawn.height();
    }

    QPagedPaintDevice &device_;
    QPainter &painter_;
    PageShown shown_;
    int &output_;
    const WorksheetSettings &settings_;
    int total_; // the sheet's pages, 0 while they are counted
    double mm_;
    double width_;
    double height_; // where the foot's room begins
    double foot_;   // the printable area's bottom
    double y_ = 0;
    int pages_ = 0;
    QString title_;
};

} // namespace

std::span<const TaskKindText> sheetKinds() { return taskKindTexts(); }

QString sheetKindName(TaskKind kind) { return WorksheetTexts::tr(taskKindText(kind).name); }

namespace {

engine::TaskSetSettings taskSetOf(const WorksheetSettings &settings) {
    engine::TaskSetSettings set;
    set.seed = settings.seed;
    set.level = settings.level;
    set.bases = settings.bases;
    for (const TaskKind kind : settings.kinds) {
        set.kinds |= engine::KindBit(kind);
    }
    set.count = settings.tasks;
    return set;
}

} // namespace

bool worksheetPossible(const WorksheetSettings &settings) {
    return engine::TaskSetPossible(taskSetOf(settings));
}

namespace {

bool sameTask(const engine::Task &a, const engine::Task &b) {
    return a.kind == b.kind && a.zahl == b.zahl && a.basis == b.basis && a.width == b.width &&
           a.second == b.second && a.places == b.places && a.format == b.format;
}

// A seed for group B's task at `index`, the `attempt`-th try: splitmix64's mixing of the
// sheet's seed with both, so that B follows from the seed alone.
std::uint64_t groupSeed(std::uint64_t seed, std::size_t index, int attempt) {
    std::uint64_t z = seed + 0x9E3779B97F4A7C15ULL * (1 + index * 64 + std::uint64_t(attempt));
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// Tries for a B task in A's system and other than A's and B's before it; a kind with very few
// tasks at its level may have to repeat one.
constexpr int GroupTries = 256;

} // namespace

std::vector<engine::Task> worksheetTasks(const WorksheetSettings &settings, SheetGroup group) {
    std::vector<engine::Task> tasks = engine::DrawTaskSet(taskSetOf(settings));
    if (group == SheetGroup::A) {
        return tasks;
    }
    // Each of A's tasks gets one of its kind, at its base where it has one, from the task set
    // of that kind alone.
    std::vector<engine::Task> other;
    other.reserve(tasks.size());
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        engine::TaskSetSettings one = taskSetOf(settings);
        one.kinds = engine::KindBit(tasks[i].kind);
        one.bases = tasks[i].basis != 0 ? engine::OnlyBase(tasks[i].basis) : settings.bases;
        one.count = 1;
        // Written arithmetic's kinds span several systems: B's task is in A's.
        const auto alike = [&a = tasks[i]](const engine::Task &t) {
            return t.from == a.from && t.to == a.to && t.basis == a.basis && t.width == a.width;
        };
        std::optional<engine::Task> chosen;
        for (int attempt = 0; attempt < GroupTries; ++attempt) {
            one.seed = groupSeed(settings.seed, i, attempt);
            const std::vector<engine::Task> drawn = engine::DrawTaskSet(one);
            if (drawn.empty() || !alike(drawn.front())) {
                continue;
            }
            const engine::Task &t = drawn.front();
            const auto same = [&t](const engine::Task &u) { return sameTask(u, t); };
            const bool fresh = std::none_of(tasks.begin(), tasks.end(), same) &&
                               std::none_of(other.begin(), other.end(), same);
            if (fresh || !chosen) {
                chosen = t;
            }
            if (fresh) {
                break;
            }
        }
        other.push_back(chosen.value_or(tasks[i]));
    }
    return other;
}

int answerBoxes(const engine::Task &task, int level) {
    if (engine::IsCodeKind(task.kind)) {
        // A character, bytes, a bit, a position or a code: the kind's longest, in its system.
        return engine::LongestCodeAnswer(task) + 1;
    }
    level = engine::ClampAnyLevel(level);
    if (engine::UnitOf(level) == engine::LevelUnit::Points) {
        return engine::LongestPointAnswer(task.to) + 1;
    }
    // The arithmetic unit's: the level's longest product or quotient (whose remainder has boxes
    // of its own), a box a flag, the unsigned reading's digits.
    switch (task.kind) {
    case TaskKind::ColumnMultiplication:
        return engine::LongestProductDigits(level, task.toBase()) + 1;
    case TaskKind::ColumnDivision:
        return engine::LongestQuotientDigits(level, task.toBase()) + 1;
    case TaskKind::FlagsOfOperation:
        return int(engine::FlagLetters.size());
    case TaskKind::ReadingsOfResult:
        return int(QString::number((1 << task.width) - 1).size()) + 1;
    default:
        break;
    }
    if (engine::IsSignedLevel(level)) {
        // A pattern of the width's bits, or a value down to −2^(width−1) with its minus.
        const int width = engine::LevelWidth(level);
        const int longest = task.to == engine::NumberSystem::Binary
                                ? width
                                : 1 + int(QString::number(1 << (width - 1)).size());
        return longest + 1;
    }
    // The level's largest number in the asked base; written arithmetic's sums, in the systems
    // it works in, reach up to twice that.
    std::int64_t largest = engine::LevelHighest(level);
    if (task.to != engine::NumberSystem::Decimal) {
        largest = std::min<std::int64_t>(2 * largest, engine::MaxZahl);
    }
    return static_cast<int>(
               engine::NumberDigits(static_cast<std::int32_t>(largest), task.toBase()).size()) +
           1;
}

QPageSize::PageSizeId localePaper() {
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                      : QPageSize::A4;
}

namespace {

// A sheet's tasks: group A's, and B's where the sheet has groups.
struct SheetTasks {
    std::vector<engine::Task> a;
    std::vector<engine::Task> b;
};

SheetTasks sheetTasks(const WorksheetSettings &settings) {
    return {worksheetTasks(settings, SheetGroup::A), settings.groups
                                                         ? worksheetTasks(settings, SheetGroup::B)
                                                         : std::vector<engine::Task>{}};
}

QString groupTitle(const QString &title, const WorksheetSettings &settings, SheetGroup group) {
    return settings.groups
               ? WorksheetTexts::tr("%1 – %2").arg(title, WorksheetTexts::groupName(group))
               : title;
}

// One run over the whole sheet: the tasks' pages of each group unless only the solutions are
// asked for, then, if asked, the solution sheet: the table of answers, and with the methods
// each task worked out.
bool paintSheet(SheetPainter &sheet, const SheetTasks &tasks, const WorksheetSettings &settings) {
    bool ok = true;
    const auto groups = settings.groups ? QList<SheetGroup>{SheetGroup::A, SheetGroup::B}
                                        : QList<SheetGroup>{SheetGroup::A};
    const auto of = [&tasks](SheetGroup group) -> const std::vector<engine::Task> & {
        return group == SheetGroup::A ? tasks.a : tasks.b;
    };
    for (const SheetGroup group : groups) {
        if (settings.solutionsOnly) {
            break;
        }
        ok = ok && sheet.header(groupTitle(WorksheetTexts::title(), settings, group), true);
        for (std::size_t i = 0; ok && i < of(group).size(); ++i) {
            ok = sheet.task(of(group)[i], static_cast<int>(i) + 1);
        }
    }
    if (!ok || !settings.solutionPages()) {
        return ok;
    }
    ok = sheet.header(WorksheetTexts::solutionTitle(), false) && sheet.keyTable(tasks.a, tasks.b);
    for (const SheetGroup group : groups) {
        if (!settings.methods) {
            break;
        }
        ok = ok && (!settings.groups || sheet.heading(WorksheetTexts::groupName(group)));
        for (std::size_t i = 0; ok && i < of(group).size(); ++i) {
            ok = sheet.solution(of(group)[i], static_cast<int>(i) + 1, true);
        }
    }
    return ok;
}

} // namespace

bool paintWorksheet(QPagedPaintDevice &device, const WorksheetSettings &settings,
                    const SheetPrint &print) {
    const SheetTasks tasks = sheetTasks(settings);
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    int output = 0;
    int total = 0; // counted by a first run that draws nothing, for "Seite x von y"
    const auto run = [&](const PageShown &shown) {
        SheetPainter sheet(device, painter, shown, output, settings, total);
        return paintSheet(sheet, tasks, settings) ? sheet.pages() : -1;
    };
    total = run([](int) { return false; });
    const auto selected = [&print](int page) {
        return print.pages.isEmpty() || print.pages.contains(page);
    };
    const int copies = std::max(1, print.copies);
    bool ok = total >= 0;
    if (print.collate || copies == 1) {
        for (int copy = 0; ok && copy < copies; ++copy) {
            ok = run(selected) >= 0;
        }
    } else {
        for (int page = 1; ok && page <= total; ++page) {
            for (int copy = 0; ok && selected(page) && copy < copies; ++copy) {
                ok = run([page](int shown) { return shown == page; }) >= 0;
            }
        }
    }
    return painter.end() && ok && output > 0;
}

int worksheetPageCount(const WorksheetSettings &settings, const QPageLayout &layout,
                       int resolution) {
    QBuffer nowhere;
    nowhere.open(QIODevice::WriteOnly);
    QPdfWriter writer(&nowhere);
    writer.setResolution(resolution);
    writer.setPageLayout(layout);
    QPainter painter;
    if (!painter.begin(&writer)) {
        return 0;
    }
    int output = 0;
    SheetPainter sheet(
        writer, painter, [](int) { return false; }, output, settings, 0);
    const bool ok = paintSheet(sheet, sheetTasks(settings), settings);
    painter.end();
    return ok ? sheet.pages() : 0;
}

QPageLayout worksheetLayout() {
    return QPageLayout(QPageSize(localePaper()), QPageLayout::Portrait,
                       QMarginsF(Margin, Margin, Margin, Margin), QPageLayout::Millimeter);
}

QString worksheetCreator() { return QStringLiteral("Velmiro " VELMIRO_VERSION); }

namespace {

FileOrigin originOf(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return FileOrigin::Other;
    }
    if (!file.read(5).startsWith("%PDF-")) {
        return FileOrigin::Other;
    }
    // The information dictionary stands near the end; a sheet is small, so the whole file is
    // read, up to a bound that no sheet of ours reaches.
    constexpr qint64 Largest = 16 * 1024 * 1024;
    if (file.size() > Largest) {
        return FileOrigin::Other;
    }
    file.seek(0);
    const QByteArray content = file.readAll();
    if (!content.contains(creatorMark())) {
        return FileOrigin::Other;
    }
    const qsizetype at = content.indexOf(DigestOpen);
    const qsizetype digits = at + qsizetype(sizeof DigestOpen) - 1;
    if (at < 0 || content.mid(digits + DigestDigits, qsizetype(sizeof DigestClose) - 1) !=
                      QByteArrayView(DigestClose)) {
        return FileOrigin::Changed; // ours, but its metadata is not as written
    }
    return digestOrigin(content, DigestOpen) == FileOrigin::Own ? FileOrigin::Own
                                                                : FileOrigin::Changed;
}

// The XMP metadata of a sheet: its title, this program as its creator, and the digest's place.
QByteArray sheetMetadata() {
    const QString title = WorksheetTexts::title().toHtmlEscaped();
    return QByteArrayLiteral("<?xpacket begin=\"\xef\xbb\xbf\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
                             "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
                             "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
                             "<rdf:Description rdf:about=\"\"\n"
                             "  xmlns:dc=\"http://purl.org/dc/elements/1.1/\"\n"
                             "  xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\"\n"
                             "  xmlns:velmiro=\"urn:velmiro:worksheet\">\n"
                             "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">") +
           title.toUtf8() + QByteArrayLiteral("</rdf:li></rdf:Alt></dc:title>\n<xmp:CreatorTool>") +
           worksheetCreator().toHtmlEscaped().toUtf8() + QByteArrayLiteral("</xmp:CreatorTool>\n") +
           DigestOpen + QByteArray(DigestDigits, '0') + DigestClose +
           QByteArrayLiteral("\n</rdf:Description>\n</rdf:RDF>\n</x:xmpmeta>\n"
                             "<?xpacket end=\"w\"?>");
}

// The sheet as a PDF with its digest in place; empty where it could not be drawn.
QByteArray sheetPdf(const WorksheetSettings &settings, const PdfOutput &output) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(worksheetCreator());
        writer.setTitle(WorksheetTexts::title());
        writer.setDocumentXmpMetadata(sheetMetadata());
        writer.setPageLayout(output.layout.value_or(worksheetLayout()));
        if (!paintWorksheet(writer, settings, output.print)) {
            return {};
        }
    }
    const QByteArray pdf = buffer.data();
    if (!pdf.contains(DigestOpen)) {
        return {};
    }
    return withDigest(pdf, DigestOpen);
}

} // namespace

bool isOwnPdf(const QString &path) { return originOf(path) == FileOrigin::Own; }

WriteResult writeWorksheetPdf(const QString &path, const WorksheetSettings &settings,
                              bool overwrite, QString *reason, const PdfOutput &output) {
    return writeFileSafely(
        path, overwrite, originOf,
        [&](QString &why) -> std::optional<QByteArray> {
            QByteArray pdf = sheetPdf(settings, output);
            if (pdf.isEmpty()) {
                why = WorksheetTexts::tr("Das Blatt hat auf diesem Papier keine solche Seite.");
                return std::nullopt;
            }
            return pdf;
        },
        reason);
}

QString WorksheetTexts::title() { return tr("Arbeitsblatt: Zahlensysteme"); }

QString WorksheetTexts::solutionTitle() { return tr("Lösungsblatt: Zahlensysteme"); }

QString WorksheetTexts::pupilLine() {
    return tr("Name: ____________________   Klasse: ________   Datum: ____________");
}

QString WorksheetTexts::smallPrint(const WorksheetSettings &settings) {
    const int level = engine::ClampAnyLevel(settings.level);
    QStringList bases;
    for (unsigned b = engine::MinBasis; b <= engine::MaxBasis; ++b) {
        if (settings.bases & engine::OnlyBase(b)) {
            bases << QString::number(b);
        }
    }
    QStringList kinds;
    for (const TaskKind kind : settings.kinds) {
        kinds << sheetKindName(kind);
    }
    const QString range = PracticeTexts::levelRange(level);
    const QString which = kinds.isEmpty() ? tr("alle Arten") : kinds.join(QStringLiteral(", "));
    // The bases only where a kind of the sheet stands on the base-N row.
    if (!engine::TaskSetUsesBases(taskSetOf(settings))) {
        return tr("Stufe %1 (%2) · Startwert %3 · %4")
            .arg(level)
            .arg(range)
            .arg(settings.seed)
            .arg(which);
    }
    // One base is named in the singular.
    return (bases.size() == 1 ? tr("Stufe %1 (%2) · Basis %3 · Startwert %4 · %5")
                              : tr("Stufe %1 (%2) · Basen %3 · Startwert %4 · %5"))
        .arg(level)
        .arg(range)
        .arg(bases.join(u' '))
        .arg(settings.seed)
        .arg(which);
}

QString WorksheetTexts::solution(const QString &digits) { return tr("Lösung: %1").arg(digits); }

QString WorksheetTexts::shownSolution(const engine::Task &task) {
    if (engine::IsPointKind(task.kind)) {
        return PointTaskTexts::shownSolution(task);
    }
    if (AluTexts::owns(task.kind)) {
        return AluTexts::sheetSolution(task);
    }
    QString digits = latin1(engine::Solution(task));
    // A minus as the sheet writes it; the character "-" stays itself.
    if (digits.startsWith(u'-') && !engine::IsCodeKind(task.kind)) {
        digits[0] = QChar(0x2212);
    }
    for (qsizetype at = digits.size() - 4; task.to == engine::NumberSystem::Binary && at > 0;
         at -= 4) {
        digits.insert(at, groupMark(2));
    }
    return digits;
}

QString WorksheetTexts::task(const engine::Task &task, int number) {
    if (!engine::IsColumnTask(task.kind)) {
        return PracticeTexts::task(task, number, PracticeTexts::Form::Shown);
    }
    QString system;
    switch (task.to) {
    case engine::NumberSystem::Binary:
        system = tr("binär");
        break;
    case engine::NumberSystem::Hexadecimal:
        system = tr("hexadezimal");
        break;
    default:
        system = tr("zur Basis %1").arg(task.toBase());
        break;
    }
    return tr("Aufgabe %1: %2, %3")
        .arg(number)
        .arg(PracticeTexts::tr(taskKindText(task.kind).methodName), system);
}

QString WorksheetTexts::groupName(SheetGroup group) {
    return group == SheetGroup::A ? tr("Gruppe A") : tr("Gruppe B");
}

QString WorksheetTexts::footer(const QString &title, const WorksheetSettings &settings) {
    return tr("%1 · Startwert %2").arg(title).arg(settings.seed);
}

QString WorksheetTexts::pageOf(int page, int pages) {
    return tr("Seite %1 von %2").arg(page).arg(pages);
}

QString WorksheetTexts::keyNumber() { return tr("Aufgabe"); }

QString WorksheetTexts::keyAnswer() { return tr("Lösung"); }

QString WorksheetTexts::carries() { return tr("← Überträge"); }

SheetOutcome worksheetOutcome(const QString &path, WriteResult result, const QString &reason) {
    // Both the path and the reason are put in at once: neither is read for place markers.
    const auto line = [&](const char *text) {
        const QString said = translated("StartOptions", text);
        return QStringLiteral("velmiro: %1\n")
            .arg(said.contains(QStringLiteral("%2")) ? said.arg(path, reason) : said.arg(path));
    };
    switch (result) {
    case WriteResult::Written:
        return {};
    case WriteResult::NotOurs:
        return {BadArgumentsStatus,
                line(QT_TRANSLATE_NOOP("StartOptions",
                                       "--arbeitsblatt %1: Die Datei gibt es schon, und sie ist "
                                       "kein PDF von Velmiro; --ueberschreiben ersetzt sie."))};
    case WriteResult::Changed:
        return {BadArgumentsStatus,
                line(QT_TRANSLATE_NOOP("StartOptions",
                                       "--arbeitsblatt %1: Die Datei ist ein Blatt von Velmiro, "
                                       "wurde aber seither verändert; --ueberschreiben ersetzt "
                                       "sie."))};
    case WriteResult::NotAFile:
        return {BadArgumentsStatus,
                line(QT_TRANSLATE_NOOP("StartOptions", "--arbeitsblatt %1: %2"))};
    case WriteResult::Failed:
        break;
    }
    return {NotWrittenStatus,
            line(QT_TRANSLATE_NOOP("StartOptions",
                                   "--arbeitsblatt %1: Die Datei kann nicht geschrieben werden: "
                                   "%2"))};
}
