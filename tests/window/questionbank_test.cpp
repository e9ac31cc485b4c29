// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// The question banks read back from the Moodle XML as a platform reads them (by Qt's XML
// reader, not the writer's model): every task of the sheet's set is a question in its kind's
// category, every answer taken as right is right to the practice's judge (in any case of its
// letters, as the question ignores case), the solution among them, every near miss wrong with
// the practice's verdict as its feedback, and the hints are the practice's stages of help.
// Hostile texts cannot break either file; with QUESTIONBANK_HOSTILE_DIR set, the hostile files
// are left there for the independent readers of tests/e2e/questionbank_files.py.

#include "test_main.h"

#include "engine/alu_tasks.h"
#include "engine/code_tasks.h"
#include "engine/levels.h"
#include "engine/task_kinds.h"
#include "window/export/questionbank.h"
#include "window/language.h"
#include "window/latin1.h"
#include "window/methods/methodtexts.h"
#include "window/practice/practicetexts.h"

#include <QFile>
#include <QMap>
#include <QXmlStreamReader>

#include <map>

namespace {

struct ReadAnswer {
    QString text;
    int fraction = -1;
    QString feedback;
};

struct ReadQuestion {
    QString category; // the last category question before it
    QString type;
    QString name;
    QString text;
    QString generalFeedback;
    QStringList hints;
    QList<ReadAnswer> answers;
    QString usecase;
};

// Every question of a Moodle XML file, with the text of each part; fails the test on any fault
// of the XML.
QList<ReadQuestion> readBack(const QByteArray &file) {
    QList<ReadQuestion> questions;
    QXmlStreamReader xml(file);
    QStringList path; // the open elements
    QString category;
    ReadQuestion question;
    QString text;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            path << xml.name().toString();
            text.clear();
            if (xml.name() == u"question") {
                question = {};
                question.category = category;
                question.type = xml.attributes().value(QStringLiteral("type")).toString();
            } else if (xml.name() == u"answer") {
                question.answers << ReadAnswer{
                    {}, xml.attributes().value(QStringLiteral("fraction")).toInt(), {}};
            }
            break;
        case QXmlStreamReader::Characters:
            text += xml.text();
            break;
        case QXmlStreamReader::EndElement: {
            const QString parent = path.size() >= 2 ? path[path.size() - 2] : QString();
            if (xml.name() == u"text") {
                if (parent == u"category") {
                    category = text;
                } else if (parent == u"name") {
                    question.name = text;
                } else if (parent == u"questiontext") {
                    question.text = text;
                } else if (parent == u"generalfeedback") {
                    question.generalFeedback = text;
                } else if (parent == u"hint") {
                    question.hints << text;
                } else if (parent == u"answer") {
                    question.answers.last().text = text;
                } else if (parent == u"feedback") {
                    question.answers.last().feedback = text;
                }
            } else if (xml.name() == u"usecase") {
                question.usecase = text;
            } else if (xml.name() == u"question" && question.type != u"category") {
                questions << question;
            }
            path.removeLast();
            text.clear();
            break;
        }
        default:
            break;
        }
    }
    if (xml.hasError()) {
        qWarning("%s at line %lld", qPrintable(xml.errorString()), xml.lineNumber());
        return {};
    }
    return questions;
}

