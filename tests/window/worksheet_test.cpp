// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// The written worksheet, read back as a reader of PDF files sees it (poppler's pdftotext,
// pdfinfo, pdffonts and pdftoppm): its tasks and solutions against the engine's, the same
// text from the same seed, the locale's paper, embedded fonts, and on the rendered pages no
// ink outside the margins and no answer box over a word.

#include "test_main.h"

#include "engine/alu_tasks.h"
#include "engine/code_tasks.h"
#include "engine/levels.h"
#include "engine/point_tasks.h"
#include "engine/practice.h"
#include "engine/task_set.h"
#include "window/latin1.h"
#include "window/methods/methodtexts.h"
#include "window/practice/alutexts.h"
#include "window/practice/practicetexts.h"
#include "window/worksheet/worksheet.h"

#include <QImage>
#include <QLocale>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <optional>
#include <utility>

using engine::TaskKind;

namespace {

constexpr double PointsPerMm = 72.0 / 25.4;
constexpr double MarginPoints = 20.0 * PointsPerMm;

// Runs a poppler tool; its standard output, or nothing where it failed.
std::optional<QString> tool(const QString &name, const QStringList &arguments) {
    QProcess process;
    process.start(name, arguments);
    if (!process.waitForFinished(60'000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        qWarning() << name << arguments << process.readAllStandardError();
        return std::nullopt;
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}
QString run(const QString &name, const QStringList &arguments) {
    return tool(name, arguments).value_or(QString());
}

struct Word {
    QRectF box; // in points, from the page's top left corner
    QString text;
};
struct Page {
    QSizeF size; // in points
    QList<Word> words;
};

// The pages and words as pdftotext -bbox lists them.
QList<Page> wordsOf(const QString &pdf) {
    const QString html =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression pageTag(
        QStringLiteral(R"x(<page width="([0-9.]+)" height="([0-9.]+)">)x"));
    static const QRegularExpression wordTag(QStringLiteral(
        R"x(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)x"));
    QList<Page> pages;
    for (const QString &part : html.split(QStringLiteral("</page>"))) {
        const QRegularExpressionMatch page = pageTag.match(part);
        if (!page.hasMatch()) {
            continue;
        }
        Page read{QSizeF(page.captured(1).toDouble(), page.captured(2).toDouble()), {}};
        for (auto it = wordTag.globalMatch(part); it.hasNext();) {
            const QRegularExpressionMatch word = it.next();
            read.words.append(
                {QRectF(QPointF(word.captured(1).toDouble(), word.captured(2).toDouble()),
                        QPointF(word.captured(3).toDouble(), word.captured(4).toDouble())),
                 word.captured(5)});
        }
        pages.append(read);
    }
    return pages;
}

// The solution table's rows as pdftotext -layout sets them, after the solution sheet's title:
// the task's number, then its answer, or group A's and group B's, joined by a space.
QStringList keyOf(const QString &pdf) {
    const QString text =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // An answer may hold single blanks ("C Rest 6"); two or more stand between the columns.
    static const QRegularExpression row(
        QStringLiteral("^\\s*(\\d+)\\s{2,}(\\S+(?: \\S+)*)(?:\\s{2,}(\\S+(?: \\S+)*))?\\s*$"));
    QStringList key;
    bool inKey = false;
    for (const QString &line : text.split(u'\n')) {
        if (line.contains(QStringLiteral("Lösungsblatt"))) {
            inKey = true;
            continue;
        }
        const QRegularExpressionMatch match = row.match(line);
        // The worked solutions follow the table, under their groups' headings.
        static const QRegularExpression worked(QStringLiteral("Aufgabe \\d+:|^\\s*Gruppe A\\s*$"));
        if (inKey && worked.match(line).hasMatch()) {
            break;
        }
        if (!inKey || !match.hasMatch()) {
            continue;
        }
        if (match.captured(1).toInt() != key.size() + 1) {
            return {}; // a row out of order: no table
        }
        key << (match.captured(3).isEmpty() ? match.captured(2)
                                            : match.captured(2) + u' ' + match.captured(3));
    }
    return key;
}

WorksheetSettings settingsOf(quint64 seed, int level, engine::BaseSet bases, QList<TaskKind> kinds,
                             int tasks, bool methods) {
    WorksheetSettings settings;
    settings.seed = seed;
    settings.level = level;
    settings.bases = bases;
    settings.kinds = std::move(kinds);
    settings.tasks = tasks;
    settings.solutions = true;
    settings.methods = methods;
    return settings;
}

// The box ink (dark blue) as pdftoppm renders it, also where it is smoothed into white; the
// text's black and its smoothed greys have red, green and blue alike.
bool boxInk(QRgb pixel) { return qBlue(pixel) - qRed(pixel) > 40; }

} // namespace

class WorksheetTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;

    QString write(const WorksheetSettings &settings, const QString &name) {
        const QString path = dir_.filePath(name);
        if (writeWorksheetPdf(path, settings, true) != WriteResult::Written) {
            return {};
        }
        return path;
    }

    static void addSheets() {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("bases");
        QTest::addColumn<QList<TaskKind>>("kinds");
        QTest::addColumn<int>("tasks");
        QTest::addColumn<bool>("methods");
        QTest::newRow("level 1, every kind")
            << quint64(1) << 1 << int(engine::AllBases) << QList<TaskKind>{} << 12 << false;
        QTest::newRow("level 3, with methods")
            << quint64(42) << 3 << int(engine::AllBases) << QList<TaskKind>{} << 20 << true;
        // The longest answers (24 binary digits, 25 boxes) and the widest methods.
        QTest::newRow("level 5, binary, with methods")
            << quint64(7) << 5 << int(engine::AllBases)
            << QList<TaskKind>{TaskKind::DecimalToBinary, TaskKind::HexadecimalToBinary,
                               TaskKind::BaseNToBinary}
            << 30 << true;
        QTest::newRow("level 5, sixty tasks")
            << quint64(18446744073709551615ULL) << 5 << int(engine::AllBases) << QList<TaskKind>{}
            << MaxSheetTasks << true;
        QTest::newRow("base 3 only, to and from base N")
            << quint64(99) << 4 << int(engine::OnlyBase(3))
            << QList<TaskKind>{TaskKind::DecimalToBaseN, TaskKind::BaseNToDecimal} << 15 << false;
        QTest::newRow("grouping with base 8")
            << quint64(5) << 2 << int(engine::OnlyBase(8))
            << QList<TaskKind>{TaskKind::BinaryToBaseN, TaskKind::BaseNToBinary} << 10 << true;
        // Signed answers ("-37") and full patterns, with the two's complement as the method.
        QTest::newRow("level 6, two's complement in 8 bits, with methods")
            << quint64(6) << 6 << int(engine::AllBases) << QList<TaskKind>{} << 12 << true;
        QTest::newRow("level 7, two's complement in 16 bits")
            << quint64(77) << 7 << int(engine::AllBases)
            << QList<TaskKind>{TaskKind::SignedToBinary, TaskKind::BinaryToSigned} << 12 << false;
        // Written arithmetic alone, with its columns as the method, and mixed with conversions.
        QTest::newRow("level 2, written arithmetic, with methods")
            << quint64(28) << 2 << int(engine::AllBases)
            << QList<TaskKind>{TaskKind::ColumnAddition, TaskKind::ColumnSubtraction} << 12 << true;
        // Numbers with a point: decimal commas, patterns by their fields, the fractions' ways.
        QTest::newRow("level 9, numbers with a point, with methods")
            << quint64(9) << 9 << int(engine::AllBases) << QList<TaskKind>{} << 24 << true;
        QTest::newRow("level 9, fractions and floats")
            << quint64(99) << 9 << int(engine::OnlyBase(5))
            << QList<TaskKind>{TaskKind::FractionPeriod, TaskKind::DecimalToBinaryFraction,
                               TaskKind::FloatToDecimal, TaskKind::NormaliseMantissa}
            << 16 << false;
        QTest::newRow("level 3, additions and conversions to binary")
            << quint64(3) << 3 << int(engine::AllBases)
            << QList<TaskKind>{TaskKind::ColumnAddition, TaskKind::DecimalToBinary} << 16 << false;
        // Long multiplication and division on squares, their boards as the method; the flags
        // and the readings of a sum or a difference in 8 and 16 bits.
        QTest::newRow("level 4, long multiplication and division, with methods")
            << quint64(41) << 4 << int(engine::AllBases)
            << QList<TaskKind>{TaskKind::ColumnMultiplication, TaskKind::ColumnDivision} << 12
            << true;
        QTest::newRow("level 6, flags and readings, with methods")
            << quint64(61) << 6 << int(engine::AllBases)
            << QList<TaskKind>{TaskKind::FlagsOfOperation, TaskKind::ReadingsOfResult} << 12
            << true;
        QTest::newRow("level 7, readings in 16 bits")
            << quint64(71) << 7 << int(engine::AllBases)
            << QList<TaskKind>{TaskKind::ReadingsOfResult} << 8 << false;
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

    // The text layer holds every task as practice words it, in the engine's order, and the
    // solution sheet an answer to each that the practice's checker takes as right.
    void tasksAndSolutionsReadBack_data() { addSheets(); }
    void tasksAndSolutionsReadBack() {
        QFETCH(quint64, seed);
        QFETCH(int, level);
        QFETCH(int, bases);
        QFETCH(QList<TaskKind>, kinds);
        QFETCH(int, tasks);
        QFETCH(bool, methods);
        const WorksheetSettings settings =
            settingsOf(seed, level, engine::BaseSet(bases), kinds, tasks, methods);
        const std::vector<engine::Task> expected = worksheetTasks(settings);
        QCOMPARE(int(expected.size()), tasks);
        const QString pdf = write(settings, QStringLiteral("readback.pdf"));
        QVERIFY(!pdf.isEmpty());
        const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(text.contains(QStringLiteral("Startwert %1").arg(seed)));
        QVERIFY(text.contains(QStringLiteral("Stufe %1").arg(level)));

        QStringList taskLines;
        QStringList solutions;
        // pdftotext starts each page after the first with a form feed.
        for (QString line : text.split(u'\n')) {
            line.remove(u'\f');
            if (line.startsWith(QStringLiteral("Aufgabe "))) {
                taskLines << line.trimmed();
            } else if (line.trimmed().startsWith(QStringLiteral("Lösung: "))) {
                solutions << line.trimmed().mid(8);
            }
        }
        // Each task on the sheet, and with the methods again on the solution sheet, worked.
        QCOMPARE(taskLines.size(), methods ? 2 * tasks : tasks);
        QCOMPARE(solutions.size(), methods ? tasks : 0);
        const QStringList key = keyOf(pdf);
        QCOMPARE(key.size(), tasks);
        for (int i = 0; i < tasks; ++i) {
            const engine::Task &task = expected[std::size_t(i)];
            QVERIFY(kinds.isEmpty() || kinds.contains(task.kind));
            QVERIFY(task.basis == 0 || (bases & engine::OnlyBase(task.basis)));
            const QString worded = WorksheetTexts::task(task, i + 1);
            QCOMPARE(taskLines[i], worded);
            if (methods) {
                QCOMPARE(taskLines[tasks + i], worded);
                QCOMPARE(solutions[i], key[i]);
            }
            // The table's answer is the engine's, as the checker takes it: grouped binary, the
            // minus sign, the words for the remainder and the flags each 1 or 0 are read as
            // typed.
            const QByteArray answer = PracticeTexts::judgedText(key[i], task);
            const engine::AnswerJudgement judged =
                engine::JudgeAnswer(std::string_view(answer.constData(), answer.size()), task);
            QVERIFY2(judged.verdict == engine::AnswerVerdict::Right,
                     qPrintable(worded + QStringLiteral(" → ") + key[i]));
            if (!AluTexts::owns(task.kind) || task.kind == TaskKind::ColumnMultiplication) {
                QString digits = QString(key[i]).remove(u'\'').replace(QChar(0x2212), u'-');
                if (engine::IsPointKind(task.kind)) {
                    // The decimal comma, and a float's fields apart.
                    digits.replace(u',', u'.').remove(u' ');
                }
                QCOMPARE(digits, latin1(engine::Solution(task)));
            }
        }
        QCOMPARE(text.contains(QStringLiteral("Die Reste von unten nach oben gelesen")) ||
                     text.contains(QStringLiteral("Ziffern von links")) ||
                     text.contains(QStringLiteral("Gruppe")) ||
                     text.contains(QStringLiteral("invertiert")) ||
                     text.contains(QStringLiteral("Wert")) ||
                     text.contains(QStringLiteral("-----")),
                 methods);
    }

    // The same settings give the same text; another seed gives other tasks.
    void sameSeedSameSheet() {
        const WorksheetSettings settings = settingsOf(12345, 3, engine::AllBases, {}, 15, true);
        const QString first = run(QStringLiteral("pdftotext"),
                                  {write(settings, QStringLiteral("a.pdf")), QStringLiteral("-")});
        const QString second = run(QStringLiteral("pdftotext"),
                                   {write(settings, QStringLiteral("b.pdf")), QStringLiteral("-")});
        QVERIFY(!first.isEmpty());
        QCOMPARE(second, first);
        WorksheetSettings other = settings;
        other.seed = 12346;
        const QString third = run(QStringLiteral("pdftotext"),
                                  {write(other, QStringLiteral("c.pdf")), QStringLiteral("-")});
        QVERIFY(third != first);
    }

    // The paper follows the locale's measures: Letter in the US only.
    void paperOfTheLocale_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("paper");
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany)
                               << QStringLiteral("(A4)");
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates)
                               << QStringLiteral("(letter)");
        QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom)
                               << QStringLiteral("(A4)");
        QTest::newRow("de_AT") << QLocale(QLocale::German, QLocale::Austria)
                               << QStringLiteral("(A4)");
    }
    void paperOfTheLocale() {
        QFETCH(QLocale, locale);
        QFETCH(QString, paper);
        QLocale::setDefault(locale);
        const QString pdf =
            write(settingsOf(3, 2, engine::AllBases, {}, 40, true), QStringLiteral("paper.pdf"));
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString info = run(QStringLiteral("pdfinfo"), {pdf});
        static const QRegularExpression sizeLine(QStringLiteral("Page size:[^\\n]*"));
        const QString size = sizeLine.match(info).captured();
        QVERIFY2(size.contains(paper), qPrintable(size));
        // Every page of it, not only the first.
        const QList<Page> pages = wordsOf(pdf);
        QVERIFY(pages.size() >= 2);
        for (const Page &page : pages) {
            QCOMPARE(page.size, pages.constFirst().size);
        }
    }

    // Every font is embedded, so that the sheet prints the same everywhere.
    void fontsEmbedded() {
        const QString pdf =
            write(settingsOf(8, 5, engine::AllBases, {}, 20, true), QStringLiteral("fonts.pdf"));
        const QStringList lines = run(QStringLiteral("pdffonts"), {pdf}).split(u'\n');
        // A heading, a rule, then one line a font: its "emb" column says yes.
        QVERIFY(lines.size() > 3);
        const int emb = int(lines[0].indexOf(QStringLiteral("emb")));
        QVERIFY(emb > 0);
        int fonts = 0;
        for (const QString &line : lines.mid(2)) {
            if (line.trimmed().isEmpty()) {
                continue;
            }
            ++fonts;
            QVERIFY2(line.mid(emb, 3) == QStringLiteral("yes"), qPrintable(line));
        }
        QVERIFY(fonts >= 2);
    }

    // On each rendered page no ink lies outside the margins, and no answer box touches a
    // word; the words themselves stand inside the margins too. At 72 dpi a pixel is a point.
    void renderedPages_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<TaskKind>>("kinds");
        QTest::addColumn<int>("tasks");
        for (const QLocale &locale : {QLocale(QLocale::German, QLocale::Germany),
                                      QLocale(QLocale::English, QLocale::UnitedStates)}) {
            const QByteArray paper = locale.name().toLatin1();
            QTest::newRow(paper + ", level 5, binary answers")
                << locale << quint64(7) << 5
                << QList<TaskKind>{TaskKind::DecimalToBinary, TaskKind::HexadecimalToBinary} << 40;
            QTest::newRow(paper + ", level 2, every kind")
                << locale << quint64(2) << 2 << QList<TaskKind>{} << 25;
            // Written arithmetic's squares and digits: the boxes of its result touch no digit.
            QTest::newRow(paper + ", level 5, written arithmetic")
                << locale << quint64(9) << 5
                << QList<TaskKind>{TaskKind::ColumnAddition, TaskKind::ColumnSubtraction} << 12;
            // The longest products and quotients, and the labelled boxes of the flags and the
            // readings: no box over a label or a digit.
            QTest::newRow(paper + ", level 5, long multiplication and division")
                << locale << quint64(9) << 5
                << QList<TaskKind>{TaskKind::ColumnMultiplication, TaskKind::ColumnDivision} << 12;
            QTest::newRow(paper + ", level 7, readings")
                << locale << quint64(9) << 7 << QList<TaskKind>{TaskKind::ReadingsOfResult} << 8;
            QTest::newRow(paper + ", level 6, flags")
                << locale << quint64(9) << 6 << QList<TaskKind>{TaskKind::FlagsOfOperation} << 8;
        }
    }
    void renderedPages() {
        QFETCH(QLocale, locale);
        QFETCH(quint64, seed);
        QFETCH(int, level);
        QFETCH(QList<TaskKind>, kinds);
        QFETCH(int, tasks);
        QLocale::setDefault(locale);
        const QString pdf = write(settingsOf(seed, level, engine::AllBases, kinds, tasks, true),
                                  QStringLiteral("render.pdf"));
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QVERIFY(!pdf.isEmpty());
        const QList<Page> pages = wordsOf(pdf);
        QVERIFY(pages.size() >= 2);
        const QString prefix = dir_.filePath(QStringLiteral("page"));
        QVERIFY(tool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"),
                                                  QStringLiteral("-png"), pdf, prefix}));
        int boxedPages = 0;
        for (int p = 0; p < pages.size(); ++p) {
            const Page &page = pages[p];
            const QRectF inside(MarginPoints, MarginPoints, page.size.width() - 2 * MarginPoints,
                                page.size.height() - 2 * MarginPoints);
            for (const Word &word : page.words) {
                QVERIFY2(inside.adjusted(-0.5, -0.5, 0.5, 0.5).contains(word.box),
                         qPrintable(QStringLiteral("page %1: „%2“ outside the margins")
                                        .arg(p + 1)
                                        .arg(word.text)));
            }
            // pdftoppm numbers the pages with as many digits as the last one needs.
            const int digits = int(QString::number(pages.size()).size());
            const QImage image(
                QStringLiteral("%1-%2.png").arg(prefix).arg(p + 1, digits, 10, QLatin1Char('0')));
            QVERIFY2(!image.isNull(), "pdftoppm wrote no page");
            QCOMPARE(image.size(), page.size.toSize());
            // One pixel of smoothing either side of the margin's line.
            const QRect ink = inside.toAlignedRect().adjusted(-1, -1, 1, 1);
            int boxPixels = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QRgb pixel = image.pixel(x, y);
                    if (!ink.contains(x, y)) {
                        QVERIFY2(pixel == qRgb(255, 255, 255),
                                 qPrintable(QStringLiteral("page %1: ink at %2,%3 outside the "
                                                           "margins")
                                                .arg(p + 1)
                                                .arg(x)
                                                .arg(y)));
                    }
                    if (!boxInk(pixel)) {
                        continue;
                    }
                    ++boxPixels;
                    for (const Word &word : page.words) {
                        QVERIFY2(!word.box.contains(QPointF(x + 0.5, y + 0.5)),
                                 qPrintable(QStringLiteral("page %1: a box at %2,%3 over „%4“")
                                                .arg(p + 1)
                                                .arg(x)
                                                .arg(y)
                                                .arg(word.text)));
                    }
                }
            }
            boxedPages += boxPixels > 0 ? 1 : 0;
        }
        // The boxes are there to be checked: on the task pages, not on the solution pages.
        QVERIFY(boxedPages >= 1);
        QVERIFY(boxedPages < pages.size());
    }

    // The boxes do not give an answer's length away: every task that asks the same system (and
    // base) at a level has as many, at least one more than its answer's digits, across sheets
    // of every level and kind.
    void boxesAlikeForAnAskedSystem() {
        int rows = 0;
        int lengthPlusOne = 0;
        for (int level = engine::MinLevel; level <= engine::MaxAnyLevel(); ++level) {
            for (const QList<TaskKind> &kinds :
                 {QList<TaskKind>{},
                  QList<TaskKind>{TaskKind::ColumnAddition, TaskKind::ColumnSubtraction,
                                  TaskKind::DecimalToBinary, TaskKind::HexadecimalToBinary,
                                  TaskKind::DecimalToBaseN}}) {
                for (quint64 seed = 1; seed <= 6; ++seed) {
                    const WorksheetSettings settings =
                        settingsOf(seed, level, engine::AllBases, kinds, MaxSheetTasks, false);
                    if (!worksheetPossible(settings)) {
                        continue;
                    }
                    // The asked base, and for the arithmetic unit's kinds their own answers too:
                    // their boxes.
                    QMap<int, int> boxesOf;
                    for (const engine::Task &task : worksheetTasks(settings)) {
                        const int boxes = answerBoxes(task, level);
                        int length = int(engine::Solution(task).size());
                        // A quotient's boxes and a reading's are those of its first part; the
                        // flags have a box each.
                        if (task.kind == TaskKind::ColumnDivision) {
                            length = int(engine::NumberDigits(engine::DivisionOfTask(task).quotient,
                                                              task.toBase())
                                             .size());
                        } else if (task.kind == TaskKind::ReadingsOfResult) {
                            length = int(
                                engine::NumberDigits(engine::FlagsOfTask(task).result, 10).size());
                        } else if (task.kind == TaskKind::FlagsOfOperation) {
                            QCOMPARE(boxes, 4);
                            continue;
                        }
                        QVERIFY2(boxes > length, qPrintable(WorksheetTexts::task(task, 1)));
                        // A code's answer is of its kind's own form, in its asked system,
                        // and so is an answer of the arithmetic unit's kinds.
                        const int asked =
                            engine::IsCodeKind(task.kind)
                                ? 100 + 32 * int(task.kind) + task.toBase()
                                : task.toBase() +
                                      (AluTexts::owns(task.kind) ? 100 * (int(task.kind) + 1) : 0);
                        QCOMPARE(boxesOf.value(asked, boxes), boxes);
                        boxesOf[asked] = boxes;
                        ++rows;
                        lengthPlusOne += boxes == length + 1 ? 1 : 0;
                    }
                }
            }
        }
        qInfo("boxes = the answer's length + 1 in %d of %d task rows", lengthPlusOne, rows);
        QVERIFY(rows > 1000);
        QVERIFY(lengthPlusOne < rows / 2);
    }

    // Every page names the sheet's part, its seed and "Seite x von y", groups and worked
    // solutions included.
    void everyPageNumbered() {
        WorksheetSettings settings = settingsOf(4242, 3, engine::AllBases, {}, 25, true);
        settings.groups = true;
        const QString pdf = write(settings, QStringLiteral("numbered.pdf"));
        QVERIFY(!pdf.isEmpty());
        const QStringList pages =
            run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).split(u'\f');
        const int count = int(pages.size()) - 1; // a form feed ends every page
        QVERIFY(count >= 6);
        for (int p = 0; p < count; ++p) {
            const QString &page = pages[p];
            QVERIFY2(page.contains(QStringLiteral("Seite %1 von %2").arg(p + 1).arg(count)),
                     qPrintable(page));
            QVERIFY2(page.contains(QStringLiteral("Startwert 4242")), qPrintable(page));
            QVERIFY2(
                page.contains(QStringLiteral("Arbeitsblatt: Zahlensysteme – Gruppe A ·")) ||
                    page.contains(QStringLiteral("Arbeitsblatt: Zahlensysteme – Gruppe B ·")) ||
                    page.contains(QStringLiteral("Lösungsblatt: Zahlensysteme ·")),
                qPrintable(page));
        }
    }

    // The tasks alone have no solution; the solution sheet alone has no task's page, only the
    // table (and with the methods the worked tasks).
    void partsApart_data() {
        QTest::addColumn<bool>("solutions");
        QTest::addColumn<bool>("only");
        QTest::addColumn<bool>("methods");
        QTest::newRow("tasks") << false << false << false;
        QTest::newRow("both") << true << false << false;
        QTest::newRow("solutions only") << false << true << false;
        QTest::newRow("solutions only, worked") << false << true << true;
    }
    void partsApart() {
        QFETCH(bool, solutions);
        QFETCH(bool, only);
        QFETCH(bool, methods);
        WorksheetSettings settings = settingsOf(31, 2, engine::AllBases, {}, 14, methods);
        settings.solutions = solutions;
        settings.solutionsOnly = only;
        const QString pdf = write(settings, QStringLiteral("parts.pdf"));
        QVERIFY(!pdf.isEmpty());
        const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        const bool tasks = !only;
        const bool key = solutions || only;
        QCOMPARE(text.contains(QStringLiteral("Name: ")), tasks);
        QCOMPARE(text.contains(QStringLiteral("Arbeitsblatt: Zahlensysteme")), tasks);
        QCOMPARE(text.contains(QStringLiteral("Lösungsblatt: Zahlensysteme")), key);
        QCOMPARE(keyOf(pdf).size(), key ? 14 : 0);
        QCOMPARE(text.contains(QStringLiteral("Lösung: ")), methods);
        QCOMPARE(text.count(QStringLiteral("Aufgabe 1: ")), (tasks ? 1 : 0) + (methods ? 1 : 0));
    }

    // Groups A and B: other tasks, of the same kinds and bases task by task, from the seed
    // alone; both on the sheet under their names, and one table with the answers of both.
    void groupsAandB() {
        for (const auto &[level, kinds] :
             {std::pair{1, QList<TaskKind>{}}, std::pair{4, QList<TaskKind>{}},
              std::pair{6, QList<TaskKind>{}},
              std::pair{2, QList<TaskKind>{TaskKind::ColumnAddition, TaskKind::ColumnSubtraction,
                                           TaskKind::BaseNToDecimal}}}) {
            WorksheetSettings settings = settingsOf(808, level, engine::AllBases, kinds, 12, false);
            settings.groups = true;
            const std::vector<engine::Task> a = worksheetTasks(settings, SheetGroup::A);
            const std::vector<engine::Task> b = worksheetTasks(settings, SheetGroup::B);
            QCOMPARE(b.size(), a.size());
            QCOMPARE(worksheetTasks(settings, SheetGroup::B).front().zahl, b.front().zahl);
            int differ = 0;
            for (std::size_t i = 0; i < a.size(); ++i) {
                QCOMPARE(b[i].kind, a[i].kind);
                QCOMPARE(b[i].basis, a[i].basis);
                QCOMPARE(b[i].width, a[i].width);
                differ += b[i].zahl != a[i].zahl || b[i].second != a[i].second ? 1 : 0;
            }
            QCOMPARE(differ, int(a.size()));
            const QString pdf = write(settings, QStringLiteral("groups.pdf"));
            QVERIFY(!pdf.isEmpty());
            const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
            QVERIFY(text.contains(QStringLiteral("Arbeitsblatt: Zahlensysteme – Gruppe A")));
            QVERIFY(text.contains(QStringLiteral("Arbeitsblatt: Zahlensysteme – Gruppe B")));
            QVERIFY(text.contains(WorksheetTexts::task(a.back(), int(a.size()))));
            QVERIFY(text.contains(WorksheetTexts::task(b.back(), int(b.size()))));
            const QStringList key = keyOf(pdf);
            QCOMPARE(key.size(), int(a.size()));
            for (std::size_t i = 0; i < a.size(); ++i) {
                QCOMPARE(key[int(i)], WorksheetTexts::shownSolution(a[i]) + u' ' +
                                          WorksheetTexts::shownSolution(b[i]));
            }
        }
    }

    // The solution texts as a sheet prints them: the Horner scheme's check names no division
    // beside it, the two's complement says that 135 is the pattern read without a sign, the
    // minus is U+2212, binary is grouped, and a single base is named in the singular.
    void solutionTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("has");
        QTest::addColumn<QString>("hasNot");
        QTest::newRow("Horner's check stands alone")
            << WorkedMethodTexts::writtenOnSheet(WorkedMethod::Horner, 448, 6)
            << QStringLiteral("Probe: 448 fortlaufend durch 6 geteilt gibt dieselben Zahlen,")
            << QStringLiteral("Division");
        QTest::newRow("the pattern read without a sign")
            << WorkedMethodTexts::writtenOnSheet(WorkedMethod::TwosComplement, 135, 2)
            << QStringLiteral("Ohne Vorzeichen gelesen: 135, mehr als 127")
            << QStringLiteral("passt nicht");
        engine::Task signedValue;
        signedValue.kind = TaskKind::BinaryToSigned;
        signedValue.from = engine::NumberSystem::Binary;
        signedValue.to = engine::NumberSystem::Decimal;
        signedValue.width = 8;
        signedValue.zahl = 256 - 70;
        QTest::newRow("a minus sign in the solution")
            << WorksheetTexts::solution(WorksheetTexts::shownSolution(signedValue))
            << QStringLiteral("Lösung: −70") << QStringLiteral("-");
        engine::Task binary;
        binary.kind = TaskKind::DecimalToBinary;
        binary.to = engine::NumberSystem::Binary;
        binary.zahl = 0xABCDEF;
        QTest::newRow("24 bits grouped")
            << WorksheetTexts::shownSolution(binary)
            << QStringLiteral("1010'1011'1100'1101'1110'1111") << QStringLiteral("11110");
        binary.kind = TaskKind::BinaryToDecimal;
        binary.from = engine::NumberSystem::Binary;
        binary.to = engine::NumberSystem::Decimal;
        QTest::newRow("24 bits grouped in the task")
            << WorksheetTexts::task(binary, 1) << QStringLiteral("1010'1011'1100'1101'1110'1111")
            << QStringLiteral("11110");
        QTest::newRow("one base") << WorksheetTexts::smallPrint(
                                         settingsOf(1, 1, engine::OnlyBase(3), {}, 1, false))
                                  << QStringLiteral("· Basis 3 ·") << QStringLiteral("Basen");
        QTest::newRow("several bases")
            << WorksheetTexts::smallPrint(
                   settingsOf(1, 1, engine::OnlyBase(3) | engine::OnlyBase(8), {}, 1, false))
            << QStringLiteral("· Basen 3 8 ·") << QStringLiteral("Basis");
        // The bases only where a kind of the sheet stands on the base-N row: at level 9 the
        // period of a fraction in base N does, no other kind there.
        const auto smallPrint = [](int level, QList<TaskKind> kinds) {
            return WorksheetTexts::smallPrint(
                settingsOf(7, level, engine::AllBases, std::move(kinds), 1, false));
        };
        QTest::newRow("level 8: characters and codes")
            << smallPrint(8, {}) << QStringLiteral("Stufe 8 (") << QStringLiteral("· Bas");
        QTest::newRow("level 8: no bases and the seed")
            << smallPrint(8, {}) << QStringLiteral(") · Startwert 7 · alle Arten")
            << QStringLiteral("· Bas");
        QTest::newRow("level 9: a kind without base N")
            << smallPrint(9, {TaskKind::DecimalToBinaryFraction, TaskKind::FloatToDecimal})
            << QStringLiteral("Stufe 9 (") << QStringLiteral("· Bas");
        QTest::newRow("level 9: the period in base N")
            << smallPrint(9, {TaskKind::FractionPeriod, TaskKind::FloatToDecimal})
            << QStringLiteral("· Basen 3 4 5 6 7 8 9 ·") << QStringLiteral("Basis");
        QTest::newRow("level 9: all kinds")
            << smallPrint(9, {}) << QStringLiteral("· Basen 3 4 5 6 7 8 9 ·")
            << QStringLiteral("Basis");
        QTest::newRow("level 6: signed numbers")
            << smallPrint(6, {}) << QStringLiteral("Stufe 6 (") << QStringLiteral("· Bas");
        QTest::newRow("level 1: conversions without base N")
            << smallPrint(1, {TaskKind::DecimalToBinary, TaskKind::HexadecimalToDecimal})
            << QStringLiteral("Startwert 7") << QStringLiteral("· Bas");
        QTest::newRow("level 1: written arithmetic in base N too")
            << smallPrint(1, {TaskKind::ColumnAddition}) << QStringLiteral("· Basen 3 4 5")
            << QStringLiteral("Basis");
        QTest::newRow("level 1: base N to binary at 4 and 8")
            << WorksheetTexts::smallPrint(settingsOf(7, 1,
                                                     engine::OnlyBase(4) | engine::OnlyBase(5),
                                                     {TaskKind::BaseNToBinary}, 1, false))
            << QStringLiteral("· Basen 4 5 ·") << QStringLiteral("Basen 3");
        QTest::newRow("level 8: a kind of level 1 chosen")
            << smallPrint(8, {TaskKind::DecimalToBaseN, TaskKind::CharacterToCode})
            << QStringLiteral("Stufe 8 (") << QStringLiteral("· Bas");
    }
    void solutionTexts() {
        QFETCH(QString, text);
        QFETCH(QString, has);
        QFETCH(QString, hasNot);
        QVERIFY2(text.contains(has), qPrintable(text));
        QVERIFY2(!text.contains(hasNot), qPrintable(text));
    }

    // Every kind the practice poses has a row in the sheet's table, with a name, once.
    void everyKindHasARow() {
        for (std::size_t k = 0; k < engine::AllTaskKindCount; ++k) {
            const auto kind = static_cast<TaskKind>(k);
            QVERIFY2(!sheetKindName(kind).isEmpty(), qPrintable(QString::number(k)));
            QCOMPARE(std::count_if(sheetKinds().begin(), sheetKinds().end(),
                                   [&](const TaskKindText &row) { return row.kind == kind; }),
                     1);
        }
    }

    // Every row of the engine's table of kinds has its words: a task of each, drawn from its
    // set, is worded as a task in both forms, and its help names the method.
    void everyKindHasItsWords() {
        for (const engine::TaskKindRow &row : engine::TaskKinds()) {
            engine::TaskSetSettings settings;
            settings.seed = 5;
            settings.level = row.lowestLevel;
            settings.kinds = engine::KindBit(row.kind);
            settings.count = 3;
            const std::vector<engine::Task> tasks = engine::DrawTaskSet(settings);
            QVERIFY2(!tasks.empty(), row.id);
            for (const engine::Task &task : tasks) {
                for (const auto form : {PracticeTexts::Form::Shown, PracticeTexts::Form::Spoken}) {
                    const QString worded = PracticeTexts::task(task, 3, form);
                    QVERIFY2(worded.startsWith(QStringLiteral("Aufgabe 3: ")) && worded.size() > 12,
                             qPrintable(worded));
                    const QString step = PracticeTexts::firstStep(task, form);
                    QVERIFY2(!step.startsWith(u':') && step.contains(QStringLiteral(": ")),
                             qPrintable(step));
                }
                QVERIFY2(PracticeTexts::wholeMethodGiven(task).startsWith(
                             QStringLiteral("Hilfe 2 von 3: ")),
                         row.id);
            }
        }
    }

    // A first step of one (one place from the landmark, one 1 among the data bits, a mantissa
    // one place to the left) has its words in the singular, and every number the words ask for
    // is given: none is left over, which Qt would report on the terminal of a teacher writing a
    // question bank.
    void firstStepsOfOneInTheSingular() {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("QString::arg")));
        const QStringList singulars{QStringLiteral("von dort ist es ein Platz"),
                                    QStringLiteral("haben eine Eins"),
                                    QStringLiteral("um eine Stelle nach links")};
        QMap<QString, int> met;
        for (const int level : {8, 9}) {
            for (quint64 seed = 1; seed <= 40; ++seed) {
                engine::TaskSetSettings settings;
                settings.seed = seed;
                settings.level = level;
                settings.kinds = engine::AllTaskKinds;
                settings.count = 60;
                for (const engine::Task &task : engine::DrawTaskSet(settings)) {
                    for (const auto form :
                         {PracticeTexts::Form::Shown, PracticeTexts::Form::Spoken}) {
                        const QString step = PracticeTexts::firstStep(task, form);
                        for (const QString &singular : singulars) {
                            met[singular] += step.contains(singular) ? 1 : 0;
                        }
                    }
                }
            }
        }
        for (const QString &singular : singulars) {
            QVERIFY2(met.value(singular) > 0, qPrintable(singular));
        }
    }

    // A sheet of every kind, as the dialog asks with every box ticked (no kind named), poses
    // written arithmetic in proportion to its kinds: four of the fourteen that level 2 poses.
    void everyKindPosesWrittenArithmetic() {
        int written = 0;
        int tasks = 0;
        for (quint64 seed = 70; seed < 80; ++seed) {
            for (const engine::Task &task :
                 worksheetTasks(settingsOf(seed, 2, engine::AllBases, {}, 60, false))) {
                written += engine::IsColumnTask(task.kind) ? 1 : 0;
                ++tasks;
            }
        }
        QCOMPARE(tasks, 600);
        // Three standard deviations of a share of 2/7 in 600 tasks are about 0.056.
        QVERIFY2(qAbs(written / 600.0 - 2.0 / 7) < 0.056, qPrintable(QString::number(written)));
    }

    // Kinds the bases cannot pose give no tasks, and the sheet is refused before it is drawn.
    void kindsTheBasesCannotPose() {
        WorksheetSettings settings =
            settingsOf(1, 1, engine::OnlyBase(3), {TaskKind::BinaryToBaseN}, 10, false);
        QVERIFY(!worksheetPossible(settings));
        QVERIFY(worksheetTasks(settings).empty());
        settings.kinds.append(TaskKind::DecimalToBinary);
        QVERIFY(worksheetPossible(settings));
        const std::vector<engine::Task> tasks = worksheetTasks(settings);
        QCOMPARE(int(tasks.size()), 10);
        QVERIFY(std::all_of(tasks.begin(), tasks.end(), [](const engine::Task &task) {
            return task.kind == TaskKind::DecimalToBinary;
        }));
        // The signed kinds belong to the signed levels, and the others do not reach them.
        QVERIFY(!worksheetPossible(
            settingsOf(1, 3, engine::AllBases, {TaskKind::SignedToBinary}, 5, false)));
        QVERIFY(!worksheetPossible(
            settingsOf(1, 6, engine::AllBases, {TaskKind::DecimalToBinary}, 5, false)));
        QVERIFY(worksheetPossible(
            settingsOf(1, 7, engine::AllBases, {TaskKind::BinaryToSigned}, 5, false)));
    }

    // A file that is not a PDF of this program stays as it was unless the overwrite is asked.
    void onlyOwnFilesReplaced() {
        const WorksheetSettings settings = settingsOf(1, 1, engine::AllBases, {}, 3, false);
        const QString path = dir_.filePath(QStringLiteral("other.pdf"));
        // Notes; a PDF that only names the program; one whose producer, not creator, it is.
        static const char producer[] = "%PDF-1.4\n/Producer (\xfe\xff\0V\0e\0l\0m\0i\0r\0o\0 )\n";
        for (const QByteArray &content :
             {QByteArray("notes"), QByteArray("%PDF-1.7\n(Made with Velmiro)\n"),
              QByteArray(producer, sizeof producer - 1)}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(content);
            file.close();
            QVERIFY(!isOwnPdf(path));
            QCOMPARE(writeWorksheetPdf(path, settings, false), WriteResult::NotOurs);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), content);
        }
        QCOMPARE(writeWorksheetPdf(path, settings, true), WriteResult::Written);
        QVERIFY(isOwnPdf(path));
        QCOMPARE(writeWorksheetPdf(path, settings, false), WriteResult::Written);
        QCOMPARE(
            writeWorksheetPdf(dir_.filePath(QStringLiteral("no/such/dir.pdf")), settings, false),
            WriteResult::Failed);
    }
};

VELMIRO_TEST_MAIN(WorksheetTest)

#include "worksheet_test.moc"
