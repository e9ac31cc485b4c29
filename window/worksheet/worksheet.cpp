// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/worksheet/worksheet.h"

#include "build_settings.h"
#include "engine/column_tasks.h"
#include "window/digittexts.h"
#include "window/latin1.h"
#include "window/methods/methodtexts.h"
#include "window/practice/practicetexts.h"

#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStringList>

#include <algorithm>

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

// Lengths in millimetres.
constexpr double Margin = 20.0;
constexpr double BoxSide = 6.5;
constexpr double BoxIndent = 8.0;
constexpr double TaskGap = 5.0;
constexpr double LineGap = 1.5;

// The sheet's inks: text in black, the answer boxes in a dark blue, which prints as a dark
// grey on a black-and-white printer and keeps the boxes apart from the text on screen.
const QColor TextInk(0, 0, 0);
const QColor BoxInk(0x1f, 0x3a, 0x93);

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

QString taskText(const engine::Task &task, int number) {
    return PracticeTexts::task(task, number, PracticeTexts::Form::Shown);
}

QString solutionDigits(const engine::Task &task) { return latin1(engine::Solution(task)); }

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

// The task's worked method, as the window shows it on the row whose method it is; for written
// arithmetic, its columns.
QString methodText(const engine::Task &task) {
    if (engine::IsColumnTask(task.kind)) {
        return columnsBoard(task);
    }
    const engine::TaskWay way = engine::WayOf(task);
    const auto width = task.width == 16 ? engine::SignedWidth::Bits16 : engine::SignedWidth::Bits8;
    return WorkedMethodTexts::written(workedMethodFor(task), task.zahl,
                                      engine::BaseOf(way.row, task.basis), width);
}

// Writes the sheet top to bottom on the device's pages, starting a page where a block would
// not fit. Lengths are in device pixels; the painter's origin is the printable area's corner.
class SheetPainter {
public:
    SheetPainter(QPagedPaintDevice &device, QPainter &painter)
        : device_(device), painter_(painter), mm_(device.logicalDpiY() / 25.4),
          width_(device.width()), height_(device.height()) {}

    bool header(const QString &title, const WorksheetSettings &settings, bool pupil) {
        if (!startPage()) {
            return false;
        }
        text(title, sheetFont(16, true));
        y_ += 3 * mm_;
        if (pupil) {
            text(WorksheetTexts::pupilLine(), sheetFont(11));
            y_ += 2 * mm_;
        }
        text(WorksheetTexts::smallPrint(settings), sheetFont(8));
        y_ += 2 * mm_;
        painter_.setPen(QPen(TextInk, 0.3 * mm_));
        painter_.drawLine(QPointF(0, y_), QPointF(width_, y_));
        y_ += TaskGap * mm_;
        return true;
    }

    bool task(const engine::Task &task, int number) {
        const QFont font = sheetFont(11);
        const QString line = taskText(task, number);
        const int boxes = answerBoxes(task);
        const double side = std::min(BoxSide * mm_, (width_ - BoxIndent * mm_) / boxes);
        const double needed = textHeight(line, font) + LineGap * mm_ + side + TaskGap * mm_;
        if (!fit(needed)) {
            return false;
        }
        text(line, font);
        y_ += LineGap * mm_;
        painter_.setPen(QPen(BoxInk, 0.25 * mm_));
        painter_.setBrush(Qt::NoBrush);
        for (int b = 0; b < boxes; ++b) {
            painter_.drawRect(QRectF(BoxIndent * mm_ + b * side, y_, side, side));
        }
        y_ += side + TaskGap * mm_;
        return true;
    }

