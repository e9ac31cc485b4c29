// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/worksheet/worksheet.h"

#include "build_settings.h"
#include "engine/column_tasks.h"
#include "window/digittexts.h"
#include "window/language.h"
#include "window/latin1.h"
#include "window/methods/methodtexts.h"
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

} // namespace

QString methodText(const engine::Task &task) {
    if (engine::IsColumnTask(task.kind)) {
        return columnsBoard(task);
    }
    const engine::TaskWay way = engine::WayOf(task);
    const auto width = task.width == 16 ? engine::SignedWidth::Bits16 : engine::SignedWidth::Bits8;
    return WorkedMethodTexts::written(workedMethodFor(task), task.zahl,
                                      engine::BaseOf(way.row, task.basis), width);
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
    SheetPainter(QPagedPaintDevice &device, QPainter &painter, PageShown shown, int &output)
        : device_(device), painter_(painter), shown_(std::move(shown)), output_(output),
          mm_(device.logicalDpiY() / 25.4), width_(device.width()), height_(device.height()) {}

    int pages() const { return pages_; }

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
        if (shown()) {
            painter_.setPen(QPen(TextInk, 0.3 * mm_));
            painter_.drawLine(QPointF(0, y_), QPointF(width_, y_));
        }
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
        for (int b = 0; shown() && b < boxes; ++b) {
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
    bool shown() const { return shown_(pages_); }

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

namespace {

// One run over the whole sheet: the tasks and, if asked, the solution sheet.
bool paintSheet(SheetPainter &sheet, const std::vector<engine::Task> &tasks,
                const WorksheetSettings &settings) {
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
    return ok;
}

} // namespace

bool paintWorksheet(QPagedPaintDevice &device, const WorksheetSettings &settings,
                    const SheetPrint &print) {
    const std::vector<engine::Task> tasks = worksheetTasks(settings);
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    int output = 0;
    const auto run = [&](const PageShown &shown) {
        SheetPainter sheet(device, painter, shown, output);
        return paintSheet(sheet, tasks, settings) ? sheet.pages() : -1;
    };
    const auto selected = [&print](int page) {
        return print.pages.isEmpty() || print.pages.contains(page);
    };
    const int copies = std::max(1, print.copies);
    bool ok = true;
    if (print.collate || copies == 1) {
        for (int copy = 0; ok && copy < copies; ++copy) {
            ok = run(selected) >= 0;
        }
    } else {
        const int pages = run([](int) { return false; });
        ok = pages >= 0;
        for (int page = 1; ok && page <= pages; ++page) {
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
        writer, painter, [](int) { return false; }, output);
    const bool ok = paintSheet(sheet, worksheetTasks(settings), settings);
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
