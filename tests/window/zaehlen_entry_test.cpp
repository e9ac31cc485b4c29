// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// A number that arrives whole: pasted by key or from a row's menu, typed into the entry box,
// and copied out in the forms that other programs read. An invalid text changes nothing and
// says why.

#include "contrast.h"
#include "test_main.h"
#include "window/readnumber.h"
#include "window/tmessagetip.h"
#include "window/trowactions.h"
#include "window/trowcover.h"
#include "window/tzahlentry.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>

namespace {

// The colour of the entry box's message about a text that is no number.
bool isRed(QRgb pixel) {
    // Red has to lead both green and blue by more than 60, so black, white and grey pixels do not
    // count, whatever their brightness. A full (200, 60, 60) counts, since 200 > 120; a pale
    // blended edge of a letter such as (255, 200, 200) does not, since 255 is not above 260.
    return qRed(pixel) > qGreen(pixel) + 60 && qRed(pixel) > qBlue(pixel) + 60;
}

// Walks the image in its own pixels, which on a scaled screen are more than the widget's logical
// ones. Two counts can be compared only when both images were drawn at the same scale.
int redPixels(const QImage &image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += isRed(image.pixel(x, y)) ? 1 : 0;
        }
    }
    return count;
}

} // namespace

// Each private slot is one test, and a slot ending in _data fills the table for the slot of the
// same name. The fixture supplies the window and the helpers that find its rows, menus and
// controls. Most tests set a starting number, act through a key, a menu entry or the entry box,
// and then compare the state, the drawn rows and the message. QObject has to stay the first base,
// as moc requires it.
class ZaehlenEntryTest : public QObject, public WindowFixture {
    Q_OBJECT

    // The message about a refused text while it is shown, else empty.
    QString shownMessage() const {
        // A message that does not exist and one that is hidden both count as none. The visibility
        // is asked as well because a hidden widget still keeps its text, which would otherwise
        // look like a fresh refusal.
        const TMessageTip *message = window_->rowActions()->message();
        return message && message->isVisible() ? message->text() : QString();
    }

private Q_SLOTS:
    // Qt Test runs this before each row of a table, not once per test, and cleanup() after each
    // row. A test therefore starts with a newly opened window and may leave its number, focus and
    // covers as they are; the clipboard and the application's palette and fonts outlive the
    // window.
    void init() { QVERIFY(openActiveWindow()); }
    void cleanup() { closeWindow(); }

    // Each table row names a number, the window row whose menu is opened, the whole menu as it
    // should read, and what the copying entries put on the clipboard. In the menu texts a tab
    // parts the entry's name from its key.
    void copiesHaveNoPadding_data() {
        QTest::addColumn<int>("zahl");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QStringList>("menu");
        QTest::addColumn<QStringList>("copies"); // each copying entry of the menu, in order
        // The entries that follow the copying ones in the hexadecimal, binary and base-N rows. The
        // decimal row shares all but the first: its "Einfügen" shows the key Strg+V, so its lists
        // spell that entry out and take tail from index 1. An entry added to every row's menu has
        // to be added here and to both decimal lists.
        const QStringList tail = {"Einfügen",
                                  "Zahl eingeben …\tStrg+G",
                                  "Abdecken",
                                  "Üben\tU",
                                  "Änderungen markieren",
                                  "Arbeitsblatt …\tStrg+P",
                                  "Schriftlich rechnen …\tF7",
                                  "Brüche in jeder Basis …\tF9",
                                  "ASCII-Tabelle …\tF4",
                                  "Rechenweg"};
        QTest::newRow("Dez") << 1234 << "Dez"
                             << QStringList{"Kopieren\tStrg+C",
                                            "Einfügen\tStrg+V",
                                            tail[1],
                                            tail[2],
                                            tail[3],
                                            tail[4],
                                            tail[5],
                                            tail[6],
                                            tail[7],
                                            tail[8],
                                            tail[9]}
                             << QStringList{"1234"};
        // 1234 = 4·256 + 13·16 + 2, so the digits are 4D2. The window shows rows padded with
        // zeros, group marks and trailing blanks; none of these may reach the clipboard.
        QTest::newRow("Hex") << 1234 << "Hex"
                             << (QStringList{"Kopieren\tStrg+Umschalt+X", "Kopieren als 0x4D2"} +
                                 tail)
                             << QStringList{"4D2", "0x4D2"};
        QTest::newRow("Bin")
            << 1234 << "Bin"
            << (QStringList{"Kopieren\tStrg+Umschalt+B", "Kopieren als 0b10011010010"} + tail)
            << QStringList{"10011010010", "0b10011010010"};
        // The base-N row has one copying entry and no marked form. In base 7, 1234 = 3·343 + 4·49
        // + 1·7 + 2, which gives 3412; the window's starting base has to be 7 for this row to
        // hold.
        QTest::newRow("BaseN") << 1234 << "BaseN"
                               << (QStringList{"Kopieren\tStrg+Umschalt+N"} + tail)
                               << QStringList{"3412"};
        // Zero is the edge case of dropping leading zeros: one digit has to remain, with and
        // without the prefix.
        QTest::newRow("Hex at 0") << 0 << "Hex"
                                  << (QStringList{"Kopieren\tStrg+Umschalt+X", "Kopieren als 0x0"} +
                                      tail)
                                  << QStringList{"0", "0x0"};
        // The decimal row copies the signed reading where the top bit of the smallest width
        // that holds the number is 1: the number a negative entry of it was.
        const auto signedRow = [&](const char *name, int zahl, const QString &signedEntry,
                                   const QStringList &copies) {
            // Builds the expected decimal menu. The signed copy stands directly after the plain
            // one, because the test triggers the copying entries by their index from the top of
            // the menu.
            QStringList menu{"Kopieren\tStrg+C"};
            // An empty signedEntry stands for a number without a signed reading; the menu then has
            // no such entry at all, rather than a disabled one.
            if (!signedEntry.isEmpty()) {
                menu << signedEntry + QStringLiteral("\tStrg+Umschalt+C");
            }
            menu << QStringList{"Einfügen\tStrg+V",
                                tail[1],
                                tail[2],
                                tail[3],
                                tail[4],
                                tail[5],
                                tail[6],
                                tail[7],
                                tail[8],
                                tail[9]};
            QTest::newRow(name) << zahl << "Dez" << menu << copies;
        };
        // The largest number, 2^24 − 1, has all 24 bits set, so its signed reading is 16777215 −
        // 16777216 = −1. 65535 below gives −1 as well, but with 16 bits, which is why the entry
        // names the width.
        signedRow("Dez at the top", 16777215, "Mit Vorzeichen kopieren (24 Bit): -1",
                  {"16777215", "-1"});
        // 127 is 0111'1111: it fits 8 bits and the top bit is 0. One more, 128, sets that bit and
        // reads as 128 − 256 = −128. The pairs at 32768 and 8388608 test the same edge for 16 and
        // 24 bits.
        signedRow("Dez at 127", 127, "", {"127"});
        signedRow("Dez at 128", 128, "Mit Vorzeichen kopieren (8 Bit): -128", {"128", "-128"});
        signedRow("Dez at 219", 219, "Mit Vorzeichen kopieren (8 Bit): -37", {"219", "-37"});
        // 256 needs nine bits, so the smallest width is 16, where the top bit is 0 again. The
        // signed entry thus comes and goes as the number grows instead of appearing once for good.
        signedRow("Dez at 256", 256, "", {"256"});
        signedRow("Dez at 32'768", 32768, "Mit Vorzeichen kopieren (16 Bit): -32768",
                  {"32768", "-32768"});
        signedRow("Dez at 65'535", 65535, "Mit Vorzeichen kopieren (16 Bit): -1", {"65535", "-1"});
        signedRow("Dez at 8'388'607", 8388607, "", {"8388607"});
        signedRow("Dez at 8'388'608", 8388608, "Mit Vorzeichen kopieren (24 Bit): -8388608",
                  {"8388608", "-8388608"});
    }

