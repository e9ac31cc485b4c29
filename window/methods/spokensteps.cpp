// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/methods/spokensteps.h"

#include "engine/worked_methods.h"
#include "window/digittexts.h"
#include "window/methods/characternames.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextBlock>

#include <algorithm>

namespace {

// Turns the drawn lines of a worked calculation into words and hands them to screen readers in
// place of the drawn text. spokenStepLines() runs a fresh LineReader over each line, and
// setSpokenLines() stores the result as a dynamic property of the text edit. That property is the
// only link to the accessible side: the factory makes a SpokenSteps for an edit that carries it,
// and SpokenSteps reads it anew on every query. Offsets from the screen reader count in the spoken
// text and the caret counts in the drawn one, so they pass through toDrawn() and toSpoken(), which
// pair the two texts by line number.
constexpr char SpokenLinesProperty[] = "velmiroSpokenLines";

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool isHexLetter(QChar c) { return c >= u'A' && c <= u'F'; }
bool isDigitOrHex(QChar c) { return isDigit(c) || isHexLetter(c); }
// A mark counts as part of a number only between two digits; token() checks that, so the comma in
// "12, 5" ends the token.
bool isMark(QChar c) { return c == u'\'' || c == QChar(0x2009) || c == u','; }

// Returns -1 for anything but a raised digit. A lookup is needed because ¹, ² and ³ lie apart from
// the other raised digits in Unicode, so subtracting ⁰ would not give the value.
int superscriptValue(QChar c) {
    static constexpr char16_t Digits[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    for (int d = 0; d < 10; ++d) {
        if (c == QChar(Digits[d])) {
            return d;
        }
    }
    return -1;
}

// "1011" becomes "1 0 1 1", which a voice reads digit by digit.
QString spelled(const QString &digits) {
    QString spaced;
    for (const QChar c : digits) {
        if (!spaced.isEmpty()) {
            spaced += u' ';
        }
        spaced += c;
    }
    return spaced;
}

// A decimal number as groupedDecimal() writes it: no leading zero, groups of three after the
// first, each after the decimal group mark (or the apostrophe, which written arithmetic's board
// writes in every language).
bool writtenDecimal(const QString &token) {
    const QChar mark = groupMark(10);
    QString marked = token;
    marked.replace(u'\'', mark);
    const QStringList groups = marked.split(mark);
    // A lone "0" passes, "012" does not. "12'345" gives the groups 12 and 345 and is a decimal
    // number; "0000'1010" fails on its first group of four.
    if (groups.front().isEmpty() || groups.front().size() > 3 ||
        (groups.front().size() > 1 && groups.front().front() == u'0')) {
        return false;
    }
    return std::all_of(groups.begin() + 1, groups.end(),
                       [](const QString &group) {
                           return group.size() == 3 &&
                                  std::all_of(group.begin(), group.end(), isDigit);
                       }) &&
           std::all_of(groups.front().begin(), groups.front().end(), isDigit);
}

// Reads one line. A token is a run of digits and capitals A–F with group marks between them,
// standing apart from any word.
class LineReader {
public:
    LineReader(const QStringList &rowDigits, bool groupsOnly)
        : rowDigits_(rowDigits), groupsOnly_(groupsOnly) {}

    // Good for one line per reader, as the words gathered are not cleared afterwards. Ordinary
    // characters collect in word_; a blank, a number or a spoken sign ends that word first, which
    // keeps the order of the line.
    QString read(const QString &line) {
        for (qsizetype i = 0; i < line.size();) {
            const QChar c = line[i];
            if (c.isSpace()) {
                endWord();
                ++i;
            } else if (isDigitOrHex(c) && startsToken(line, i)) {
                i = token(line, i);
            } else if (superscriptValue(c) >= 0) {
                // A run of raised digits is one exponent: 2¹⁰ gives 1, then 1 · 10 + 0 = 10, said
                // as "2 hoch 10".
                int power = 0;
                while (i < line.size() && superscriptValue(line[i]) >= 0) {
                    power = power * 10 + superscriptValue(line[i++]);
                }
                say(QCoreApplication::translate("WorkedMethodTexts", "hoch"));
                say(QString::number(power), false);
            } else if (c == u'·') {
                say(QCoreApplication::translate("WorkedMethodTexts", "mal"));
                ++i;
            } else if (c == QChar(0x2212)) {
                say(QCoreApplication::translate("WorkedMethodTexts", "minus"));
                ++i;
            } else if (c == u'+' && standsAlone(line, i)) {
                say(QCoreApplication::translate("WorkedMethodTexts", "plus"));
                ++i;
            } else if (c == u'=' && standsAlone(line, i)) {
                say(QCoreApplication::translate("WorkedMethodTexts", "gleich"));
                ++i;
            } else if (c == u':' && standsAlone(line, i)) {
                say(QCoreApplication::translate("WorkedMethodTexts", "geteilt durch"));
                ++i;
            } else if (c == u'→') {
                say(QCoreApplication::translate("WorkedMethodTexts", "nach"));
                ++i;
            } else if (c == u'↑') {
                ++i; // the arrow only shows which way the remainders are read
            } else if (c == u'„' && i + 2 < line.size() && line[i + 2] == u'“') {
                // A character in quotes, by its name where it is a mark.
                const QString name = characterName(line[i + 1].unicode());
                // One UTF-16 unit stands between the quotes here. Taking all three at once also
                // keeps a quoted "A" from being read as a hexadecimal digit.
                say(name.isEmpty() ? QString(line[i + 1]) : name);
                i += 3;
            } else {
                word_ += c;
                ++i;
            }
        }
        // A line that ends in a word has no blank after it, so without this the last word would be
        // lost.
        endWord();
        // Marks stand at the word before them, as written.
        static const QRegularExpression before(QStringLiteral("\\s+([:,.;!)])"));
        // "7:" is gathered as the two words "7" and ":", joined to "7 :" and closed up again to
        // "7:".
        return words_.join(u' ').replace(before, QStringLiteral("\\1"));
    }

private:
    // The ends of the line count as blanks. "13 : 2" is a division, while the colon in "Rest:"
    // stays punctuation.
    static bool standsAlone(const QString &line, qsizetype i) {
        return (i == 0 || line[i - 1].isSpace()) && (i + 1 == line.size() || line[i + 1].isSpace());
    }
    // Digits after other characters of the same word stay in it as drawn, so "(7)" remains one
    // word.
    bool startsToken(const QString &line, qsizetype i) const {
        return word_.isEmpty() && (i == 0 || !line[i - 1].isLetter());
    }

    // Returns the index after what it has consumed. Either a number is said at once, or the
    // characters turn out to begin a word and go into word_, which read() ends later.
    qsizetype token(const QString &line, qsizetype from) {
        qsizetype end = from;
        while (end < line.size() &&
               (isDigitOrHex(line[end]) || (isMark(line[end]) && end + 1 < line.size() &&
                                            isDigitOrHex(line[end + 1]) && end > from))) {
            ++end;
        }
        if (end < line.size() && (line[end].isLetter() || line[end] == u'-')) {
            // Digits or capitals that begin a word ("8er-Stelle", "BCD-Zahl"): a word, its
            // number without group marks ("1024er-Stelle").
            qsizetype wordEnd = end;
            // Everything up to the next blank belongs to the word, so its further digits and signs
            // are not read as tokens. This also keeps "Bit", whose B looks hexadecimal, in one
            // piece.
            while (wordEnd < line.size() && !line[wordEnd].isSpace()) {
                ++wordEnd;
            }
            QString number = line.mid(from, end - from);
            number.removeIf([](QChar c) { return isMark(c); });
            word_ += number + line.mid(end, wordEnd - end);
            return wordEnd;
        }
        const QString raw = line.mid(from, end - from);
        QString digits = raw;
        digits.removeIf([](QChar c) { return isMark(c); });
        const bool letters = std::any_of(digits.begin(), digits.end(), isHexLetter);
        // A decimal number of four digits or more has its group marks, and none a leading zero.
        const bool notDecimal =
            raw != digits ? !writtenDecimal(raw)
                          : digits.size() >= 4 || (digits.size() > 1 && digits.front() == u'0');
        // "1'024" is said as 1024, while "1011" and "07" are spelled. "101" could be a decimal
        // number and is spelled only where it is in rowDigits_, as for the number 5 in base 2, or
        // where the line holds nothing but groups.
        const bool spell = letters || groupsOnly_ || notDecimal ||
                           (digits.size() > 1 && rowDigits_.contains(digits));
        say(spell ? spelled(digits) : digits, true);
        return end;
    }

    void say(const QString &word, bool number = false) {
        // Must come before the test below: a word still pending goes in ahead of this one and
        // clears lastWasNumber_, so numbers with a word between them get no comma.
        endWord();
        // Two numbers in a row are told apart by a pause: "plus 1, 0 0 0 0 0 0 0 1".
        if (number && lastWasNumber_ && !words_.isEmpty()) {
            words_.last() += u',';
        }
        words_ << word;
        lastWasNumber_ = number;
    }
    void endWord() {
        // Blanks alone leave lastWasNumber_ as it is; two numbers parted only by blanks still
        // count as neighbours.
        if (!word_.isEmpty()) {
            words_ << word_;
            word_.clear();
            lastWasNumber_ = false;
        }
    }

    // Held by reference: the list must outlive the reader.
    const QStringList &rowDigits_;
    bool groupsOnly_;
    QStringList words_;
    QString word_;
    bool lastWasNumber_ = false;
};

// Remainders come lowest digit first, hence the prepending: 6 in base 4 leaves 2, then 1, giving
// "12". The loop runs at least once, so 0 has a digit, and the unsigned casts read a negative
// number as its 32-bit two's complement. `base` must be at least 2, or the division fails or never
// reaches 0.
QString digitsIn(std::int32_t zahl, unsigned base) {
    QString digits;
    do {
        digits.prepend(digitChar(static_cast<unsigned>(zahl) % base));
        zahl = static_cast<std::int32_t>(static_cast<unsigned>(zahl) / base);
    } while (zahl != 0);
    return digits;
}

// The steps as the screen reader has them: the spoken lines as the text, the caret and the
// selection mapped line for line from the drawn text.
class SpokenSteps : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit SpokenSteps(QPlainTextEdit *steps)
        : QAccessibleWidget(steps, QAccessible::EditableText) {}

    // Qt finds the text interface only through this cast; without it the caret and selection
    // methods below would not be called.
    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface *>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }
    QString text(QAccessible::Text t) const override {
        // The lines are joined by one line feed here, in text(start, end) and in characterCount();
        // lineStart() and toDrawn() count that same one character per line break.
        return t == QAccessible::Value ? lines().join(u'\n') : QAccessibleWidget::text(t);
    }