    bool solution(const engine::Task &task, int number, bool method) {
        const QFont font = sheetFont(11);
        const QFont bold = sheetFont(11, true);
        const QString line = taskText(task, number);
        const QString answer = WorksheetTexts::solution(solutionDigits(task));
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
    bool startPage() {
        if (pages_ > 0 && !device_.newPage()) {
            return false;
        }
        ++pages_;
        y_ = 0;
        return true;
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
        QRectF drawn;
        painter_.drawText(QRectF(indent, y_, width_ - indent, height_ - y_),
                          Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text, &drawn);
        y_ += drawn.height();
    }

    QPagedPaintDevice &device_;
    QPainter &painter_;
    double mm_;
    double width_;
    double height_;
    double y_ = 0;
    int pages_ = 0;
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

std::vector<engine::Task> worksheetTasks(const WorksheetSettings &settings) {
    return engine::DrawTaskSet(taskSetOf(settings));
}

int answerBoxes(const engine::Task &task) {
    return static_cast<int>(engine::Solution(task).size()) + 1;
}

QPageSize::PageSizeId localePaper() {
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                      : QPageSize::A4;
}

bool paintWorksheet(QPagedPaintDevice &device, const WorksheetSettings &settings) {
    const std::vector<engine::Task> tasks = worksheetTasks(settings);
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    SheetPainter sheet(device, painter);
    bool ok = sheet.header(WorksheetTexts::title(), settings, true);
    for (std::size_t i = 0; ok && i < tasks.size(); ++i) {
        ok = sheet.task(tasks[i], static_cast<int>(i) + 1);
    }
    if (ok && settings.solutions) {
        ok = sheet.header(WorksheetTexts::solutionTitle(), settings, false);
        for (std::size_t i = 0; ok && i < tasks.size(); ++i) {
            ok = sheet.solution(tasks[i], static_cast<int>(i) + 1, settings.methods);
        }
    }
    return painter.end() && ok;
}

QString worksheetCreator() { return QStringLiteral("Velmiro " VELMIRO_VERSION); }

bool isOwnPdf(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    if (!file.read(5).startsWith("%PDF-")) {
        return false;
    }
    // The information dictionary stands near the end; a sheet is small, so the whole file is
    // read, up to a bound that no sheet of ours reaches.
    constexpr qint64 Largest = 16 * 1024 * 1024;
    if (file.size() > Largest) {
        return false;
    }
    file.seek(0);
    const QByteArray content = file.readAll();
    return content.contains(creatorMark());
}

WriteResult writeWorksheetPdf(const QString &path, const WorksheetSettings &settings,
                              bool overwrite) {
    if (QFileInfo::exists(path) && !overwrite && !isOwnPdf(path)) {
        return WriteResult::NotOurs;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return WriteResult::Failed;
    }
    {
        QPdfWriter writer(&file);
        writer.setCreator(worksheetCreator());
        writer.setTitle(WorksheetTexts::title());
        writer.setPageLayout(QPageLayout(QPageSize(localePaper()), QPageLayout::Portrait,
                                         QMarginsF(Margin, Margin, Margin, Margin),
                                         QPageLayout::Millimeter));
        if (!paintWorksheet(writer, settings)) {
            file.cancelWriting();
            return WriteResult::Failed;
        }
    }
    return file.commit() ? WriteResult::Written : WriteResult::Failed;
}

QString WorksheetTexts::title() { return tr("Arbeitsblatt: Zahlensysteme"); }

QString WorksheetTexts::solutionTitle() { return tr("Lösungsblatt: Zahlensysteme"); }

QString WorksheetTexts::pupilLine() {
    return tr("Name: ____________________   Klasse: ________   Datum: ____________");
}

QString WorksheetTexts::smallPrint(const WorksheetSettings &settings) {
    const int level = std::clamp(settings.level, engine::MinLevel, engine::MaxSignedLevel);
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
    const QString range =
        engine::IsSignedLevel(level)
            ? tr("Zweierkomplement mit %1 Bit").arg(engine::LevelWidth(level))
            : tr("Zahlen bis %1").arg(groupedDecimal(engine::LevelHighest(level)));
    return tr("Stufe %1 (%2) · Basen %3 · Startwert %4 · %5")
        .arg(level)
        .arg(range)
        .arg(bases.join(u' '))
        .arg(settings.seed)
        .arg(kinds.isEmpty() ? tr("alle Arten") : kinds.join(QStringLiteral(", ")));
}

QString WorksheetTexts::solution(const QString &digits) { return tr("Lösung: %1").arg(digits); }
