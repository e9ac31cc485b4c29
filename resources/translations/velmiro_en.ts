<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>CharacterNames</name>
    <message>
        <source>Ausrufezeichen</source>
        <translation>exclamation mark</translation>
    </message>
    <message>
        <source>Anführungszeichen</source>
        <translation>quotation mark</translation>
    </message>
    <message>
        <source>Rautenzeichen</source>
        <translation>number sign</translation>
    </message>
    <message>
        <source>Dollarzeichen</source>
        <translation>dollar sign</translation>
    </message>
    <message>
        <source>Prozentzeichen</source>
        <translation>percent sign</translation>
    </message>
    <message>
        <source>Und-Zeichen</source>
        <translation>ampersand</translation>
    </message>
    <message>
        <source>Apostroph</source>
        <translation>apostrophe</translation>
    </message>
    <message>
        <source>runde Klammer auf</source>
        <translation>left parenthesis</translation>
    </message>
    <message>
        <source>runde Klammer zu</source>
        <translation>right parenthesis</translation>
    </message>
    <message>
        <source>Stern</source>
        <translation>asterisk</translation>
    </message>
    <message>
        <source>Pluszeichen</source>
        <translation>plus sign</translation>
    </message>
    <message>
        <source>Komma</source>
        <translation>comma</translation>
    </message>
    <message>
        <source>Bindestrich</source>
        <translation>hyphen</translation>
    </message>
    <message>
        <source>Punkt</source>
        <translation>full stop</translation>
    </message>
    <message>
        <source>Schrägstrich</source>
        <translation>slash</translation>
    </message>
    <message>
        <source>Doppelpunkt</source>
        <translation>colon</translation>
    </message>
    <message>
        <source>Semikolon</source>
        <translation>semicolon</translation>
    </message>
    <message>
        <source>Kleiner-als-Zeichen</source>
        <translation>less-than sign</translation>
    </message>
    <message>
        <source>Gleichheitszeichen</source>
        <translation>equals sign</translation>
    </message>
    <message>
        <source>Größer-als-Zeichen</source>
        <translation>greater-than sign</translation>
    </message>
    <message>
        <source>Fragezeichen</source>
        <translation>question mark</translation>
    </message>
    <message>
        <source>At-Zeichen</source>
        <translation>at sign</translation>
    </message>
    <message>
        <source>eckige Klammer auf</source>
        <translation>left square bracket</translation>
    </message>
    <message>
        <source>umgekehrter Schrägstrich</source>
        <translation>backslash</translation>
    </message>
    <message>
        <source>eckige Klammer zu</source>
        <translation>right square bracket</translation>
    </message>
    <message>
        <source>Zirkumflex</source>
        <translation>caret</translation>
    </message>
    <message>
        <source>Unterstrich</source>
        <translation>underscore</translation>
    </message>
    <message>
        <source>Gravis</source>
        <translation>grave accent</translation>
    </message>
    <message>
        <source>geschweifte Klammer auf</source>
        <translation>left curly bracket</translation>
    </message>
    <message>
        <source>senkrechter Strich</source>
        <translation>vertical bar</translation>
    </message>
    <message>
        <source>geschweifte Klammer zu</source>
        <translation>right curly bracket</translation>
    </message>
    <message>
        <source>Tilde</source>
        <translation>tilde</translation>
    </message>
    <message>
        <source>umgekehrtes Ausrufezeichen</source>
        <translation>inverted exclamation mark</translation>
    </message>
    <message>
        <source>Centzeichen</source>
        <translation>cent sign</translation>
    </message>
    <message>
        <source>Pfundzeichen</source>
        <translation>pound sign</translation>
    </message>
    <message>
        <source>Währungszeichen</source>
        <translation>currency sign</translation>
    </message>
    <message>
        <source>Yenzeichen</source>
        <translation>yen sign</translation>
    </message>
    <message>
        <source>unterbrochener Strich</source>
        <translation>broken bar</translation>
    </message>
    <message>
        <source>Paragrafenzeichen</source>
        <translation>section sign</translation>
    </message>
    <message>
        <source>Trema</source>
        <translation>diaeresis</translation>
    </message>
    <message>
        <source>Copyright-Zeichen</source>
        <translation>copyright sign</translation>
    </message>
    <message>
        <source>weibliches Ordinalzeichen</source>
        <translation>feminine ordinal indicator</translation>
    </message>
    <message>
        <source>Guillemet links</source>
        <translation>left-pointing double angle quotation mark</translation>
    </message>
    <message>
        <source>Negationszeichen</source>
        <translation>not sign</translation>
    </message>
    <message>
        <source>Registered-Zeichen</source>
        <translation>registered sign</translation>
    </message>
    <message>
        <source>Makron</source>
        <translation>macron</translation>
    </message>
    <message>
        <source>Gradzeichen</source>
        <translation>degree sign</translation>
    </message>
    <message>
        <source>Plusminuszeichen</source>
        <translation>plus-minus sign</translation>
    </message>
    <message>
        <source>hochgestellte Zwei</source>
        <translation>superscript two</translation>
    </message>
    <message>
        <source>hochgestellte Drei</source>
        <translation>superscript three</translation>
    </message>
    <message>
        <source>Akut</source>
        <translation>acute accent</translation>
    </message>
    <message>
        <source>Mikrozeichen</source>
        <translation>micro sign</translation>
    </message>
    <message>
        <source>Absatzzeichen</source>
        <translation>pilcrow</translation>
    </message>
    <message>
        <source>Mittelpunkt</source>
        <translation>middle dot</translation>
    </message>
    <message>
        <source>Cedille</source>
        <translation>cedilla</translation>
    </message>
    <message>
        <source>hochgestellte Eins</source>
        <translation>superscript one</translation>
    </message>
    <message>
        <source>männliches Ordinalzeichen</source>
        <translation>masculine ordinal indicator</translation>
    </message>
    <message>
        <source>Guillemet rechts</source>
        <translation>right-pointing double angle quotation mark</translation>
    </message>
    <message>
        <source>ein Viertel</source>
        <translation>one quarter</translation>
    </message>
    <message>
        <source>ein Halb</source>
        <translation>one half</translation>
    </message>
    <message>
        <source>drei Viertel</source>
        <translation>three quarters</translation>
    </message>
    <message>
        <source>umgekehrtes Fragezeichen</source>
        <translation>inverted question mark</translation>
    </message>
    <message>
        <source>Malzeichen</source>
        <translation>multiplication sign</translation>
    </message>
    <message>
        <source>Geteiltzeichen</source>
        <translation>division sign</translation>
    </message>