    void copiesHaveNoPadding() {
        QFETCH(int, zahl);
        QFETCH(QString, row);
        QFETCH(QStringList, menu);
        QFETCH(QStringList, copies);
        track()->setPosition(zahl);
        // The focus is put on a control outside the rows, so that the last check can tell whether
        // opening and closing the menus gave it back.
        QWidget *focused = find("CheckHex");
        focused->setFocus();
        const QStringList shown = rows();
        // The spy is created after the position is set, so it counts changes caused by copying and
        // not the one from the setup.
        QSignalSpy change(track(), &TTrackBar::change);

        for (int i = 0; i < copies.size(); ++i) {
            // The clipboard is emptied in each pass. Otherwise the text from the pass before could
            // stand in for a copy that did nothing.
            QGuiApplication::clipboard()->clear();
            QMenu *opened = openRowMenu(row);
            QVERIFY(opened);
            // Each entry as the menu shows it, its key at its right; a screen reader hears the
            // key apart from the name.
            QStringList entries;
            QAccessibleInterface *menuAccess = QAccessible::queryAccessibleInterface(opened);
            // k counts the separators too, although they are skipped below: the accessible
            // children are addressed by the same index as the actions. A counter that left the
            // separators out would ask for the wrong child after the first group.
            for (int k = 0; k < opened->actions().size(); ++k) {
                const QAction *action = opened->actions().at(k);
                if (action->isSeparator()) {
                    continue;
                }
                // NativeText gives the key in the words of the user interface, here "Strg" and
                // "Umschalt", so the expected lists hold only under the German translation.
                const QString key = action->shortcut().toString(QKeySequence::NativeText);
                entries << (key.isEmpty() ? action->text() : action->text() + u'\t' + key);
                QAccessibleInterface *item = menuAccess ? menuAccess->child(k) : nullptr;
                QVERIFY(item);
                QCOMPARE(item->text(QAccessible::Name), action->text());
            }
            QCOMPARE(entries, menu);
            // Index i works because the copying entries come first in the menu with no separator
            // between them. For the hexadecimal row, 0 is the plain copy and 1 the one with 0x.
            opened->actions().at(i)->trigger();
            opened->close();
            QCOMPARE(QGuiApplication::clipboard()->text(), copies[i]);
        }
        QCOMPARE(rows(), shown);
        QCOMPARE(change.count(), 0);
        QCOMPARE(window_->state().Zahl, zahl);
        // The focus may return only once pending events are handled, so this check waits for it
        // instead of looking once.
        QTRY_COMPARE(QApplication::focusWidget(), focused);
    }

    // The row menu's entries come from several features, each adding its own while the menu is
    // filled: they stand in their groups, a line between two groups and none at either end.
    // While a row is covered, written arithmetic and the worked methods offer nothing.
    void rowMenuKeepsItsGroups_data() {
        QTest::addColumn<bool>("covered");
        QTest::addColumn<QStringList>("menu"); // "|" for a line between groups
        QTest::newRow("shown") << false
                               << QStringList{"Kopieren",
                                              "Kopieren als 0x4D2",
                                              "|",
                                              "Einfügen",
                                              "Zahl eingeben …",
                                              "|",
                                              "Abdecken",
                                              "Üben",
                                              "|",
                                              "Änderungen markieren",
                                              "Arbeitsblatt …",
                                              "Schriftlich rechnen …",
                                              "Brüche in jeder Basis …",
                                              "ASCII-Tabelle …",
                                              "|",
                                              "Rechenweg"};
        // Covering leaves one copying entry, marked as covered. The form with 0x is gone, and its
        // name would have spelled out the hidden number. With "Rechenweg" missing, the last group
        // is empty and no line may remain after "Brüche in jeder Basis …".
        QTest::newRow("covered") << true
                                 << QStringList{"Kopieren (abgedeckt)",
                                                "|",
                                                "Einfügen",
                                                "Zahl eingeben …",
                                                "|",
                                                "Abdecken",
                                                "Üben",
                                                "|",
                                                "Änderungen markieren",
                                                "Arbeitsblatt …",
                                                "Brüche in jeder Basis …"};
    }
    void rowMenuKeepsItsGroups() {
        QFETCH(bool, covered);
        QFETCH(QStringList, menu);
        track()->setPosition(1234);
        if (covered) {
            // The row is covered before the menu is opened, since the entries are chosen while the
            // menu is being filled.
            window_->rowCover()->setCovered(label(QStringLiteral("Hex")), true);
        }
        QMenu *opened = openRowMenu(QStringLiteral("Hex"));
        QVERIFY(opened);
        QStringList entries;
        for (const QAction *action : opened->actions()) {
            // Reduces the actions to what is drawn. QMenu by default hides separators at its ends
            // and joins neighbouring ones, but actions() still lists them. A list of line, A,
            // line, line, B, line becomes A, "|", B: the first line finds nothing before it, the
            // third finds "|" already there, and the last is taken off after the loop.
            if (!action->isSeparator()) {
                entries << action->text();
            } else if (!entries.isEmpty() && entries.back() != u"|") {
                entries << QStringLiteral("|");
            }
        }
        if (!entries.isEmpty() && entries.back() == u"|") {
            entries.removeLast(); // a line at the end is not drawn
        }
        // Closed before the comparison, because a failing QCOMPARE returns at once and would leave
        // the popup open.
        opened->close();
        QCOMPARE(entries, menu);
    }