    void selection(int index, int *start, int *end) const override {
        const QTextCursor cursor = steps()->textCursor();
        *start = *end = 0;
        if (index == 0 && cursor.hasSelection()) {
            *start = toSpoken(cursor.selectionStart());
            *end = toSpoken(cursor.selectionEnd());
        }
    }
    int selectionCount() const override { return steps()->textCursor().hasSelection() ? 1 : 0; }
    // A text edit has a single selection, so adding one replaces the one there is.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override {
        QTextCursor cursor = steps()->textCursor();
        cursor.clearSelection();
        steps()->setTextCursor(cursor);
    }
    void setSelection(int, int start, int end) override {
        QTextCursor cursor = steps()->textCursor();
        // The first position sets the anchor, the second only moves the caret, so the caret ends
        // up at `end`.
        cursor.setPosition(toDrawn(start));
        cursor.setPosition(toDrawn(end), QTextCursor::KeepAnchor);
        steps()->setTextCursor(cursor);
    }
    int cursorPosition() const override { return toSpoken(steps()->textCursor().position()); }
    void setCursorPosition(int position) override {
        QTextCursor cursor = steps()->textCursor();
        cursor.setPosition(toDrawn(position));
        steps()->setTextCursor(cursor);
    }
    QString text(int start, int end) const override {
        return lines().join(u'\n').mid(start, std::max(0, end - start));
    }
    int characterCount() const override { return static_cast<int>(lines().join(u'\n').size()); }
    QRect characterRect(int offset) const override {
        QTextCursor cursor(steps()->document());
        cursor.setPosition(toDrawn(offset));
        QRect rect = steps()->cursorRect(cursor);
        // cursorRect() answers in viewport coordinates, while accessibility expects those of the
        // screen. offsetAtPoint() goes the opposite way.
        rect.moveTopLeft(steps()->viewport()->mapToGlobal(rect.topLeft()));
        return rect;
    }
    int offsetAtPoint(const QPoint &point) const override {
        const QPoint at = steps()->viewport()->mapFromGlobal(point);
        return toSpoken(steps()->cursorForPosition(at).position());
    }
    void scrollToSubstring(int, int) override { steps()->ensureCursorVisible(); }
    QString attributes(int, int *start, int *end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    // The cast holds because the factory constructs this class for a QPlainTextEdit only.
    QPlainTextEdit *steps() const { return static_cast<QPlainTextEdit *>(widget()); }

    // One spoken line for each drawn line; a line not given is said as drawn.
    QStringList lines() const {
        QStringList spoken = steps()->property(SpokenLinesProperty).toStringList();
        const QTextDocument *document = steps()->document();
        // Starts at the first block without a spoken line; with an empty list that is block 0, and
        // the whole text is said as drawn.
        for (QTextBlock block = document->findBlockByNumber(static_cast<int>(spoken.size()));
             block.isValid(); block = block.next()) {
            spoken << block.text();
        }
        // Drops surplus spoken lines, so that line numbers agree with block numbers. The counts
        // can differ for a moment, as the view sets the new spoken lines before the new text.
        spoken.resize(document->blockCount());
        return spoken;
    }
    static int lineStart(const QStringList &spoken, int line) {
        int start = 0;
        for (int i = 0; i < line; ++i) {
            start += static_cast<int>(spoken[i].size()) + 1;
        }
        return start;
    }
    // Keeps the line and the column, the column cut to the spoken line's length; it does not look
    // for the matching word. With a line starting at 10 and 4 long, drawn column 7 gives 14.
    int toSpoken(int drawn) const {
        const QStringList spoken = lines();
        const QTextBlock block = steps()->document()->findBlock(drawn);
        const int line = std::clamp(block.blockNumber(), 0, static_cast<int>(spoken.size()) - 1);
        if (line < 0) {
            return 0;
        }
        return lineStart(spoken, line) +
               std::min(drawn - block.position(), static_cast<int>(spoken[line].size()));
    }
    int toDrawn(int offset) const {
        const QStringList spoken = lines();
        int line = 0;
        int start = 0;
        // An offset at a line's end stays on that line. With lines of 5 and 3 characters, 5 is the
        // end of the first and 6 the start of the second; whatever lies beyond the last line
        // counts to it.
        while (line + 1 < spoken.size() && offset > start + spoken[line].size()) {
            start += static_cast<int>(spoken[line].size()) + 1;
            ++line;
        }
        const QTextBlock block = steps()->document()->findBlockByNumber(line);
        // A block's length includes its separator, so length - 1 is the end of its text. Spoken
        // lines are often longer: column 8 of "2 hoch 7" lands at column 2 of "2⁷", and toSpoken()
        // then answers 2, not 8.
        return block.position() + std::clamp(offset - start, 0, block.length() - 1);
    }
};

} // namespace