QString paragraph(const QString &text) {
    return QStringLiteral("<p>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

bool english() { return programLanguage() == Language::English; }

// The practice's judgement: the words a kind takes for its marks read as those.
engine::AnswerJudgement judged(const QString &typed, const engine::Task &task) {
    const QByteArray utf8 = PracticeTexts::judgedText(typed, task);
    return engine::JudgeAnswer(std::string_view(utf8.constData(), std::size_t(utf8.size())), task);
}
engine::AnswerVerdict verdictOf(const QString &typed, const engine::Task &task) {
    return judged(typed, task).verdict;
}

} // namespace

class QuestionBankTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyTask_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<bool>("allKinds"); // with written arithmetic, else the conversions
        for (int level = engine::MinLevel; level <= engine::MaxAnyLevel(); ++level) {
            if (!engine::LevelOffered(level)) {
                continue;
            }
            for (const quint64 seed : {1ull, 7ull, 2027ull, 18446744073709551615ull}) {
                for (const bool all : {false, true}) {
                    QTest::addRow("level %d seed %llu%s", level, seed, all ? " all kinds" : "")
                        << level << seed << all;
                }
            }
        }
    }

    void everyTask() {
        QFETCH(int, level);
        QFETCH(quint64, seed);
        QFETCH(bool, allKinds);
        WorksheetSettings settings;
        settings.level = level;
        settings.seed = seed;
        settings.tasks = engine::MaxSetTasks;
        if (allKinds) {
            for (const TaskKindText &kind : sheetKinds()) {
                settings.kinds << kind.kind;
            }
        }
        const std::vector<engine::Task> tasks = worksheetTasks(settings);
        QCOMPARE(int(tasks.size()), engine::MaxSetTasks);
        const QList<ReadQuestion> questions = readBack(moodleXml(questionBank(settings)));
        QCOMPARE(questions.size(), qsizetype(tasks.size()));
        std::map<QString, ReadQuestion> byName;
        for (const ReadQuestion &question : questions) {
            QVERIFY2(byName.emplace(question.name, question).second, qPrintable(question.name));
        }
        int misses = 0;
        for (std::size_t i = 0; i < tasks.size(); ++i) {
            const engine::Task &task = tasks[i];
            const QString name = PracticeTexts::task(task, int(i) + 1, PracticeTexts::Form::Shown);
            const auto found = byName.find(name);
            QVERIFY2(found != byName.end(), qPrintable(name));
            const ReadQuestion &q = found->second;
            QCOMPARE(q.category,
                     QStringLiteral("$course$/%1/%2/%3")
                         .arg(QuestionBankTexts::topCategory(), sheetKindName(task.kind),
                              QuestionBankTexts::levelCategory(level)));
            // A decimal number is numerical; the readings' two numbers are a short answer.
            const bool decimal =
                task.to == engine::NumberSystem::Decimal && !engine::IsOperationTask(task.kind);
            QCOMPARE(q.type, decimal ? QStringLiteral("numerical") : QStringLiteral("shortanswer"));
            QCOMPARE(q.text, paragraph(name) + paragraph(PracticeTexts::answerName(task)));

            // The hints: the first step, and the whole method as practice shows it.
            QCOMPARE(q.hints.size(), 2);
            QCOMPARE(q.hints[0],
                     paragraph(PracticeTexts::firstStep(task, PracticeTexts::Form::Shown)));
            const QString method = methodText(task).toHtmlEscaped();
            if (engine::IsOperationTask(task.kind)) {
                QCOMPARE(q.hints[1], paragraph(PracticeTexts::wholeMethodGiven(task)));
            } else {
                QVERIFY2(q.hints[1].endsWith(QStringLiteral("<pre>") + method +
                                             QStringLiteral("</pre>")),
                         qPrintable(q.hints[1]));
            }
            QVERIFY(q.generalFeedback.contains(QStringLiteral("<pre>") + method));

            const QString solution = PracticeTexts::solutionText(task);
            // A letter as a character: its case counts, and only the forms listed are right.
            const bool caseCounts =
                engine::AnswerCaseCounts(task.kind) && solution.toLower() != solution.toUpper();
            QStringList right;
            for (const ReadAnswer &answer : q.answers) {
                if (answer.fraction == 100) {
                    right << answer.text;
                    QVERIFY(answer.feedback.isEmpty());
                    // The short answer ignores case: every case of its letters is right too.
                    const QStringList cases = caseCounts
                                                  ? QStringList{answer.text}
                                                  : QStringList{answer.text, answer.text.toUpper(),
                                                                answer.text.toLower()};
                    for (const QString &typed : cases) {
                        QVERIFY2(verdictOf(typed, task) == engine::AnswerVerdict::Right,
                                 qPrintable(name + QStringLiteral(": ") + typed));
                    }
                } else {
                    QCOMPARE(answer.fraction, 0);
                    ++misses;
                    const QByteArray utf8 = answer.text.toUtf8();
                    const std::string_view typed(utf8.constData(), std::size_t(utf8.size()));
                    const engine::AnswerJudgement judgement = judged(answer.text, task);
                    QVERIFY2(judgement.verdict != engine::AnswerVerdict::Right,
                             qPrintable(name + QStringLiteral(": ") + answer.text));
                    QCOMPARE(answer.feedback,
                             paragraph(PracticeTexts::verdict(judgement, task, typed,
                                                              QuestionBankTexts::tryAgain())));
                }
            }
            QVERIFY2(!right.isEmpty() && right.first() == solution, qPrintable(name));
            if (decimal) {
                QCOMPARE(right, QStringList{solution});
            } else {
                QCOMPARE(q.usecase, caseCounts ? QStringLiteral("1") : QStringLiteral("0"));
            }
            // The near misses the issue names: the digits without the minus.
            if (solution.startsWith(u'-') && !engine::IsCodeKind(task.kind)) {
                QVERIFY(std::any_of(q.answers.cbegin(), q.answers.cend(), [&](const ReadAnswer &a) {
                    return a.fraction == 0 && a.text == solution.mid(1) &&
                           verdictOf(a.text, task) == engine::AnswerVerdict::WrongSign;
                }));
            }
        }
        // Among 60 tasks at least one has a near miss: a sign, or remainders read backwards.
        QVERIFY(misses > 0);
    }

    // The forms a short answer takes: the row's groups and leading zeros, the system's mark.
    void forms_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("zahl");
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("some"); // among the forms
        using engine::TaskKind;
        const auto row = [](const char *name, TaskKind kind, int zahl, int width,
                            QStringList some) {
            QTest::newRow(name) << int(kind) << zahl << width << some;
        };
        row("hexadecimal", TaskKind::DecimalToHexadecimal, 0xD5, 0,
            {"D5", "d5", "0000D5", "00'00'D5", "00 00 d5", "0xD5", "#d5", "D5h"});
        row("binary", TaskKind::DecimalToBinary, 0b10110, 0,
            {"10110", "1'0110", "0001 0110", "0000'0000'0000'0000'0001'0110", "0b10110"});
        row("a pattern", TaskKind::SignedToBinary, 0b10000111, 8,
            {"10000111", "1000'0111", "1000 0111", "1000_0111", "0b10000111"});
        row("UTF-8 bytes", TaskKind::CodePointToUtf8, 0x20AC, 0,
            {"E2 82 AC", "E282AC", "e2 82 ac", "e282ac"});
        row("a code point", TaskKind::Utf8ToCodePoint, 0xE282AC, 0,
            {"U+20AC", "20AC", "u+20ac", "0x20AC", "20ac"});
        row("a code point below 100", TaskKind::Utf8ToCodePoint, 0xC3A4, 0,
            {"U+00E4", "U+E4", "00E4", "E4", "e4"});
        row("Gray code", TaskKind::BinaryToGray, 0b1011, 0,
            {"1110", "0b1110", "0000'0000'0000'0000'0000'1110"});
    }

    void forms() {
        QFETCH(int, kind);
        QFETCH(int, zahl);
        QFETCH(int, width);
        QFETCH(QStringList, some);
        engine::Task task;
        task.kind = engine::TaskKind(kind);
        task.from = engine::GivenSystem(task.kind);
        task.to = engine::AskedSystem(task.kind);
        task.zahl = zahl;
        task.width = std::uint8_t(width);
        const QStringList forms = acceptedForms(task);
        for (const QString &form : some) {
            QVERIFY2(forms.contains(form),
                     qPrintable(form + QStringLiteral(" in ") + forms.join(u'|')));
        }
        // A pattern keeps all its bits: no form without its leading bits.
        if (width != 0) {
            QVERIFY(!forms.contains(QStringLiteral("111")));
        }
    }

    // A character's answer: the character alone, its case counting; its near misses are the
    // other case and its neighbours in the table, each with practice's verdict. GIFT, whose
    // short answers ignore case, asks a letter as a choice among them; a character without case
    // stays a short answer. The parity bit's near miss is the other parity's bit, the flipped
    // bit's the position counted from 0.
    void codeAnswers() {
        using engine::AnswerVerdict;
        engine::Task letter;
        letter.kind = engine::TaskKind::CodeToCharacter;
        letter.from = engine::NumberSystem::Hexadecimal;
        letter.to = engine::NumberSystem::Binary;
        letter.zahl = 'G';
        QCOMPARE(acceptedForms(letter), QStringList{QStringLiteral("G")});
        const BankQuestion question = bankQuestion(letter, 4);
        QVERIFY(question.caseSensitive);
        QCOMPARE(question.type, BankQuestion::Type::ShortAnswer);
        const auto missOf = [](const QList<BankAnswer> &answers, const QString &text) {
            return std::find_if(answers.cbegin(), answers.cend(),
                                [&](const BankAnswer &a) { return a.text == text; });
        };
        const QList<BankAnswer> misses = nearMisses(letter);
        for (const auto &[text, verdict] :
             {std::pair{QStringLiteral("g"), AnswerVerdict::WrongCase},
              {QStringLiteral("F"), AnswerVerdict::WrongAnswer},
              {QStringLiteral("H"), AnswerVerdict::WrongAnswer}}) {
            const auto found = missOf(misses, text);
            QVERIFY2(found != misses.cend(), qPrintable(text));
            QCOMPARE(found->fraction, 0);
            QCOMPARE(verdictOf(text, letter), verdict);
        }
        QuestionBank bank;
        bank.categories << BankCategory{QStringLiteral("$course$/c"), QString(), {question}};
        const QString gift = QString::fromUtf8(giftText(bank));
        QVERIFY2(gift.contains(QStringLiteral("\t=G\n")), qPrintable(gift));
        QVERIFY2(gift.contains(QStringLiteral("\t~g#")), qPrintable(gift));
        QVERIFY(!gift.contains(QStringLiteral("=%100%")));
        QVERIFY(moodleXml(bank).contains("<usecase>1</usecase>"));

        engine::Task plus = letter;
        plus.zahl = '+';
        QVERIFY(!bankQuestion(plus, 1).caseSensitive);
        bank.categories[0].questions = {bankQuestion(plus, 1)};
        QVERIFY(QString::fromUtf8(giftText(bank)).contains(QStringLiteral("\t=%100%+")));

        engine::Task parity;
        parity.kind = engine::TaskKind::ParityBitOfWord;
        parity.from = engine::NumberSystem::Binary;
        parity.to = engine::NumberSystem::Decimal;
        parity.zahl = 0b1011001; // four ones
        parity.width = 7;
        parity.second = 0; // even: 0
        QCOMPARE(bankQuestion(parity, 1).type, BankQuestion::Type::Numerical);
        QCOMPARE(acceptedForms(parity), QStringList{QStringLiteral("0")});
        const QList<BankAnswer> parityMisses = nearMisses(parity);
        QCOMPARE(parityMisses.size(), 1);
        QCOMPARE(parityMisses[0].text, QStringLiteral("1"));
        QVERIFY(parityMisses[0].feedback.contains(english() ? QStringLiteral("even parity")
                                                            : QStringLiteral("gerade Parität")));

        engine::Task hamming;
        hamming.kind = engine::TaskKind::FlippedHammingBit;
        hamming.from = engine::NumberSystem::Binary;
        hamming.to = engine::NumberSystem::Decimal;
        hamming.width = 4;
        hamming.zahl = 0b0000100; // the code word of 0 with position 3 flipped
        QCOMPARE(acceptedForms(hamming), QStringList{QStringLiteral("3")});
        const QList<BankAnswer> hammingMisses = nearMisses(hamming);
        QCOMPARE(hammingMisses.size(), 1);
        QCOMPARE(hammingMisses[0].text, QStringLiteral("2"));
        QCOMPARE(verdictOf(QStringLiteral("2"), hamming), AnswerVerdict::CountedFromZero);
    }

    // The forms of an answer with a point: the decimal comma and the point, a pattern grouped,
    // by its fields, with fixed point's point; a value is a numerical question of one answer,
    // with the point shifted among its near misses.
    void pointForms_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("zahl");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("places");
        QTest::addColumn<int>("format");
        QTest::addColumn<QStringList>("some");
        using engine::PointFormat;
        using engine::TaskKind;
        const auto row = [](const char *name, TaskKind kind, int zahl, int width, int places,
                            PointFormat format, QStringList some) {
            QTest::newRow(name) << int(kind) << zahl << width << places << int(format) << some;
        };
        row("binary digits", TaskKind::DecimalToBinaryFraction, 45, 0, 3, PointFormat::None,
            {"101.101", "101,101"});
        row("fixed point", TaskKind::DecimalToFixed, 0xD4, 8, 4, PointFormat::FixedTwos,
            {"11010100", "1101'0100", "1101 0100", "1101_0100", "0b11010100", "1101,0100",
             "1101.0100"});
        row("model float", TaskKind::DecimalToFloat, 0x46, 8, 0, PointFormat::Model134,
            {"01000110", "0 100 0110", "0100 0110"});
        row("normalised", TaskKind::NormaliseMantissa, 0x163, 12, 0, PointFormat::Exam8x4,
            {"010110000001", "01011000 0001", "0101'1000'0001"});
        row("a value", TaskKind::BinaryFractionToDecimal, 45, 0, 3, PointFormat::None, {"5.625"});
    }
    void pointForms() {
        QFETCH(int, kind);
        QFETCH(int, zahl);
        QFETCH(int, width);
        QFETCH(int, places);
        QFETCH(int, format);
        QFETCH(QStringList, some);
        engine::Task task;
        task.kind = engine::TaskKind(kind);
        task.from = engine::GivenSystem(task.kind);
        task.to = engine::AskedSystem(task.kind);
        task.zahl = zahl;
        task.width = std::uint8_t(width);
        task.places = std::uint8_t(places);
        task.format = engine::PointFormat(format);
        const QStringList forms = acceptedForms(task);
        for (const QString &form : some) {
            QVERIFY2(forms.contains(form),
                     qPrintable(form + QStringLiteral(" in ") + forms.join(u'|')));
        }
        const BankQuestion question = bankQuestion(task, 1);
        const bool value = task.to == engine::NumberSystem::Decimal;
        QCOMPARE(question.type,
                 value ? BankQuestion::Type::Numerical : BankQuestion::Type::ShortAnswer);
        if (value) {
            QCOMPARE(forms, QStringList{QStringLiteral("5.625")});
            QVERIFY(std::any_of(
                question.answers.cbegin(), question.answers.cend(), [&](const BankAnswer &a) {
                    return a.fraction == 0 && a.text == u"56.25" &&
                           verdictOf(a.text, task) == engine::AnswerVerdict::WrongPoint;
                }));
        }
    }

    // The arithmetic unit's answers: the forms a learner types, each a right answer, and their
    // near misses wrong with the practice's verdict; a short answer, also for the readings'
    // two decimal numbers, and GIFT's own characters escaped in a form ("C=0").
    void arithmeticUnitForms() {
        engine::Task division;
        division.kind = engine::TaskKind::ColumnDivision;
        division.from = division.to = engine::NumberSystem::Hexadecimal;
        division.zahl = 0x5A; // 5A : 7 = C Rest 6
        division.second = 7;
        engine::Task flags;
        flags.kind = engine::TaskKind::FlagsOfOperation;
        flags.from = engine::NumberSystem::Binary;
        flags.to = engine::NumberSystem::Decimal;
        flags.width = 8;
        flags.zahl = 100;
        flags.second = 50; // 100 + 50 = −106 signed: V and N
        engine::Task none = flags;
        none.second = 1;
        engine::Task readings = flags;
        readings.kind = engine::TaskKind::ReadingsOfResult;
        struct Case {
            const engine::Task &task;
            QStringList right;
            QStringList wrong;
        };
        const bool english = programLanguage() == Language::English;
        const Case cases[] = {
            {division,
             english ? QStringList{"C r 6", "C remainder 6", "C R 6", "c r 6", "CR6"}
                     : QStringList{"C Rest 6", "C R 6", "c r 6", "CR6"},
             english ? QStringList{"6 r C", "B r D"} : QStringList{"6 Rest C", "B Rest D"}},
            {flags, {"V N", "N V", "vn", "V, N", "C=0 V=1 N=1 Z=0"}, {"V", "N", "V N C"}},
            {none, {english ? "none" : "keine", "-", "0"}, {"C"}},
            {readings, {"150 -106", "150 −106", "150; -106"}, {"-106 150", "150 150", "150 106"}},
        };
        for (const Case &c : cases) {
            const BankQuestion question = bankQuestion(c.task, 1);
            QCOMPARE(int(question.type), int(BankQuestion::Type::ShortAnswer));
            QStringList right;
            QMap<QString, QString> wrong;
            for (const BankAnswer &answer : question.answers) {
                if (answer.fraction == 100) {
                    right << answer.text;
                    QCOMPARE(verdictOf(answer.text, c.task), engine::AnswerVerdict::Right);
                } else {
                    wrong[answer.text] = answer.feedback;
                }
            }
            QCOMPARE(right.first(), PracticeTexts::solutionText(c.task));
            for (const QString &form : c.right) {
                QVERIFY2(right.contains(form), qPrintable(form + u' ' + right.join(u'|')));
            }
            for (const QString &form : c.wrong) {
                QVERIFY2(wrong.contains(form), qPrintable(form));
                const QByteArray typed = form.toUtf8();
                QCOMPARE(wrong[form],
                         PracticeTexts::verdict(
                             judged(form, c.task), c.task,
                             std::string_view(typed.constData(), std::size_t(typed.size())),
                             QuestionBankTexts::tryAgain()));
            }
        }
        QuestionBank bank;
        bank.categories << BankCategory{QStringLiteral("$course$/x"), {}, {bankQuestion(flags, 1)}};
        QVERIFY(QString::fromUtf8(giftText(bank))
                    .contains(QStringLiteral("=%100%C\\=0 V\\=1 N\\=1 Z\\=0")));
    }

    // QTI matches a value as text, where Moodle reads a number: a value with a point is also
    // right with the decimal comma that the task itself is written with and the practice takes
    // ("111,111101 (Binärzahl) als Dezimalzahl" is 7,953125 as well as 7.953125).
    void qtiValueWithEitherMark() {
        WorksheetSettings settings;
        settings.seed = 1;
        settings.level = 9;
        settings.kinds = {engine::TaskKind::BinaryFractionToDecimal,
                          engine::TaskKind::FixedToDecimal};
        settings.tasks = 12;
        const QByteArray qti = qtiPackage(questionBank(settings));
        int values = 0;
        for (const engine::Task &task : worksheetTasks(settings)) {
            const BankQuestion question = bankQuestion(task, 1);
            QCOMPARE(question.type, BankQuestion::Type::Numerical);
            const QString point = question.answers.front().text;
            if (!point.contains(u'.')) {
                continue;
            }
            ++values;
            const QString comma = QString(point).replace(u'.', u',');
            QCOMPARE(verdictOf(comma, task), engine::AnswerVerdict::Right);
            for (const QString &form : {point, comma}) {
                QVERIFY2(qti.contains(QStringLiteral("mapKey=\"%1\"").arg(form).toUtf8()),
                         qPrintable(form));
            }
        }
        QVERIFY(values > 0);
    }

    void sameSeedSameFile() {
        WorksheetSettings settings;
        settings.seed = 99;
        settings.level = 3;
        const QByteArray xml = moodleXml(questionBank(settings));
        const QByteArray gift = giftText(questionBank(settings));
        QCOMPARE(moodleXml(questionBank(settings)), xml);
        QCOMPARE(giftText(questionBank(settings)), gift);
        QCOMPARE(qtiPackage(questionBank(settings)), qtiPackage(questionBank(settings)));
        settings.seed = 100;
        QVERIFY(moodleXml(questionBank(settings)) != xml);
    }

    // The files name the sheet's level and seed as its small print does, the bases only where
    // a kind stands on the base-N row: never at the level of characters and codes.
    void smallPrintInTheFiles() {
        const QString bases = ::english() ? QStringLiteral("· bases 3 4 5 6 7 8 9 ·")
                                          : QStringLiteral("· Basen 3 4 5 6 7 8 9 ·");
        for (const int level : {1, 8}) {
            WorksheetSettings settings;
            settings.seed = 5;
            settings.level = level;
            const QString info = WorksheetTexts::smallPrint(settings);
            QCOMPARE(info.contains(bases), level == 1);
            const QString gift = QString::fromUtf8(giftText(questionBank(settings)));
            QVERIFY2(gift.contains(QStringLiteral("// ") + info + u'\n'), qPrintable(info));
            const QString xml = QString::fromUtf8(moodleXml(questionBank(settings)));
            QVERIFY2(xml.contains(info), qPrintable(info));
            QCOMPARE(xml.contains(bases), level == 1);
        }
    }

    // Texts with XML's and GIFT's own characters, CDATA's end, a control character and a lone
    // surrogate: the file stays well-formed UTF-8 and gives each text back.
    void hostileText() {
        const QString hostile = QStringLiteral("a<b>&c]]>d]]]]>e\"f'g ~=#{}: \\ -> // %1 \n"
                                               "line") +
                                QChar(0x01) + QChar(0xD800) + QStringLiteral("ü€𝄞");
        BankQuestion question;
        question.type = BankQuestion::Type::ShortAnswer;
        question.name = hostile;
        question.text = {{hostile}, hostile};
        question.generalFeedback = {{hostile}, hostile};
        question.hints = {BankText{{hostile}, {}}, BankText{{}, hostile}};
        question.answers = {{hostile, 100, {}}, {QStringLiteral("x]]>y"), 0, hostile}};
        QuestionBank bank;
        bank.categories << BankCategory{QStringLiteral("$course$/") + hostile, hostile, {question}};
        const QByteArray xml = moodleXml(bank);
        const QByteArray gift = giftText(bank);
        const QByteArray qti = qtiPackage(bank);
        for (const QByteArray &file : {xml, gift}) {
            QCOMPARE(QString::fromUtf8(file).toUtf8(), file); // valid UTF-8
        }
        const QList<ReadQuestion> read = readBack(xml);
        QCOMPARE(read.size(), 1);
        QString cleaned = hostile;
        cleaned.replace(QChar(0x01), QChar::ReplacementCharacter)
            .replace(QChar(0xD800), QChar::ReplacementCharacter);
        QCOMPARE(read[0].name, cleaned);
        QCOMPARE(read[0].answers.size(), 2);
        QCOMPARE(read[0].answers[0].text, cleaned);
        QCOMPARE(read[0].answers[1].text, QStringLiteral("x]]>y"));
        QVERIFY(read[0].text.contains(cleaned.toHtmlEscaped()));
        QCOMPARE(read[0].hints[1],
                 QStringLiteral("<pre>") + cleaned.toHtmlEscaped() + QStringLiteral("</pre>"));
        if (const QByteArray dir = qgetenv("QUESTIONBANK_HOSTILE_DIR"); !dir.isEmpty()) {
            for (const auto &[name, content] :
                 {std::pair{"hostile.xml", xml}, {"hostile.txt", gift}, {"hostile.zip", qti}}) {
                QFile out(QString::fromLocal8Bit(dir) + u'/' + QLatin1String(name));
                QVERIFY(out.open(QIODevice::WriteOnly));
                QCOMPARE(out.write(content), content.size());
            }
        }
    }

    // A file of ours is known by its digest; any change, even of one byte, shows.
    void ownFiles() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        WorksheetSettings settings;
        settings.seed = 4;
        for (const BankFormat format : {BankFormat::MoodleXml, BankFormat::Gift, BankFormat::Qti}) {
            const QString path = dir.filePath(QStringLiteral("bank"));
            QFile::remove(path);
            QCOMPARE(int(writeQuestionBank(path, format, settings, false)),
                     int(WriteResult::Written));
            QCOMPARE(int(questionBankOrigin(path)), int(FileOrigin::Own));
            // The same again replaces it; another seed too, as the file is ours.
            settings.seed = 5;
            QCOMPARE(int(writeQuestionBank(path, format, settings, false)),
                     int(WriteResult::Written));
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QByteArray content = file.readAll();
            content.replace("<p>", "<p> "); // a teacher's edit
            file.resize(0);
            file.write(content);
            file.close();
            QCOMPARE(int(questionBankOrigin(path)), int(FileOrigin::Changed));
            QCOMPARE(int(writeQuestionBank(path, format, settings, false)),
                     int(WriteResult::Changed));
        }
    }
};

VELMIRO_TEST_MAIN(QuestionBankTest)
#include "questionbank_test.moc"