</context>
<context>
    <name>ColumnTexts</name>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Subtraktion</source>
        <translation>Subtraction</translation>
    </message>
    <message>
        <source>Subtraktion mit Zweierkomplement</source>
        <translation>Subtraction by two&apos;s complement</translation>
    </message>
    <message>
        <source>UND (AND)</source>
        <translation>AND</translation>
    </message>
    <message>
        <source>ODER (OR)</source>
        <translation>OR</translation>
    </message>
    <message>
        <source>Exklusiv-ODER (XOR)</source>
        <translation>Exclusive OR (XOR)</translation>
    </message>
    <message>
        <source>NICHT (NOT)</source>
        <translation>NOT</translation>
    </message>
    <message>
        <source>Verschieben nach links</source>
        <translation>Shift left</translation>
    </message>
    <message>
        <source>Verschieben nach rechts</source>
        <translation>Shift right</translation>
    </message>
    <message>
        <source>Einerstelle</source>
        <translation>Ones place</translation>
    </message>
    <message>
        <source>%1er-Stelle</source>
        <translation>%1s place</translation>
    </message>
    <message>
        <source>%1: Übertrag %2 gleich %3</source>
        <translation>%1: carry %2 equals %3</translation>
    </message>
    <message>
        <source>%1: %2 plus %3 plus Übertrag %4 gleich %5</source>
        <translation>%1: %2 plus %3 plus carry %4 equals %5</translation>
    </message>
    <message>
        <source>%1: %2 minus %3 minus Übertrag %4 gleich %5</source>
        <translation>%1: %2 minus %3 minus borrow %4 equals %5</translation>
    </message>
    <message>
        <source>%1: %2 plus %3 gleich %4</source>
        <translation>%1: %2 plus %3 equals %4</translation>
    </message>
    <message>
        <source>%1: %2 minus %3 gleich %4</source>
        <translation>%1: %2 minus %3 equals %4</translation>
    </message>
    <message>
        <source>%1: %2 UND %3 gleich %4</source>
        <translation>%1: %2 AND %3 equals %4</translation>
    </message>
    <message>
        <source>%1: %2 ODER %3 gleich %4</source>
        <translation>%1: %2 OR %3 equals %4</translation>
    </message>
    <message>
        <source>%1: %2 Exklusiv-ODER %3 gleich %4</source>
        <translation>%1: %2 exclusive OR %3 equals %4</translation>
    </message>
    <message>
        <source>%1: NICHT %2 gleich %3</source>
        <translation>%1: NOT %2 equals %3</translation>
    </message>
    <message>
        <source>%1: %2, nachgeschoben</source>
        <translation>%1: %2, shifted in</translation>
    </message>
    <message>
        <source>%1: %2 aus der %3</source>
        <translation>%1: %2 from the %3</translation>
    </message>
    <message>
        <source>Überlauf: %1 ist größer als %2</source>
        <translation>Overflow: %1 is greater than %2</translation>
    </message>
    <message>
        <source>Negativ: %1 ist kleiner als 0</source>
        <translation>Negative: %1 is less than 0</translation>
    </message>
    <message>
        <source>Ergebnis: %1 (dezimal %2)</source>
        <translation>Result: %1 (decimal %2)</translation>
    </message>
    <message>
        <source>Zweierkomplement von %1 in %2 Bit:</source>
        <translation>Two&apos;s complement of %1 in %2 bits:</translation>
    </message>
    <message>
        <source>invertiert %1, plus 1 gleich %2</source>
        <translation>inverted %1, plus 1 equals %2</translation>
    </message>
    <message>
        <source>Der Übertrag 1 aus %1 Bit fällt weg</source>
        <translation>The carry out of the %1 bits is dropped</translation>
    </message>
    <message>
        <source>Kein Übertrag aus %1 Bit: das Ergebnis ist negativ</source>
        <translation>No carry out of %1 bits: the result is negative</translation>
    </message>
    <message>
        <source>: schreibe %1, Übertrag %2</source>
        <translation>: write %1, carry %2</translation>
    </message>
    <message>
        <source>, das ist %1 zur Basis %2: schreibe %3, Übertrag %4</source>
        <translation>, which is %1 in base %2: write %3, carry %4</translation>
    </message>
    <message>
        <source> (%1 geborgt)</source>
        <translation> (%1 borrowed)</translation>
    </message>
    <message>
        <source>NICHT %1 gleich %2</source>
        <translation>NOT %1 equals %2</translation>
    </message>
    <message>
        <source>%1 um %2 nach links verschoben gleich %3</source>
        <translation>%1 shifted left by %2 equals %3</translation>
    </message>
    <message>
        <source>%1 um %2 nach rechts verschoben gleich %3</source>
        <translation>%1 shifted right by %2 equals %3</translation>
    </message>
    <message>
        <source>%1 plus %2 gleich %3</source>
        <translation>%1 plus %2 equals %3</translation>
    </message>
    <message>
        <source>%1 UND %2 gleich %3</source>
        <translation>%1 AND %2 equals %3</translation>
    </message>
    <message>
        <source>%1 ODER %2 gleich %3</source>
        <translation>%1 OR %2 equals %3</translation>
    </message>
    <message>
        <source>%1 Exklusiv-ODER %2 gleich %3</source>
        <translation>%1 exclusive OR %2 equals %3</translation>
    </message>
    <message>
        <source>%1 minus %2 gleich %3</source>
        <translation>%1 minus %2 equals %3</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>Dezimalzahl:</source>
        <translation>Decimal:</translation>
    </message>
    <message>
        <source>Binärzahl:</source>
        <translation>Binary:</translation>
    </message>
    <message>
        <source>Hexadezimalzahl:</source>
        <translation>Hexadecimal:</translation>
    </message>
    <message>
        <source>+/- d mit d =</source>
        <translation>+/- d for d =</translation>
    </message>
    <message>
        <source>Einerstelle von d</source>
        <translation>Ones digit of d</translation>
    </message>
    <message>
        <source>Zahl: 0 .. 16&apos;777&apos;215 (#FFFFFF)</source>
        <translation>Range 0 .. 16,777,215 (#FFFFFF)</translation>
    </message>
    <message>
        <source>Feedback: %1</source>
        <translation>Feedback: %1</translation>
    </message>
    <message>
        <source>Zehnerstelle von d</source>
        <translation>Tens digit of d</translation>
    </message>
    <message>
        <source>Hunderterstelle von d</source>
        <translation>Hundreds digit of d</translation>
    </message>
    <message>
        <source>Tausenderstelle von d</source>
        <translation>Thousands digit of d</translation>
    </message>
    <message>
        <source>Dezimalzahl anzeigen</source>
        <translation>Show the decimal number</translation>
    </message>
    <message>
        <source>Dezimalzahl zeigen oder ausblenden (Leertaste)</source>
        <translation>Show or hide the decimal number (Space)</translation>
    </message>
    <message>
        <source>Binärzahl anzeigen</source>
        <translation>Show the binary number</translation>
    </message>
    <message>
        <source>Binärzahl zeigen oder ausblenden (Leertaste)</source>
        <translation>Show or hide the binary number (Space)</translation>
    </message>
    <message>
        <source>Hexadezimalzahl anzeigen</source>
        <translation>Show the hexadecimal number</translation>
    </message>
    <message>
        <source>Hexadezimalzahl zeigen oder ausblenden (Leertaste)</source>
        <translation>Show or hide the hexadecimal number (Space)</translation>
    </message>
    <message>
        <source>Zahl</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Zahl einstellen: Pfeiltasten ±1, Bild auf/ab ±100, Pos1 und Ende</source>
        <translation>Set the number: arrow keys ±1, Page Up/Down ±100, Home and End</translation>
    </message>
    <message>
        <source>Schritt um 1</source>
        <translation>Step by 1</translation>
    </message>
    <message>
        <source>Zahl plus 1</source>
        <translation>Number plus 1</translation>
    </message>
    <message>
        <source>Zahl minus 1</source>
        <translation>Number minus 1</translation>
    </message>
    <message>
        <source>Zahl zur Basis N anzeigen</source>
        <translation>Show the number in base N</translation>
    </message>
    <message>
        <source>Zahl zur Basis N zeigen oder ausblenden (Leertaste)</source>
        <translation>Show or hide the number in base N (Space)</translation>
    </message>
    <message>
        <source>Basis</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Basis höher</source>
        <translation>Base up</translation>
    </message>
    <message>
        <source>Basis tiefer</source>
        <translation>Base down</translation>
    </message>
    <message>
        <source>Schritt um d</source>
        <translation>Step by d</translation>
    </message>
    <message>
        <source>Zahl plus d</source>
        <translation>Number plus d</translation>
    </message>
    <message>
        <source>Zahl minus d</source>
        <translation>Number minus d</translation>
    </message>
    <message>
        <source>Einerstelle höher</source>
        <translation>Ones digit up</translation>
    </message>
    <message>
        <source>Einerstelle tiefer</source>
        <translation>Ones digit down</translation>
    </message>
    <message>
        <source>Zehnerstelle höher</source>
        <translation>Tens digit up</translation>
    </message>
    <message>
        <source>Zehnerstelle tiefer</source>
        <translation>Tens digit down</translation>
    </message>
    <message>
        <source>Hunderterstelle höher</source>
        <translation>Hundreds digit up</translation>
    </message>
    <message>
        <source>Hunderterstelle tiefer</source>
        <translation>Hundreds digit down</translation>
    </message>
    <message>
        <source>Tausenderstelle höher</source>
        <translation>Thousands digit up</translation>
    </message>
    <message>
        <source>Tausenderstelle tiefer</source>
        <translation>Thousands digit down</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Zahl, d und Basis auf den Anfang</source>
        <translation>Reset the number, d and the base</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Programm beenden</source>
        <translation>Quit the program</translation>
    </message>
</context>
<context>
    <name>NumberRows</name>
    <message>
        <source>Basis (3..9):      %1</source>
        <translation>Base (3..9):        %1</translation>
    </message>
    <message>
        <source>Zahl zur Basis %1</source>
        <translation>Number in base %1</translation>
    </message>
</context>
<context>
    <name>PracticeTexts</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Zahl zur Basis %1</source>
        <translation>base %1</translation>
    </message>
    <message>
        <source>Hexadezimalzahl</source>
        <translation>hexadecimal</translation>
    </message>
    <message>
        <source>Binärzahl</source>
        <translation>binary</translation>
    </message>
    <message>
        <source>Dezimalzahl</source>
        <translation>decimal</translation>
    </message>
    <message>
        <source>Aufgabe %1: %2 (%3) als %4</source>
        <translation>Task %1: convert %2 (%3) to %4</translation>
    </message>
    <message>
        <source>Antwort als %1</source>
        <translation>Answer in %1</translation>
    </message>
    <message>
        <source>Enter prüft, %1 hilft.</source>
        <translation>Enter checks your answer, %1 gives help.</translation>
    </message>
    <message>
        <source>%1: %2 geteilt durch %3 gleich %4 Rest %5</source>
        <translation>%1: %2 divided by %3 equals %4 remainder %5</translation>
    </message>
    <message>
        <source>%1: %2 : %3 = %4 Rest %5</source>
        <translation>%1: %2 ÷ %3 = %4 rem. %5</translation>
    </message>
    <message>
        <source>%1: Beginne mit der ersten Ziffer von links: %2</source>
        <translation>%1: start with the first digit from the left: %2</translation>
    </message>
    <message>
        <source>%1: %2 mal %3 plus %4 gleich %5</source>
        <translation>%1: %2 times %3 plus %4 equals %5</translation>
    </message>
    <message>
        <source>%1: %2·%3 + %4 = %5</source>
        <translation>%1: %2·%3 + %4 = %5</translation>
    </message>
    <message>
        <source>%1: Ganz rechts wird %2 zu %3.</source>
        <translation>%1: on the far right, %2 becomes %3.</translation>
    </message>
    <message>
        <source>%1: ganz rechts %2 → %3</source>
        <translation>%1: far right %2 → %3</translation>
    </message>
    <message>
        <source>%1: %2 ist kleiner als %3, also eine einzige Ziffer zur Basis %3.</source>
        <translation>%1: %2 is less than %3, so it is a single digit in base %3.</translation>
    </message>
    <message>
        <source>%1: Eine einzige Ziffer: Ihr Wert ist schon die Dezimalzahl.</source>
        <translation>%1: a single digit: its value is already the decimal number.</translation>
    </message>
    <message>
        <source>%1: Je %2 Ziffern zur Basis %3 ergeben eine Ziffer zur Basis %4, von rechts gezählt.</source>
        <translation>%1: every %2 digits in base %3 make one digit in base %4, counting from the right.</translation>
    </message>
    <message>
        <source>Eingegeben: %1.</source>
        <translation>You typed: %1.</translation>
    </message>
    <message>
        <source>Erst die Antwort eintippen, dann Enter.</source>
        <translation>Type your answer first, then press Enter.</translation>
    </message>
    <message>
        <source>Richtig! Die Aufgabe zählt als gezeigt. Weiter mit Enter.</source>
        <translation>Right! The task counts as shown. Press Enter for the next task.</translation>
    </message>
    <message>
        <source>Richtig! Weiter mit Enter.</source>
        <translation>Right! Press Enter for the next task.</translation>
    </message>
    <message>
        <source>Falsch: Die %1. Ziffer von links stimmt nicht. Hilfe: %2</source>
        <translation>Not quite: digit %1 from the left is wrong. Help: %2</translation>
    </message>
    <message>
        <source>Falsch: Ab der %1. Ziffer fehlen Ziffern. Hilfe: %2</source>
        <translation>Not quite: right so far, but too short; the digits from position %1 on are missing. Help: %2</translation>
    </message>
    <message>
        <source>Falsch: eine Ziffer zu viel. Hilfe: %1</source>
        <translation>Not quite: one digit too many. Help: %1</translation>
    </message>
    <message>
        <source>Falsch: %1 Ziffern zu viel. Hilfe: %2</source>
        <translation>Not quite: %1 digits too many. Help: %2</translation>
    </message>
    <message>
        <source>Das ist eine Zahl eines anderen Systems: gefragt ist die %1.</source>
        <translation>That number is written in another system: the answer must be in %1.</translation>
    </message>
    <message>
        <source>Nicht gelesen: %1</source>
        <translation>Could not read that: %1</translation>
    </message>
    <message>
        <source>Hilfe 1 von 3: erster Schritt.</source>
        <translation>Help 1 of 3: the first step.</translation>
    </message>
    <message>
        <source>Hilfe 2 von 3: %1 ganz, im Fenster daneben.</source>
        <translation>Help 2 of 3: %1, worked in full in the window beside this one.</translation>
    </message>
    <message>
        <source>Die Aufgabe zählt jetzt als gezeigt.</source>
        <translation>This task now counts as shown.</translation>
    </message>
    <message>
        <source>Lösung in der Zeile. Die Aufgabe zählt als gezeigt. Weiter mit Enter.</source>
        <translation>The solution is in the row; the task counts as shown. Enter: next task.</translation>
    </message>
    <message>
        <source>Lösung: %1. Die Aufgabe zählt als gezeigt. Weiter mit Enter.</source>
        <translation>Solution: %1. The task counts as shown. Press Enter for the next task.</translation>
    </message>
    <message>
        <source>Stufe %1 erreicht: Zahlen bis %2.</source>
        <translation>Level %1 reached: numbers up to %2.</translation>
    </message>
    <message>
        <source>auf Anhieb richtig</source>
        <translation>right first time</translation>
    </message>
    <message>
        <source>nach Fehlversuchen richtig</source>
        <translation>right after wrong tries</translation>
    </message>
    <message>
        <source>mit Hinweis richtig</source>
        <translation>right with a hint</translation>
    </message>
    <message>
        <source>Lösung gezeigt</source>
        <translation>solution shown</translation>
    </message>
    <message>
        <source>auf Anhieb</source>
        <translation>first time</translation>
    </message>
    <message>
        <source>nach Fehlversuchen</source>
        <translation>after wrong tries</translation>
    </message>
    <message>
        <source>mit Hinweis</source>
        <translation>with a hint</translation>
    </message>
    <message>
        <source>gezeigt</source>
        <translation>shown</translation>
    </message>
    <message>
        <source>Stufe %1 · %2</source>
        <translation>Level %1 · %2</translation>
    </message>
    <message>
        <source>Üben beendet: %1.</source>
        <translation>Practice ended: %1.</translation>
    </message>
    <message>
        <source>minus %1</source>
        <translation>minus %1</translation>
    </message>
    <message>
        <source>Aufgabe %1: %2 als %3-Bit-Zweierkomplement (binär)</source>
        <translation>Task %1: write %2 in %3-bit two&apos;s complement (binary)</translation>
    </message>
    <message>
        <source>Aufgabe %1: %2 (%3 Bit, Zweierkomplement) als Dezimalzahl</source>
        <translation>Task %1: convert %2 (%3 bits, two&apos;s complement) to decimal</translation>
    </message>
    <message>
        <source>%1: %2 in %3 Bit: %4</source>
        <translation>%1: %2 in %3 bits: %4</translation>
    </message>
    <message>
        <source>%1: %2 in %3 Bit, jedes Bit umgekehrt: %4</source>
        <translation>%1: %2 in %3 bits, every bit inverted: %4</translation>
    </message>
    <message>
        <source>%1: Vorzeichenbit 1, also negativ. Jedes Bit umgekehrt: %2</source>
        <translation>%1: sign bit 1, so negative. Every bit inverted: %2</translation>
    </message>
    <message>
        <source>Falsch: Die Ziffern stimmen, das Vorzeichen nicht. Hilfe: %1</source>
        <translation>Not quite: the digits are right, the sign is not. Help: %1</translation>
    </message>
    <message>
        <source>Stufe %1 erreicht: Zweierkomplement mit %2 Bit.</source>
        <translation>Level %1 reached: two&apos;s complement in %2 bits.</translation>
    </message>
    <message>
        <source>Schriftliche Addition</source>
        <translation>Written addition</translation>
    </message>
    <message>
        <source>Schriftliche Subtraktion</source>
        <translation>Written subtraction</translation>
    </message>
    <message>
        <source>Aufgabe %1: %2 %3 %4</source>
        <translation>Task %1: %2 %3 %4</translation>
    </message>
    <message>
        <source>Aufgabe %1: %2 plus %3, als %4</source>
        <translation>Task %1: %2 plus %3, in %4</translation>
    </message>
    <message>
        <source>Aufgabe %1: %2 minus %3, als %4</source>
        <translation>Task %1: %2 minus %3, in %4</translation>
    </message>
    <message>
        <source>%1: Das Ergebnis hat eine einzige Ziffer zur Basis %2.</source>
        <translation>%1: The result is a single digit in base %2.</translation>
    </message>
    <message>
        <source>Falsch: Die %1. Ziffer von rechts stimmt nicht. Hilfe: %2</source>
        <translation>Not quite: digit %1 from the right is wrong. Help: %2</translation>
    </message>
    <message>
        <source>Falsch: Links fehlen Ziffern, ab der %1. von rechts. Hilfe: %2</source>
        <translation>Not quite: right so far, but too short; digits are missing on the left, from position %1 counting from the right. Help: %2</translation>
    </message>
    <message>
        <source>Übertrag %1 in die %2</source>
        <translation>carry %1 into the %2</translation>
    </message>
    <message>
        <source>Hilfe 2 von 3: Es gibt keine Überträge.</source>
        <translation>Help 2 of 3: there are no carries.</translation>
    </message>
    <message>
        <source>Hilfe 2 von 3: %1.</source>
        <translation>Help 2 of 3: %1.</translation>
    </message>
    <message>
        <source>Falsch: Eine Ziffer fehlt, das Muster hat %1 Bit. Hilfe: %2</source>
        <translation>Not quite: one digit is missing; the pattern has %1 bits. Help: %2</translation>
    </message>
    <message>
        <source>Falsch: %1 Ziffern fehlen, das Muster hat %2 Bit. Hilfe: %3</source>
        <translation>Not quite: %1 digits are missing; the pattern has %2 bits. Help: %3</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>minus</translation>
    </message>
</context>
<context>
    <name>ReadNumber</name>
    <message>
        <source>Bitte eine Zahl eingeben.</source>
        <translation>Please enter a number.</translation>
    </message>
    <message>
        <source>Ohne Vorzeichen: nur Zahlen von 0 bis 16&apos;777&apos;215.</source>
        <translation>No signs: only numbers from 0 to 16,777,215.</translation>
    </message>
    <message>
        <source>Nach „%1“ fehlen die Ziffern.</source>
        <translation>There are no digits after “%1”.</translation>
    </message>
    <message>
        <source>Vor „%1“ fehlen die Ziffern.</source>
        <translation>There are no digits before “%1”.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Ziffer zur Basis %2.</source>
        <translation>“%1” is not a digit in base %2.</translation>
    </message>
    <message>
        <source>„%1“ ist hier nicht erlaubt.</source>
        <translation>“%1” is not allowed here.</translation>
    </message>
    <message>
        <source>Trennzeichen dürfen nur einzeln zwischen zwei Ziffern stehen.</source>
        <translation>A separator may only stand on its own between two digits.</translation>
    </message>
    <message>
        <source>Ein Steuerzeichen (%1) ist hier nicht erlaubt.</source>
        <translation>A control character (%1) is not allowed here.</translation>
    </message>
    <message>
        <source>Ein unsichtbares Zeichen (%1) ist hier nicht erlaubt.</source>
        <translation>An invisible character (%1) is not allowed here.</translation>
    </message>
    <message>
        <source>Ein ungültiges Zeichen ist hier nicht erlaubt.</source>
        <translation>The text contains a character that is not allowed.</translation>
    </message>
    <message>
        <source>Zu groß: höchstens 16&apos;777&apos;215 (#FFFFFF).</source>
        <translation>Too large: at most 16,777,215 (#FFFFFF).</translation>
    </message>
    <message>
        <source>Ein Akzent oder Zusatzzeichen (%1) ist hier nicht erlaubt.</source>
        <translation>An accent or other mark (%1) is not allowed here.</translation>
    </message>
    <message>
        <source>Das sieht nach mehreren Zahlen aus: bitte nur eine.</source>
        <translation>That looks like several numbers: please enter only one.</translation>
    </message>
    <message>
        <source>Nur ganze Zahlen: Kommastellen werden nicht gelesen.</source>
        <translation>Whole numbers only: digits after a decimal point are not read.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Ziffer zur Basis %2 – als Hexadezimalzahl: %3</source>
        <translation>“%1” is not a digit in base %2 – read as hexadecimal: %3</translation>
    </message>
    <message>
        <source>Zu klein: mindestens %1 (Zweierkomplement mit 24 Bit).</source>
        <translation>Too small: at least %1 (two&apos;s complement in 24 bits).</translation>
    </message>
    <message>
        <source>%1 im Zweierkomplement mit %2 Bit</source>
        <translation>%1 in %2-bit two&apos;s complement</translation>
    </message>
    <message>
        <source>ein Plus</source>
        <translation>a plus</translation>
    </message>
    <message>
        <source>ein breites Plus (U+FF0B)</source>
        <translation>a full-width plus (U+FF0B)</translation>
    </message>
    <message>
        <source>ein breites Minus (U+FF0D)</source>
        <translation>a full-width minus (U+FF0D)</translation>
    </message>
    <message>
        <source>ein kleines Minus (U+FE63)</source>
        <translation>a small minus (U+FE63)</translation>
    </message>
    <message>
        <source>ein Ziffernstrich (U+2012)</source>
        <translation>a figure dash (U+2012)</translation>
    </message>
    <message>
        <source>ein zweites Minus</source>
        <translation>a second minus</translation>
    </message>
    <message>
        <source>Als Vorzeichen gilt nur ein Minus vor der Zahl, nicht %1.</source>
        <translation>The only sign allowed is a minus before the number, not %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>StartOptions</name>
    <message>
        <source>Keine Anzeige gefunden: Das Fenster braucht eine grafische Oberfläche (X11 oder Wayland).</source>
        <translation>No display found: the window needs a graphical desktop (X11 or Wayland).</translation>
    </message>
    <message>
        <source>Mit der Basis &lt;B&gt; beginnen, 3 bis 9 (sonst 7).</source>
        <translation>Start with base &lt;B&gt;, 3 to 9 (default 7).</translation>
    </message>
    <message>
        <source>Diese Hilfe zeigen und beenden.</source>
        <translation>Show this help and exit.</translation>
    </message>
    <message>
        <source>Die Version zeigen und beenden.</source>
        <translation>Show the version and exit.</translation>
    </message>
    <message>
        <source>Zeigt eine Zahl von 0 bis 16&apos;777&apos;215 zugleich zur Basis N (3 bis 9), hexadezimal, binär und dezimal.</source>
        <translation>Shows a number from 0 to 16,777,215 at once in base N (3 to 9), hexadecimal, binary and decimal.</translation>
    </message>
    <message>
        <source>Optionen:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>Die Tasten im Fenster nennt „man velmiro“.</source>
        <translation>For the keys in the window, see “man velmiro”.</translation>
    </message>
    <message>
        <source>Mehr mit --help.</source>
        <translation>For more, use --help.</translation>
    </message>
    <message>
        <source>Unbekannte Option „%1“.</source>
        <translation>Unknown option “%1”.</translation>
    </message>
    <message>
        <source>Nach „%1“ fehlt der Wert.</source>
        <translation>Missing value after “%1”.</translation>
    </message>
    <message>
        <source>Unerwartetes Argument „%1“.</source>
        <translation>Unexpected argument “%1”.</translation>
    </message>
    <message>
        <source>--zahl %1: %2</source>
        <translation>--number %1: %2</translation>
    </message>
    <message>
        <source>--basis %1: Die Basis muss 3 bis 9 sein.</source>
        <translation>--base %1: The base must be 3 to 9.</translation>
    </message>
    <message>
        <source>--zahl N, --number N</source>
        <translation>--number N, --zahl N</translation>
    </message>
    <message>
        <source>--basis B, --base B</source>
        <translation>--base B, --basis B</translation>
    </message>
    <message>
        <source>--ueben, --practice</source>
        <translation>--practice, --ueben</translation>
    </message>
    <message>
        <source>Mit dem Üben beginnen: Aufgaben zum Umwandeln.</source>
        <translation>Start with practice: conversion exercises.</translation>
    </message>
    <message>
        <source>--stufe S, --level S</source>
        <translation>--level S, --stufe S</translation>
    </message>
    <message>
        <source>--seed Z</source>
        <translation>--seed Z</translation>
    </message>
    <message>
        <source>Die Aufgaben aus der Zahl &lt;Z&gt; (0 bis 18&apos;446&apos;744&apos;073&apos;709&apos;551&apos;615) ziehen: dieselbe Zahl gibt dieselben Aufgaben.</source>
        <translation>Generate the tasks from the seed &lt;Z&gt; (0 to 18,446,744,073,709,551,615): the same seed gives the same tasks.</translation>
    </message>
    <message>
        <source>--seed %1: Der Startwert muss eine ganze Zahl von 0 bis 18&apos;446&apos;744&apos;073&apos;709&apos;551&apos;615 sein.</source>
        <translation>--seed %1: The seed must be a whole number from 0 to 18,446,744,073,709,551,615.</translation>
    </message>
    <message>
        <source>Mit dem Zoomfaktor &lt;F&gt; beginnen, 0,5 bis 5 (sonst 1); kleiner, wo das Fenster sonst nicht auf den Bildschirm passt.</source>
        <translation>Start with zoom factor &lt;F&gt;, 0.5 to 5 (default 1); smaller if the window would not fit on the screen.</translation>
    </message>
    <message>
        <source>--zoom %1: Der Faktor muss eine Zahl von 0,5 bis 5 sein.</source>
        <translation>--zoom %1: The factor must be a number from 0.5 to 5.</translation>
    </message>
    <message>
        <source>Mit der Zahl &lt;N&gt; beginnen: dezimal (1000000 oder 1&apos;000&apos;000), hexadezimal (#ABCDEF, 0xABCDEF, ABCDEFh) oder binär (0b1010); negativ mit Minus (-5) als Zweierkomplement in 8, 16 oder 24 Bit.</source>
        <translation>Start with the number &lt;N&gt;: decimal (1000000 or 1&apos;000&apos;000), hexadecimal (#ABCDEF, 0xABCDEF, ABCDEFh) or binary (0b1010); negative with a minus (-5) as two&apos;s complement in 8, 16 or 24 bits.</translation>
    </message>
    <message>
        <source>Üben auf Stufe &lt;S&gt;, 1 bis 5: Zahlen bis 15, 255, 4&apos;095, 65&apos;535 oder 16&apos;777&apos;215; 6 und 7: Zweierkomplement mit 8 und 16 Bit (sonst 1).</source>
        <translation>Practise at level &lt;S&gt;, 1 to 5: numbers up to 15, 255, 4,095, 65,535 or 16,777,215; 6 and 7: two&apos;s complement in 8 and 16 bits (default 1).</translation>
    </message>
    <message>
        <source>       velmiro --arbeitsblatt DATEI.pdf [--stufe S] [--seed Z] [--basis B] [--aufgaben N] [--loesungen [--rechenwege]] [--ueberschreiben]</source>
        <translation>       velmiro --worksheet FILE.pdf [--level S] [--seed Z] [--base B] [--tasks N] [--solutions [--methods]] [--overwrite]</translation>
    </message>
    <message>
        <source>--arbeitsblatt DATEI, --worksheet DATEI</source>
        <translation>--worksheet FILE, --arbeitsblatt FILE</translation>
    </message>
    <message>
        <source>--aufgaben N, --tasks N</source>
        <translation>--tasks N, --aufgaben N</translation>
    </message>
    <message>
        <source>&lt;N&gt; Aufgaben auf dem Arbeitsblatt, 1 bis 60 (sonst 12).</source>
        <translation>&lt;N&gt; tasks on the worksheet, 1 to 60 (default 12).</translation>
    </message>
    <message>
        <source>--loesungen, --solutions</source>
        <translation>--solutions, --loesungen</translation>
    </message>
    <message>
        <source>Ein Lösungsblatt anhängen.</source>
        <translation>Add a solution sheet.</translation>
    </message>
    <message>
        <source>--rechenwege, --methods</source>
        <translation>--methods, --rechenwege</translation>
    </message>
    <message>
        <source>Auf dem Lösungsblatt den Rechenweg jeder Aufgabe zeigen.</source>
        <translation>Show the worked method of each task on the solution sheet.</translation>
    </message>
    <message>
        <source>--ueberschreiben, --overwrite</source>
        <translation>--overwrite, --ueberschreiben</translation>
    </message>
    <message>
        <source>--arbeitsblatt: Der Name der Datei fehlt.</source>
        <translation>--worksheet: The file name is missing.</translation>
    </message>
    <message>
        <source>--arbeitsblatt und --ueben gehen nicht zusammen.</source>
        <translation>--worksheet and --practice cannot be used together.</translation>
    </message>
    <message>
        <source>--stufe und --seed gelten nur mit --ueben oder --arbeitsblatt.</source>
        <translation>--level and --seed apply only with --practice or --worksheet.</translation>
    </message>
    <message>
        <source>--aufgaben, --loesungen, --rechenwege und --ueberschreiben gelten nur mit --arbeitsblatt.</source>
        <translation>--tasks, --solutions, --methods and --overwrite apply only with --worksheet.</translation>
    </message>
    <message>
        <source>--rechenwege gilt nur mit --loesungen.</source>
        <translation>--methods applies only with --solutions.</translation>
    </message>
    <message>
        <source>--aufgaben %1: Die Zahl der Aufgaben muss 1 bis 60 sein.</source>
        <translation>--tasks %1: The number of tasks must be 1 to 60.</translation>
    </message>
    <message>
        <source>--arbeitsblatt %1: Die Datei gibt es schon, und sie ist kein PDF von Velmiro; --ueberschreiben ersetzt sie.</source>
        <translation>--worksheet %1: The file exists and is no PDF of Velmiro; --overwrite replaces it.</translation>
    </message>
    <message>
        <source>--stufe %1: Die Stufe muss 1 bis 7 sein.</source>
        <translation>--level %1: The level must be 1 to 7.</translation>
    </message>
    <message>
        <source>Aufruf: velmiro [--zahl N] [--basis B] [--zoom F] [--ueben [--schriftlich] [--stufe S] [--seed Z]]</source>
        <translation>Usage: velmiro [--number N] [--base B] [--zoom F] [--practice [--written] [--level S] [--seed Z]]</translation>
    </message>
    <message>
        <source>--schriftlich, --written</source>
        <translation>--written, --schriftlich</translation>
    </message>
    <message>
        <source>Beim Üben schriftlich rechnen: Addition und Subtraktion zur Basis N, hexadezimal und binär (Stufen 1 bis 5).</source>
        <translation>Practise written arithmetic: addition and subtraction in base N, hexadecimal and binary (levels 1 to 5).</translation>
    </message>
    <message>
        <source>--schriftlich gilt nur mit --ueben.</source>
        <translation>--written applies only with --practice.</translation>
    </message>
    <message>
        <source>--stufe %1: Schriftlich rechnen geht auf den Stufen 1 bis 5.</source>
        <translation>--level %1: written arithmetic takes the levels 1 to 5.</translation>
    </message>
    <message>
        <source>--zahl</source>
        <translation>--number</translation>
    </message>
    <message>
        <source>--basis</source>
        <translation>--base</translation>
    </message>
    <message>
        <source>--stufe</source>
        <translation>--level</translation>
    </message>
    <message>
        <source>--arbeitsblatt</source>
        <translation>--worksheet</translation>
    </message>
    <message>
        <source>--aufgaben</source>
        <translation>--tasks</translation>
    </message>
    <message>
        <source>Nach „%1“ fehlt der Name der Datei: „%2“ beginnt mit -- wie eine Option. Eine Datei, deren Name so beginnt, als %1=./%2 angeben.</source>
        <translation>The file name after “%1” is missing: “%2” starts with -- like an option. Give a file whose name starts that way as %1=./%2.</translation>
    </message>
    <message>
        <source>Nach „%1“ fehlt der Wert: „%2“ beginnt mit -- wie eine Option.</source>
        <translation>The value after “%1” is missing: “%2” starts with -- like an option.</translation>
    </message>
    <message>
        <source>--zahl und --zoom gelten nicht mit --arbeitsblatt: Das Blatt öffnet kein Fenster.</source>
        <translation>--number and --zoom do not go with --worksheet: the sheet opens no window.</translation>
    </message>
    <message>
        <source>--arbeitsblatt %1: Die Datei ist ein Blatt von Velmiro, wurde aber seither verändert; --ueberschreiben ersetzt sie.</source>
        <translation>--worksheet %1: The file is a sheet from Velmiro but has been changed since; --overwrite replaces it.</translation>
    </message>
    <message>
        <source>--arbeitsblatt %1: %2</source>
        <translation>--worksheet %1: %2</translation>
    </message>
    <message>
        <source>--arbeitsblatt %1: Die Datei kann nicht geschrieben werden: %2</source>
        <translation>--worksheet %1: The file cannot be written: %2</translation>
    </message>
    <message>
        <source>Ein Arbeitsblatt mit Aufgaben zum Umwandeln als PDF in &lt;DATEI&gt; schreiben und beenden, ohne Fenster. Papier nach dem Gebietsschema: Letter in den USA, sonst A4. Stufe, Startwert und Basis wie beim Üben; ohne --seed ein zufälliger, den das Blatt nennt. Eine vorhandene Datei wird nur ersetzt, wenn sie ein unverändertes PDF von Velmiro ist, sonst nur mit --ueberschreiben.</source>
        <translation>Write a worksheet of conversion tasks as a PDF to &lt;FILE&gt; and exit, without a window. Paper by the locale: Letter in the US, A4 elsewhere. Level, seed and base as in practice; without --seed a random one, which the sheet names. An existing file is replaced only if it is a PDF written by Velmiro and unchanged since, otherwise only with --overwrite.</translation>
    </message>
    <message>
        <source>Eine vorhandene gewöhnliche Datei ersetzen, auch wenn sie kein PDF von Velmiro ist oder seither verändert wurde; einen Ordner, ein Gerät oder einen Verweis nie.</source>
        <translation>Replace an existing regular file even if it is not a PDF written by Velmiro or has been changed since; never a folder, a device or a link.</translation>
    </message>
</context>
<context>
    <name>TColumns</name>
    <message>
        <source>Schriftlich rechnen …</source>
        <translation>Written arithmetic …</translation>
    </message>
</context>
<context>
    <name>TColumnsView</name>
    <message>
        <source>Übernehmen</source>
        <translation>Adopt</translation>
    </message>
    <message>
        <source>Schriftlich rechnen</source>
        <translation>Written arithmetic</translation>
    </message>
    <message>
        <source>Schriftlich rechnen mit der Zahl des Fensters als A</source>
        <translation>Written arithmetic with the window&apos;s number as A</translation>
    </message>
    <message>
        <source>Rechenart</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Geschrieben wie die Zeile</source>
        <translation>Written as in the row</translation>
    </message>
    <message>
        <source>&amp;B:</source>
        <translation>&amp;B:</translation>
    </message>
    <message>
        <source>Zweite Zahl B</source>
        <translation>Second number B</translation>
    </message>
    <message>
        <source>Das Ergebnis als Zahl des Fensters übernehmen (Taste: %1)</source>
        <translation>Make the result the window&apos;s number (key: %1)</translation>
    </message>
    <message>
        <source>Die Spalten von rechts nach links</source>
        <translation>The columns from right to left</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Übernommen: %1</source>
        <translation>Adopted: %1</translation>
    </message>
    <message>
        <source>Nicht übernommen: %1</source>
        <translation>Not adopted: %1</translation>
    </message>
</context>
<context>
    <name>TDigitTouch</name>
    <message>
        <source>Einerstelle</source>
        <translation>Ones place</translation>
    </message>
    <message>
        <source>Zehnerstelle</source>
        <translation>Tens place</translation>
    </message>
    <message>
        <source>Hunderterstelle</source>
        <translation>Hundreds place</translation>
    </message>
    <message>
        <source>Tausenderstelle</source>
        <translation>Thousands place</translation>
    </message>
    <message>
        <source>Zehntausenderstelle</source>
        <translation>Ten thousands place</translation>
    </message>
    <message>
        <source>Hunderttausenderstelle</source>
        <translation>Hundred thousands place</translation>
    </message>
    <message>
        <source>Millionenstelle</source>
        <translation>Millions place</translation>
    </message>
    <message>
        <source>Zehnmillionenstelle</source>
        <translation>Ten millions place</translation>
    </message>
    <message>
        <source>Änderungen markieren</source>
        <translation>Highlight changes</translation>
    </message>
    <message>
        <source>Bit %1 von %2: %3</source>
        <translation>Bit %1 of %2: %3</translation>
    </message>
    <message>
        <source>%1 von %2: %3</source>
        <translation>%1 of %2: %3</translation>
    </message>
    <message>
        <source>%1er-Stelle von %2: %3</source>
        <translation>%1s place of %2: %3</translation>
    </message>
    <message>
        <source>Bit %1: %2</source>
        <translation>Bit %1: %2</translation>
    </message>
</context>
<context>
    <name>TKeyRouter</name>
    <message>
        <source>%1 (Taste: %2)</source>
        <translation>%1 (key: %2)</translation>
    </message>
</context>
<context>
    <name>TLabel</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>TPractice</name>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Alle Basen 3..9</source>
        <translation>All bases 3..9</translation>
    </message>
    <message>
        <source>Üben beenden</source>
        <translation>Stop practising</translation>
    </message>
    <message>
        <source>Zweierkomplement (Stufen 6 und 7)</source>
        <translation>Two&apos;s complement (levels 6 and 7)</translation>
    </message>
    <message>
        <source>Schriftlich rechnen</source>
        <translation>Written arithmetic</translation>
    </message>
    <message>
        <source>Üben</source>
        <translation>Practise</translation>
    </message>
</context>
<context>
    <name>TPracticeBox</name>
    <message>
        <source>Üben</source>
        <translation>Practice</translation>
    </message>
</context>
<context>
    <name>TRowActions</name>
    <message>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Kopieren als %1</source>
        <translation>Copy as %1</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Zahl eingeben …</source>
        <translation>Enter a number …</translation>
    </message>
    <message>
        <source>Nicht eingefügt: %1</source>
        <translation>Not pasted: %1</translation>
    </message>
    <message>
        <source>Keine Zeile gezeigt</source>
        <translation>No row is shown</translation>
    </message>
    <message>
        <source>Nicht eingefügt: Die Zwischenablage enthält keinen Text.</source>
        <translation>Not pasted: the clipboard holds no text.</translation>
    </message>
    <message>
        <source>Mit Vorzeichen kopieren (%1 Bit): %2</source>
        <translation>Copy with sign (%1 bits): %2</translation>
    </message>
    <message>
        <source>Kopieren (abgedeckt)</source>
        <translation>Copy (covered)</translation>
    </message>
</context>
<context>
    <name>TRowCover</name>
    <message>
        <source>abgedeckt</source>
        <translation>covered</translation>
    </message>
    <message>
        <source>Abdecken</source>
        <translation>Cover</translation>
    </message>
</context>
<context>
    <name>TTrackBar</name>
    <message>
        <source>abgedeckt</source>
        <translation>covered</translation>
    </message>
</context>
<context>
    <name>TWorkedMethodsView</name>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Rechenweg – %1 – %2</source>
        <translation>Worked steps – %1 – %2</translation>
    </message>
    <message>
        <source>%1 Bit</source>
        <translation>%1 bits</translation>
    </message>
</context>
<context>
    <name>TWorkedSteps</name>
    <message>
        <source>Rechenweg</source>
        <translation>Worked steps</translation>
    </message>
    <message>
        <source>Rechenweg geschlossen</source>
        <translation>Worked steps closed</translation>
    </message>
    <message>
        <source>Breite für Zweierkomplement und Deutungen: %1 Bit</source>
        <translation>Width for two&apos;s complement and readings: %1 bits</translation>
    </message>
</context>
<context>
    <name>TWorksheetDialog</name>
    <message>
        <source>Arbeitsblatt</source>
        <translation>Worksheet</translation>
    </message>
    <message>
        <source>Aufgabenarten</source>
        <translation>Kinds of task</translation>
    </message>
    <message>
        <source>Basen für N</source>
        <translation>Bases for N</translation>
    </message>
    <message>
        <source>Basis %1</source>
        <translation>Base %1</translation>
    </message>
    <message>
        <source>&amp;Anzahl der Aufgaben:</source>
        <translation>&amp;Number of tasks:</translation>
    </message>
    <message>
        <source>&amp;Neu ziehen</source>
        <translation>&amp;Draw anew</translation>
    </message>
    <message>
        <source>Einen neuen Startwert ziehen: andere Aufgaben</source>
        <translation>Draw a new seed: other tasks</translation>
    </message>
    <message>
        <source>S&amp;tartwert:</source>
        <translation>S&amp;eed:</translation>
    </message>
    <message>
        <source>&amp;Lösungsblatt anhängen</source>
        <translation>Add a &amp;solution sheet</translation>
    </message>
    <message>
        <source>Auf dem Lösungsblatt den &amp;Rechenweg jeder Aufgabe</source>
        <translation>The worked &amp;method of each task on the solution sheet</translation>
    </message>
    <message>
        <source>&amp;Vorschau …</source>
        <translation>Pre&amp;view …</translation>
    </message>
    <message>
        <source>&amp;Drucken …</source>
        <translation>P&amp;rint …</translation>
    </message>
    <message>
        <source>Als &amp;PDF speichern …</source>
        <translation>Save as &amp;PDF …</translation>
    </message>
    <message>
        <source>S&amp;chließen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Der Startwert muss eine ganze Zahl von 0 bis 18&apos;446&apos;744&apos;073&apos;709&apos;551&apos;615 sein.</source>
        <translation>The seed must be a whole number from 0 to 18,446,744,073,709,551,615.</translation>
    </message>
    <message>
        <source>Keine der gewählten Aufgabenarten geht mit den gewählten Basen: eine Art oder eine Basis mehr wählen.</source>
        <translation>None of the chosen kinds of task works with the chosen bases: choose one more kind or base.</translation>
    </message>
    <message>
        <source>Vorschau: %1</source>
        <translation>Preview: %1</translation>
    </message>
    <message>
        <source>Arbeitsblatt drucken</source>
        <translation>Print worksheet</translation>
    </message>
    <message>
        <source>Nicht gedruckt: Der Drucker nimmt das Blatt nicht an.</source>
        <translation>Not printed: the printer does not accept the sheet.</translation>
    </message>
    <message>
        <source>Arbeitsblatt als PDF speichern</source>
        <translation>Save worksheet as PDF</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>arbeitsblatt.pdf</source>
        <translation>worksheet.pdf</translation>
    </message>
    <message>
        <source>Gespeichert: %1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>&amp;Stufe (1 bis 7):</source>
        <translation>&amp;Level (1 to 7):</translation>
    </message>
    <message>
        <source>Höchstens %1 Aufgaben passen auf ein Blatt: Es werden %1.</source>
        <translation>At most %1 tasks fit on a sheet: it gets %1.</translation>
    </message>
    <message>
        <source>Keine Aufgabenart gewählt: mindestens eine wählen.</source>
        <translation>No kind of task chosen: choose at least one.</translation>
    </message>
    <message>
        <source>Keine Basis für N gewählt: mindestens eine wählen.</source>
        <translation>No base for N chosen: choose at least one.</translation>
    </message>
    <message>
        <source>Auf den Stufen 6 und 7 gibt es nur Aufgaben zum Zweierkomplement: eine davon wählen oder eine Stufe von 1 bis 5.</source>
        <translation>Levels 6 and 7 have two&apos;s complement tasks only: choose one of those, or a level from 1 to 5.</translation>
    </message>
    <message>
        <source>Aufgaben zum Zweierkomplement gibt es nur auf den Stufen 6 und 7: eine andere Art wählen oder Stufe 6 oder 7.</source>
        <translation>Two&apos;s complement tasks come at levels 6 and 7 only: choose another kind, or level 6 or 7.</translation>
    </message>
    <message>
        <source>Kein Drucker eingerichtet: Drucken kann das Blatt nur als PDF-Datei speichern.</source>
        <translation>No printer set up: printing can only save the sheet as a PDF file.</translation>
    </message>
    <message>
        <source>Als PDF gespeichert: %1</source>
        <translation>Saved as PDF: %1</translation>
    </message>
    <message>
        <source>Nicht gespeichert: %1: %2</source>
        <translation>Not saved: %1: %2</translation>
    </message>
    <message>
        <source>Nicht gedruckt: Der Druckdienst hat den Auftrag für „%1“ abgelehnt (%2).</source>
        <translation>Not printed: the print service refused the job for “%1” (%2).</translation>
    </message>
    <message>
        <source>An „%1“ gesendet: Der Druckdienst hat den Auftrag angenommen.</source>
        <translation>Sent to “%1”: the print service accepted the job.</translation>
    </message>
    <message>
        <source>Nicht gedruckt: Die gewählten Seiten gibt es nicht; das Blatt endet mit Seite %1.</source>
        <translation>Not printed: the pages chosen do not exist; the sheet ends with page %1.</translation>
    </message>
</context>
<context>
    <name>TWorksheets</name>
    <message>
        <source>Arbeitsblatt …</source>
        <translation>Worksheet …</translation>
    </message>
    <message>
        <source>Das Arbeitsblatt fehlt in dieser Installation: velmiro_print.so wurde nicht gefunden.</source>
        <translation>Worksheets are missing from this installation: velmiro_print.so was not found.</translation>
    </message>
</context>
<context>
    <name>TZaehlen</name>
    <message>
        <source>d = %1</source>
        <translation>d = %1</translation>
    </message>
</context>
<context>
    <name>TZahlEntry</name>
    <message>
        <source>Zahl eingeben</source>
        <translation>Enter a number</translation>
    </message>
    <message>
        <source>Dezimal, #FF, 0xFF, FFh oder 0b1010, negativ mit Minus; Enter übernimmt, Esc bricht ab</source>
        <translation>Decimal, #FF, 0xFF, FFh or 0b1010, negative with a minus; Enter accepts, Esc cancels</translation>
    </message>
    <message>
        <source>%1 bis %2 (#FFFFFF)</source>
        <translation>%1 to %2 (#FFFFFF)</translation>
    </message>
</context>
<context>
    <name>WorkedMethodTexts</name>
    <message>
        <source>Probe: %1 = %2</source>
        <translation>Check: %1 = %2</translation>
    </message>
    <message>
        <source>%1 : %2 = %3  Rest %4  ↑</source>
        <translation>%1 ÷ %2 = %3  R %4  ↑</translation>
    </message>
    <message>
        <source>Ziffern von links: %1</source>
        <translation>Digits, left to right: %1</translation>
    </message>
    <message>
        <source>Binär</source>
        <translation>Binary</translation>
    </message>
    <message>
        <source>Hexadezimal</source>
        <translation>Hexadecimal</translation>
    </message>
    <message>
        <source>Basis %1</source>
        <translation>Base %1</translation>
    </message>
    <message>
        <source>Ergebnis: %1</source>
        <translation>Result: %1</translation>
    </message>
    <message>
        <source>%1 geteilt durch %2 gleich %3 Rest %4</source>
        <translation>%1 divided by %2 is %3, remainder %4</translation>
    </message>
    <message>
        <source>die Reste von unten nach oben gelesen: %1</source>
        <translation>Remainders read from bottom to top: %1</translation>
    </message>
    <message>
        <source>%1 mal %2 plus %3 gleich %4</source>
        <translation>%1 times %2 plus %3 equals %4</translation>
    </message>
    <message>
        <source>%1 wird %2</source>
        <translation>%1 becomes %2</translation>
    </message>
    <message>
        <source>mal</source>
        <translation>times</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>to the power of</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>gleich</source>
        <translation>equals</translation>
    </message>
    <message>
        <source>Stellenwerte</source>
        <translation>Place values</translation>
    </message>
    <message>
        <source>Divisionsrestverfahren</source>
        <translation>Repeated division</translation>
    </message>
    <message>
        <source>Horner-Schema</source>
        <translation>Horner&apos;s method</translation>
    </message>
    <message>
        <source>Gruppieren</source>
        <translation>Grouping</translation>
    </message>
    <message>
        <source>Links aufgefüllte Nullen: %1</source>
        <translation>Zeros added on the left: %1</translation>
    </message>
    <message>
        <source>Die Reste von unten nach oben gelesen:</source>
        <translation>Remainders read from bottom to top:</translation>
    </message>
    <message>
        <source>Dieselben Zahlen wie bei der Division,</source>
        <translation>The same numbers as in repeated division,</translation>
    </message>
    <message>
        <source>dort von unten nach oben.</source>
        <translation>where they are read from bottom to top.</translation>
    </message>
    <message>
        <source>%1 → %2:</source>
        <translation>%1 → %2:</translation>
    </message>
    <message>
        <source>Jede Ziffer wird eine Gruppe aus %1 Binärziffern</source>
        <translation>Each digit becomes a group of %1 bits</translation>
    </message>
    <message>
        <source>Jede Ziffer wird eine Gruppe aus %1 Ziffern zur Basis %2</source>
        <translation>Each digit becomes a group of %1 base-%2 digits</translation>
    </message>
    <message>
        <source>Führende Nullen entfallen: %1</source>
        <translation>Leading zeros dropped: %1</translation>
    </message>
    <message>
        <source>Gruppen zu je %1 Binärziffern, von rechts</source>
        <translation>Groups of %1 bits, from the right</translation>
    </message>
    <message>
        <source>Gruppen zu je %1 Ziffern zur Basis %2, von rechts</source>
        <translation>Groups of %1 base-%2 digits, from the right</translation>
    </message>
    <message>
        <source>%1 nach %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>invertiert</source>
        <translation>inverted</translation>
    </message>
    <message>
        <source>+ 1</source>
        <translation>+ 1</translation>
    </message>
    <message>
        <source>Überträge</source>
        <translation>carries</translation>
    </message>
    <message>
        <source>minus %1 mal %2</source>
        <translation>minus %1 times %2</translation>
    </message>
    <message>
        <source>Wert: %1</source>
        <translation>Value: %1</translation>
    </message>
    <message>
        <source>Die unteren %1 Bit: %2</source>
        <translation>The low %1 bits: %2</translation>
    </message>
    <message>
        <source>%1 passt nicht in %2 Bit: höchstens %3</source>
        <translation>%1 does not fit in %2 bits: at most %3</translation>
    </message>
    <message>
        <source>Vorzeichenbit (Bit %1) ist 0: nicht negativ,</source>
        <translation>Sign bit (bit %1) is 0: not negative,</translation>
    </message>
    <message>
        <source>der Wert ist das Muster selbst.</source>
        <translation>the value is the pattern itself.</translation>
    </message>
    <message>
        <source>Vorzeichenbit (Bit %1) ist 1: negativ.</source>
        <translation>Sign bit (bit %1) is 1: negative.</translation>
    </message>
    <message>
        <source>Zurück: invertieren und 1 addieren</source>
        <translation>To find the value: invert and add 1</translation>
    </message>
    <message>
        <source>  das ist %1, also %2</source>
        <translation>  that is %1, so %2</translation>
    </message>
    <message>
        <source>Hin: %1 in %2 Bit</source>
        <translation>The other way round: %1 in %2 bits</translation>
    </message>
    <message>
        <source>%1 in %2 Bit</source>
        <translation>%1 in %2 bits</translation>
    </message>
    <message>
        <source>die unteren %1 Bit: %2</source>
        <translation>the low %1 bits: %2</translation>
    </message>
    <message>
        <source>Vorzeichenbit 0: der Wert ist das Muster selbst</source>
        <translation>sign bit 0: the value is the pattern itself</translation>
    </message>
    <message>
        <source>Vorzeichenbit 1: negativ</source>
        <translation>sign bit 1: negative</translation>
    </message>
    <message>
        <source>invertiert %1, plus 1 gleich %2, das ist %3, also %4</source>
        <translation>inverted %1, plus 1 equals %2, that is %3, so %4</translation>
    </message>
    <message>
        <source>hin: %1 in %2 Bit: %3, invertiert %4, plus 1 gleich %5</source>
        <translation>the other way round: %1 in %2 bits: %3, inverted %4, plus 1 equals %5</translation>
    </message>
    <message>
        <source>Probe: %1 gleich %2</source>
        <translation>check: %1 equals %2</translation>
    </message>
    <message>
        <source>Steuerzeichen %1</source>
        <translation>control character %1</translation>
    </message>
    <message>
        <source>Leerzeichen</source>
        <translation>space</translation>
    </message>
    <message>
        <source>geschütztes Leerzeichen</source>
        <translation>no-break space</translation>
    </message>
    <message>
        <source>weiches Trennzeichen</source>
        <translation>soft hyphen</translation>
    </message>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Zweierkomplement mit %1 Bit: %2</source>
        <translation>Two&apos;s complement in %1 bits: %2</translation>
    </message>
    <message>
        <source>BCD:</source>
        <translation>BCD:</translation>
    </message>
    <message>
        <source>Ziffern:</source>
        <translation>Digits:</translation>
    </message>
    <message>
        <source>  BCD-Zahl: %1</source>
        <translation>  BCD number: %1</translation>
    </message>
    <message>
        <source>  ! Pseudotetrade (A–F): keine BCD-Zahl</source>
        <translation>  ! Invalid BCD digit (A–F): not a BCD number</translation>
    </message>
    <message>
        <source>Farbe: #%1 – %2</source>
        <translation>Colour: #%1 – %2</translation>
    </message>
    <message>
        <source>Zeichen (Latin-1):</source>
        <translation>Characters (Latin-1):</translation>
    </message>
    <message>
        <source>Pseudotetrade %1</source>
        <translation>invalid digit %1</translation>
    </message>
    <message>
        <source>BCD: %1</source>
        <translation>BCD: %1</translation>
    </message>
    <message>
        <source>, BCD-Zahl %1</source>
        <translation>, BCD number %1</translation>
    </message>
    <message>
        <source>, keine BCD-Zahl</source>
        <translation>, no BCD number</translation>
    </message>
    <message>
        <source>Farbe: %1</source>
        <translation>Colour: %1</translation>
    </message>
    <message>
        <source>Zeichen: %1</source>
        <translation>Characters: %1</translation>
    </message>
    <message>
        <source>Zweierkomplement</source>
        <translation>Two&apos;s complement</translation>
    </message>
    <message>
        <source>Deutungen</source>
        <translation>Readings</translation>
    </message>
    <message>
        <source>Zweierkomplement mit %1 Bit</source>
        <translation>Two&apos;s complement in %1 bits</translation>
    </message>
    <message>
        <source>Rot %1, Grün %2, Blau %3</source>
        <translation>Red %1, Green %2, Blue %3</translation>
    </message>
    <message>
        <source>minus %1</source>
        <translation>minus %1</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>minus</translation>
    </message>
    <message>
        <source>geteilt durch</source>
        <translation>divided by</translation>
    </message>
    <message>
        <source>nach</source>
        <translation>to</translation>
    </message>
</context>
<context>
    <name>WorksheetTexts</name>
    <message>
        <source>Dezimal → binär</source>
        <translation>Decimal → binary</translation>
    </message>
    <message>
        <source>Dezimal → hexadezimal</source>
        <translation>Decimal → hexadecimal</translation>
    </message>
    <message>
        <source>Dezimal → Basis N</source>
        <translation>Decimal → base N</translation>
    </message>
    <message>
        <source>Binär → dezimal</source>
        <translation>Binary → decimal</translation>
    </message>
    <message>
        <source>Hexadezimal → dezimal</source>
        <translation>Hexadecimal → decimal</translation>
    </message>
    <message>
        <source>Basis N → dezimal</source>
        <translation>Base N → decimal</translation>
    </message>
    <message>
        <source>Binär → hexadezimal</source>
        <translation>Binary → hexadecimal</translation>
    </message>
    <message>
        <source>Hexadezimal → binär</source>
        <translation>Hexadecimal → binary</translation>
    </message>
    <message>
        <source>Binär → Basis 4 oder 8</source>
        <translation>Binary → base 4 or 8</translation>
    </message>
    <message>
        <source>Basis 4 oder 8 → binär</source>
        <translation>Base 4 or 8 → binary</translation>
    </message>
    <message>
        <source>Arbeitsblatt: Zahlensysteme</source>
        <translation>Worksheet: number systems</translation>
    </message>
    <message>
        <source>Lösungsblatt: Zahlensysteme</source>
        <translation>Solution sheet: number systems</translation>
    </message>
    <message>
        <source>Name: ____________________   Klasse: ________   Datum: ____________</source>
        <translation>Name: ____________________   Class: ________   Date: ____________</translation>
    </message>
    <message>
        <source>alle Arten</source>
        <translation>all kinds</translation>
    </message>
    <message>
        <source>Lösung: %1</source>
        <translation>Solution: %1</translation>
    </message>
    <message>
        <source>Negativ → Zweierkomplement</source>
        <translation>Negative → two&apos;s complement</translation>
    </message>
    <message>
        <source>Zweierkomplement → dezimal</source>
        <translation>Two&apos;s complement → decimal</translation>
    </message>
    <message>
        <source>Zweierkomplement mit %1 Bit</source>
        <translation>Two&apos;s complement in %1 bits</translation>
    </message>
    <message>
        <source>Zahlen bis %1</source>
        <translation>numbers up to %1</translation>
    </message>
    <message>
        <source>Stufe %1 (%2) · Basen %3 · Startwert %4 · %5</source>
        <translation>Level %1 (%2) · bases %3 · seed %4 · %5</translation>
    </message>
    <message>
        <source>Schriftliche Addition</source>
        <translation>Written addition</translation>
    </message>
    <message>
        <source>Schriftliche Subtraktion</source>
        <translation>Written subtraction</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei, sondern ein Ordner: bitte den Namen einer Datei darin angeben.</source>
        <translation>This is not a regular file but a folder: please give the name of a file in it.</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei, sondern ein symbolischer Verweis auf %1; ersetzt wird nur eine gewöhnliche Datei, also bitte das Ziel selbst angeben.</source>
        <translation>This is not a regular file but a symbolic link to %1; only a regular file is replaced, so please give the target itself.</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei, sondern ein Gerät; ersetzt wird nur eine gewöhnliche Datei.</source>
        <translation>This is not a regular file but a device; only a regular file is replaced.</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei, sondern eine benannte Pipe (FIFO); ersetzt wird nur eine gewöhnliche Datei.</source>
        <translation>This is not a regular file but a named pipe (FIFO); only a regular file is replaced.</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei, sondern ein Socket; ersetzt wird nur eine gewöhnliche Datei.</source>
        <translation>This is not a regular file but a socket; only a regular file is replaced.</translation>
    </message>
    <message>
        <source>Auf dem Weg zum Ordner %1 steht eine Datei, kein Ordner.</source>
        <translation>On the way to the folder %1 stands a file, not a folder.</translation>
    </message>
    <message>
        <source>Den Ordner %1 gibt es nicht.</source>
        <translation>The folder %1 does not exist.</translation>
    </message>
    <message>
        <source>%1 ist kein Ordner.</source>
        <translation>%1 is not a folder.</translation>
    </message>
    <message>
        <source>Der Ordner %1 liegt auf einem Datenträger, der nur gelesen werden kann.</source>
        <translation>The folder %1 is on a drive that can only be read.</translation>
    </message>
    <message>
        <source>In den Ordner %1 darf nicht geschrieben werden.</source>
        <translation>The folder %1 may not be written to.</translation>
    </message>
    <message>
        <source>Die Datei ist schreibgeschützt.</source>
        <translation>The file is write-protected.</translation>
    </message>
    <message>
        <source>Das Blatt hat auf diesem Papier keine solche Seite.</source>
        <translation>The sheet has no such page on this paper.</translation>
    </message>
</context>
</TS>
