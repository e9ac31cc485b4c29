// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/export/questionbank.h"

#include "build_settings.h"
#include "engine/alu_tasks.h"
#include "engine/code_tasks.h"
#include "engine/point_tasks.h"
#include "engine/task_kinds.h"
#include "window/language.h"
#include "window/latin1.h"
#include "window/methods/methodtexts.h"
#include "window/practice/alutexts.h"
#include "window/practice/codetasktexts.h"
#include "window/practice/pointtasktexts.h"
#include "window/practice/practicetexts.h"
#include "window/startoptions.h"

#include <QFile>
#include <QXmlStreamWriter>

#include <algorithm>

using engine::NumberSystem;
using engine::TaskKind;

namespace {

// The first comment of both files: this program, and the digest of the file as written, taken
// with the digest's own digits as zeros.
constexpr char DigestMark[] = " sha256:";
// Puts DigestDigits zeros behind the mark as a placeholder. moodleXml, giftText and qtiPackage
// each place this text in their output and then pass the finished bytes to withDigest with the
// same mark.
QByteArray signature() {
    return QByteArrayLiteral("Velmiro " VELMIRO_VERSION) + DigestMark +
           QByteArray(DigestDigits, '0');
}

// Only the characters that XML 1.0 allows: another (a control character, a lone surrogate)
// becomes the replacement character, so that no text can make the file ill-formed.
QString xmlSafe(const QString &text) {
    QString safe;
    safe.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A valid surrogate pair is copied whole and the index moves past its second half. A half
        // without its partner falls through to the test below, which replaces it.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            safe += c;
            safe += text[++i];
            continue;
        }
        const char16_t u = c.unicode();
        // Below 0x20, just tab, line feed and carriage return pass; U+FFFE and U+FFFF are refused
        // although they are ordinary 16-bit values.
        const bool allowed = (u >= 0x20 && u != 0xFFFE && u != 0xFFFF && !c.isSurrogate()) ||
                             u == 0x09 || u == 0x0A || u == 0x0D;
        safe += allowed ? c : QChar(QChar::ReplacementCharacter);
    }
    return safe;
}

// A name of a category path: its own slashes doubled, as the platform reads them, and no line
// break, which would end a GIFT category line.
QString categoryName(QString name) {
    name.replace(u'\n', u' ').replace(u'\r', u' ');
    // "A/B" becomes "A//B". This has to happen to each name before the path is joined, or the
    // path's own separators would be doubled too.
    return name.replace(QStringLiteral("/"), QStringLiteral("//"));
}

// The digits with a mark between every `width` of them, counted from the right.
QString grouped(const QString &digits, int width, const QString &mark) {
    if (width <= 0 || mark.isEmpty()) {
        return digits;
    }
    QString out;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // The count runs from the right end: "11011" with width 4 gets its mark at i = 1, where 4
        // digits remain, giving 1'1011. The test for i = 0 prevents a leading mark when the length
        // is a multiple of the width.
        if (i != 0 && (digits.size() - i) % width == 0) {
            out += mark;
        }
        out += digits[i];
    }
    return out;
}

// Sends a form through the same judge that nearMisses uses, so a listed form is one the practice
// itself takes as right. The UTF-8 bytes are kept in a variable because the string_view only
// points into them.
bool judgedRight(const QString &form, const engine::Task &task) {
    const QByteArray utf8 = PracticeTexts::judgedText(form, task);
    return engine::JudgeAnswer(std::string_view(utf8.constData(), std::size_t(utf8.size())), task)
               .verdict == engine::AnswerVerdict::Right;
}

// The forms a learner may type for an answer in a base other than ten, before they are
// judged: the digits as the row groups them (binary by four, hexadecimal by two, with the
// row's apostrophe or a blank), without leading zeros, to whole groups and to the row's width;
// the system's marks; a two's complement pattern with all its bits.
QStringList candidateForms(const engine::Task &task) {
    const QString digits = latin1(engine::Solution(task));
    // A binary answer with a set width gets no variants padded with more zeros, since its number
    // of bits is part of the answer. 11010110 yields itself, 1101'0110, 1101 0110, 1101_0110 and
    // 0b11010110.
    if (task.to == NumberSystem::Binary && task.width != 0) {
        return {digits, grouped(digits, 4, QStringLiteral("'")),
                grouped(digits, 4, QStringLiteral(" ")), grouped(digits, 4, QStringLiteral("_")),
                QStringLiteral("0b") + digits};
    }
    const std::uint8_t base = task.toBase();
    // For bases other than 2 and 16 both values are 0, which leaves the plain digits as the one
    // width and skips the grouped forms.
    const int group = base == 2 ? 4 : base == 16 ? 2 : 0;
    const int rowWidth = base == 2 ? 24 : base == 16 ? 6 : 0;
    QList<int> widths{int(digits.size())};
    if (group != 0) {
        // Rounds up to whole groups: 5 binary digits give (5 + 3) / 4 * 4 = 8. If the digits
        // already fill their groups, the same width is listed twice; acceptedForms drops the
        // repeated forms.
        widths << int((digits.size() + group - 1) / group * group);
    }
    if (rowWidth > digits.size()) {
        widths << rowWidth;
    }
    QStringList forms;
    for (const int width : std::as_const(widths)) {
        // No width in the list is smaller than the number of digits, so this only adds zeros in
        // front. 10110 appears as 10110, as 00010110 and filled up to 24 digits.
        const QString padded = digits.rightJustified(width, u'0');
        forms << padded;
        if (group != 0) {
            forms << grouped(padded, group, QStringLiteral("'"))
                  << grouped(padded, group, QStringLiteral(" "));
        }
    }
    // The base marks go with the unpadded digits alone; a padded form with a prefix is not listed.
    if (base == 16) {
        forms << QStringLiteral("0x") + digits << QStringLiteral("#") + digits
              << digits + QStringLiteral("h");
    } else if (base == 2) {
        forms << QStringLiteral("0b") + digits;
    }
    if (base > 10) {
        // The loop appends to forms, so it walks a separate list; appending to the list being
        // walked would invalidate its iterators. A form without letters comes out unchanged and is
        // later dropped as a duplicate.
        const QStringList capitals = forms;
        for (const QString &form : capitals) {
            forms << form.toLower();
        }
    }
    return forms;
}

