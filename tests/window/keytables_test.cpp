// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// The key tables of the README and of both manual pages say what the key map says: every key
// of the map stands in each table, written as the window writes it in the table's language,
// the keys of one command on one control stand in one row, and a table names no key that the
// map lacks.

#include "test_main.h"
#include "window/keymap.h"
#include "window/language.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <span>

using ui::KeyBinding;

namespace {

// A row of a document's key table: the keys it names and where it stands.
struct TableRow {
    int line;
    QStringList keys;
};

// A modifier named alone: Strg with the mouse wheel zooms, a wheel and no key of the map.
const QStringList OutsideTheMap{QStringLiteral("Strg"), QStringLiteral("Ctrl")};

QStringList readLines(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    return QString::fromUtf8(file.readAll()).split(u'\n');
}

// The README's table under "### Tastatur": the keys are the `quoted` names in its last cell.
QList<TableRow> markdownTable(const QStringList &lines) {
    static const QRegularExpression Quoted(QStringLiteral("`([^`]+)`"));
    QList<TableRow> rows;
    const qsizetype heading = lines.indexOf(QStringLiteral("### Tastatur"));
    if (heading < 0) {
        return rows;
    }
    bool inTable = false;
    for (qsizetype i = heading + 1; i < lines.size() && !lines[i].startsWith(u'#'); ++i) {
        const QString &line = lines[i];
        if (!line.startsWith(u'|')) {
            if (inTable) {
                break;
            }
            continue;
        }
        const bool header = !inTable;
        inTable = true;
        const QStringList cells = line.split(u'|', Qt::SkipEmptyParts);
        if (header || cells.isEmpty() || cells.last().startsWith(QStringLiteral("---"))) {
            continue;
        }
        TableRow row{static_cast<int>(i + 1), {}};
        for (const QRegularExpressionMatch &match : Quoted.globalMatch(cells.last())) {
            row.keys << match.captured(1);
        }
        rows << row;
    }
    return rows;
}

// The words of a man(7) request line, as troff splits them: at blanks, but not inside quotes.
QStringList requestWords(const QString &arguments) {
    QStringList words;
    QString word;
    bool quoted = false;
    bool any = false;
    for (const QChar c : arguments) {
        if (c == u'"') {
            quoted = !quoted;
            any = true;
        } else if (c == u' ' && !quoted) {
            if (any) {
                words << word;
            }
            word.clear();
            any = false;
        } else {
            word += c;
            any = true;
        }
    }
    if (any) {
        words << word;
    }
    return words;
}

QString unescaped(QString text) {
    return text.replace(QStringLiteral("\\-"), QStringLiteral("-"))
        .replace(QStringLiteral("\\(aq"), QStringLiteral("'"))
        .replace(QStringLiteral("\\&"), QString());
}

// A manual page's table: the entries of the section of keys, each a tagged paragraph (.TP)
// whose tag line names its keys in bold (.B, or the bold words of .BR and .RB); the table ends
// at the first plain paragraph (.PP) or the next section.
QList<TableRow> manTable(const QStringList &lines, const QString &section) {
    QList<TableRow> rows;
    const qsizetype start = lines.indexOf(QStringLiteral(".SH ") + section);
    if (start < 0) {
        return rows;
    }
    for (qsizetype i = start + 1; i + 1 < lines.size(); ++i) {
        if (lines[i].startsWith(QStringLiteral(".SH")) || lines[i] == u".PP") {
            break;
        }
        if (lines[i] != u".TP") {
            continue;
        }
        const QString &tag = lines[i + 1];
        const qsizetype blank = tag.indexOf(u' ');
        const QString request = tag.left(blank);
        const QStringList words = requestWords(blank < 0 ? QString() : tag.mid(blank + 1));
        TableRow row{static_cast<int>(i + 2), {}};
        if (request == u".B") {
            row.keys << unescaped(words.join(u' '));
        } else if (request == u".BR" || request == u".RB") {
            for (qsizetype w = request == u".BR" ? 0 : 1; w < words.size(); w += 2) {
                row.keys << unescaped(words[w]);
            }
        }
        rows << row;
    }
    return rows;
}

// A key as the window writes it: in German through Qt's German names (Strg, Umschalt), in
// English as Qt's own names, which are the portable text's.
QString keyName(const KeyBinding &binding, bool english) {
    return english ? ui::portableKeyText(binding) : ui::keyText(binding);
}

QString bindingName(const KeyBinding &binding, bool english) {
    return binding.control ? QStringLiteral("%1 (%2)").arg(keyName(binding, english),
                                                           QLatin1String(binding.control))
                           : keyName(binding, english);
}

} // namespace

class KeyTablesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // The German tables are compared with the key names of the German window.
        QCOMPARE(programLanguage(), Language::German);
    }

    void tableFollowsKeyMap_data() {
        QTest::addColumn<QString>("document");
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("section"); // the manual page's section of keys
        QTest::newRow("README.md") << QStringLiteral("README.md") << false << QString();
        QTest::newRow("velmiro.de.1")
            << QStringLiteral("docs/velmiro.de.1.in") << false << QStringLiteral("TASTEN");
        QTest::newRow("velmiro.1")
            << QStringLiteral("docs/velmiro.1.in") << true << QStringLiteral("KEYS");
    }

    void tableFollowsKeyMap() {
        QFETCH(QString, document);
        QFETCH(bool, english);
        QFETCH(QString, section);
        const QStringList lines = readLines(QStringLiteral(VELMIRO_SOURCE_DIR "/") + document);
        QVERIFY2(!lines.isEmpty(), qPrintable(document + QStringLiteral(" cannot be read")));
        const QList<TableRow> rows =
            section.isEmpty() ? markdownTable(lines) : manTable(lines, section);

        QStringList problems;
        QSet<QString> mapKeys;
        for (const KeyBinding &binding : ui::keyMap()) {
            mapKeys.insert(keyName(binding, english));
        }
        for (const TableRow &row : rows) {
            if (row.keys.isEmpty()) {
                problems << QStringLiteral("line %1: a row without keys").arg(row.line);
            }
            for (const QString &key : row.keys) {
                if (!mapKeys.contains(key) && !OutsideTheMap.contains(key)) {
                    problems << QStringLiteral("line %1: %2 is no key of the key map")
                                    .arg(row.line)
                                    .arg(key);
                }
            }
        }

        // Each binding's key stands in the table, in a row with the other keys of its command
        // on the same control (both halves of a spin button, Return and Enter).
        const std::span<const KeyBinding> map = ui::keyMap();
        for (const KeyBinding &binding : map) {
            QStringList together;
            for (const KeyBinding &other : map) {
                if (other.command == binding.command &&
                    qstrcmp(other.control, binding.control) == 0) {
                    together << keyName(other, english);
                }
            }
            const bool listed = std::any_of(rows.begin(), rows.end(), [&](const TableRow &row) {
                return row.keys.contains(keyName(binding, english));
            });
            const bool inOneRow = std::any_of(rows.begin(), rows.end(), [&](const TableRow &row) {
                return std::all_of(together.begin(), together.end(),
                                   [&](const QString &key) { return row.keys.contains(key); });
            });
            if (!listed) {
                problems << QStringLiteral("%1 is missing").arg(bindingName(binding, english));
            } else if (!inOneRow) {
                problems << QStringLiteral("%1 stands in no row with %2")
                                .arg(bindingName(binding, english), together.join(u", "));
            }
        }
        problems.removeDuplicates();
        QVERIFY2(problems.isEmpty(),
                 qPrintable(document + QStringLiteral(":\n  ") + problems.join(u"\n  ")));
    }
};

VELMIRO_TEST_MAIN(KeyTablesTest)
#include "keytables_test.moc"