    // Each row has a key that copies it, from wherever the focus is.
    void copyKeysCopyTheirRows_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("copied");
        const int ctrl = Qt::ControlModifier;
        const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
        // The same number in each form: 213 is D5 (13·16 + 5), 11010101 in binary, 423 in base 7
        // (4·49 + 2·7 + 3), and −43 as a signed 8-bit number (213 − 256).
        QTest::newRow("Strg+C: decimal") << int(Qt::Key_C) << ctrl << "213";
        QTest::newRow("Strg+Umschalt+X: hexadecimal") << int(Qt::Key_X) << ctrlShift << "D5";
        QTest::newRow("Strg+Umschalt+B: binary") << int(Qt::Key_B) << ctrlShift << "11010101";
        QTest::newRow("Strg+Umschalt+N: base 7") << int(Qt::Key_N) << ctrlShift << "423";
        QTest::newRow("Strg+Umschalt+C: signed") << int(Qt::Key_C) << ctrlShift << "-43";
    }
    void copyKeysCopyTheirRows() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, copied);
        track()->setPosition(213);
        find("CheckHex")->setFocus();
        // A text that no row can produce is put on the clipboard first, so a key that copies
        // nothing shows up as "x".
        QGuiApplication::clipboard()->setText(QStringLiteral("x"));
        QSignalSpy change(track(), &TTrackBar::change);
        // The key goes to the window's handle and not to a chosen widget. Qt then delivers it by
        // way of the focus, as it does a real key press, and the shortcuts get their turn.
        QTest::keyClick(window_->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
        QCOMPARE(change.count(), 0);
        // The key with N copies the base-N row and must leave the base alone. The expected 423
        // depends on that base too.
        QCOMPARE(window_->state().Basis, 7);
    }

    // Strg+V reads the base from the text; plain digits are decimal.
    void controlVPastes_data() {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<int>("zahl"); // -1: rejected
        QTest::addColumn<QString>("reason");
        // The group marks, leading zeros and blanks at the end that the window itself shows are
        // accepted. "00'000'047 " is 47 in decimal; the leading zeros do not make it octal, which
        // would give 39.
        QTest::newRow("decimal") << "1000000" << 1000000 << "";
        QTest::newRow("grouped, with a newline") << "1'000'000\n" << 1000000 << "";
        QTest::newRow("hash") << "#ABCDEF" << 0xABCDEF << "";
        QTest::newRow("0x") << "0xabcdef" << 0xABCDEF << "";
        QTest::newRow("suffix h") << "FFh" << 255 << "";
        QTest::newRow("binary") << "0b101" << 5 << "";
        QTest::newRow("the window's decimal text") << "00'000'047 " << 47 << "";
        QTest::newRow("zero") << "0" << 0 << "";
        QTest::newRow("top") << "16777215" << 16777215 << "";
        // 16777216 is 2^24, the first number that needs a 25th bit. It is refused with its own
        // reason and not cut down to 0.
        QTest::newRow("one too many") << "16777216" << -1 << "Zu groß";
        // By key, unmarked digits are decimal, so D is named as the digit that does not fit. The
        // same text pasted through the hexadecimal row's menu is read as 0xD2 = 210 in another
        // test below.
        QTest::newRow("hex text without its prefix") << "00'00'D2  " << -1 << "„D“";
        // A minus leads to the two's complement in the smallest width that holds the number: 256 −
        // 5 = 251. A plus is refused, although its digits alone would be valid.
        QTest::newRow("minus") << "-5" << 251 << "";
        QTest::newRow("plus") << "+5" << -1 << "Nicht eingefügt: Als Vorzeichen gilt nur ein Minus";
        QTest::newRow("empty") << "" << -1 << "Nicht eingefügt: ";
        QTest::newRow("words") << "Hallo" << -1 << "Nicht eingefügt: ";
    }

    void controlVPastes() {
        QFETCH(QString, clipboard);
        QFETCH(int, zahl);
        QFETCH(QString, reason);
        // 77 is the result of none of the rows, so an accepted paste must change the number and a
        // refused one must leave exactly this value.
        track()->setPosition(77);
        QWidget *focused = find("TrackZahl");
        focused->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), focused);
        const QStringList shown = rows();
        QGuiApplication::clipboard()->setText(clipboard);
        QSignalSpy change(track(), &TTrackBar::change);

        QTest::keyClick(window_->windowHandle(), Qt::Key_V, Qt::ControlModifier);

        if (zahl >= 0) {
            QCOMPARE(window_->state().Zahl, zahl);
            // One paste gives one change signal. Two would mean that the number was set in steps,
            // none that listeners were not told.
            QCOMPARE(change.count(), 1);
            expectRowsShowTheState();
            // An accepted paste is silent, with one exception: a minus brings a message, because
            // the number shown differs from the one in the text.
            QCOMPARE(shownMessage().isEmpty(), !clipboard.startsWith(u'-'));
        } else {
            QCOMPARE(window_->state().Zahl, 77);
            QCOMPARE(change.count(), 0);
            QCOMPARE(rows(), shown);
            // The message is searched for a part of the reason and printed when it does not match,
            // so a failure shows what the user would have read.
            QVERIFY2(shownMessage().contains(reason), qPrintable(shownMessage()));
        }
        QCOMPARE(QApplication::focusWidget(), focused);
    }

    // A character pasted or typed into the entry box sets the number to its code point, and the
    // message says which character it was; a text of several characters is refused with the
    // reason; a single digit of base 16 stays a digit.
    void charactersBecomeTheirCodePoints_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("zahl"); // -1: refused
        QTest::addColumn<QString>("message");
        // Here the message goes with success: it names the character, its code point and the
        // number that was set, 0x20AC = 2·4096 + 0·256 + 10·16 + 12 = 8364, with the window's
        // group mark.
        QTest::newRow("euro") << QStringLiteral("€") << 0x20AC
                              << QStringLiteral("„€“ ist das Zeichen U+20AC (EURO SIGN): 8'364");
        QTest::newRow("notation") << QStringLiteral("U+20AC") << 0x20AC
                                  << QStringLiteral("Zeichen U+20AC (EURO SIGN): 8'364");
        QTest::newRow("umlaut") << QStringLiteral("ä") << 0xE4
                                << QStringLiteral(
                                       "„ä“ ist das Zeichen U+00E4 (LATIN SMALL LETTER A WITH "
                                       "DIAERESIS): 228");
        // The letter a followed by the combining diaeresis U+0308 counts as the one character
        // U+00E4, since the two compose into it. Further down, a heart with the variation selector
        // U+FE0F also looks like one character, but has no composed form and is refused as two.
        QTest::newRow("umlaut in two parts")
            << QStringLiteral("a\u0308") << 0xE4 << QStringLiteral("„ä“ ist das Zeichen U+00E4");
        // This character lies above U+FFFF and takes two UTF-16 units in a QString, so the reading
        // has to count code points and not the length of the string. The newline after it does not
        // count as a second character.
        QTest::newRow("emoji with a newline")
            << QStringLiteral("😀\n") << 0x1F600
            << QStringLiteral("„😀“ ist das Zeichen U+1F600 (GRINNING FACE): 128'512");
        QTest::newRow("letter beyond hexadecimal")
            << QStringLiteral("G") << 0x47 << QStringLiteral("„G“ ist das Zeichen U+0047");
        // A lone surrogate is no character, yet its code point can be named by notation, here in
        // lower case. It has no Unicode name, so a label in angle brackets takes the name's place.
        QTest::newRow("surrogate by its notation")
            << QStringLiteral("u+d800") << 0xD800
            << QStringLiteral("Zeichen U+D800 (<lead surrogate-D800>): 55'296");
        // Digits keep their value: "7" is 7, not its code point 0x37 = 55. The letter A is not
        // taken as a character either, as it may be meant as a hexadecimal digit; the refusal
        // offers both #A and U+0041. G, just beyond the hexadecimal digits, has no such double
        // meaning and becomes 0x47.
        QTest::newRow("digit stays a number") << QStringLiteral("7") << 7 << QString();
        QTest::newRow("hex letter stays a digit")
            << QStringLiteral("A") << -1
            << QStringLiteral("„A“ ist keine Ziffer zur Basis 10 – als Hexadezimalzahl: #A "
                              "(als Zeichen: U+0041)");
        QTest::newRow("two characters")
            << QStringLiteral("€€") << -1
            << QStringLiteral("„€€“ sind 2 Zeichen (U+20AC U+20AC): als Zeichen bitte nur eines.");
        QTest::newRow("a character and its variant")
            << QStringLiteral("❤\uFE0F") << -1 << QStringLiteral("sind 2 Zeichen (U+2764 U+FE0F)");
        // U+10FFFF is the last code point. 0x110000 = 1114112 would still fit the 24 bits of the
        // number, so the reason points to #110000 as the way to enter it.
        QTest::newRow("above the code points")
            << QStringLiteral("U+110000") << -1
            << QStringLiteral("Kein Codepunkt: höchstens U+10FFFF (als Zahl #110000 eingeben).");
        QTest::newRow("notation without digits")
            << QStringLiteral("U+") << -1 << QStringLiteral("Nach „U+“ fehlen die Ziffern.");
        QTest::newRow("ASCII word keeps the number's reason")
            << QStringLiteral("Hallo") << -1
            << QStringLiteral("„H“ ist keine Ziffer zur Basis 10.");
    }
    void charactersBecomeTheirCodePoints() {
        QFETCH(QString, text);
        QFETCH(int, zahl);
        QFETCH(QString, message);
        // Pasted into the window.
        track()->setPosition(77);
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(window_->windowHandle(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(window_->state().Zahl, zahl >= 0 ? zahl : 77);
        expectRowsShowTheState();
        QVERIFY2(shownMessage().contains(message), qPrintable(shownMessage()));
        // "Nicht eingefügt: " stands before a refusal and nowhere else. An accepted character has
        // a message as well, so the mere presence of a message does not tell success from failure.
        QCOMPARE(shownMessage().startsWith(u"Nicht eingefügt: "), zahl < 0);
        // Typed into the entry box: the same reading, and Enter takes it.
        track()->setPosition(77);
        window_->rowActions()->openEntry();
        TZahlEntry *entry = window_->rowActions()->entry();
        QTRY_VERIFY(entry->isVisible());
        // The prefilled number is selected and replaced as a whole. The text is inserted directly
        // rather than typed, since characters such as an emoji have no key that a simulated key
        // click could press.
        entry->line()->selectAll();
        entry->line()->insert(text);
        // reason() is filled for a refused text alone, while the label "Grund" also carries the
        // note about an accepted character. Both are brought up to date by the change of text,
        // before Enter is pressed.
        QCOMPARE(entry->reason().isEmpty(), zahl >= 0);
        const QString status = entry->findChild<QLabel *>(QStringLiteral("Grund"))->text();
        QVERIFY2(status.contains(message), qPrintable(status));
        QTest::keyClick(entry->line(), Qt::Key_Return);
        QCOMPARE(window_->state().Zahl, zahl >= 0 ? zahl : 77);
        if (zahl >= 0) {
            QTRY_VERIFY(!entry->isVisible());
        } else {
            // Enter leaves the box open for a refused text, so Escape closes it before the next
            // table row starts.
            QTest::keyClick(entry->line(), Qt::Key_Escape);
        }
    }

    // Every text that reads as a number reads as the same number where a character may be
    // given too, and a refused number (a mark or sign alone among them) stays refused with its
    // reason.
    void numbersReadAsBefore() {
        // Needs no action in the window: the two readers are compared directly, 26 texts in each
        // of three bases, 78 pairs. The list mixes valid numbers, numbers out of range, lone marks
        // and signs, and blanks.
        const QStringList texts{
            "0",        "7",  "47",   "1'000'000", "#ABCDEF",  "0xabcdef",  "FFh",
            "0b101",    "-5", "−128", "16777215",  "00'00'D2", "1.000.000", "1 000",
            "16777216", "+5", "",     " ",         "3,5",      "12 34",     "#",
            "0x",       "D5", "-",    "−",         "'"};
        for (const QString &text : texts) {
            // The empty optional stands for a reading without a row's base; 2 and 16 are the bases
            // that a row hands over. "D5" shows why the base matters: its digits are valid in 16
            // but not in 2.
            for (const std::optional<std::uint8_t> base :
                 {std::optional<std::uint8_t>(), std::optional<std::uint8_t>(2),
                  std::optional<std::uint8_t>(16)}) {
                const ReadNumber before = readEntry(text, base);
                const ReadNumber now = readEntryOrCharacter(text, base);
                // Comparing the optionals covers both directions: an accepted text must give the
                // same number, and a refused one must not turn into the code point of a character.
                QVERIFY2(now.value == before.value, qPrintable(text)); // refused stays refused
                // The reason must begin as before but may go on, so the reader that also knows
                // characters can add a hint about the character at the end.
                QVERIFY2(now.reason.startsWith(before.reason), qPrintable(text));
                if (before.value) {
                    QCOMPARE(now.note, before.note);
                }
            }
        }
    }

    // "Einfügen" in a row's menu reads plain digits in that row's base, a marked text by its mark;
    // a refused text says why, and the message stays when the window becomes active again after
    // the menu closed.
    void pasteIntoARowReadsItsBase_data() {
        // The base-7 row reads 65 as 6·7 + 5 = 47. A digit the row's base lacks leads to a
        // refusal, without falling back to decimal: 12 in the binary row is not twelve.
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<int>("zahl"); // -1: rejected
        QTest::newRow("hex digits") << "Hex"
                                    << "ff" << 255;
        QTest::newRow("hex with its prefix") << "Hex"
                                             << "0xFF" << 255;
        QTest::newRow("hex, the window's text") << "Hex"
                                                << "00'00'D2  " << 0xD2;
        QTest::newRow("binary") << "Bin"
                                << "1111'0000" << 0xF0;
        QTest::newRow("a 2 in binary") << "Bin"
                                       << "102" << -1;
        QTest::newRow("12 in binary") << "Bin"
                                      << "12" << -1;
        QTest::newRow("base 7") << "BaseN"
                                << "65" << 47;
        QTest::newRow("a 7 in base 7") << "BaseN"
                                       << "17" << -1;
        QTest::newRow("a mark wins over the row's base") << "Dez"
                                                         << "0x10" << 16;
        // In the hexadecimal row 0, b, 1, 1, 0, 1 are all valid digits, so the case of the letter
        // decides. The small b is the binary mark, as the binary row's copy writes it, and gives
        // 13; the capital B in the next entry is a digit and gives 0xB1101 = 725249.
        QTest::newRow("the binary copy in the hex row") << "Hex"
                                                        << "0b1101" << 13;
        QTest::newRow("hex digits B in the hex row") << "Hex"
                                                     << "0B1101" << 0xB1101;
        QTest::newRow("hex in the base-N row") << "BaseN"
                                               << "#FF" << 255;
        // The point is taken as the German thousands mark, and so are the two kinds of no-break
        // space below. The comma is not: 1,5 is refused rather than read as 15, and "12 34" does
        // not become 1234.
        QTest::newRow("German thousands") << "Dez"
                                          << "1.000.000" << 1000000;
        QTest::newRow("no-break spaces") << "Dez"
                                         << "1\u00A0000\u202F000" << 1000000;
        QTest::newRow("two numbers") << "Dez"
                                     << "12 34" << -1;
        QTest::newRow("a fraction") << "Dez"
                                    << "1,5" << -1;
    }

    void pasteIntoARowReadsItsBase() {
        QFETCH(QString, row);
        QFETCH(QString, clipboard);
        QFETCH(int, zahl);
        track()->setPosition(9);
        QGuiApplication::clipboard()->setText(clipboard);
        QMenu *opened = openRowMenu(row);
        QVERIFY(opened);
        QAction *paste = nullptr;
        // The entry is found by the start of its name, because its place differs from row to row
        // with the number of copying entries before it.
        for (QAction *action : opened->actions()) {
            if (action->text().startsWith(QStringLiteral("Einfügen"))) {
                paste = action;
            }
        }
        QVERIFY(paste);
        opened->close(); // as a click does: the menu closes, then the entry runs
        paste->trigger();
        // The window manager gives the window back its activation once the menu is gone.
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(window_, &activate);
        // Lets anything queued by the activation run before the message is checked, so a hide that
        // comes late would be noticed as well.
        QCoreApplication::processEvents();
        QCOMPARE(window_->state().Zahl, zahl >= 0 ? zahl : 9);
        if (zahl < 0) {
            QVERIFY2(shownMessage().startsWith(QStringLiteral("Nicht eingefügt: ")),
                     qPrintable(shownMessage()));
            // Under the row, as far left as the screen lets it be.
            const QWidget *message = window_->rowActions()->message();
            // The lower left corner of the row in screen coordinates. The message's top has to lie
            // exactly there, while its left edge may be further left: a message too wide for the
            // space to the right is shifted until it fits.
            const QPoint under = label(row)->mapToGlobal(QPoint(0, label(row)->height()));
            QCOMPARE(message->y(), under.y());
            QVERIFY(message->x() <= under.x());
            const QRect area = window_->screen()->availableGeometry();
            QVERIFY2(area.contains(message->frameGeometry()),
                     qPrintable(QStringLiteral("%1,%2 %3x%4 on %5x%6 at %7,%8")
                                    .arg(message->x())
                                    .arg(message->y())
                                    .arg(message->width())
                                    .arg(message->height())
                                    .arg(area.width())
                                    .arg(area.height())
                                    .arg(area.x())
                                    .arg(area.y())));
        } else {
            QVERIFY(shownMessage().isEmpty());
        }
        expectRowsShowTheState();
    }

    // A cell copied from a web page or a spreadsheet may bring only markup: its text is read.
    // A clipboard with an image or nothing at all says that there is no text.
    void pasteReadsTheTextOfMarkup_data() {
        // Each row of the table describes one clipboard by the forms it holds: plain text, markup,
        // an image or none of them. Where plain text and markup disagree, as with 77 and 88, the
        // plain text counts.
        QTest::addColumn<QString>("row"); // empty: Strg+V
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("html");
        QTest::addColumn<bool>("image");
        QTest::addColumn<int>("zahl"); // -1: rejected
        QTest::addColumn<QString>("reason");
        QTest::newRow("bold") << ""
                              << ""
                              << "<b>255</b>" << false << 255 << "";
        QTest::newRow("table cell")
            << ""
            << ""
            << "<html><body><table><tr><td>1'000</td></tr></table></body></html>" << false << 1000
            << "";
        QTest::newRow("plain text first") << ""
                                          << "77"
                                          << "<b>88</b>" << false << 77 << "";
        QTest::newRow("markup into the hex row") << "Hex"
                                                 << ""
                                                 << "<i>ff</i>" << false << 255 << "";
        QTest::newRow("markup that is no number")
            << ""
            << ""
            << "<p>Hallo</p>" << false << -1 << "Nicht eingefügt: ";
        QTest::newRow("image") << ""
                               << ""
                               << "" << true << -1 << "keinen Text";
        QTest::newRow("image into a row") << "Bin"
                                          << ""
                                          << "" << true << -1 << "keinen Text";
        QTest::newRow("nothing") << ""
                                 << ""
                                 << "" << false << -1 << "keinen Text";
    }
    void pasteReadsTheTextOfMarkup() {
        QFETCH(QString, row);
        QFETCH(QString, plain);
        QFETCH(QString, html);
        QFETCH(bool, image);
        QFETCH(int, zahl);
        QFETCH(QString, reason);
        track()->setPosition(9);
        auto *data = new QMimeData;
        // A form is added only when the table gives it, so that the clipboard truly lacks the
        // others. The way from markup to its text is tested only while no plain text is on offer.
        if (!plain.isEmpty()) {
            data->setText(plain);
        }
        if (!html.isEmpty()) {
            data->setHtml(html);
        }
        if (image) {
            QImage dot(4, 4, QImage::Format_RGB32);
            dot.fill(Qt::red);
            data->setImageData(dot);
        }
        // The clipboard takes ownership of the data here, so it is neither deleted nor changed
        // afterwards.
        QGuiApplication::clipboard()->setMimeData(data);
        TRowActions *actions = window_->rowActions();
        // paste() without a row is the reading of Strg+V, with a row's label that of its menu
        // entry. The result tells whether a number was taken, which has to agree with the state
        // checked next.
        QCOMPARE(row.isEmpty() ? actions->paste() : actions->paste(label(row)), zahl >= 0);
        QCOMPARE(window_->state().Zahl, zahl >= 0 ? zahl : 9);
        if (zahl < 0) {
            QVERIFY2(shownMessage().contains(reason), qPrintable(shownMessage()));
        }
        expectRowsShowTheState();
    }

    // Every copy out of a row's menu, read back by "Einfügen": a row's own copy in that row, and
    // a copy with a mark ("Kopieren als 0x…", "0b…") in every row, whatever that row's base. A
    // marked copy is never read silently in another base.
    void copiesReadBackByEinfuegen_data() {
        QTest::addColumn<int>("zahl");
        // 13 and 0xB1101 belong together: the binary copy of 13 is 0b1101, whose characters are
        // also the hexadecimal digits of 0xB1101. Reading one for the other would show up here. 0
        // and 0xFFFFFF are the two ends of the range.
        for (const int zahl : {0, 13, 1234, 0xB1101, 0xFFFFFF}) {
            QTest::addRow("%d", zahl) << zahl;
        }
    }

    void copiesReadBackByEinfuegen() {
        QFETCH(int, zahl);
        const QStringList rowNames{"Dez", "Hex", "Bin", "BaseN"};
        // Collects the entries by the start of their names, so "Kopieren" finds the plain and the
        // marked copies at once. "Mit Vorzeichen kopieren" starts differently and is left out.
        const auto actionsOf = [](QMenu *menu, const QString &start) {
            QList<QAction *> found;
            for (QAction *action : menu->actions()) {
                if (action->text().startsWith(start)) {
                    found << action;
                }
            }
            return found;
        };
        int pastes = 0;
        for (const QString &from : rowNames) {
            // Set anew for each source row, as the pastes of the previous one have changed the
            // number.
            track()->setPosition(zahl);
            QMenu *menu = openRowMenu(from);
            QVERIFY(menu);
            QStringList copies;
            QList<bool> marked;
            for (QAction *copy : actionsOf(menu, QStringLiteral("Kopieren"))) {
                copy->trigger();
                copies << QGuiApplication::clipboard()->text();
                marked << copy->text().startsWith(QStringLiteral("Kopieren als"));
            }
            menu->close();
            QVERIFY(!copies.isEmpty());
            for (qsizetype i = 0; i < copies.size(); ++i) {
                for (const QString &into : rowNames) {
                    // Digits without a mark mean different numbers in different bases, so a plain
                    // copy is tried only in the row it came from. A marked copy goes into all
                    // four.
                    if (!marked[i] && into != from) {
                        continue;
                    }
                    // The paste starts from a number other than the expected one, 1 for zero and 0
                    // for the rest. A paste that did nothing would otherwise pass.
                    track()->setPosition(zahl == 0 ? 1 : 0);
                    QGuiApplication::clipboard()->setText(copies[i]);
                    QMenu *target = openRowMenu(into);
                    QVERIFY(target);
                    const QList<QAction *> paste = actionsOf(target, QStringLiteral("Einfügen"));
                    target->close();
                    QCOMPARE(paste.size(), 1);
                    paste.front()->trigger();
                    QVERIFY2(window_->state().Zahl == zahl,
                             qPrintable(QStringLiteral("%1 from %2 into %3 gave %4")
                                            .arg(copies[i], from, into)
                                            .arg(window_->state().Zahl)));
                    ++pastes;
                }
            }
        }
        // 4 plain copies and 2 marked ones in 4 rows make 12 pastes. The count catches a copying
        // entry that is missing or renamed, for which the loops above would simply run less often.
        // A further marked copy in any menu needs a change here.
        QCOMPARE(pastes, 4 + 2 * 4); // each row's own copy, and the two marked ones everywhere
    }

    // A negative number, typed in the entry box, pasted by key or into the decimal row, becomes
    // its two's complement in the smallest width that holds it, and the message, seen and
    // heard, says which. Below the lowest number of 24 bits it is refused and names that number.
    void negativeNumbers_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("zahl"); // -1: refused
        QTest::addColumn<QString>("message");
        const QString minus(QChar(0x2212));
        // The cases sit on both sides of each edge. Down to −128 the width is 8 bits, down to
        // −32768 it is 16, and down to −8388608 it is 24. The number is 2 to the width minus the
        // amount: −129 gives 65536 − 129 = 65407, and −32769 gives 16777216 − 32769 = 16744447.
        const struct {
            const char *name;
            QString text;
            int zahl;
            QString message;
        } cases[] = {
            {"-1", "-1", 255, "−1 im Zweierkomplement mit 8 Bit: 255"},
            {"-128", "-128", 128, "−128 im Zweierkomplement mit 8 Bit: 128"},
            {"-129", "-129", 65407, "−129 im Zweierkomplement mit 16 Bit: 65'407"},
            {"-32'768", "-32'768", 32768, "−32'768 im Zweierkomplement mit 16 Bit: 32'768"},
            {"-32'769", "-32769", 0xFF7FFF, "−32'769 im Zweierkomplement mit 24 Bit: 16'744'447"},
            {"-8'388'608", "-8'388'608", 8388608,
             "−8'388'608 im Zweierkomplement mit 24 Bit: 8'388'608"},
            {"-8'388'609", "-8388609", -1, "Zu klein: mindestens −8'388'608"},
            {"-0", "-0", 0, ""},
            {"U+2212", minus + QLatin1Char('5'), 251, "−5 im Zweierkomplement mit 8 Bit: 251"},
            {"blank after the minus", "- 5", 251, "−5 im Zweierkomplement mit 8 Bit: 251"},
            {"en dash", QString(QChar(0x2013)) + QStringLiteral("200"), 65336,
             "−200 im Zweierkomplement mit 16 Bit: 65'336"},
        };
        // Runs each of the 11 cases through the three ways, 33 rows in all, so that the box, the
        // key and the row's paste cannot come to read a minus differently.
        for (const char *way : {"entry", "Strg+V", "decimal row"}) {
            for (const auto &c : cases) {
                QTest::addRow("%s: %s", way, c.name)
                    << QString::fromLatin1(way) << c.text << c.zahl << c.message;
            }
        }
    }

    void negativeNumbers() {
        QFETCH(QString, way);
        QFETCH(QString, text);
        QFETCH(int, zahl);
        QFETCH(QString, message);
        track()->setPosition(77);
        const QStringList shown = rows();
        QSignalSpy change(track(), &TTrackBar::change);
        // Listens from after the setup on, so the counts below cover one entry or one paste from
        // start to end.
        QSignalSpy announced(window_->rowActions(), &TRowActions::announced);

        if (way == u"entry") {
            QTest::keyClick(window_->windowHandle(), Qt::Key_G, Qt::ControlModifier);
            TZahlEntry *entry = window_->rowActions()->entry();
            QTRY_VERIFY(entry->isVisible());
            QTRY_COMPARE(QApplication::focusWidget(), entry->line());
            // Keys for what a keyboard has; the rest as an input method commits it (a compose
            // key, a character picker).
            QString typed = text;
            // Cuts the plain ASCII characters off the end; what stays reaches up to the last
            // character beyond ASCII. An en dash before 200 leaves the dash to be committed and
            // 200 for the keys. For "-5" nothing stays and all of it is typed.
            while (!typed.isEmpty() && typed.back().unicode() < 0x80) {
                typed.chop(1);
            }
            QInputMethodEvent commit;
            commit.setCommitString(typed);
            QApplication::sendEvent(entry->line(), &commit);
            QTest::keyClicks(entry->line(), text.mid(typed.size()));
            // Makes sure that the two ways of input together gave the text meant, and that it
            // replaced the prefilled 77 instead of being added to it.
            QCOMPARE(entry->line()->text(), text);
            const QLabel *status = entry->findChild<QLabel *>(QStringLiteral("Grund"));
            // The line's status says it before Enter, also to a screen reader on the line.
            QVERIFY2(status->text().contains(message), qPrintable(status->text()));
            // The description of the line must follow the label, since the focus stays on the line
            // and a screen reader there does not move to the label by itself.
            QCOMPARE(entry->line()->accessibleDescription(), status->text());
            QTest::keyClick(entry->line(), Qt::Key_Return);
            QCOMPARE(entry->isVisible(), zahl < 0);
            if (zahl < 0) {
                QCOMPARE(entry->reason(), status->text());
                QTest::keyClick(entry->line(), Qt::Key_Escape);
                QTRY_VERIFY(!entry->isVisible());
            }
        } else if (way == u"Strg+V") {
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(window_->windowHandle(), Qt::Key_V, Qt::ControlModifier);
        } else {
            // This way hands the text over directly, without the clipboard and without a menu, and
            // returns whether it was taken.
            QCOMPARE(window_->rowActions()->pasteText(text, label("Dez")), zahl >= 0);
        }

        if (zahl < 0) {
            QCOMPARE(window_->state().Zahl, 77);
            QCOMPARE(change.count(), 0);
            QCOMPARE(rows(), shown);
            // The box keeps its reason under the line; a paste shows it beside the row. Either
            // is heard once, through the announcer.
            if (way != u"entry") {
                QVERIFY2(shownMessage().contains(message), qPrintable(shownMessage()));
            }
            // Counted after the box was closed by Escape too, so typing, Enter and Escape together
            // may announce the refusal one time only.
            QCOMPARE(announced.count(), 1);
            QVERIFY2(announced.last().at(0).toString().contains(message),
                     qPrintable(announced.last().at(0).toString()));
            const QWidget *announcer = window_->findChild<QWidget *>(QStringLiteral("Ansage"));
            QVERIFY(announcer);
            QCOMPARE(announcer->accessibleName(), announced.last().at(0).toString());
            return;
        }
        QCOMPARE(window_->state().Zahl, zahl);
        QCOMPARE(change.count(), 1);
        expectRowsShowTheState();
        // Minus zero is taken as 0 and has no two's complement to explain, so nothing is shown and
        // nothing is announced, although the number did change from 77.
        if (message.isEmpty()) {
            QVERIFY(shownMessage().isEmpty());
            QCOMPARE(announced.count(), 0);
            return;
        }
        // The exact text is compared here, not a part of it. It holds for the box as well: once
        // Enter has closed it, the window's own message repeats what its status line said.
        QCOMPARE(shownMessage(), message);
        QCOMPARE(announced.count(), 1);
        QCOMPARE(announced.last().at(0).toString(), message);
        // What the screen reader is handed: the announcer's name, shown anew.
        const QWidget *announcer = window_->findChild<QWidget *>(QStringLiteral("Ansage"));
        QVERIFY(announcer);
        QCOMPARE(announcer->accessibleName(), message);
    }

    // The entry box: prefilled, checked while typing, Enter takes a number and nothing else,
    // and the focus comes back where it was.
    void entryTakesATypedNumber() {
        track()->setPosition(47);
        QWidget *focused = find("CheckBin");
        focused->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), focused);
        QTest::keyClick(window_->windowHandle(), Qt::Key_G, Qt::ControlModifier);
        TZahlEntry *entry = window_->rowActions()->entry();
        QTRY_VERIFY(entry->isVisible());
        QLineEdit *line = entry->line();
        QTRY_COMPARE(QApplication::focusWidget(), line);
        QCOMPARE(line->text(), QStringLiteral("47"));
        // The prefilled number is selected as a whole, so the first key typed replaces it instead
        // of adding to 47.
        QCOMPARE(line->selectedText(), QStringLiteral("47"));
        QVERIFY(entry->reason().isEmpty());
        // Before anything is typed, the range, the negative part too.
        QCOMPARE(entry->findChild<QLabel *>(QStringLiteral("Grund"))->text(),
                 QStringLiteral("−8'388'608 bis 16'777'215 (#FFFFFF)"));

        QTest::keyClicks(line, QStringLiteral("#ABCDEG"));
        QVERIFY2(entry->reason().contains(QStringLiteral("„G“")), qPrintable(entry->reason()));
        QTest::keyClick(line, Qt::Key_Return); // not a number: nothing happens
        QVERIFY(entry->isVisible());
        QCOMPARE(window_->state().Zahl, 47);

        // Takes away the G and puts an F in its place, which makes #ABCDEF out of #ABCDEG. The
        // reason has to vanish with the correction itself, without Enter.
        QTest::keyClick(line, Qt::Key_Backspace);
        QTest::keyClick(line, Qt::Key_F);
        QVERIFY(entry->reason().isEmpty());
        QSignalSpy change(track(), &TTrackBar::change);
        QTest::keyClick(line, Qt::Key_Return);
        QTRY_VERIFY(!entry->isVisible());
        QCOMPARE(window_->state().Zahl, 0xABCDEF);
        QCOMPARE(change.count(), 1);
        expectRowsShowTheState();
        QTRY_COMPARE(QApplication::focusWidget(), focused);
    }

    // Under a dark desktop palette the box keeps the window's light colours: black text on a
    // white line and on the light card. And it stands wholly on the screen, also when the
    // window reaches past the screen's right edge.
    void entryIsReadableAndOnTheScreenUnderADarkTheme() {
        // The application's palette is shared by all tests, so the original is kept to be put back
        // further down.
        const QPalette desktop = QApplication::palette();
        QPalette dark = desktop;
        for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
            dark.setColor(role, QColor(0x30, 0x30, 0x30));
        }
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            dark.setColor(role, Qt::white);
        }
        QApplication::setPalette(dark);
        // The window opened by init() was built under the normal palette. It is opened again so
        // that the window and its entry box are built while the dark one is in force.
        QVERIFY(openActiveWindow());
        const QRect area = window_->screen()->availableGeometry();
        // Leaves about 200 pixels of the window on the screen and pushes the rest past the right
        // edge. A box placed by the window's position alone would then not fit.
        window_->move(area.right() - 200, area.top() + 50);
        window_->rowActions()->openEntry();
        TZahlEntry *entry = window_->rowActions()->entry();
        QTRY_VERIFY(entry->isVisible());
        // Both palettes are copied while the dark theme is still active; what is checked later
        // does not change when the desktop's palette comes back.
        const QPalette line = entry->line()->palette();
        const QPalette card = entry->palette();
        // As drawn, also with the red mark of a text that is no number (one letter alone would
        // be read as its character).
        QTest::keyClicks(entry->line(), QStringLiteral("GH"));
        QVERIFY(!entry->reason().isEmpty());
        const QImage drawn = entry->line()->grab().toImage();
        // Eight pixels in from the right edge at half height there is background: the two letters
        // stand at the left and the frame lies further out.
        const QRgb inside = drawn.pixel(drawn.width() - 8, drawn.height() / 2);
        // Put back ahead of the colour checks, since a failing check returns at once and would
        // hand the dark palette on to the tests that follow.
        QApplication::setPalette(desktop);
        QVERIFY2(luminance(inside) > 0.8, qPrintable(QColor(inside).name()));
        QVERIFY(contrast(line.color(QPalette::Text).rgb(), line.color(QPalette::Base).rgb()) >=
                4.5);
        QVERIFY(luminance(line.color(QPalette::Base).rgb()) > 0.8);
        QVERIFY(contrast(card.color(QPalette::WindowText).rgb(),
                         card.color(QPalette::Window).rgb()) >= 4.5);
        QVERIFY2(area.contains(entry->frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                       .arg(entry->x())
                                                                       .arg(entry->y())
                                                                       .arg(entry->width())
                                                                       .arg(entry->height())));
    }

    // However long the reason, the box grows to show it whole: the message's red pixels in the
    // box are those of the same message laid out with all the room it needs. The box stays on
    // the screen; its line's text is the box's size.
    void entryShowsTheWholeMessage_data() {
        // Each text has to be one that is refused, because the test measures the red reason. The
        // texts lead to reasons of different length, and so to a different number of lines in the
        // box.
        QTest::addColumn<QString>("typed");
        QTest::newRow("too large") << "99999999";
        QTest::newRow("a sign") << " +5";
        QTest::newRow("two letters") << "GH";
        QTest::newRow("a long word") << "Zahlenungetuem";
    }
    void entryShowsTheWholeMessage() {
        QFETCH(QString, typed);
        // Gives line edits a small font of their own while the box is opened. The box has to bring
        // its line to its own text size all the same, or the number would be smaller than the
        // words around it.
        QApplication::setFont(QFont(QApplication::font().family(), 8), "QLineEdit");
        const QRect area = window_->screen()->availableGeometry();
        // Puts the window's lower half below the screen, so the box has little room downwards just
        // when a long reason makes it grow.
        window_->move(area.left() + 40, area.bottom() - window_->frameGeometry().height() / 2);
        window_->rowActions()->openEntry();
        TZahlEntry *entry = window_->rowActions()->entry();
        QApplication::setFont(QFont(), "QLineEdit");
        QTRY_VERIFY(entry->isVisible());
        QCOMPARE(entry->line()->fontInfo().pixelSize(), entry->fontInfo().pixelSize());
        const int startHeight = entry->height();
        entry->line()->selectAll();
        QTest::keyClicks(entry->line(), typed);
        QVERIFY(!entry->reason().isEmpty());
        auto *status = entry->findChild<QLabel *>(QStringLiteral("Grund"));
        // heightForWidth() is the height that the wrapped text needs at the label's present width.
        // The layout follows the text with a delay, so the check waits for it.
        QTRY_VERIFY(status->height() >= status->heightForWidth(status->width()));
        QVERIFY(entry->height() >= startHeight);
        QVERIFY(entry->contentsRect().contains(status->geometry()));

        // The same message in a label of its own serves as the measure. Font, colours and width
        // are taken over so that the lines break at the same places, and 20 pixels of spare height
        // make sure that nothing is cut off.
        QLabel whole(status->text());
        whole.setFont(status->font());
        whole.setPalette(status->palette());
        whole.setWordWrap(true);
        whole.setFixedSize(status->width(), status->heightForWidth(status->width()) + 20);
        const int expected = redPixels(whole.grab().toImage());
        const QImage box = entry->grab().toImage();
        // The grabbed picture is in device pixels, the label's geometry in logical ones. At a
        // ratio of 2, a label at (10, 30) with 200 × 40 is cut out at (20, 60) with 400 × 80.
        const qreal ratio = box.devicePixelRatio();
        const QRect shown(status->geometry().topLeft() * ratio, status->geometry().size() * ratio);
        // Without any red in the measure, two empty pictures would agree and the comparison below
        // would prove nothing.
        QVERIFY(expected > 0);
        QCOMPARE(redPixels(box.copy(shown)), expected);
        // Growing may first carry the box over the edge before it is moved back, so its place on
        // the screen is waited for.
        QTRY_VERIFY2(area.contains(entry->frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                           .arg(entry->x())
                                                                           .arg(entry->y())
                                                                           .arg(entry->width())
                                                                           .arg(entry->height())));
    }

    // 123 is a valid number that Enter would take, so the 5 that remains shows that Escape drops
    // the text and that typing alone does not set the number.
    void escapeLeavesTheNumber() {
        track()->setPosition(5);
        window_->rowActions()->openEntry();
        TZahlEntry *entry = window_->rowActions()->entry();
        QTRY_VERIFY(entry->isVisible());
        QTest::keyClicks(entry->line(), QStringLiteral("123"));
        QTest::keyClick(entry->line(), Qt::Key_Escape);
        QTRY_VERIFY(!entry->isVisible());
        QCOMPARE(window_->state().Zahl, 5);
    }

    // The start from the command line: with a number the rows show their full forms, also
    // for zero; the base comes first so the base-N row is in it.
    void startWithANumberAndABase() {
        // Both arguments may be absent. 255 in base 8 is 3·64 + 7·8 + 7, so the last row shows
        // 377; the rows come as decimal, hexadecimal, binary and base N, with their trailing
        // blanks as part of the text.
        window_->startWith(255, 8);
        QCOMPARE(rows(), (QStringList{"00'000'255 ", "00'00'FF  ", "0000'0000'0000'0000'1111'1111 ",
                                      "377 "}));
        QCOMPARE(text("LBaseN"), QStringLiteral("Basis (3..9):      8"));
        // Each start needs a fresh window, as a start without a number would otherwise show what
        // the one before had left.
        QVERIFY(openWindow());
        // A given 0 and no number at all are different starts: the first shows the padded form,
        // the second the plain "0 ". Testing the number for being zero instead of absent would mix
        // them up.
        window_->startWith(0, std::nullopt);
        QCOMPARE(text("Dez"), QStringLiteral("00'000'000 "));
        QVERIFY(openWindow());
        window_->startWith(std::nullopt, std::nullopt);
        QCOMPARE(text("Dez"), QStringLiteral("0 "));
    }
};

// The class with Q_OBJECT is declared in a source file and not in a header, so the output of moc
// has to be included after it. Without that include the class's meta-object, through which Qt Test
// finds the slots, would be undefined.
VELMIRO_TEST_MAIN(ZaehlenEntryTest)
#include "zaehlen_entry_test.moc"