QStringList spokenStepLines(const QString &written, std::int32_t zahl, std::uint8_t base) {
    QStringList rowDigits;
    const engine::GroupBases grouping = engine::GroupingFor(base);
    for (const unsigned b : {unsigned{base}, unsigned{grouping.small}, unsigned{grouping.large}}) {
        // Base 10 is left out because decimal numbers are to be said whole, and values below 2
        // because digitsIn() cannot divide by them.
        if (b >= 2 && b != 10) {
            rowDigits << digitsIn(zahl, b);
        }
    }
    // A line of digit groups only, as grouping writes them under one another.
    static const QRegularExpression groups(
        QStringLiteral("^\\s*[0-9A-F]+(\\s{2,}[0-9A-F]+)+\\s*$"));
    QStringList spoken;
    for (const QString &line : written.split(u'\n')) {
        // Empty lines are split off and read too, which keeps one spoken line for each drawn one.
        spoken << LineReader(rowDigits, groups.match(line).hasMatch()).read(line);
    }
    return spoken;
}

void setSpokenLines(QPlainTextEdit *steps, const QStringList &lines) {
    // The static makes the installation happen once, on the first call, however many texts are
    // given lines.
    static const bool installed = [] {
        QAccessible::installFactory([](const QString &, QObject *object) -> QAccessibleInterface * {
            auto *steps = qobject_cast<QPlainTextEdit *>(object);
            // An empty list is still a valid property, so setting one is enough to claim the edit
            // before it has any text. For other objects the null result lets Qt go on to its other
            // factories. Qt keeps the interface it gets, so an edit asked about before its
            // property is set would stay with the ordinary one.
            return steps && steps->property(SpokenLinesProperty).isValid() ? new SpokenSteps(steps)
                                                                           : nullptr;
        });
        return true;
    }();
    Q_UNUSED(installed);
    steps->setProperty(SpokenLinesProperty, lines);
}