// Makes the general feedback: the solution as a paragraph and the method as preformatted text,
// whose spacing and line breaks html() keeps by means of a pre element. Point kinds take their
// solution through shownSolution, the others through solutionText.
BankText methodFeedback(const engine::Task &task) {
    if (engine::IsPointKind(task.kind)) {
        return {{WorksheetTexts::solution(WorksheetTexts::shownSolution(task))}, methodText(task)};
    }
    return {{WorksheetTexts::solution(PracticeTexts::solutionText(task))}, methodText(task)};
}

// The second stage of help: the whole method as the view beside the rows shows it, with its
// title; for an operation on two numbers its words, as the practice's panel gives them.
BankText wholeMethod(const engine::Task &task) {
    if (engine::IsOperationTask(task.kind)) {
        return {{PracticeTexts::wholeMethodGiven(task)}, {}};
    }
    if (engine::IsPointKind(task.kind)) {
        return {{PointTaskTexts::methodTitle(task)}, methodText(task)};
    }
    // Each width other than 16, also 0 for a task without one, falls to the 8-bit title.
    const auto width = task.width == 16 ? engine::SignedWidth::Bits16 : engine::SignedWidth::Bits8;
    return {{WorkedMethodTexts::title(workedMethodFor(task), width)}, methodText(task)};
}

// A number as Moodle writes one: at most seven decimals, no trailing zeros.
QString number(double value) { return QString::number(value, 'g', 8); }

// Writes an element with format="html" around a text element, the shape shared by question text,
// feedback, hints and category info. The HTML must already be escaped, as BankText::html() returns
// it, because CDATA passes it on unchanged.
void writeHtml(QXmlStreamWriter &xml, const char *element, const QString &html) {
    xml.writeStartElement(QString::fromLatin1(element));
    xml.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
    xml.writeStartElement(QStringLiteral("text"));
    if (html.isEmpty()) {
        xml.writeCharacters(QString()); // <text></text>, as the platform writes it
    } else {
        // Qt splits a "]]>" in the text into two CDATA sections.
        xml.writeCDATA(xmlSafe(html));
    }
    xml.writeEndElement();
    xml.writeEndElement();
}

// Writes one question for Moodle. The two types share most elements: a short answer adds usecase,
// while a numerical question adds a tolerance to each answer and the unit settings after them.
// Grades, texts and answers come ready from bankQuestion, and nothing is judged here.
void writeQuestion(QXmlStreamWriter &xml, const BankQuestion &question) {
    const bool numerical = question.type == BankQuestion::Type::Numerical;
    xml.writeStartElement(QStringLiteral("question"));
    xml.writeAttribute(QStringLiteral("type"),
                       numerical ? QStringLiteral("numerical") : QStringLiteral("shortanswer"));
    xml.writeStartElement(QStringLiteral("name"));
    xml.writeTextElement(QStringLiteral("text"), xmlSafe(question.name));
    xml.writeEndElement();
    writeHtml(xml, "questiontext", question.text.html());
    writeHtml(xml, "generalfeedback", question.generalFeedback.html());
    xml.writeTextElement(QStringLiteral("defaultgrade"), number(BankDefaultGrade));
    xml.writeTextElement(QStringLiteral("penalty"), number(BankPenalty));
    xml.writeTextElement(QStringLiteral("hidden"), QStringLiteral("0"));
    xml.writeTextElement(QStringLiteral("idnumber"), QString());
    if (!numerical) {
        // The forms are listed in both cases; a form in mixed case is taken as the practice
        // takes it. Where case counts, only the forms listed are right.
        xml.writeTextElement(QStringLiteral("usecase"),
                             question.caseSensitive ? QStringLiteral("1") : QStringLiteral("0"));
    }
    for (const BankAnswer &answer : question.answers) {
        xml.writeStartElement(QStringLiteral("answer"));
        xml.writeAttribute(QStringLiteral("fraction"), QString::number(answer.fraction));
        xml.writeAttribute(QStringLiteral("format"), QStringLiteral("plain_text"));
        xml.writeTextElement(QStringLiteral("text"), xmlSafe(answer.text));
        // An empty feedback is passed on as an empty string. Through BankText it would become an
        // empty paragraph, "<p></p>", and so count as a feedback text.
        writeHtml(xml, "feedback",
                  answer.feedback.isEmpty() ? QString() : BankText{{answer.feedback}, {}}.html());
        // Tolerance 0 leaves no margin round the value: a number close to the answer is not taken
        // for it.
        if (numerical) {
            xml.writeTextElement(QStringLiteral("tolerance"), QStringLiteral("0"));
        }
        xml.writeEndElement();
    }
    if (numerical) {
        // No units: the answer is a bare number.
        xml.writeTextElement(QStringLiteral("unitgradingtype"), QStringLiteral("0"));
        xml.writeTextElement(QStringLiteral("unitpenalty"), QStringLiteral("0.1"));
        xml.writeTextElement(QStringLiteral("showunits"), QStringLiteral("3"));
        xml.writeTextElement(QStringLiteral("unitsleft"), QStringLiteral("0"));
    }
    // The order of the list is the order in which hints are given after wrong tries, so the first
    // step has to stand before the whole method.
    for (const BankText &hint : question.hints) {
        writeHtml(xml, "hint", hint.html());
    }
    xml.writeEndElement();
}

// GIFT's special characters with a backslash before them, a line break as "\n": a text can
// neither end the question nor open or close its answers.
QString giftEscaped(const QString &text) {
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\\':
        case u'~':
        case u'=':
        case u'#':
        case u'{':
        case u'}':
        case u':':
            // The backslash is among the escaped characters, or one in the text would change the
            // meaning of the character after it. "a=b{c}" becomes "a\=b\{c\}".
            out += u'\\';
            out += c;
            break;
        case u'\n':
            out += QStringLiteral("\\n");
            break;
        // Dropped without a substitute, so that a CR LF pair yields a single "\n".
        case u'\r':
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace

// Escapes the plain texts and joins them, the paragraphs first and the preformatted part last.
// Callers must hand in plain text, as markup in it would be shown literally. With no paragraph and
// no preformatted part the result is empty.
QString BankText::html() const {
    QString html;
    for (const QString &paragraph : paragraphs) {
        html += QStringLiteral("<p>") + paragraph.toHtmlEscaped() + QStringLiteral("</p>");
    }
    if (!preformatted.isEmpty()) {
        html += QStringLiteral("<pre>") + preformatted.toHtmlEscaped() + QStringLiteral("</pre>");
    }
    return html;
}

// Lists the answers to be marked right, without duplicates. The candidates come from one source,
// chosen by the kind of task, and each must still pass judgedRight, so a form that the practice
// refuses does not reach a file.
QStringList acceptedForms(const engine::Task &task) {
    QStringList forms;
    // A decimal answer is a numerical question, its one answer the number with a point.
    QStringList own = CodeTaskTexts::answerForms(task);
    if (own.isEmpty()) {
        own = AluTexts::answerForms(task);
    }
    // The order of the cases matters. Forms from the code or operation texts win even if the
    // answer is decimal, and a point task with a decimal answer takes its bare solution and does
    // not ask PointTaskTexts.
    const QStringList candidates =
        !own.isEmpty()                     ? own
        : task.to == NumberSystem::Decimal ? QStringList{latin1(engine::Solution(task))}
        : engine::IsPointKind(task.kind)   ? PointTaskTexts::answerForms(task)
                                           : candidateForms(task);
    for (const QString &form : candidates) {
        // The first occurrence keeps its place. That order counts later: qtiItem takes the first
        // right form as the correct response and measures the input field by it.
        if (!forms.contains(form) && judgedRight(form, task)) {
            forms << form;
        }
    }
    return forms;
}

// Collects likely wrong answers, each with the practice's own comment on it. The candidates are
// gathered first from all sources that fit the task; the loop then judges them, so a candidate may
// be proposed here without checking whether it is really wrong.
QList<BankAnswer> nearMisses(const engine::Task &task) {
    const QString solution = latin1(engine::Solution(task));
    QStringList candidates;
    if (solution.startsWith(u'-') && !engine::IsCodeKind(task.kind)) {
        candidates << solution.mid(1); // the digits without the minus, not the character "-"
    }
    if (engine::IsPointKind(task.kind)) {
        candidates << PointTaskTexts::nearMisses(task);
    }
    if (engine::WayOf(task).method == engine::TaskMethod::Division) {
        // The remainders read from the top, the first one taken for the leftmost digit.
        QString reversed = solution;
        // Example: 13 divided by 2 again and again leaves 1, 0, 1, 1 from the top. The solution is
        // 1101; read in the wrong direction it is 1011.
        std::reverse(reversed.begin(), reversed.end());
        candidates << reversed;
    }
    candidates << CodeTaskTexts::nearMissForms(task);
    candidates << AluTexts::nearMissForms(task);
    QList<BankAnswer> misses;
    for (const QString &candidate : std::as_const(candidates)) {
        // Two versions of the candidate are needed: the text as typed for the wording of the
        // verdict, and the one from judgedText for the judge. Both byte arrays must live until
        // verdict() has returned, because string_views point into them.
        const QByteArray utf8 = candidate.toUtf8();
        const std::string_view typed(utf8.constData(), std::size_t(utf8.size()));
        const QByteArray judged = PracticeTexts::judgedText(candidate, task);
        const engine::AnswerJudgement judgement = engine::JudgeAnswer(
            std::string_view(judged.constData(), std::size_t(judged.size())), task);
        // Drops candidates that turn out right, such as a reversed 1001, which reads the same both
        // ways. Left in, the same text would be listed as right and as wrong. Those the judge
        // cannot read, or finds not of the form, are dropped too.
        if (judgement.verdict == engine::AnswerVerdict::Right ||
            judgement.verdict == engine::AnswerVerdict::Unreadable ||
            judgement.verdict == engine::AnswerVerdict::NotOfForm) {
            continue;
        }
        // Several sources may propose the same text; the first one stays.
        const bool listed = std::any_of(misses.cbegin(), misses.cend(),
                                        [&](const BankAnswer &a) { return a.text == candidate; });
        if (!listed) {
            misses << BankAnswer{
                candidate, 0,
                PracticeTexts::verdict(judgement, task, typed, QuestionBankTexts::tryAgain())};
        }
    }
    return misses;
}

QString bankCategoryPath(TaskKind kind, int level) {
    // In Moodle, $course$ at the start of a path stands for the course's own categories. The three
    // names are put in by one arg call, so that a "%2" inside a name is not taken for a place
    // marker.
    return QStringLiteral("$course$/%1/%2/%3")
        .arg(categoryName(QuestionBankTexts::topCategory()), categoryName(sheetKindName(kind)),
             categoryName(QuestionBankTexts::levelCategory(level)));
}

// Builds everything the writers need for one task: type, texts, hints and answers. The writers for
// Moodle, GIFT and QTI work from this result alone, so a change here reaches all three formats.
// The number becomes part of the name and, in QTI, of the file name.
BankQuestion bankQuestion(const engine::Task &task, int number) {
    BankQuestion question;
    // A decimal answer of one number is numerical; one of two parts is a short answer.
    question.type = task.to == NumberSystem::Decimal && !engine::IsOperationTask(task.kind)
                        ? BankQuestion::Type::Numerical
                        : BankQuestion::Type::ShortAnswer;
    question.number = number;
    question.name = PracticeTexts::task(task, number, PracticeTexts::Form::Shown);
    question.text = {{question.name, PracticeTexts::answerName(task)}, {}};
    question.generalFeedback = methodFeedback(task);
    // Two stages of help: the first step alone, then the whole method.
    question.hints = {BankText{{PracticeTexts::firstStep(task, PracticeTexts::Form::Shown)}, {}},
                      wholeMethod(task)};
    // The right forms go in before the near misses. Moodle takes the first answer that matches, so
    // with case ignored a near miss placed earlier could win over a right form.
    for (const QString &form : acceptedForms(task)) {
        question.answers << BankAnswer{form, 100, {}};
    }
    question.answers << nearMisses(task);
    if (engine::AnswerCaseCounts(task.kind)) {
        const QString solution = latin1(engine::Solution(task));
        // Case matters only if the solution has letters: "a" differs from "A", while "41" is the
        // same in both cases and the question stays insensitive to case. In GIFT this also decides
        // between a typed and a chosen answer.
        question.caseSensitive = solution.toLower() != solution.toUpper();
    }
    return question;
}

// Makes the tasks of the worksheet for these settings once and sorts them into categories by kind.
// All categories carry the same info text, which is why qtiManifest can take it from the first
// one.
QuestionBank questionBank(const WorksheetSettings &settings) {
    const std::vector<engine::Task> tasks = worksheetTasks(settings);
    const int level = engine::ClampAnyLevel(settings.level);
    const QString info = WorksheetTexts::smallPrint(settings);
    QuestionBank bank;
    // A category a kind, in the order the dialog lists the kinds; each task keeps its number.
    for (const TaskKindText &kind : sheetKinds()) {
        BankCategory category{bankCategoryPath(kind.kind, level), info, {}};
        for (std::size_t i = 0; i < tasks.size(); ++i) {
            if (tasks[i].kind == kind.kind) {
                // Numbers come from the place in the whole sheet, not in the category: with kinds
                // A, B, A the first category holds 1 and 3, the second 2. They are therefore
                // unique across the bank, which itemName relies on.
                category.questions << bankQuestion(tasks[i], int(i) + 1);
            }
        }
        // A kind without a task on this sheet leaves no empty category behind.
        if (!category.questions.isEmpty()) {
            bank.categories << category;
        }
    }
    return bank;
}

// Writes the whole bank as one Moodle quiz document in memory. The digest is put in last, when the
// document is closed, because it covers all bytes of the file.
QByteArray moodleXml(const QuestionBank &bank) {
    QByteArray content;
    QXmlStreamWriter xml(&content);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    // The spaces are needed: questionBankOrigin recognises the file by "<!-- Velmiro " near its
    // start.
    xml.writeComment(QLatin1Char(' ') + QString::fromLatin1(signature()) + QLatin1Char(' '));
    xml.writeStartElement(QStringLiteral("quiz"));
    for (const BankCategory &category : bank.categories) {
        // Moodle treats a category as a question of its own type, and it applies to the questions
        // after it. It must therefore be written before them.
        xml.writeStartElement(QStringLiteral("question"));
        xml.writeAttribute(QStringLiteral("type"), QStringLiteral("category"));
        xml.writeStartElement(QStringLiteral("category"));
        xml.writeTextElement(QStringLiteral("text"), xmlSafe(category.path));
        xml.writeEndElement();
        writeHtml(xml, "info", BankText{{category.info}, {}}.html());
        xml.writeTextElement(QStringLiteral("idnumber"), QString());
        xml.writeEndElement();
        for (const BankQuestion &question : category.questions) {
            writeQuestion(xml, question);
        }
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return withDigest(content, DigestMark);
}

QByteArray giftText(const QuestionBank &bank) {
    // This has to be the very first line, since questionBankOrigin tests whether the file starts
    // with it.
    QString gift = QStringLiteral("// ") + QString::fromLatin1(signature()) + u'\n';
    for (const BankCategory &category : bank.categories) {
        // A line break would end the comment or the category line.
        QString info = category.info;
        info.replace(u'\n', u' ').replace(u'\r', u' ');
        QString path = category.path;
        path.replace(u'\n', u' ').replace(u'\r', u' ');
        gift += QStringLiteral("\n// %1\n$CATEGORY: %2\n").arg(info, path);
        for (const BankQuestion &question : category.questions) {
            const bool numerical = question.type == BankQuestion::Type::Numerical;
            // A "#" right after the opening brace makes the question numerical. All three texts go
            // in with one arg call, so a percent sign with a digit in a task's text is not
            // replaced.
            gift += QStringLiteral("\n::%1::[html]%2{%3\n")
                        .arg(giftEscaped(question.name), giftEscaped(question.text.html()),
                             numerical ? QStringLiteral("#") : QString());
            // GIFT's short answers ignore case: where it counts, the answer is chosen among
            // the near misses, right with "=" and wrong with "~".
            const bool choice = question.caseSensitive;
            for (const BankAnswer &answer : question.answers) {
                // The percentage belongs to the last branch alone. A typed answer starts with
                // "=%100%" or "=%0%"; in a choice the right one has just "=" and a near miss "~".
                gift += choice ? (answer.fraction == 100 ? QStringLiteral("\t=")
                                                         : QStringLiteral("\t~"))
                               : QStringLiteral("\t=%") + QString::number(answer.fraction) + u'%';
                // ":0" is the tolerance of a numerical answer. It is added after the escaping,
                // which would otherwise put a backslash before its colon.
                gift += giftEscaped(answer.text) + (numerical ? QStringLiteral(":0") : QString());
                if (!answer.feedback.isEmpty()) {
                    gift += u'#' + giftEscaped(BankText{{answer.feedback}, {}}.html());
                }
                gift += u'\n';
            }
            // Four "#" introduce the general feedback, which GIFT expects after the last answer
            // and before the closing brace.
            gift +=
                QStringLiteral("\t####%1\n}\n").arg(giftEscaped(question.generalFeedback.html()));
        }
    }
    return withDigest(gift.toUtf8(), DigestMark);
}

namespace {

// QTI's elements of a text: paragraphs and the method, as XML of the item's own.
void writeQtiText(QXmlStreamWriter &xml, const BankText &text) {
    for (const QString &paragraph : text.paragraphs) {
        xml.writeTextElement(QStringLiteral("p"), xmlSafe(paragraph));
    }
    if (!text.preformatted.isEmpty()) {
        xml.writeTextElement(QStringLiteral("pre"), xmlSafe(text.preformatted));
    }
}

QString itemName(const BankQuestion &question) {
    // Pads to two digits: 7 gives item-07, 60 gives item-60, and a longer number is kept whole.
    // The name serves as identifier, as file name in the package and as reference in the manifest,
    // so all three must come from here.
    return QStringLiteral("item-%1").arg(question.number, 2, 10, QLatin1Char('0'));
}

// Writes one question as a QTI item of its own: the right answers with their points, the outcomes,
// the body with a text field, the scoring and the feedback. The identifiers RESPONSE, SCORE,
// FEEDBACK and SOLUTION tie these parts together and must stay the same wherever they appear.
QByteArray qtiItem(const BankQuestion &question) {
    QByteArray content;
    QXmlStreamWriter xml(&content);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("assessmentItem"));
    xml.writeDefaultNamespace(QStringLiteral("http://www.imsglobal.org/xsd/imsqti_v2p1"));
    xml.writeAttribute(QStringLiteral("identifier"), itemName(question));
    xml.writeAttribute(QStringLiteral("title"), xmlSafe(question.name));
    xml.writeAttribute(QStringLiteral("adaptive"), QStringLiteral("false"));
    xml.writeAttribute(QStringLiteral("timeDependent"), QStringLiteral("false"));

    xml.writeStartElement(QStringLiteral("responseDeclaration"));
    xml.writeAttribute(QStringLiteral("identifier"), QStringLiteral("RESPONSE"));
    xml.writeAttribute(QStringLiteral("cardinality"), QStringLiteral("single"));
    xml.writeAttribute(QStringLiteral("baseType"), QStringLiteral("string"));
    QStringList right;
    for (const BankAnswer &answer : question.answers) {
        // Near misses are left out. Their comments have no place in this format, and the mapping's
        // default already gives them 0 points.
        if (answer.fraction == 100) {
            right << answer.text;
        }
    }
    // A text gap matches a value as text, where Moodle reads a number: the value with a decimal
    // comma is right too, as the practice takes it and a task with a point is written.
    if (question.type == BankQuestion::Type::Numerical) {
        // Walks a copy because the loop appends to the list. "3.5" adds "3,5" behind it, so the
        // form with the point remains first.
        for (const QString &value : QStringList(right)) {
            if (value.contains(u'.')) {
                right << QString(value).replace(u'.', u',');
            }
        }
    }
    xml.writeStartElement(QStringLiteral("correctResponse"));
    // value(0) gives an empty string if no answer is right, where an index would run past the end
    // of the list.
    xml.writeTextElement(QStringLiteral("value"), xmlSafe(right.value(0)));
    xml.writeEndElement();
    // Each listed form is worth 1 point and any other text 0; the bounds keep the score between 0
    // and 1, matching MAXSCORE below.
    xml.writeStartElement(QStringLiteral("mapping"));
    xml.writeAttribute(QStringLiteral("lowerBound"), QStringLiteral("0"));
    xml.writeAttribute(QStringLiteral("upperBound"), QStringLiteral("1"));
    xml.writeAttribute(QStringLiteral("defaultValue"), QStringLiteral("0"));
    for (const QString &form : std::as_const(right)) {
        // The attributes that follow belong to this empty element, so they must be written before
        // anything else. Case counts in each entry; a lower-case hexadecimal answer is right
        // because candidateForms lists it separately.
        xml.writeEmptyElement(QStringLiteral("mapEntry"));
        xml.writeAttribute(QStringLiteral("mapKey"), xmlSafe(form));
        xml.writeAttribute(QStringLiteral("mappedValue"), QStringLiteral("1"));
        xml.writeAttribute(QStringLiteral("caseSensitive"), QStringLiteral("true"));
    }
    xml.writeEndElement(); // mapping
    xml.writeEndElement(); // responseDeclaration

    // Declares one result variable of the item. With a null value it gets no default, so FEEDBACK
    // is unset until the response processing fills it.
    const auto outcome = [&xml](const char *identifier, const char *type, const char *value) {
        xml.writeStartElement(QStringLiteral("outcomeDeclaration"));
        xml.writeAttribute(QStringLiteral("identifier"), QString::fromLatin1(identifier));
        xml.writeAttribute(QStringLiteral("cardinality"), QStringLiteral("single"));
        xml.writeAttribute(QStringLiteral("baseType"), QString::fromLatin1(type));
        if (value) {
            xml.writeStartElement(QStringLiteral("defaultValue"));
            xml.writeTextElement(QStringLiteral("value"), QString::fromLatin1(value));
            xml.writeEndElement();
        }
        xml.writeEndElement();
    };
    outcome("SCORE", "float", "0");
    outcome("MAXSCORE", "float", "1");
    outcome("FEEDBACK", "identifier", nullptr);

    xml.writeStartElement(QStringLiteral("itemBody"));
    writeQtiText(xml, question.text);
    xml.writeStartElement(QStringLiteral("p"));
    xml.writeEmptyElement(QStringLiteral("textEntryInteraction"));
    xml.writeAttribute(QStringLiteral("responseIdentifier"), QStringLiteral("RESPONSE"));
    // Room for the first right form and two characters more, but at least 8: a 5-digit answer
    // gives 8, one of 10 digits gives 12.
    xml.writeAttribute(QStringLiteral("expectedLength"),
                       QString::number(std::max<qsizetype>(8, right.value(0).size() + 2)));
    xml.writeEndElement(); // p
    xml.writeEndElement(); // itemBody

    xml.writeStartElement(QStringLiteral("responseProcessing"));
    xml.writeStartElement(QStringLiteral("setOutcomeValue"));
    xml.writeAttribute(QStringLiteral("identifier"), QStringLiteral("SCORE"));
    xml.writeEmptyElement(QStringLiteral("mapResponse"));
    xml.writeAttribute(QStringLiteral("identifier"), QStringLiteral("RESPONSE"));
    xml.writeEndElement();
    // FEEDBACK is set without any condition, so the solution is shown after each submitted answer,
    // right or wrong. The value must equal the identifier of the modalFeedback element below, or
    // nothing would appear.
    xml.writeStartElement(QStringLiteral("setOutcomeValue"));
    xml.writeAttribute(QStringLiteral("identifier"), QStringLiteral("FEEDBACK"));
    xml.writeStartElement(QStringLiteral("baseValue"));
    xml.writeAttribute(QStringLiteral("baseType"), QStringLiteral("identifier"));
    xml.writeCharacters(QStringLiteral("SOLUTION"));
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement(); // responseProcessing

    xml.writeStartElement(QStringLiteral("modalFeedback"));
    xml.writeAttribute(QStringLiteral("outcomeIdentifier"), QStringLiteral("FEEDBACK"));
    xml.writeAttribute(QStringLiteral("identifier"), QStringLiteral("SOLUTION"));
    xml.writeAttribute(QStringLiteral("showHide"), QStringLiteral("show"));
    writeQtiText(xml, question.generalFeedback);
    xml.writeEndElement();

    xml.writeEndElement(); // assessmentItem
    xml.writeEndDocument();
    return content;
}

// Lists the items of the package with their files. It walks categories and questions in the same
// way as qtiPackage; a question added in one place has to be added in the other.
QByteArray qtiManifest(const QuestionBank &bank) {
    QByteArray content;
    QXmlStreamWriter xml(&content);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    if (!bank.categories.isEmpty()) {
        // The sheet's small print, to make the same sheet again; a comment holds no "--".
        QString info = xmlSafe(bank.categories.constFirst().info);
        // One pass is not enough: "---" becomes "- --", which still holds a pair, and the second
        // pass makes it "- - -". The blank added behind the text keeps a final hyphen away from
        // the end of the comment.
        while (info.contains(QStringLiteral("--"))) {
            info.replace(QStringLiteral("--"), QStringLiteral("- -"));
        }
        xml.writeComment(u' ' + info + u' ');
    }
    xml.writeStartElement(QStringLiteral("manifest"));
    xml.writeDefaultNamespace(QStringLiteral("http://www.imsglobal.org/xsd/imscp_v1p1"));
    xml.writeAttribute(QStringLiteral("identifier"), QStringLiteral("velmiro-questions"));
    xml.writeStartElement(QStringLiteral("metadata"));
    xml.writeTextElement(QStringLiteral("schema"), QStringLiteral("QTIv2.1 Package"));
    xml.writeTextElement(QStringLiteral("schemaversion"), QStringLiteral("1.0.0"));
    xml.writeEndElement();
    xml.writeEmptyElement(QStringLiteral("organizations"));
    xml.writeStartElement(QStringLiteral("resources"));
    for (const BankCategory &category : bank.categories) {
        for (const BankQuestion &question : category.questions) {
            // Must be the same path that qtiPackage gives the zip entry, or the resource would
            // point to no file.
            const QString href = QStringLiteral("items/%1.xml").arg(itemName(question));
            xml.writeStartElement(QStringLiteral("resource"));
            xml.writeAttribute(QStringLiteral("identifier"), itemName(question));
            xml.writeAttribute(QStringLiteral("type"), QStringLiteral("imsqti_item_xmlv2p1"));
            xml.writeAttribute(QStringLiteral("href"), href);
            xml.writeEmptyElement(QStringLiteral("file"));
            xml.writeAttribute(QStringLiteral("href"), href);
            xml.writeEndElement();
        }
    }
    xml.writeEndElement(); // resources
    xml.writeEndElement(); // manifest
    xml.writeEndDocument();
    return content;
}

// CRC-32 as zip takes it (the polynomial 0xEDB88320, reflected).
quint32 crc32(const QByteArray &data) {
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : data) {
        // The cast keeps a byte above 0x7F from being extended with ones into the upper 24 bits,
        // where char is signed.
        crc ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit) {
            // The subtraction makes a mask from the lowest bit: 1 gives 0xFFFFFFFF and the
            // polynomial is applied, 0 gives 0 and the value is just shifted.
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    // The final inversion is part of the checksum; for empty data it yields 0.
    return ~crc;
}

// Appends the lowest byte first, as zip stores its numbers: 0x04034b50 in 4 bytes becomes 50 4B 03
// 04, that is "PK" and two control bytes. Bits above the given count are cut off, and the count
// may be at most 4.
void little(QByteArray &out, quint32 value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

// A zip whose entries are stored as they are, all dated 1 January 1980: the same entries give
// the same bytes.
QByteArray storedZip(const QList<std::pair<QString, QByteArray>> &entries,
                     const QByteArray &comment) {
    constexpr quint32 Utf8Names = 0x0800;
    // Years since 1980, month and day packed into 16 bits, here 0x0021. Month and day start at 1,
    // so a plain 0 would be no valid date.
    constexpr quint32 Date = (0u << 9) | (1u << 5) | 1u;
    QByteArray zip;
    // Collected alongside the entries and appended after the last one, as a zip keeps its
    // directory behind the data.
    QByteArray directory;
    for (const auto &[name, data] : entries) {
        const QByteArray utf8 = name.toUtf8();
        const quint32 crc = crc32(data);
        // Taken before the header is written, because the directory has to point to the start of
        // this entry's header.
        const auto offset = quint32(zip.size());
        little(zip, 0x04034b50, 4);
        little(zip, 20, 2);
        little(zip, Utf8Names, 2);
        little(zip, 0, 2); // stored
        little(zip, 0, 2);
        little(zip, Date, 2);
        little(zip, crc, 4);
        // Compressed and plain size, equal because the data is stored unpacked. Checksum and sizes
        // must be the same here and in the directory.
        little(zip, quint32(data.size()), 4);
        little(zip, quint32(data.size()), 4);
        little(zip, quint32(utf8.size()), 2);
        little(zip, 0, 2);
        zip += utf8 + data;
        little(directory, 0x02014b50, 4);
        little(directory, 20, 2);
        little(directory, 20, 2);
        little(directory, Utf8Names, 2);
        little(directory, 0, 2);
        little(directory, 0, 2);
        little(directory, Date, 2);
        little(directory, crc, 4);
        little(directory, quint32(data.size()), 4);
        little(directory, quint32(data.size()), 4);
        little(directory, quint32(utf8.size()), 2);
        little(directory, 0, 2); // extra
        little(directory, 0, 2); // comment
        little(directory, 0, 2); // disk
        little(directory, 0, 2); // internal attributes
        little(directory, 0, 4); // external attributes
        little(directory, offset, 4);
        directory += utf8;
    }
    // Read before the directory is appended: the end record needs the place where it begins.
    const auto start = quint32(zip.size());
    zip += directory;
    little(zip, 0x06054b50, 4);
    little(zip, 0, 2);
    little(zip, 0, 2);
    little(zip, quint32(entries.size()), 2);
    little(zip, quint32(entries.size()), 2);
    little(zip, quint32(directory.size()), 4);
    little(zip, start, 4);
    // The length has to match the comment exactly, and nothing may follow it. Readers look for the
    // end record from the back of the file, and the signature is found there as well.
    little(zip, quint32(comment.size()), 2);
    zip += comment;
    return zip;
}

// The zip's comment, at its very end, holds the signature: it is found within this many bytes
// of the end.
constexpr qsizetype ZipSignatureRoom = 160;

} // namespace

// Packs the manifest, then one file for each question, into a zip with the signature as its
// comment. The items carry no signature of their own.
QByteArray qtiPackage(const QuestionBank &bank) {
    QList<std::pair<QString, QByteArray>> entries{
        {QStringLiteral("imsmanifest.xml"), qtiManifest(bank)}};
    for (const BankCategory &category : bank.categories) {
        for (const BankQuestion &question : category.questions) {
            entries.append(
                {QStringLiteral("items/%1.xml").arg(itemName(question)), qtiItem(question)});
        }
    }
    const QByteArray zip = storedZip(entries, signature());
    // The digest is sought from the same distance before the end as in questionBankOrigin, so both
    // must use ZipSignatureRoom. The manifest alone is longer than that, which keeps the start
    // from being negative.
    return withDigest(zip, DigestMark, zip.size() - ZipSignatureRoom);
}

// Tells whether a file is a question bank of this program, and whether it is still as written.
// Recognition goes by the signature in the place each format has for it; the digest then decides
// between Own and Changed. A file that cannot be opened counts as Other.
FileOrigin questionBankOrigin(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return FileOrigin::Other;
    }
    // A question bank of 60 tasks is far below this bound.
    constexpr qint64 Largest = 16 * 1024 * 1024;
    // Checked before reading, so that a huge foreign file is not loaded into memory.
    if (file.size() > Largest) {
        return FileOrigin::Other;
    }
    const QByteArray content = file.readAll();
    const QByteArray head = content.left(200);
    // In XML the signature comes after the declaration, so it is searched for within the first 200
    // bytes. GIFT has nothing before it.
    const bool xml = head.startsWith("<?xml") && head.contains("<!-- Velmiro ");
    const bool gift = head.startsWith("// Velmiro ");
    const qsizetype tail = content.size() - ZipSignatureRoom;
    // Any zip starts with these four bytes; it takes the program's name in the comment at the end
    // to tell this one from others.
    const bool zip = head.startsWith("PK\x03\x04") && content.indexOf("Velmiro ", tail) >= 0;
    if (!xml && !gift && !zip) {
        return FileOrigin::Other;
    }
    // The text formats carry the digest near the start and are searched from 0, the zip from its
    // tail. A file with the signature but a digest that does not fit is Changed.
    return digestOrigin(content, DigestMark, zip ? tail : 0) == FileOrigin::Own
               ? FileOrigin::Own
               : FileOrigin::Changed;
}

WriteResult writeQuestionBank(const QString &path, BankFormat format,
                              const WorksheetSettings &settings, bool overwrite, QString *reason) {
    // The file handling lies in writeFileSafely, which gets questionBankOrigin to judge a file by
    // and a function that makes the new content. That function fails in no case of its own, so it
    // leaves its message parameter unused.
    return writeFileSafely(
        path, overwrite, questionBankOrigin,
        [&](QString &) -> std::optional<QByteArray> {
            const QuestionBank bank = questionBank(settings);
            switch (format) {
            case BankFormat::MoodleXml:
                return moodleXml(bank);
            case BankFormat::Gift:
                return giftText(bank);
            // Leaves the switch for the return below, so the function has a result on each path.
            case BankFormat::Qti:
                break;
            }
            return qtiPackage(bank);
        },
        reason);
}

// Turns the result of writing into an exit status and a line for the user. Success gives an empty
// outcome. The three refusals that concern the given path count as bad arguments, while a failed
// write has a status of its own.
SheetOutcome questionBankOutcome(const QString &option, const QString &path, WriteResult result,
                                 const QString &reason) {
    // The option, the path and the reason are put in at once: none is read for place markers.
    const auto line = [&](const char *text) {
        // The texts below are merely marked for translation and are looked up here, so the context
        // must be the same in both places.
        const QString said = translated("StartOptions", text);
        return QStringLiteral("velmiro: %1\n")
            .arg(said.contains(QStringLiteral("%3")) ? said.arg(option, path, reason)
                                                     : said.arg(option, path));
    };
    switch (result) {
    case WriteResult::Written:
        return {};
    case WriteResult::NotOurs:
        return {BadArgumentsStatus,
                line(QT_TRANSLATE_NOOP("StartOptions",
                                       "%1 %2: Die Datei gibt es schon, und sie ist keine "
                                       "Fragensammlung von Velmiro; --ueberschreiben ersetzt "
                                       "sie."))};
    case WriteResult::Changed:
        return {BadArgumentsStatus,
                line(QT_TRANSLATE_NOOP("StartOptions",
                                       "%1 %2: Die Datei ist eine Fragensammlung von Velmiro, "
                                       "wurde aber seither verändert; --ueberschreiben ersetzt "
                                       "sie."))};
    case WriteResult::NotAFile:
        return {BadArgumentsStatus, line(QT_TRANSLATE_NOOP("StartOptions", "%1 %2: %3"))};
    case WriteResult::Failed:
        break;
    }
    return {NotWrittenStatus,
            line(QT_TRANSLATE_NOOP("StartOptions",
                                   "%1 %2: Die Datei kann nicht geschrieben werden: %3"))};
}

QString QuestionBankTexts::topCategory() { return tr("Zahlensysteme"); }

QString QuestionBankTexts::levelCategory(int level) { return tr("Stufe %1").arg(level); }

QString QuestionBankTexts::tryAgain() { return tr("„Erneut versuchen“"); }
