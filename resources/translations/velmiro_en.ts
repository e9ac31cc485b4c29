<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>AluTexts</name>
    <message>
        <source>← Überträge</source>
        <translation>← carries</translation>
    </message>
    <message>
        <source>Rest|R</source>
        <comment>the words for the remainder a learner may type between quotient and remainder, apart by |</comment>
        <translation>remainder|rem|r</translation>
    </message>
    <message>
        <source>keine|keins</source>
        <comment>the words a learner may type for no flag set, apart by |</comment>
        <translation>none</translation>
    </message>
    <message>
        <source>Antwort: die Buchstaben der gesetzten Flags</source>
        <translation>Answer: the letters of the flags that are set</translation>
    </message>
    <message>
        <source>Antwort: das Ergebnis ohne und mit Vorzeichen, dezimal</source>
        <translation>Answer: the result unsigned and signed, in decimal</translation>
    </message>
    <message>
        <source>Antwort: Quotient und Rest als %1</source>
        <translation>Answer: quotient and remainder in %1</translation>
    </message>
    <message>
        <source>Falsch: Ein gesetztes Flag fehlt. Hilfe: %1</source>
        <translation>Not quite: one flag that is set is missing. Help: %1</translation>
    </message>
    <message>
        <source>Falsch: %1 gesetzte Flags fehlen. Hilfe: %2</source>
        <translation>Not quite: %1 flags that are set are missing. Help: %2</translation>
    </message>
    <message>
        <source>Falsch: %1 ist nicht gesetzt. Hilfe: %2</source>
        <translation>Not quite: %1 is not set. Help: %2</translation>
    </message>
    <message>
        <source>Falsch: %1 Flags zu viel, darunter %2. Hilfe: %3</source>
        <translation>Not quite: %1 flags too many, %2 among them. Help: %3</translation>
    </message>
    <message>
        <source>Falsch: %1 ist nicht gesetzt, und ein gesetztes Flag fehlt. Hilfe: %2</source>
        <translation>Not quite: %1 is not set, and one flag that is set is missing. Help: %2</translation>
    </message>
    <message>
        <source>Falsch: %1 ist nicht gesetzt, und %2 gesetzte Flags fehlen. Hilfe: %3</source>
        <translation>Not quite: %1 is not set, and %2 flags that are set are missing. Help: %3</translation>
    </message>
    <message>
        <source>Nicht gelesen: „%1“. Gefragt sind die Buchstaben der gesetzten Flags C, V, N und Z, oder „keine“.</source>
        <translation>Could not read “%1”. The answer is the letters of the flags that are set, C, V, N and Z, or “none”.</translation>
    </message>
    <message>
        <source>Falsch: Die erste Zahl, das Ergebnis ohne Vorzeichen, stimmt nicht. Hilfe: %1</source>
        <translation>Not quite: the first number, the unsigned result, is wrong. Help: %1</translation>
    </message>
    <message>
        <source>Falsch: %1 ist das genaue Ergebnis, doch ohne Vorzeichen ist keins negativ: Das Rechenwerk borgt über Bit %2 hinaus. Hilfe: %3</source>
        <translation>Not quite: %1 is the exact result, but no unsigned number is negative: the arithmetic unit borrows beyond bit %2. Help: %3</translation>
    </message>
    <message>
        <source>Falsch: %1 ist das genaue Ergebnis, doch es hat mehr als %2 Bit: Das Rechenwerk behält nur die unteren %2. Hilfe: %3</source>
        <translation>Not quite: %1 is the exact result, but it needs more than %2 bits: the arithmetic unit keeps only the lowest %2. Help: %3</translation>
    </message>
    <message>
        <source>Falsch: Die zweite Zahl, das Ergebnis mit Vorzeichen, stimmt nicht. Hilfe: %1</source>
        <translation>Not quite: the second number, the signed result, is wrong. Help: %1</translation>
    </message>
    <message>
        <source>Falsch: %1 ist das genaue Ergebnis, doch mit Vorzeichen reichen %2 Bit nur von %3 bis %4. Hilfe: %5</source>
        <translation>Not quite: %1 is the exact result, but signed, %2 bits only reach from %3 to %4. Help: %5</translation>
    </message>
    <message>
        <source>Falsch: Die Ziffern der zweiten Zahl stimmen, ihr Vorzeichen nicht. Hilfe: %1</source>
        <translation>Not quite: the digits of the second number are right, its sign is not. Help: %1</translation>
    </message>
    <message>
        <source>Falsch: Beide Zahlen stimmen, doch erst kommt das Ergebnis ohne Vorzeichen, dann das mit Vorzeichen. Hilfe: %1</source>
        <translation>Not quite: both numbers are right, but the unsigned result comes first, then the signed one. Help: %1</translation>
    </message>
    <message>
        <source>Falsch: Das Ergebnis ohne Vorzeichen stimmt, das mit Vorzeichen fehlt. Hilfe: %1</source>
        <translation>Not quite: the unsigned result is right; the signed one is missing. Help: %1</translation>
    </message>
    <message>
        <source>Falsch: Dem Quotienten fehlen Ziffern, ab der %1. Hilfe: %2</source>
        <translation>Not quite: the quotient is too short; its digits from position %1 on are missing. Help: %2</translation>
    </message>
    <message>
        <source>Falsch: Der Quotient hat eine Ziffer zu viel. Hilfe: %1</source>
        <translation>Not quite: the quotient has one digit too many. Help: %1</translation>
    </message>
    <message>
        <source>Falsch: Der Quotient hat %1 Ziffern zu viel. Hilfe: %2</source>
        <translation>Not quite: the quotient has %1 digits too many. Help: %2</translation>
    </message>
    <message>
        <source>Falsch: Im Quotienten stimmt die %1. Ziffer von links nicht. Hilfe: %2</source>
        <translation>Not quite: digit %1 from the left of the quotient is wrong. Help: %2</translation>
    </message>
    <message>
        <source>Falsch: Der Quotient stimmt, der Rest nicht. Hilfe: %1</source>
        <translation>Not quite: the quotient is right, the remainder is not. Help: %1</translation>
    </message>
    <message>
        <source>Falsch: Der Quotient stimmt, doch der Rest fehlt. Hilfe: %1</source>
        <translation>Not quite: the quotient is right, but the remainder is missing. Help: %1</translation>
    </message>
    <message>
        <source>Falsch: Der Rest ist nicht kleiner als %1, also geht %1 noch einmal hinein. Hilfe: %2</source>
        <translation>Not quite: the remainder is not less than %1, so %1 goes into it once more. Help: %2</translation>
    </message>
    <message>
        <source>Falsch: Erst kommt der Quotient, dann der Rest. Hilfe: %1</source>
        <translation>Not quite: the quotient comes first, then the remainder. Help: %1</translation>
    </message>
    <message>
        <source>%1: Das Ergebnis in %2 Bit ist %3.</source>
        <translation>%1: the result in %2 bits is %3.</translation>
    </message>
    <message>
        <source>%1: erstes Teilprodukt %2 mal %3 gleich %4</source>
        <translation>%1: first partial product, %2 times %3 equals %4</translation>
    </message>
    <message>
        <source>%1: erstes Teilprodukt %2 · %3 = %4</source>
        <translation>%1: first partial product %2 × %3 = %4</translation>
    </message>
    <message>
        <source>%1: Einerstelle %2 mal %3 gleich %4: schreibe %5, Übertrag %6</source>
        <translation>%1: units, %2 times %3 equals %4: write %5, carry %6</translation>
    </message>
    <message>
        <source>%1: Einerstelle %2 · %3 = %4: schreibe %5, Übertrag %6</source>
        <translation>%1: units %2 × %3 = %4: write %5, carry %6</translation>
    </message>
    <message>
        <source>%1: %2 geteilt durch %3 gleich %4 Rest %5</source>
        <translation>%1: %2 divided by %3 equals %4 remainder %5</translation>
    </message>
    <message>
        <source>%1: %2 : %3 = %4 Rest %5</source>
        <translation>%1: %2 ÷ %3 = %4 r %5</translation>
    </message>
    <message>
        <source>%1: Wie oft geht %2 in %3? Die Vielfachen von %2: %4</source>
        <translation>%1: how many times does %2 go into %3? The multiples of %2: %4</translation>
    </message>
    <message>
        <source>Hilfe 2 von 3: die Überträge von rechts %1.</source>
        <translation>Help 2 of 3: the carries, from the right, %1.</translation>
    </message>
    <message>
        <source>Hilfe 2 von 3: Es gibt keine Überträge.</source>
        <translation>Help 2 of 3: there are no carries.</translation>
    </message>
    <message>
        <source>Hilfe 2 von 3: die Teilprodukte %1.</source>
        <translation>Help 2 of 3: the partial products %1.</translation>
    </message>
    <message>
        <source>%1 : %2 = %3 Rest %4</source>
        <translation>%1 ÷ %2 = %3 r %4</translation>
    </message>
    <message>
        <source>Hilfe 2 von 3: %1.</source>
        <translation>Help 2 of 3: %1.</translation>
    </message>
    <message>
        <source>Hilfe 2 von 3: Ergebnis %1, geborgt in Bit %2: %3, aus Bit %2: %4.</source>
        <translation>Help 2 of 3: result %1; borrow into bit %2: %3, out of bit %2: %4.</translation>
    </message>
    <message>
        <source>Hilfe 2 von 3: Ergebnis %1, Übertrag in Bit %2: %3, aus Bit %2: %4.</source>
        <translation>Help 2 of 3: result %1; carry into bit %2: %3, out of bit %2: %4.</translation>
    </message>
    <message>
        <source>Hilfe 2 von 3: Ergebnis %1, Vorzeichenbit 0: Beide Deutungen sind gleich.</source>
        <translation>Help 2 of 3: result %1, sign bit 0: both readings are the same.</translation>
    </message>
    <message>
        <source>Hilfe 2 von 3: Ergebnis %1, Vorzeichenbit 1: Es zählt mit Vorzeichen %2 statt %3.</source>
        <translation>Help 2 of 3: result %1, sign bit 1: signed, it counts %2 instead of %3.</translation>
    </message>
    <message>
        <source>%1 Rest %2</source>
        <translation>%1 r %2</translation>
    </message>
    <message>
        <source>%1 ohne Vorzeichen, %2 mit Vorzeichen</source>
        <translation>%1 unsigned, %2 signed</translation>
    </message>
    <message>
        <source>V = %1: geborgt in Bit %2 (%3) XOR aus Bit %2 (%4)</source>
        <translation>V = %1: borrow into bit %2 (%3) XOR out of bit %2 (%4)</translation>
    </message>
    <message>
        <source>Quotient</source>
        <translation>quotient</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>remainder</translation>
    </message>
    <message>
        <source>ohne Vorzeichen</source>
        <translation>unsigned</translation>
    </message>
    <message>
        <source>mit Vorzeichen</source>
        <translation>signed</translation>
    </message>
    <message>
        <source>1 gesetzt, 0 nicht gesetzt</source>
        <translation>1 set, 0 not set</translation>
    </message>
    <message>
        <source>Antwort: die Buchstaben der gesetzten Flags (C, V, N, Z) in beliebiger Reihenfolge, oder „keine“.</source>
        <translation>Answer: the letters of the flags that are set (C, V, N, Z) in any order, or “none”.</translation>
    </message>
    <message>
        <source>Antwort: erst ohne, dann mit Vorzeichen, durch ein Leerzeichen getrennt.</source>
        <translation>Answer: unsigned first, then signed, with a space between them.</translation>
    </message>
    <message>
        <source>Antwort: der Quotient, dann „Rest“ oder „R“ und der Rest.</source>
        <translation>Answer: the quotient, then “r” and the remainder.</translation>
    </message>
    <message>
        <source>%1 geteilt durch %2 gleich %3 Rest %4</source>
        <translation>%1 divided by %2 equals %3 remainder %4</translation>
    </message>
</context>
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
</context>
<context>
    <name>CodeTaskTexts</name>
    <message>
        <source>U plus %1</source>
        <translation>U plus %1</translation>
    </message>
    <message>
        <source>„%1“</source>
        <comment>a character quoted</comment>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Das Leerzeichen</source>
        <translation>the space</translation>
    </message>
    <message>
        <source>Großbuchstabe %1</source>
        <translation>capital %1</translation>
    </message>
    <message>
        <source>Kleinbuchstabe %1</source>
        <translation>small %1</translation>
    </message>
    <message>
        <source>Ziffer %1</source>
        <translation>digit %1</translation>
    </message>
    <message>
        <source>Aufgabe %1: ASCII-Code von %2 als %3</source>
        <translation>Task %1: the ASCII code of %2 in %3</translation>
    </message>
    <message>
        <source>Aufgabe %1: ASCII-Code %2 (%3) als Zeichen</source>
        <translation>Task %1: ASCII code %2 (%3) as a character</translation>
    </message>
    <message>
        <source>Aufgabe %1: %2, %3, als UTF-8-Bytes, hexadezimal</source>
        <translation>Task %1: %2, %3, as UTF-8 bytes, in hexadecimal</translation>
    </message>
    <message>
        <source>Aufgabe %1: %2 als UTF-8-Bytes (hexadezimal)</source>
        <translation>Task %1: %2 as UTF-8 bytes (hexadecimal)</translation>
    </message>
    <message>
        <source>Aufgabe %1: UTF-8-Bytes %2, als Codepunkt</source>
        <translation>Task %1: the UTF-8 bytes %2, as a code point</translation>
    </message>
    <message>
        <source>Aufgabe %1: UTF-8-Bytes %2 als Codepunkt (U+…)</source>
        <translation>Task %1: the UTF-8 bytes %2 as a code point (U+…)</translation>
    </message>
    <message>
        <source>Aufgabe %1: Paritätsbit für ungerade Parität zu %2 (%3 Datenbits)</source>
        <translation>Task %1: the parity bit for odd parity of %2 (%3 data bits)</translation>
    </message>
    <message>
        <source>Aufgabe %1: Paritätsbit für gerade Parität zu %2 (%3 Datenbits)</source>
        <translation>Task %1: the parity bit for even parity of %2 (%3 data bits)</translation>
    </message>
    <message>
        <source>Aufgabe %1: Hamming-Wort %2 (%3 Datenbits, Gesamtparität an Position %4): Position des gekippten Bits</source>
        <translation>Task %1: Hamming word %2 (%3 data bits, overall parity at position %4): the position of the flipped bit</translation>
    </message>
    <message>
        <source>Aufgabe %1: %2 (binär) als Gray-Code</source>
        <translation>Task %1: convert %2 (binary) to Gray code</translation>
    </message>
    <message>
        <source>Aufgabe %1: %2 (Gray-Code) als Binärzahl</source>
        <translation>Task %1: convert %2 (Gray code) to binary</translation>
    </message>
    <message>
        <source>Antwort: ein Zeichen</source>
        <translation>Answer: one character</translation>
    </message>
    <message>
        <source>Antwort: UTF-8-Bytes, hexadezimal</source>
        <translation>Answer: UTF-8 bytes, in hexadecimal</translation>
    </message>
    <message>
        <source>Antwort: Codepunkt, hexadezimal</source>
        <translation>Answer: code point, in hexadecimal</translation>
    </message>
    <message>
        <source>Antwort: Paritätsbit, 0 oder 1</source>
        <translation>Answer: parity bit, 0 or 1</translation>
    </message>
    <message>
        <source>Antwort: Position des gekippten Bits</source>
        <translation>Answer: position of the flipped bit</translation>
    </message>
    <message>
        <source>Antwort als Gray-Code</source>
        <translation>Answer in Gray code</translation>
    </message>
    <message>
        <source>%1: %2 hat den Code %3 (hexadezimal %4); von dort ist es ein Platz.</source>
        <translation>%1: %2 has the code %3 (hexadecimal %4); from there it is one place on.</translation>
    </message>
    <message>
        <source>%1: %2 hat den Code %3 (hexadezimal %4); von dort sind es %5 Plätze.</source>
        <translation>%1: %2 has the code %3 (hexadecimal %4); from there it is %5 places on.</translation>
    </message>
    <message>
        <source>%1: %2 liegt zwischen %3 und %4: %5 Byte für %6 Bit des Codepunkts; das erste Byte beginnt mit %7, jedes weitere mit 1 0.</source>
        <translation>%1: %2 lies between %3 and %4: %5 bytes for %6 bits of the code point; the first byte starts with %7, each further one with 1 0.</translation>
    </message>
    <message>
        <source>%1: %2 liegt zwischen %3 und %4: %5 Byte für %6 Bit des Codepunkts, %7.</source>
        <translation>%1: %2 lies between %3 and %4: %5 bytes for %6 bits of the code point, %7.</translation>
    </message>
    <message>
        <source>%1: Das erste Byte %2 = %3 beginnt mit %4: ein Zeichen aus %5 Byte. Es trägt %6 Bit des Codepunkts, jedes weitere Byte nach seinem 10 noch 6.</source>
        <translation>%1: the first byte %2 = %3 starts with %4: a character of %5 bytes. It carries %6 bits of the code point, and each further byte 6 more after its 10.</translation>
    </message>
    <message>
        <source>%1: Die %2 Datenbits haben eine Eins.</source>
        <translation>%1: the %2 data bits hold a single one.</translation>
    </message>
    <message>
        <source>%1: Die %2 Datenbits haben %3 Einsen.</source>
        <translation>%1: the %2 data bits hold %3 ones.</translation>
    </message>
    <message>
        <source>%1: P%2 prüft die Positionen %3: %4 Einsen, ungerade, also schlägt P%2 an.</source>
        <translation>%1: P%2 checks positions %3: %4 ones, an odd count, so P%2 fails.</translation>
    </message>
    <message>
        <source>%1: P%2 prüft die Positionen %3: %4 Einsen, gerade, also stimmt P%2.</source>
        <translation>%1: P%2 checks positions %3: %4 ones, an even count, so P%2 holds.</translation>
    </message>
    <message>
        <source>%1: b um eine Stelle nach rechts geschoben: %2. Nun Bit für Bit b exklusiv-oder das Geschobene.</source>
        <translation>%1: b shifted one place to the right: %2. Now, bit by bit, b exclusive-or the shifted bits.</translation>
    </message>
    <message>
        <source>%1: b &gt;&gt; 1 = %2; nun Bit für Bit b XOR (b &gt;&gt; 1).</source>
        <translation>%1: b &gt;&gt; 1 = %2; now, bit by bit, b XOR (b &gt;&gt; 1).</translation>
    </message>
    <message>
        <source>%1: Das oberste Bit bleibt %2. Das nächste ist %2 exklusiv-oder %3, also %4; so weiter nach rechts.</source>
        <translation>%1: the top bit stays %2. The next one is %2 exclusive-or %3, so %4; and so on to the right.</translation>
    </message>
    <message>
        <source>%1: Das oberste Bit bleibt %2; das nächste ist %2 XOR %3 = %4, und so weiter nach rechts.</source>
        <translation>%1: the top bit stays %2; the next one is %2 XOR %3 = %4, and so on to the right.</translation>
    </message>
    <message>
        <source>Falsch: Gefragt ist der Kleinbuchstabe; Groß- und Kleinbuchstaben haben verschiedene Codes. Hilfe: %1</source>
        <translation>Not quite: the answer is the small letter; capital and small letters have different codes. Help: %1</translation>
    </message>
    <message>
        <source>Falsch: Gefragt ist der Großbuchstabe; Groß- und Kleinbuchstaben haben verschiedene Codes. Hilfe: %1</source>
        <translation>Not quite: the answer is the capital letter; capital and small letters have different codes. Help: %1</translation>
    </message>
    <message>
        <source>Falsch: Dieses Zeichen hat einen anderen Code. Hilfe: %1</source>
        <translation>Not quite: that character has another code. Help: %1</translation>
    </message>
    <message>
        <source>Gefragt ist ein einziges Zeichen, zum Beispiel A oder +.</source>
        <translation>The answer is one single character, such as A or +.</translation>
    </message>
    <message>
        <source>Falsch: Das %1. Byte stimmt nicht. Hilfe: %2</source>
        <translation>Not quite: byte %1 is wrong. Help: %2</translation>
    </message>
    <message>
        <source>Falsch: Ein Byte fehlt. Hilfe: %1</source>
        <translation>Not quite: one byte is missing. Help: %1</translation>
    </message>
    <message>
        <source>Falsch: %1 Bytes fehlen. Hilfe: %2</source>
        <translation>Not quite: %1 bytes are missing. Help: %2</translation>
    </message>
    <message>
        <source>Falsch: ein Byte zu viel. Hilfe: %1</source>
        <translation>Not quite: one byte too many. Help: %1</translation>
    </message>
    <message>
        <source>Falsch: %1 Bytes zu viel. Hilfe: %2</source>
        <translation>Not quite: %1 bytes too many. Help: %2</translation>
    </message>
    <message>
        <source>Gefragt sind ganze Bytes, je zwei Hexadezimalziffern, zum Beispiel C3 A4.</source>
        <translation>The answer is whole bytes, two hexadecimal digits each, such as C3 A4.</translation>
    </message>
    <message>
        <source>Falsch: Mit diesem Bit wäre die Zahl der Einsen gerade; gefragt ist ungerade Parität. Hilfe: %1</source>
        <translation>Not quite: with this bit the number of ones would be even; the task asks for odd parity. Help: %1</translation>
    </message>
    <message>
        <source>Falsch: Mit diesem Bit wäre die Zahl der Einsen ungerade; gefragt ist gerade Parität. Hilfe: %1</source>
        <translation>Not quite: with this bit the number of ones would be odd; the task asks for even parity. Help: %1</translation>
    </message>
    <message>
        <source>Ein Paritätsbit ist 0 oder 1.</source>
        <translation>A parity bit is 0 or 1.</translation>
    </message>
    <message>
        <source>Falsch: Das Bit an Position %1 ist nicht das gekippte. Hilfe: %2</source>
        <translation>Not quite: the bit at position %1 is not the flipped one. Help: %2</translation>
    </message>
    <message>
        <source>Falsch: Die Positionen zählen ab 1, nicht ab 0 wie die Bits der Binärzeile. Hilfe: %1</source>
        <translation>Not quite: positions count from 1, not from 0 as the bits of the binary row do. Help: %1</translation>
    </message>
    <message>
        <source>Das Wort hat die Positionen 1 bis %1.</source>
        <translation>The word has the positions 1 to %1.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>CodeTexts</name>
    <message>
        <source>%1: Markierung %2, Nutzbits %3</source>
        <translation>%1: marker %2, payload %3</translation>
    </message>
    <message>
        <source>Eurozeichen</source>
        <translation>euro sign</translation>
    </message>
    <message>
        <source>Byte-Reihenfolge-Marke</source>
        <translation>byte order mark</translation>
    </message>
    <message>
        <source>Noch nicht vergeben: ohne Zeichen</source>
        <translation>Not yet assigned: no character</translation>
    </message>
    <message>
        <source>Leerraum: zeigt nichts</source>
        <translation>White space: shows nothing</translation>
    </message>
    <message>
        <source>Formatzeichen: zeigt nichts</source>
        <translation>Format character: shows nothing</translation>
    </message>
    <message>
        <source>unerwartetes Folgebyte: 10xxxxxx, wo ein Zeichen beginnt</source>
        <translation>unexpected continuation byte: 10xxxxxx where a character begins</translation>
    </message>
    <message>
        <source>fehlendes Folgebyte: das Startbyte verlangt mehr Bytes 10xxxxxx</source>
        <translation>missing continuation byte: the lead byte asks for more bytes 10xxxxxx</translation>
    </message>
    <message>
        <source>überlange Form: der Codepunkt passt in weniger Bytes</source>
        <translation>overlong form: the code point fits in fewer bytes</translation>
    </message>
    <message>
        <source>Ersatzzeichen (D800–DFFF): UTF-8 schreibt sie nie</source>
        <translation>surrogate (D800–DFFF): UTF-8 never writes these</translation>
    </message>
    <message>
        <source>über 10FFFF: kein Codepunkt</source>
        <translation>above 10FFFF: not a code point</translation>
    </message>
    <message>
        <source>ungültiges Startbyte: C0, C1 und F5–FF beginnen kein Zeichen</source>
        <translation>invalid lead byte: C0, C1 and F5–FF begin no character</translation>
    </message>
    <message>
        <source>UTF-8, %1 Byte (%2 Bit des Codepunkts):</source>
        <translation>UTF-8, %1 bytes (%2 bits of the code point):</translation>
    </message>
    <message>
        <source>  [ ] Markierung, dahinter die Nutzbits</source>
        <translation>  [ ] marker, followed by the payload bits</translation>
    </message>
    <message>
        <source>UTF-16: %1 (unter 10000: der Codepunkt selbst)</source>
        <translation>UTF-16: %1 (below 10000: the code point itself)</translation>
    </message>
    <message>
        <source>UTF-16, Ersatzpaar:</source>
        <translation>UTF-16, surrogate pair:</translation>
    </message>
    <message>
        <source>  = %1 %2 (oben, unten je 10 Bit)</source>
        <translation>  = %1 %2 (high and low, 10 bits each)</translation>
    </message>
    <message>
        <source>UTF-32: %1</source>
        <translation>UTF-32: %1</translation>
    </message>
    <message>
        <source>UTF-8, %1 Byte: %2</source>
        <translation>UTF-8, %1 bytes: %2</translation>
    </message>
    <message>
        <source>UTF-16: %1</source>
        <translation>UTF-16: %1</translation>
    </message>
    <message>
        <source>UTF-16, Ersatzpaar: minus 10000 gleich %1, oben %2 plus D800 gleich %3, unten %4 plus DC00 gleich %5</source>
        <translation>UTF-16, surrogate pair: minus 10000 equals %1, high %2 plus D800 equals %3, low %4 plus DC00 equals %5</translation>
    </message>
    <message>
        <source>Syndrom 0: kein Fehler</source>
        <translation>Syndrome 0: no error</translation>
    </message>
    <message>
        <source>Syndrom %1: Bit an Position %1 gekippt, berichtigt</source>
        <translation>Syndrome %1: the bit at position %1 flipped, corrected</translation>
    </message>
    <message>
        <source>Syndrom 0, Gesamtparität falsch: das Paritätsbit (Position %1) gekippt, berichtigt</source>
        <translation>Syndrome 0, overall parity wrong: the parity bit (position %1) flipped, corrected</translation>
    </message>
    <message>
        <source>Syndrom %1, Gesamtparität stimmt: zwei Bit gekippt, nicht berichtigbar</source>
        <translation>Syndrome %1, overall parity right: two bits flipped, cannot be corrected</translation>
    </message>
    <message>
        <source>Syndrom %1 nennt keine Position: mehr als ein Bit gekippt</source>
        <translation>Syndrome %1 names no position: more than one bit flipped</translation>
    </message>
    <message>
        <source>nicht vergeben</source>
        <translation>unassigned</translation>
    </message>
    <message>
        <source>Großbuchstabe</source>
        <translation>uppercase letter</translation>
    </message>
    <message>
        <source>Kleinbuchstabe</source>
        <translation>lowercase letter</translation>
    </message>
    <message>
        <source>Buchstabe für Wortanfänge</source>
        <translation>titlecase letter</translation>
    </message>
    <message>
        <source>Modifikatorbuchstabe</source>
        <translation>modifier letter</translation>
    </message>
    <message>
        <source>anderer Buchstabe</source>
        <translation>other letter</translation>
    </message>
    <message>
        <source>kombinierendes Zeichen ohne eigene Breite</source>
        <translation>non-spacing mark</translation>
    </message>
    <message>
        <source>umschließendes Zeichen</source>
        <translation>enclosing mark</translation>
    </message>
    <message>
        <source>kombinierendes Zeichen mit eigener Breite</source>
        <translation>spacing combining mark</translation>
    </message>
    <message>
        <source>Dezimalziffer</source>
        <translation>decimal digit</translation>
    </message>
    <message>
        <source>Zahlbuchstabe</source>
        <translation>letter number</translation>
    </message>
    <message>
        <source>andere Zahl</source>
        <translation>other number</translation>
    </message>
    <message>
        <source>Leerraum</source>
        <translation>space separator</translation>
    </message>
    <message>
        <source>Zeilentrenner</source>
        <translation>line separator</translation>
    </message>
    <message>
        <source>Absatztrenner</source>
        <translation>paragraph separator</translation>
    </message>
    <message>
        <source>Steuerzeichen</source>
        <translation>control character</translation>
    </message>
    <message>
        <source>Formatzeichen</source>
        <translation>format character</translation>
    </message>
    <message>
        <source>privat nutzbar</source>
        <translation>private use</translation>
    </message>
    <message>
        <source>Ersatzzeichen</source>
        <translation>surrogate</translation>
    </message>
    <message>
        <source>Strich</source>
        <translation>dash</translation>
    </message>
    <message>
        <source>öffnende Klammer</source>
        <translation>opening bracket</translation>
    </message>
    <message>
        <source>schließende Klammer</source>
        <translation>closing bracket</translation>
    </message>
    <message>
        <source>Verbindungszeichen</source>
        <translation>connector punctuation</translation>
    </message>
    <message>
        <source>anderes Satzzeichen</source>
        <translation>other punctuation</translation>
    </message>
    <message>
        <source>mathematisches Zeichen</source>
        <translation>mathematical symbol</translation>
    </message>
    <message>
        <source>Währungssymbol</source>
        <translation>currency symbol</translation>
    </message>
    <message>
        <source>Modifikatorsymbol</source>
        <translation>modifier symbol</translation>
    </message>
    <message>
        <source>anderes Symbol</source>
        <translation>other symbol</translation>
    </message>
    <message>
        <source>öffnendes Anführungszeichen</source>
        <translation>opening quotation mark</translation>
    </message>
    <message>
        <source>schließendes Anführungszeichen</source>
        <translation>closing quotation mark</translation>
    </message>
    <message>
        <source>%1 (hexadezimal)</source>
        <translation>%1 (hexadecimal)</translation>
    </message>
    <message>
        <source>Kategorie: %1</source>
        <translation>Category: %1</translation>
    </message>
    <message>
        <source>Ebene 0 (Grundebene, BMP)</source>
        <translation>Plane 0 (Basic Multilingual Plane)</translation>
    </message>
    <message>
        <source>Ebene %1</source>
        <translation>Plane %1</translation>
    </message>
    <message>
        <source>UTF-8, UTF-16 und UTF-32 schreiben es nicht.</source>
        <translation>UTF-8, UTF-16 and UTF-32 do not write it.</translation>
    </message>
    <message>
        <source>Bits: %1</source>
        <translation>Bits: %1</translation>
    </message>
    <message>
        <source>U plus %1: %2</source>
        <translation>U plus %1: %2</translation>
    </message>
    <message>
        <source>Kategorie %1</source>
        <translation>category %1</translation>
    </message>
    <message>
        <source>UTF-8, UTF-16 und UTF-32 schreiben es nicht</source>
        <translation>UTF-8, UTF-16 and UTF-32 do not write it</translation>
    </message>
    <message>
        <source>Bytes: %1</source>
        <translation>Bytes: %1</translation>
    </message>
    <message>
        <source>%1: ungültig, %2</source>
        <translation>%1: invalid, %2</translation>
    </message>
    <message>
        <source>Gültiges UTF-8</source>
        <translation>Valid UTF-8</translation>
    </message>
    <message>
        <source>Kein gültiges UTF-8</source>
        <translation>Not valid UTF-8</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>gültiges UTF-8</source>
        <translation>valid UTF-8</translation>
    </message>
    <message>
        <source>kein gültiges UTF-8</source>
        <translation>not valid UTF-8</translation>
    </message>
    <message>
        <source>Parität der unteren %1 Bit: %2 – Einsen: %3</source>
        <translation>Parity of the low %1 bits: %2 – ones: %3</translation>
    </message>
    <message>
        <source>  gerade: %1 → %2   ungerade: %3 → %4</source>
        <translation>  even: %1 → %2   odd: %3 → %4</translation>
    </message>
    <message>
        <source>Hamming-Code über %1 Datenbits mit Gesamtparität:</source>
        <translation>Hamming code over %1 data bits with overall parity:</translation>
    </message>
    <message>
        <source>  Daten: %1</source>
        <translation>  Data: %1</translation>
    </message>
    <message>
        <source>  P%1 deckt %2 – Einsen: %3 → %4</source>
        <translation>  P%1 covers %2 – ones: %3 → %4</translation>
    </message>
    <message>
        <source>  Gesamtparität: %1</source>
        <translation>  Overall parity: %1</translation>
    </message>
    <message>
        <source>  Codewort: %1</source>
        <translation>  Code word: %1</translation>
    </message>
    <message>
        <source>  als Zahl: %1</source>
        <translation>  as a number: %1</translation>
    </message>
    <message>
        <source>Empfangen (untere %1 Bit): %2</source>
        <translation>Received (low %1 bits): %2</translation>
    </message>
    <message>
        <source>  P%1 – Einsen: %2 → %3</source>
        <translation>  P%1 – ones: %2 → %3</translation>
    </message>
    <message>
        <source>falsch</source>
        <translation>wrong</translation>
    </message>
    <message>
        <source>stimmt</source>
        <translation>right</translation>
    </message>
    <message>
        <source>  Gesamtparität %1</source>
        <translation>  Overall parity %1</translation>
    </message>
    <message>
        <source>  Berichtigt: %1, Daten %2</source>
        <translation>  Corrected: %1, data %2</translation>
    </message>
    <message>
        <source>Parität der unteren %1 Bit: Einsen %2, gerade %3, ungerade %4</source>
        <translation>parity of the low %1 bits: ones %2, even %3, odd %4</translation>
    </message>
    <message>
        <source>P%1 gleich %2</source>
        <translation>P%1 equals %2</translation>
    </message>
    <message>
        <source>Hamming-Code über %1 Datenbits: %2, Gesamtparität %3. Codewort: %4</source>
        <translation>Hamming code over %1 data bits: %2, overall parity %3. Code word: %4</translation>
    </message>
    <message>
        <source>Empfangen: %1</source>
        <translation>received: %1</translation>
    </message>
    <message>
        <source>binär</source>
        <translation>binary</translation>
    </message>
    <message>
        <source>b &gt;&gt; 1</source>
        <translation>b &gt;&gt; 1</translation>
    </message>
    <message>
        <source>Gray (XOR)</source>
        <translation>Gray (XOR)</translation>
    </message>
    <message>
        <source>Bit darüber</source>
        <translation>bit above</translation>
    </message>
    <message>
        <source>Binär → Gray: b XOR (b &gt;&gt; 1)</source>
        <translation>Binary → Gray: b XOR (b &gt;&gt; 1)</translation>
    </message>
    <message>
        <source>Gray → binär: laufendes XOR von links</source>
        <translation>Gray → binary: running XOR from the left</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gray</translation>
    </message>
    <message>
        <source>Nächste Zahl %1: Gray %2</source>
        <translation>Next number %1: Gray %2</translation>
    </message>
    <message>
        <source>  es ändert sich nur Bit %1</source>
        <translation>  only bit %1 changes</translation>
    </message>
    <message>
        <source>binär %1, verschoben %2, Gray %3</source>
        <translation>binary %1, shifted %2, Gray %3</translation>
    </message>
    <message>
        <source>zurück durch laufendes XOR: %1</source>
        <translation>back by the running XOR: %1</translation>
    </message>
    <message>
        <source>zur nächsten Zahl %1 ändert sich nur Bit %2</source>
        <translation>to the next number %1 only bit %2 changes</translation>
    </message>
    <message>
        <source>Steuerzeichen %1:</source>
        <translation>Control character %1:</translation>
    </message>
    <message>
        <source>steuert ein Gerät, wird nicht gezeichnet</source>
        <translation>it controls a device and is never drawn</translation>
    </message>
    <message>
        <source>Nichtzeichen: FDD0–FDEF und die letzten zwei jeder Ebene</source>
        <translation>Noncharacter: FDD0–FDEF and the last two of every plane</translation>
    </message>
    <message>
        <source>(xxFFFE, xxFFFF) sind nie ein Zeichen, sie bleiben Programmen vorbehalten</source>
        <translation>(xxFFFE, xxFFFF) are never characters; they are kept for programs&apos; own use</translation>
    </message>
    <message>
        <source>Kein Zeichen: hohes Ersatzzeichen (D800–DBFF),</source>
        <translation>Not a character: a high surrogate (D800–DBFF),</translation>
    </message>
    <message>
        <source>die erste Hälfte eines UTF-16-Paars</source>
        <translation>the first half of a UTF-16 pair</translation>
    </message>
    <message>
        <source>Kein Zeichen: tiefes Ersatzzeichen (DC00–DFFF),</source>
        <translation>Not a character: a low surrogate (DC00–DFFF),</translation>
    </message>
    <message>
        <source>die zweite Hälfte eines UTF-16-Paars</source>
        <translation>the second half of a UTF-16 pair</translation>
    </message>
    <message>
        <source>Kein Codepunkt: über 10FFFF,</source>
        <translation>Not a code point: above 10FFFF,</translation>
    </message>
    <message>
        <source>dem höchsten Codepunkt</source>
        <translation>the highest code point</translation>
    </message>
    <message>
        <source>Steuerzeichen: nicht gezeichnet</source>
        <translation>Control character: not drawn</translation>
    </message>
    <message>
        <source>Kein Zeichen: nicht gezeichnet</source>
        <translation>Not a character: not drawn</translation>
    </message>
    <message>
        <source>Kein Codepunkt: nicht gezeichnet</source>
        <translation>Not a code point: not drawn</translation>
    </message>
    <message>
        <source>Unsichtbares Zeichen: zeigt nichts</source>
        <translation>Invisible character: shows nothing</translation>
    </message>
    <message>
        <source>%1: ungültig,</source>
        <translation>%1: invalid,</translation>
    </message>
    <message>
        <source>  Prüfbits an den Positionen %1; Gesamtparität an %2</source>
        <translation>  check bits at positions %1; overall parity at %2</translation>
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
    <message>
        <source>stimmt</source>
        <translation>correct</translation>
    </message>
    <message>
        <source>Überlauf</source>
        <translation>overflow</translation>
    </message>
    <message>
        <source>Überlauf nach unten</source>
        <translation>overflow below the range</translation>
    </message>
    <message>
        <source>Vorzeichen verloren</source>
        <translation>sign lost</translation>
    </message>
    <message>
        <source>%1 mit Vorzeichen: %2, V = %3</source>
        <translation>%1 signed: %2, V = %3</translation>
    </message>
    <message>
        <source>%1 ohne Vorzeichen: %2, C = %3</source>
        <translation>%1 unsigned: %2, C = %3</translation>
    </message>
    <message>
        <source>Flags in %1 Bit:</source>
        <translation>Flags in %1 bits:</translation>
    </message>
    <message>
        <source>Es zählen die unteren %1 Bit:</source>
        <translation>The low %1 bits count:</translation>
    </message>
    <message>
        <source>C = 0: um 0 Stellen wird kein Bit hinausgeschoben</source>
        <translation>C = 0: a shift by 0 places shifts no bit out</translation>
    </message>
    <message>
        <source>C = %1: das zuletzt hinausgeschobene Bit</source>
        <translation>C = %1: the last bit shifted out</translation>
    </message>
    <message>
        <source>C = 0: eine Bitoperation löscht C</source>
        <translation>C = 0: a bit operation clears C</translation>
    </message>
    <message>
        <source>V = %1: Übertrag in Bit %2 (%3) XOR aus Bit %2 (%4)</source>
        <translation>V = %1: carry into bit %2 (%3) XOR out of bit %2 (%4)</translation>
    </message>
    <message>
        <source>V = %1: oberstes Bit des Ergebnisses (%2) XOR C (%3)</source>
        <translation>V = %1: top bit of the result (%2) XOR C (%3)</translation>
    </message>
    <message>
        <source>V = %1: oberstes Bit von A (%2)</source>
        <translation>V = %1: top bit of A (%2)</translation>
    </message>
    <message>
        <source>V = 0: nur eine Verschiebung um 1 Stelle setzt V</source>
        <translation>V = 0: only a shift by 1 place sets V</translation>
    </message>
    <message>
        <source>V = 0: eine Bitoperation löscht V</source>
        <translation>V = 0: a bit operation clears V</translation>
    </message>
    <message>
        <source>N = %1: oberstes Bit des Ergebnisses, Bit %2</source>
        <translation>N = %1: top bit of the result, bit %2</translation>
    </message>
    <message>
        <source>Z = 1: alle %1 Bit des Ergebnisses sind 0</source>
        <translation>Z = 1: all %1 bits of the result are 0</translation>
    </message>
    <message>
        <source>Z = 0: das Ergebnis ist nicht 0</source>
        <translation>Z = 0: the result is not 0</translation>
    </message>
    <message>
        <source>Flags wie bei x86: AND, OR und XOR löschen C und V,</source>
        <translation>Flags as on x86: AND, OR and XOR clear C and V,</translation>
    </message>
    <message>
        <source>NOT wie XOR mit lauter Einsen; C ist das zuletzt hinausgeschobene Bit.</source>
        <translation>NOT as XOR with all ones; C is the last bit shifted out.</translation>
    </message>
    <message>
        <source>Multiplikation</source>
        <translation>Multiplication</translation>
    </message>
    <message>
        <source>Division mit Rest</source>
        <translation>Division with remainder</translation>
    </message>
    <message>
        <source>Durch 0 kann man nicht teilen: keine Zahl mal 0 ergibt A.</source>
        <translation>You cannot divide by 0: no number times 0 gives A.</translation>
    </message>
    <message>
        <source>·</source>
        <translation>×</translation>
    </message>
    <message>
        <source>%1 von B: 0, nichts dazu; Zwischensumme %2</source>
        <translation>%1 of B: 0, nothing added; running total %2</translation>
    </message>
    <message>
        <source>%1 von B: %2 mal %3 gleich %4</source>
        <translation>%1 of B: %2 times %3 equals %4</translation>
    </message>
    <message>
        <source>%1: zusammen %2: schreibe %3, Übertrag %4</source>
        <translation>%1: together %2: write %3, carry %4</translation>
    </message>
    <message>
        <source>%1: zusammen %2: schreibe %3</source>
        <translation>%1: together %2: write %3</translation>
    </message>
    <message>
        <source>%1 mal %2 gleich %3</source>
        <translation>%1 times %2 equals %3</translation>
    </message>
    <message>
        <source> : %1 = %2 Rest %3</source>
        <translation> ÷ %1 = %2 r %3</translation>
    </message>
    <message>
        <source>%1 durch %2 gleich %3, %3 mal %2 gleich %4, Rest %5</source>
        <translation>%1 divided by %2 equals %3, %3 times %2 equals %4, remainder %5</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2 heruntergeholt, %3</source>
        <translation>%1: bring down %2, %3</translation>
    </message>
    <message>
        <source>Ergebnis: %1 Rest %2 (dezimal %3 Rest %4)</source>
        <translation>Result: %1 remainder %2 (decimal %3 remainder %4)</translation>
    </message>
    <message>
        <source>%1 : %2 = %3 Rest %4</source>
        <translation>%1 ÷ %2 = %3 r %4</translation>
    </message>
    <message>
        <source>%1 geteilt durch %2 gleich %3 Rest %4</source>
        <translation>%1 divided by %2 equals %3 remainder %4</translation>
    </message>
    <message>
        <source>%1 von B: 1, also A ab dieser Stelle: %2; Zwischensumme %3</source>
        <translation>%1 of B: 1, so A written from that place: %2; running total %3</translation>
    </message>
    <message>
        <source>%1 von B: %2 mal %3 gleich %4, ab dieser Stelle geschrieben: %5</source>
        <translation>%1 of B: %2 times %3 equals %4, written from that place: %5</translation>
    </message>
    <message>
        <source>Addierwerk aus %1 Volladdierern, der Übertrag nach links weitergereicht:</source>
        <translation>Adder of %1 full adders, each carry passed to the left:</translation>
    </message>
    <message>
        <source>Volladdierer %1: %2 + %3 + Übertrag %4: Summe %5, Übertrag %6 (Zeile %7)</source>
        <translation>Full adder %1: %2 + %3 + carry %4: sum %5, carry %6 (row %7)</translation>
    </message>
    <message>
        <source>Addition im Einerkomplement</source>
        <translation>Addition in one&apos;s complement</translation>
    </message>
    <message>
        <source>C = 1: Übertrag aus der obersten Spalte, Bit %1</source>
        <translation>C = 1: carry out of the top column, bit %1</translation>
    </message>
    <message>
        <source>C = 0: kein Übertrag aus der obersten Spalte, Bit %1</source>
        <translation>C = 0: no carry out of the top column, bit %1</translation>
    </message>
    <message>
        <source>C = 1: geborgt, 1 minus Übertrag 0 aus Bit %1</source>
        <translation>C = 1: borrowed, 1 minus the carry 0 out of bit %1</translation>
    </message>
    <message>
        <source>C = 0: nicht geborgt, 1 minus Übertrag 1 aus Bit %1</source>
        <translation>C = 0: nothing borrowed, 1 minus the carry 1 out of bit %1</translation>
    </message>
    <message>
        <source>C = 1: über die oberste Spalte, Bit %1, hinaus geborgt</source>
        <translation>C = 1: borrowed beyond the top column, bit %1</translation>
    </message>
    <message>
        <source>C = 0: nichts über die oberste Spalte, Bit %1, hinaus geborgt</source>
        <translation>C = 0: nothing borrowed beyond the top column, bit %1</translation>
    </message>
    <message>
        <source>V = %1: Übertrag in Bit %2 (%3) XOR aus Bit %2 (%4)</source>
        <comment>subtraction: the carries are the borrows</comment>
        <translation>V = %1: borrow into bit %2 (%3) XOR out of bit %2 (%4)</translation>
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
    <name>FractionTexts</name>
    <message>
        <source>null</source>
        <translation>zero</translation>
    </message>
    <message>
        <source>eins</source>
        <translation>one</translation>
    </message>
    <message>
        <source>zwei</source>
        <translation>two</translation>
    </message>
    <message>
        <source>drei</source>
        <translation>three</translation>
    </message>
    <message>
        <source>vier</source>
        <translation>four</translation>
    </message>
    <message>
        <source>fünf</source>
        <translation>five</translation>
    </message>
    <message>
        <source>sechs</source>
        <translation>six</translation>
    </message>
    <message>
        <source>sieben</source>
        <translation>seven</translation>
    </message>
    <message>
        <source>acht</source>
        <translation>eight</translation>
    </message>
    <message>
        <source>neun</source>
        <translation>nine</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>minus</translation>
    </message>
    <message>
        <source>Komma</source>
        <translation>point</translation>
    </message>
    <message>
        <source>%1, Periode %2</source>
        <translation>%1, period %2</translation>
    </message>
    <message>
        <source>1 Stelle</source>
        <translation>1 place</translation>
    </message>
    <message>
        <source>%1 Stellen</source>
        <translation>%1 places</translation>
    </message>
    <message>
        <source>Bitte einen Bruch eingeben, etwa 0,1, 3,75, 1/3 oder -2,5.</source>
        <translation>Please type a fraction, such as 0.1, 3.75, 1/3 or -2.5.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Ziffer, kein Komma oder Punkt und kein Bruchstrich.</source>
        <translation>“%1” is not a digit, a point, a comma or a fraction bar.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Ziffer zur Basis %2.</source>
        <translation>“%1” is not a digit in base %2.</translation>
    </message>
    <message>
        <source>Hier fehlen Ziffern: nach „%1“ oder davor.</source>
        <translation>Digits are missing here: after “%1” or before it.</translation>
    </message>
    <message>
        <source>„%1“ ist einmal zu viel: ein Komma oder ein Bruchstrich, nicht beides und nicht zweimal.</source>
        <translation>“%1” is one too many: one point or one fraction bar, not both and not twice.</translation>
    </message>
    <message>
        <source>Durch 0 kann man nicht teilen.</source>
        <translation>You cannot divide by 0.</translation>
    </message>
    <message>
        <source>Zu groß: der ganze Teil höchstens 16&apos;777&apos;215.</source>
        <translation>Too large: the whole part is at most 16,777,215.</translation>
    </message>
    <message>
        <source>Zu viele Stellen nach dem Komma für die Basis %1.</source>
        <translation>Too many places after the point for base %1.</translation>
    </message>
    <message>
        <source>Der Nenner ist zu groß: höchstens 4&apos;294&apos;967&apos;296.</source>
        <translation>The denominator is too large: at most 4,294,967,296.</translation>
    </message>
    <message>
        <source>%1 zur Basis %2</source>
        <translation>%1 in base %2</translation>
    </message>
    <message>
        <source>Als Bruch: %1</source>
        <translation>As a fraction: %1</translation>
    </message>
    <message>
        <source>Ganzer Teil: 0</source>
        <translation>Whole part: 0</translation>
    </message>
    <message>
        <source>Ganzer Teil %1, Divisionsrestverfahren:</source>
        <translation>Whole part %1, by repeated division:</translation>
    </message>
    <message>
        <source>  %1 : %2 = %3  Rest %4</source>
        <translation>  %1 ÷ %2 = %3  R %4</translation>
    </message>
    <message>
        <source>  Die Reste von unten nach oben: %1</source>
        <translation>  The remainders from bottom to top: %1</translation>
    </message>
    <message>
        <source>Kein Teil nach dem Komma</source>
        <translation>No part after the point</translation>
    </message>
    <message>
        <source>Nachkommateil %1/%2, Multiplikationsverfahren:</source>
        <translation>Fractional part %1/%2, by repeated multiplication:</translation>
    </message>
    <message>
        <source>  %1/%2 · %3 = %4 + %5/%2</source>
        <translation>  %1/%2 × %3 = %4 + %5/%2</translation>
    </message>
    <message>
        <source>  … %1 Zeilen mehr</source>
        <translation>  … %1 more lines</translation>
    </message>
    <message>
        <source>Nach %1 Stellen noch keine Wiederholung: die Periode ist länger.</source>
        <translation>No repetition after %1 places: the period is longer.</translation>
    </message>
    <message>
        <source>  Rest 0: die Darstellung endet.</source>
        <translation>  Remainder 0: the expansion ends.</translation>
    </message>
    <message>
        <source>  %1/%2 kam schon vor: ab da wiederholen sich die Ziffern.</source>
        <translation>  %1/%2 came before: from there the digits repeat.</translation>
    </message>
    <message>
        <source>Ergebnis: </source>
        <translation>Result: </translation>
    </message>
    <message>
        <source>Ergebnis %1, Länge %2</source>
        <translation>result %1, length %2</translation>
    </message>
    <message>
        <source>Ergebnis %1</source>
        <translation>result %1</translation>
    </message>
    <message>
        <source>Periode %1, Länge %2</source>
        <translation>Period %1, length %2</translation>
    </message>
    <message>
        <source>Vor der Periode: %1</source>
        <translation>Before the period: %1</translation>
    </message>
    <message>
        <source>Keine Periode: endet nach %1</source>
        <translation>No period: ends after %1</translation>
    </message>
    <message>
        <source>keine Periode</source>
        <translation>no period</translation>
    </message>
    <message>
        <source>Nach %1 nicht mehr genau zu rechnen (über 64 Bit).</source>
        <translation>After %1 no longer exact (beyond 64 bits).</translation>
    </message>
    <message>
        <source>Abgeschnitten nach %1: %2 = %3 = </source>
        <translation>Cut after %1: %2 = %3 = </translation>
    </message>
    <message>
        <source>Fehler: 0</source>
        <translation>Error: 0</translation>
    </message>
    <message>
        <source>Fehler: %1 = </source>
        <translation>Error: %1 = </translation>
    </message>
    <message>
        <source>abgeschnitten nach %1: %2, Fehler %3</source>
        <translation>cut after %1: %2, error %3</translation>
    </message>
    <message>
        <source>%1 zur Basis %2 als Summe von Potenzen:</source>
        <translation>%1 in base %2 as a sum of powers:</translation>
    </message>
    <message>
        <source>Ganzer Teil: %1</source>
        <translation>Whole part: %1</translation>
    </message>
    <message>
        <source>Nach dem Komma: </source>
        <translation>After the point: </translation>
    </message>
    <message>
        <source>  = %1</source>
        <translation>  = %1</translation>
    </message>
    <message>
        <source>Wert: %1 = </source>
        <translation>Value: %1 = </translation>
    </message>
    <message>
        <source>Wert %1</source>
        <translation>value %1</translation>
    </message>
    <message>
        <source>negative Null</source>
        <translation>negative zero</translation>
    </message>
    <message>
        <source>Null</source>
        <translation>zero</translation>
    </message>
    <message>
        <source>subnormale Zahl</source>
        <translation>subnormal number</translation>
    </message>
    <message>
        <source>normale Zahl</source>
        <translation>normal number</translation>
    </message>
    <message>
        <source>nicht normalisiert</source>
        <translation>not normalised</translation>
    </message>
    <message>
        <source>minus unendlich</source>
        <translation>minus infinity</translation>
    </message>
    <message>
        <source>plus unendlich</source>
        <translation>plus infinity</translation>
    </message>
    <message>
        <source>minus %1</source>
        <translation>minus %1</translation>
    </message>
    <message>
        <source>Kein Rundungsfehler: der Wert ist genau x</source>
        <translation>No rounding error: the value is exactly x</translation>
    </message>
    <message>
        <source>kein Rundungsfehler</source>
        <translation>no rounding error</translation>
    </message>
    <message>
        <source>Rundungsfehler: Wert − x = </source>
        <translation>Rounding error: value − x = </translation>
    </message>
    <message>
        <source>Rundungsfehler %1</source>
        <translation>rounding error %1</translation>
    </message>
    <message>
        <source>Q%1.%2 im Zweierkomplement</source>
        <translation>Q%1.%2 in two&apos;s complement</translation>
    </message>
    <message>
        <source>Q%1.%2 ohne Vorzeichen</source>
        <translation>Q%1.%2 unsigned</translation>
    </message>
    <message>
        <source>Q %1 Punkt %2 im Zweierkomplement</source>
        <translation>Q %1 point %2 in two&apos;s complement</translation>
    </message>
    <message>
        <source>Q %1 Punkt %2 ohne Vorzeichen</source>
        <translation>Q %1 point %2 unsigned</translation>
    </message>
    <message>
        <source>%1 liegt außerhalb von %2 mit %3 Bit: der Bereich ist %4 … %5.</source>
        <translation>%1 lies outside %2 in %3 bits: the range is %4 … %5.</translation>
    </message>
    <message>
        <source>%1 als Festkomma %2, %3 Bit</source>
        <translation>%1 in fixed point %2, %3 bits</translation>
    </message>
    <message>
        <source>%1 als %2, %3 Bit</source>
        <translation>%1 as %2, %3 bits</translation>
    </message>
    <message>
        <source>x = </source>
        <translation>x = </translation>
    </message>
    <message>
        <source>x · %1 = </source>
        <translation>x · %1 = </translation>
    </message>
    <message>
        <source>zwischen %1 und %2</source>
        <translation>between %1 and %2</translation>
    </message>
    <message>
        <source>Ganz: k = %1</source>
        <translation>Whole: k = %1</translation>
    </message>
    <message>
        <source>Genau in der Mitte zwischen %1 und %2: zur geraden Zahl, k = %3</source>
        <translation>Exactly halfway between %1 and %2: to the even one, k = %3</translation>
    </message>
    <message>
        <source>genau in der Mitte, zur geraden Zahl gerundet</source>
        <translation>exactly halfway, rounded to the even one</translation>
    </message>
    <message>
        <source>Zwischen %1 und %2, näher an %3: k = %3</source>
        <translation>Between %1 and %2, nearer to %3: k = %3</translation>
    </message>
    <message>
        <source>Im Zweierkomplement mit %1 Bit: %2 − %3 = %4</source>
        <translation>In two&apos;s complement in %1 bits: %2 − %3 = %4</translation>
    </message>
    <message>
        <source>Muster: %1 (hex %2)</source>
        <translation>Pattern: %1 (hex %2)</translation>
    </message>
    <message>
        <source>Muster %1</source>
        <translation>pattern %1</translation>
    </message>
    <message>
        <source>Wert: k = %1</source>
        <translation>Value: k = %1</translation>
    </message>
    <message>
        <source>Wert: k / %1 = %2 = %3</source>
        <translation>Value: k / %1 = %2 = %3</translation>
    </message>
    <message>
        <source>Bereich: %1 … %2, Schritt %3</source>
        <translation>Range: %1 … %2, step %3</translation>
    </message>
    <message>
        <source>Übernommen: das Muster %1 (%2) ist die Zahl des Fensters.</source>
        <translation>Adopted: the pattern %1 (%2) is the window&apos;s number.</translation>
    </message>
    <message>
        <source>Übernommen: das Muster %1 ist die Zahl des Fensters, als %2 %3</source>
        <translation>Adopted: the pattern %1 is the window&apos;s number, as %2 %3</translation>
    </message>
    <message>
        <source>%1 liegt außerhalb von %2, das kein ∞ hat: der Bereich ist %3 … %4.</source>
        <translation>%1 lies outside %2, which has no ∞: the range is %3 … %4.</translation>
    </message>
    <message>
        <source>%1 als Gleitkommazahl, %2</source>
        <translation>%1 in floating point, %2</translation>
    </message>
    <message>
        <source>%1 als %2</source>
        <translation>%1 as %2</translation>
    </message>
    <message>
        <source>1. Ins Binäre: </source>
        <translation>1. Into binary: </translation>
    </message>
    <message>
        <source>   Periode %1, Länge %2</source>
        <translation>   Period %1, length %2</translation>
    </message>
    <message>
        <source>binär mit einer Periode von mehr als %1 Stellen</source>
        <translation>in binary with a period of more than %1 places</translation>
    </message>
    <message>
        <source>binär mit der Periode der Länge %1</source>
        <translation>in binary with a period of length %1</translation>
    </message>
    <message>
        <source>binär mit %1 Stellen nach dem Komma</source>
        <translation>in binary with %1 places after the point</translation>
    </message>
    <message>
        <source>binär %1</source>
        <translation>in binary %1</translation>
    </message>
    <message>
        <source>2. Normalisieren: %1 · %2</source>
        <translation>2. Normalise: %1 · %2</translation>
    </message>
    <message>
        <source>   Der Betrag der Mantisse liegt zwischen 1/2 und 1</source>
        <translation>   The size of the mantissa lies between 1/2 and 1</translation>
    </message>
    <message>
        <source>normalisiert mit Exponent %1</source>
        <translation>normalised with exponent %1</translation>
    </message>
    <message>
        <source>   %1 liegt unter dem kleinsten Exponenten %2: subnormal</source>
        <translation>   %1 lies below the least exponent %2: subnormal</translation>
    </message>
    <message>
        <source>   %1 liegt unter dem kleinsten Exponenten %2: nicht normalisiert</source>
        <translation>   %1 lies below the least exponent %2: not normalised</translation>
    </message>
    <message>
        <source>unter dem kleinsten Exponenten, subnormal</source>
        <translation>below the least exponent, subnormal</translation>
    </message>
    <message>
        <source>unter dem kleinsten Exponenten, nicht normalisiert</source>
        <translation>below the least exponent, not normalised</translation>
    </message>
    <message>
        <source>   %1 liegt über dem größten Exponenten %2: Überlauf</source>
        <translation>   %1 lies above the largest exponent %2: overflow</translation>
    </message>
    <message>
        <source>3. Runden nach %1 Stellen: %2|%3 · %4</source>
        <translation>3. Round after %1 places: %2|%3 · %4</translation>
    </message>
    <message>
        <source>   Nichts weggelassen: genau</source>
        <translation>   Nothing dropped: exact</translation>
    </message>
    <message>
        <source>   Genau in der Mitte: zur geraden Mantisse aufgerundet</source>
        <translation>   Exactly halfway: rounded up to the even mantissa</translation>
    </message>
    <message>
        <source>   Genau in der Mitte: zur geraden Mantisse abgerundet</source>
        <translation>   Exactly halfway: rounded down to the even mantissa</translation>
    </message>
    <message>
        <source>   Erstes weggelassenes Bit 1, danach noch Einsen: aufgerundet</source>
        <translation>   First dropped bit 1, more ones after it: rounded up</translation>
    </message>
    <message>
        <source>   Erstes weggelassenes Bit 0: abgerundet</source>
        <translation>   First dropped bit 0: rounded down</translation>
    </message>
    <message>
        <source>   Übertrag in die nächste Zweierpotenz: %1</source>
        <translation>   Carried into the next power of two: %1</translation>
    </message>
    <message>
        <source>   = −1 · %1, im Zweierkomplement normalisiert: %2</source>
        <translation>   = −1 · %1, normalised in two&apos;s complement: %2</translation>
    </message>
    <message>
        <source>4. Packen:</source>
        <translation>4. Pack:</translation>
    </message>
    <message>
        <source>Vorzeichen %1</source>
        <translation>Sign %1</translation>
    </message>
    <message>
        <source>Exponent alle Einsen, Mantisse 0: %1∞</source>
        <translation>Exponent all ones, mantissa 0: %1∞</translation>
    </message>
    <message>
        <source>Exponent und Mantisse 0: %1</source>
        <translation>Exponent and mantissa 0: %1</translation>
    </message>
    <message>
        <source>Exponentfeld 0: subnormal</source>
        <translation>Exponent field 0: subnormal</translation>
    </message>
    <message>
        <source>Mantisse ohne verborgenes Bit: %1</source>
        <translation>Mantissa without the hidden bit: %1</translation>
    </message>
    <message>
        <source>Exponent %1 + Bias %2 = %3 = %4</source>
        <translation>Exponent %1 + bias %2 = %3 = %4</translation>
    </message>
    <message>
        <source>Mantisse ohne die führende 1: %1</source>
        <translation>Mantissa without the leading 1: %1</translation>
    </message>
    <message>
        <source>V</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation>Exponent</translation>
    </message>
    <message>
        <source>Mantisse</source>
        <translation>Mantissa</translation>
    </message>
    <message>
        <source>Mantisse 0 und Exponent 0: die Null</source>
        <translation>Mantissa 0 and exponent 0: zero</translation>
    </message>
    <message>
        <source>Mantisse %1/%2 im Zweierkomplement: %3</source>
        <translation>Mantissa %1/%2 in two&apos;s complement: %3</translation>
    </message>
    <message>
        <source>Exponent %1 im Zweierkomplement: %2</source>
        <translation>Exponent %1 in two&apos;s complement: %2</translation>
    </message>
    <message>
        <source>Muster hex %1</source>
        <translation>pattern hex %1</translation>
    </message>
    <message>
        <source>Wert: %1</source>
        <translation>Value: %1</translation>
    </message>
    <message>
        <source>Überlauf: jenseits des größten Werts %1, also %2</source>
        <translation>Overflow: beyond the largest value %1, so %2</translation>
    </message>
    <message>
        <source>Wert %1, Überlauf</source>
        <translation>value %1, overflow</translation>
    </message>
    <message>
        <source>Wert: </source>
        <translation>Value: </translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>Wert %1, %2</source>
        <translation>value %1, %2</translation>
    </message>
    <message>
        <source>Unterlauf: x wird 0 (die kleinste positive Zahl ist %1)</source>
        <translation>Underflow: x becomes 0 (the least positive number is %1)</translation>
    </message>
    <message>
        <source>Unterlauf</source>
        <translation>underflow</translation>
    </message>
    <message>
        <source>Unterlauf in die subnormalen Zahlen: weniger gültige Stellen</source>
        <translation>Underflow into the subnormal numbers: fewer significant places</translation>
    </message>
    <message>
        <source>Unterlauf in die subnormalen Zahlen</source>
        <translation>underflow into the subnormal numbers</translation>
    </message>
    <message>
        <source>Übernommen: das Muster %1 (hex %2, %3) ist die Zahl des Fensters.</source>
        <translation>Adopted: the pattern %1 (hex %2, %3) is the window&apos;s number.</translation>
    </message>
    <message>
        <source>Übernommen: das Muster hex %1 ist die Zahl des Fensters, als %2 %3</source>
        <translation>Adopted: the pattern hex %1 is the window&apos;s number, as %2 %3</translation>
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
    <name>OnesComplementTexts</name>
    <message>
        <source>Einerrücklauf: kein Übertrag aus Bit %1, %2 plus 0 bleibt %2</source>
        <translation>End-around carry: no carry out of bit %1, %2 plus 0 stays %2</translation>
    </message>
    <message>
        <source>Einerrücklauf: der Übertrag 1 aus Bit %1 kommt zur Einerstelle: %2 plus 1 gleich %3</source>
        <translation>End-around carry: the carry 1 out of bit %1 goes to the ones place: %2 plus 1 equals %3</translation>
    </message>
    <message>
        <source>Addition im Einerkomplement in %1 Bit:</source>
        <translation>Addition in one&apos;s complement in %1 bits:</translation>
    </message>
    <message>
        <source>Es zählen die unteren %1 Bit:</source>
        <translation>The low %1 bits count:</translation>
    </message>
    <message>
        <source>A = %1, gelesen %2</source>
        <translation>A = %1, read as %2</translation>
    </message>
    <message>
        <source>B = %1, gelesen %2</source>
        <translation>B = %1, read as %2</translation>
    </message>
    <message>
        <source>Ergebnis: %1, gelesen %2</source>
        <translation>Result: %1, read as %2</translation>
    </message>
    <message>
        <source>%1 plus %2 gleich %3, im Einerkomplement %4 plus %5 gleich %6</source>
        <translation>%1 plus %2 equals %3, in one&apos;s complement %4 plus %5 equals %6</translation>
    </message>
    <message>
        <source>Flags im Einerkomplement in %1 Bit:</source>
        <translation>Flags in one&apos;s complement in %1 bits:</translation>
    </message>
    <message>
        <source>C = 1: Übertrag aus Bit %1, als Einerrücklauf zurückaddiert</source>
        <translation>C = 1: carry out of bit %1, added back as the end-around carry</translation>
    </message>
    <message>
        <source>C = 0: kein Übertrag aus Bit %1</source>
        <translation>C = 0: no carry out of bit %1</translation>
    </message>
    <message>
        <source>V = 0: A und B haben verschiedene Vorzeichenbits, die Summe passt immer</source>
        <translation>V = 0: A and B have different sign bits, so the sum always fits</translation>
    </message>
    <message>
        <source>V = 1: A und B haben das Vorzeichenbit %1, das Ergebnis %2</source>
        <translation>V = 1: A and B have the sign bit %1, the result %2</translation>
    </message>
    <message>
        <source>V = 0: A, B und das Ergebnis haben das Vorzeichenbit %1</source>
        <translation>V = 0: A, B and the result have the sign bit %1</translation>
    </message>
    <message>
        <source>N = %1: oberstes Bit des Ergebnisses, Bit %2</source>
        <translation>N = %1: top bit of the result, bit %2</translation>
    </message>
    <message>
        <source>Z = 1: das Ergebnis ist −0, alle %1 Bit 1</source>
        <translation>Z = 1: the result is −0, all %1 bits 1</translation>
    </message>
    <message>
        <source>Z = 1: alle %1 Bit des Ergebnisses sind 0</source>
        <translation>Z = 1: all %1 bits of the result are 0</translation>
    </message>
    <message>
        <source>Z = 0: das Ergebnis ist weder +0 noch −0</source>
        <translation>Z = 0: the result is neither +0 nor −0</translation>
    </message>
    <message>
        <source>%1 im Einerkomplement: stimmt, V = 0</source>
        <translation>%1 in one&apos;s complement: correct, V = 0</translation>
    </message>
    <message>
        <source>%1 im Einerkomplement: Überlauf, %2 liegt außerhalb von %3 bis %4, V = 1</source>
        <translation>%1 in one&apos;s complement: overflow, %2 lies outside %3 to %4, V = 1</translation>
    </message>
    <message>
        <source>Im Einerkomplement ist C der Einerrücklauf, V kommt aus den Vorzeichenbits wie im Zweierkomplement, und Z gilt für +0 und −0.</source>
        <translation>In one&apos;s complement C is the end-around carry, V comes from the sign bits as in two&apos;s complement, and Z holds for +0 and −0.</translation>
    </message>
</context>
<context>
    <name>PointTaskTexts</name>
    <message>
        <source>Komma</source>
        <translation>point</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>minus</translation>
    </message>
    <message>
        <source>minus %1</source>
        <translation>minus %1</translation>
    </message>
    <message>
        <source>%1 durch %2</source>
        <translation>%1 over %2</translation>
    </message>
    <message>
        <source>Aufgabe %1: %2 als Binärzahl mit %3 Stellen nach dem Komma</source>
        <translation>Task %1: write %2 in binary, to %3 places after the point</translation>
    </message>
    <message>
        <source>Aufgabe %1: %2 (Binärzahl) als Dezimalzahl</source>
        <translation>Task %1: convert %2 (binary) to decimal</translation>
    </message>
    <message>
        <source>Aufgabe %1: %2 (Q%3.%4 im Zweierkomplement) als Dezimalzahl</source>
        <translation>Task %1: convert %2 (Q%3.%4, two&apos;s complement) to decimal</translation>
    </message>
    <message>
        <source>Aufgabe %1: %2 (Q%3.%4 ohne Vorzeichen) als Dezimalzahl</source>
        <translation>Task %1: convert %2 (Q%3.%4, unsigned) to decimal</translation>
    </message>
    <message>
        <source>Aufgabe %1: %2 als Q%3.%4 im Zweierkomplement (%5 Bit)</source>
        <translation>Task %1: write %2 as Q%3.%4 in two&apos;s complement (%5 bits)</translation>
    </message>
    <message>
        <source>Aufgabe %1: %2 als Q%3.%4 ohne Vorzeichen (%5 Bit)</source>
        <translation>Task %1: write %2 as Q%3.%4, unsigned (%5 bits)</translation>
    </message>
    <message>
        <source>negativ</source>
        <translation>negative</translation>
    </message>
    <message>
        <source>positiv</source>
        <translation>positive</translation>
    </message>
    <message>
        <source>Falsch: Die Bits stimmen, das Komma steht nach %1 Bit. Hilfe: %2</source>
        <translation>Not quite: the bits are right, but the point comes after %1 bits. Help: %2</translation>
    </message>
    <message>
        <source>Falsch: Die Ziffern stimmen, das Komma nicht. Hilfe: %1</source>
        <translation>Not quite: the digits are right, the point is not. Help: %1</translation>
    </message>
    <message>
        <source>Falsch: Der Bruch hat einen anderen Wert. Hilfe: %1</source>
        <translation>Not quite: that fraction has another value. Help: %1</translation>
    </message>
    <message>
        <source>Gefragt sind nur die Ziffern der Periode, ohne Komma.</source>
        <translation>Only the digits of the period are asked for, without a point.</translation>
    </message>
    <message>
        <source>Gefragt sind die Binärziffern mit Komma, kein Bruch mit Strich.</source>
        <translation>The binary digits with a point are asked for, not a fraction with a slash.</translation>
    </message>
    <message>
        <source>Multiplikationsverfahren</source>
        <translation>Repeated multiplication</translation>
    </message>
    <message>
        <source>Summe der Zweierpotenzen</source>
        <translation>Sum of powers of two</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Aufgabe %1: Periode von %2 zur Basis %3, ab ihrem Beginn</source>
        <translation>Task %1: the period of %2 in base %3, from where it begins</translation>
    </message>
    <message>
        <source>Aufgabe %1: Muster %2, %3, als Dezimalzahl</source>
        <translation>Task %1: convert the pattern %2, %3, to decimal</translation>
    </message>
    <message>
        <source>Aufgabe %1: %2 als Muster, %3</source>
        <translation>Task %1: write %2 as a pattern, %3</translation>
    </message>
    <message>
        <source>Aufgabe %1: Mantisse %2, Exponent %3 normalisieren, %4</source>
        <translation>Task %1: normalise mantissa %2, exponent %3, %4</translation>
    </message>
    <message>
        <source>Aufgabe %1: %2 %3 normalisieren, %4</source>
        <translation>Task %1: normalise %2 %3, %4</translation>
    </message>
    <message>
        <source>%1: %2 mal %3 gleich %4 plus %5, die erste Stelle nach dem Komma ist %6</source>
        <translation>%1: %2 times %3 equals %4 plus %5, so the first place after the point is %6</translation>
    </message>
    <message>
        <source>%1: %2 · %3 = %4 + %5, erste Stelle nach dem Komma %6</source>
        <translation>%1: %2 × %3 = %4 + %5, first place after the point %6</translation>
    </message>
    <message>
        <source>%1: %2 gleich %3, die erste Stelle nach dem Komma zählt %4 mal %5</source>
        <translation>%1: %2 equals %3, the first place after the point counts %4 times %5</translation>
    </message>
    <message>
        <source>%1: %2 = %3, erste Stelle nach dem Komma %4 · %5</source>
        <translation>%1: %2 = %3, first place after the point %4 × %5</translation>
    </message>
    <message>
        <source>%1: das Muster im Zweierkomplement als ganze Zahl: k gleich %2, der Wert ist k durch %3</source>
        <translation>%1: the pattern as a whole number in two&apos;s complement: k equals %2, the value is k over %3</translation>
    </message>
    <message>
        <source>%1: das Muster als ganze Zahl: k gleich %2, der Wert ist k durch %3</source>
        <translation>%1: the pattern as a whole number: k equals %2, the value is k over %3</translation>
    </message>
    <message>
        <source>%1: Muster im Zweierkomplement als ganze Zahl k = %2, Wert k / %3</source>
        <translation>%1: pattern as a whole number in two&apos;s complement k = %2, value k / %3</translation>
    </message>
    <message>
        <source>%1: Muster als ganze Zahl k = %2, Wert k / %3</source>
        <translation>%1: pattern as a whole number k = %2, value k / %3</translation>
    </message>
    <message>
        <source>%1: %2 mal %3 gleich %4, das Muster ist %4 im %5-Bit-Zweierkomplement</source>
        <translation>%1: %2 times %3 equals %4, the pattern is %4 in %5-bit two&apos;s complement</translation>
    </message>
    <message>
        <source>%1: %2 mal %3 gleich %4, das Muster ist %4 in %5 Bit</source>
        <translation>%1: %2 times %3 equals %4, the pattern is %4 in %5 bits</translation>
    </message>
    <message>
        <source>%1: %2 · %3 = %4, Muster: %4 im %5-Bit-Zweierkomplement</source>
        <translation>%1: %2 × %3 = %4, pattern: %4 in %5-bit two&apos;s complement</translation>
    </message>
    <message>
        <source>%1: %2 · %3 = %4, Muster: %4 in %5 Bit</source>
        <translation>%1: %2 × %3 = %4, pattern: %4 in %5 bits</translation>
    </message>
    <message>
        <source>%1: Vorzeichen %2, %3, Exponentfeld %4 subnormal: 1 minus %5 gleich %6</source>
        <translation>%1: sign %2, %3, exponent field %4 subnormal: 1 minus %5 equals %6</translation>
    </message>
    <message>
        <source>%1: Vorzeichen %2 (%3), Exponentfeld %4 subnormal: 1 − %5 = %6</source>
        <translation>%1: sign %2 (%3), exponent field %4 subnormal: 1 − %5 = %6</translation>
    </message>
    <message>
        <source>%1: Vorzeichen %2, %3, Exponentfeld %4 gleich %5, minus Bias %6 gleich %7</source>
        <translation>%1: sign %2, %3, exponent field %4 equals %5, minus the bias %6 equals %7</translation>
    </message>
    <message>
        <source>%1: Vorzeichen %2 (%3), Exponentfeld %4 = %5, minus Bias %6 = %7</source>
        <translation>%1: sign %2 (%3), exponent field %4 = %5, minus bias %6 = %7</translation>
    </message>
    <message>
        <source>%1: %2 gleich %3 mal %4, normalisiert mit einer 1 vor dem Komma</source>
        <translation>%1: %2 equals %3 times %4, normalised with a 1 before the point</translation>
    </message>
    <message>
        <source>%1: %2 = %3 · %4, normalisiert: eine 1 vor dem Komma</source>
        <translation>%1: %2 = %3 × %4, normalised: a 1 before the point</translation>
    </message>
    <message>
        <source>%1: Mantisse %2 um eine Stelle nach links, Exponent um 1 kleiner</source>
        <translation>%1: mantissa %2 one place to the left, exponent 1 less</translation>
    </message>
    <message>
        <source>%1: Mantisse %2 um %3 Stellen nach links, Exponent um %3 kleiner</source>
        <translation>%1: mantissa %2 %3 places to the left, exponent %3 less</translation>
    </message>
    <message>
        <source>Falsch: Die Bits stimmen, aber ein Muster hat kein Komma. Hilfe: %1</source>
        <translation>Not quite: the bits are right, but a pattern has no point. Help: %1</translation>
    </message>
    <message>
        <source>Falsch: Die Ziffern wiederholen sich, die Periode beginnt aber früher. Hilfe: %1</source>
        <translation>Not quite: these digits do repeat, but the period begins earlier. Help: %1</translation>
    </message>
</context>
<context>
    <name>PointTexts</name>
    <message>
        <source>minus </source>
        <translation>minus </translation>
    </message>
    <message>
        <source>,</source>
        <extracomment>The decimal mark of a number with a point: a comma in German, a point in English.</extracomment>
        <translation>.</translation>
    </message>
    <message>
        <source>minus %1</source>
        <translation>minus %1</translation>
    </message>
    <message>
        <source>%1 durch %2</source>
        <translation>%1 over %2</translation>
    </message>
    <message>
        <source>2 hoch minus %1</source>
        <translation>2 to the power of minus %1</translation>
    </message>
    <message>
        <source>2 hoch %1</source>
        <translation>2 to the power of %1</translation>
    </message>
    <message>
        <source>Half (IEEE 754, 1-5-10)</source>
        <translation>Half precision (IEEE 754, 1-5-10)</translation>
    </message>
    <message>
        <source>bfloat16 (1-8-7)</source>
        <translation>bfloat16 (1-8-7)</translation>
    </message>
    <message>
        <source>Modellformat 1-3-4</source>
        <translation>Model format 1-3-4</translation>
    </message>
    <message>
        <source>Modellformat 1-4-3</source>
        <translation>Model format 1-4-3</translation>
    </message>
    <message>
        <source>Prüfungsformat 8 + 4</source>
        <translation>Exam format 8 + 4</translation>
    </message>
    <message>
        <source>Prüfungsformat 10 + 6</source>
        <translation>Exam format 10 + 6</translation>
    </message>
    <message>
        <source>Prüfungsformat 16 + 8</source>
        <translation>Exam format 16 + 8</translation>
    </message>
    <message>
        <source>Q%1.%2 im Zweierkomplement, die unteren %3 Bit</source>
        <translation>Q%1.%2 in two&apos;s complement, the low %3 bits</translation>
    </message>
    <message>
        <source>Q%1.%2 ohne Vorzeichen, die unteren %3 Bit</source>
        <translation>Q%1.%2 unsigned, the low %3 bits</translation>
    </message>
    <message>
        <source>%1 Stellen vor dem Komma (die erste ist das Vorzeichenbit), %2 danach</source>
        <translation>%1 places before the binary point (the first is the sign bit), %2 after it</translation>
    </message>
    <message>
        <source>%1 Stellen vor dem Komma, %2 danach</source>
        <translation>%1 places before the binary point, %2 after it</translation>
    </message>
    <message>
        <source>Muster: %1</source>
        <translation>Pattern: %1</translation>
    </message>
    <message>
        <source>Ganze Zahl k im Zweierkomplement: %1</source>
        <translation>Integer k in two&apos;s complement: %1</translation>
    </message>
    <message>
        <source>Ganze Zahl k: %1</source>
        <translation>Integer k: %1</translation>
    </message>
    <message>
        <source>Wert: k = %1</source>
        <translation>Value: k = %1</translation>
    </message>
    <message>
        <source>Wert: k / %1 = %2 = %3 = %4</source>
        <translation>Value: k / %1 = %2 = %3 = %4</translation>
    </message>
    <message>
        <source>Wert: k / %1 = %2 = %3</source>
        <translation>Value: k / %1 = %2 = %3</translation>
    </message>
    <message>
        <source>Auflösung: %1 = %2 = %3</source>
        <translation>Resolution: %1 = %2 = %3</translation>
    </message>
    <message>
        <source>Bereich: %1 … %2</source>
        <translation>Range: %1 … %2</translation>
    </message>
    <message>
        <source>Q %1 Punkt %2 im Zweierkomplement, %3 Bit</source>
        <translation>Q %1 point %2 in two&apos;s complement, %3 bits</translation>
    </message>
    <message>
        <source>Q %1 Punkt %2 ohne Vorzeichen, %3 Bit</source>
        <translation>Q %1 point %2 unsigned, %3 bits</translation>
    </message>
    <message>
        <source>Komma </source>
        <translation>point </translation>
    </message>
    <message>
        <source>Muster %1</source>
        <translation>pattern %1</translation>
    </message>
    <message>
        <source>ganze Zahl %1</source>
        <translation>integer %1</translation>
    </message>
    <message>
        <source>Wert %1 durch %2 gleich %3</source>
        <translation>value %1 over %2 equals %3</translation>
    </message>
    <message>
        <source>Auflösung %1 gleich %2</source>
        <translation>resolution %1 equals %2</translation>
    </message>
    <message>
        <source>Bereich %1 bis %2</source>
        <translation>range %1 to %2</translation>
    </message>
    <message>
        <source>Kein größerer Wert im Format</source>
        <translation>No larger value in the format</translation>
    </message>
    <message>
        <source>Kein kleinerer Wert im Format</source>
        <translation>No smaller value in the format</translation>
    </message>
    <message>
        <source>Nächstgrößerer Wert: %1 (Muster %2 hex), Abstand %3</source>
        <translation>Next larger value: %1 (pattern %2 hex), gap %3</translation>
    </message>
    <message>
        <source>Nächstkleinerer Wert: %1 (Muster %2 hex), Abstand %3</source>
        <translation>Next smaller value: %1 (pattern %2 hex), gap %3</translation>
    </message>
    <message>
        <source>kein größerer Wert</source>
        <translation>no larger value</translation>
    </message>
    <message>
        <source>kein kleinerer Wert</source>
        <translation>no smaller value</translation>
    </message>
    <message>
        <source>nächstgrößer %1, Abstand %2</source>
        <translation>next larger %1, gap %2</translation>
    </message>
    <message>
        <source>nächstkleiner %1, Abstand %2</source>
        <translation>next smaller %1, gap %2</translation>
    </message>
    <message>
        <source>negative Null</source>
        <translation>negative zero</translation>
    </message>
    <message>
        <source>positive Null</source>
        <translation>positive zero</translation>
    </message>
    <message>
        <source>subnormale Zahl</source>
        <translation>subnormal number</translation>
    </message>
    <message>
        <source>normale Zahl</source>
        <translation>normal number</translation>
    </message>
    <message>
        <source>nicht normalisiert</source>
        <translation>not normalised</translation>
    </message>
    <message>
        <source>minus unendlich</source>
        <translation>minus infinity</translation>
    </message>
    <message>
        <source>plus unendlich</source>
        <translation>plus infinity</translation>
    </message>
    <message>
        <source>NaN (keine Zahl), still</source>
        <translation>NaN (not a number), quiet</translation>
    </message>
    <message>
        <source>NaN (keine Zahl), signalisierend</source>
        <translation>NaN (not a number), signalling</translation>
    </message>
    <message>
        <source>V</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation>Exponent</translation>
    </message>
    <message>
        <source>Mantisse</source>
        <translation>Mantissa</translation>
    </message>
    <message>
        <source>Vorzeichen 0: positiv</source>
        <translation>Sign 0: positive</translation>
    </message>
    <message>
        <source>Vorzeichen 1: negativ</source>
        <translation>Sign 1: negative</translation>
    </message>
    <message>
        <source>Mantisse 0: unendlich</source>
        <translation>Mantissa 0: infinity</translation>
    </message>
    <message>
        <source>Mantisse nicht 0: NaN, keine Zahl</source>
        <translation>Mantissa not 0: NaN, not a number</translation>
    </message>
    <message>
        <source>Wert: %1, %2</source>
        <translation>Value: %1, %2</translation>
    </message>
    <message>
        <source>Wert: %1%2/%3 · %4 = %5</source>
        <translation>Value: %1%2/%3 · %4 = %5</translation>
    </message>
    <message>
        <source>Wert: Mantisse 0, also 0</source>
        <translation>Value: mantissa 0, so 0</translation>
    </message>
    <message>
        <source>Wert: %1/%2 · %3 = %4</source>
        <translation>Value: %1/%2 · %3 = %4</translation>
    </message>
    <message>
        <source>Normalisiert: die ersten beiden Mantissenbits sind verschieden</source>
        <translation>Normalised: the first two mantissa bits differ</translation>
    </message>
    <message>
        <source>Nicht normalisiert: die ersten beiden Mantissenbits sind gleich</source>
        <translation>Not normalised: the first two mantissa bits are equal</translation>
    </message>
    <message>
        <source>Normalform: Mantisse %1 Stellen nach links, Exponent %1 kleiner:</source>
        <translation>Normalised form: mantissa %1 places to the left, exponent %1 less:</translation>
    </message>
    <message>
        <source>Der kleinste Exponent lässt nur %1 Stellen nach links zu:</source>
        <translation>The least exponent allows only %1 places to the left:</translation>
    </message>
    <message>
        <source>%1, die unteren %2 Bit</source>
        <translation>%1, the low %2 bits</translation>
    </message>
    <message>
        <source>%1 Exponentbits mit Bias %2, %3 Mantissenbits</source>
        <translation>%1 exponent bits with bias %2, %3 mantissa bits</translation>
    </message>
    <message>
        <source>Mantisse %1 Bit und Exponent %2 Bit, beide im Zweierkomplement</source>
        <translation>Mantissa %1 bits and exponent %2 bits, both in two&apos;s complement</translation>
    </message>
    <message>
        <source>%1, %2 Bit</source>
        <translation>%1, %2 bits</translation>
    </message>
    <message>
        <source>Vorzeichen %1, Exponent %2, Mantisse %3</source>
        <translation>sign %1, exponent %2, mantissa %3</translation>
    </message>
    <message>
        <source>Exponent %1 minus Bias %2 gleich %3</source>
        <translation>exponent %1 minus bias %2 equals %3</translation>
    </message>
    <message>
        <source>Mantisse mit verborgenem Bit 1 Komma %1</source>
        <translation>mantissa with hidden bit 1 point %1</translation>
    </message>
    <message>
        <source>Exponentfeld 0: subnormal, Exponent %1</source>
        <translation>exponent field 0: subnormal, exponent %1</translation>
    </message>
    <message>
        <source>Mantisse %1, Exponent %2</source>
        <translation>mantissa %1, exponent %2</translation>
    </message>
    <message>
        <source>Komma</source>
        <translation>point</translation>
    </message>
    <message>
        <source>Mantisse %1 durch %2, Exponent %3</source>
        <translation>mantissa %1 over %2, exponent %3</translation>
    </message>
    <message>
        <source>Wert %1, %2</source>
        <translation>value %1, %2</translation>
    </message>
    <message>
        <source>normalisiert: Mantisse %1 Stellen nach links</source>
        <translation>normalised: mantissa %1 places to the left</translation>
    </message>
    <message>
        <source>nur %1 Stellen nach links möglich</source>
        <translation>only %1 places to the left possible</translation>
    </message>
    <message>
        <source>%1 mal %2</source>
        <translation>%1 times %2</translation>
    </message>
    <message>
        <source>Auflösung: 1</source>
        <translation>Resolution: 1</translation>
    </message>
    <message>
        <source>Exponent %1: alle Einsen, besonderer Wert</source>
        <translation>Exponent %1: all ones, a special value</translation>
    </message>
    <message>
        <source>Exponent %1 = 0: Null oder subnormal, e = 1 − %2 = %3</source>
        <translation>Exponent %1 = 0: zero or subnormal, e = 1 − %2 = %3</translation>
    </message>
    <message>
        <source>Mantisse mit verborgenem Bit 0: 0%1%2 = %3/%4</source>
        <translation>Mantissa with hidden bit 0: 0%1%2 = %3/%4</translation>
    </message>
    <message>
        <source>Exponent %1 = %2, minus Bias %3: e = %4</source>
        <translation>Exponent %1 = %2, minus bias %3: e = %4</translation>
    </message>
    <message>
        <source>Mantisse mit verborgenem Bit 1: 1%1%2 = %3/%4</source>
        <translation>Mantissa with hidden bit 1: 1%1%2 = %3/%4</translation>
    </message>
    <message>
        <source>Mantisse im Zweierkomplement: %1 = %2/%3</source>
        <translation>Mantissa in two&apos;s complement: %1 = %2/%3</translation>
    </message>
    <message>
        <source>Exponent im Zweierkomplement: %1 = %2</source>
        <translation>Exponent in two&apos;s complement: %1 = %2</translation>
    </message>
    <message>
        <source>Wert %1</source>
        <translation>value %1</translation>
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
    <message>
        <source>%1: %2 ist nicht negativ: Das Muster ist %2 als Binärzahl, vorn mit Nullen auf %3 Bit aufgefüllt.</source>
        <translation>%1: %2 is not negative, so the pattern is %2 in binary, padded with leading zeros to %3 bits.</translation>
    </message>
    <message>
        <source>%1: Vorzeichenbit 0, also nicht negativ: Der Wert ist das Muster als Binärzahl gelesen.</source>
        <translation>%1: sign bit 0, so not negative. The value is the pattern read as a binary number.</translation>
    </message>
    <message>
        <source>Aufgabe %1: %2 in %3 Bit als Vorzeichen und Betrag (binär)</source>
        <translation>Task %1: write %2 in %3-bit sign and magnitude (binary)</translation>
    </message>
    <message>
        <source>Aufgabe %1: %2 (%3 Bit, Vorzeichen und Betrag) als Dezimalzahl</source>
        <translation>Task %1: convert %2 (%3 bits, sign and magnitude) to decimal</translation>
    </message>
    <message>
        <source>Aufgabe %1: %2 als %3-Bit-Einerkomplement (binär)</source>
        <translation>Task %1: write %2 in %3-bit one&apos;s complement (binary)</translation>
    </message>
    <message>
        <source>Aufgabe %1: %2 (%3 Bit, Einerkomplement) als Dezimalzahl</source>
        <translation>Task %1: convert %2 (%3 bits, one&apos;s complement) to decimal</translation>
    </message>
    <message>
        <source>%1: Vorzeichenbit 1, also negativ. Der Betrag in den %2 Bit dahinter: %3</source>
        <translation>%1: sign bit 1, so negative. The magnitude in the %2 bits after it: %3</translation>
    </message>
    <message>
        <source>Stufe %1 erreicht: %2.</source>
        <translation>Level %1 reached: %2.</translation>
    </message>
    <message>
        <source>Umwandeln</source>
        <translation>Conversions</translation>
    </message>
    <message>
        <source>Zahlen mit Vorzeichen</source>
        <translation>Signed numbers</translation>
    </message>
    <message>
        <source>Zeichen und Codes</source>
        <translation>Characters and codes</translation>
    </message>
    <message>
        <source>Kommazahlen</source>
        <translation>Numbers with a point</translation>
    </message>
    <message>
        <source>%1 (Stufe %2)</source>
        <translation>%1 (level %2)</translation>
    </message>
    <message>
        <source>%1 (Stufen %2)</source>
        <translation>%1 (levels %2)</translation>
    </message>
    <message>
        <source>Zahlen bis %1</source>
        <translation>numbers up to %1</translation>
    </message>
    <message>
        <source>Zahlen mit Vorzeichen in %1 Bit</source>
        <translation>signed numbers in %1 bits</translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <comment>the last two of a list of levels</comment>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>Zeichen und Codes</source>
        <comment>what a level asks</comment>
        <translation>characters and codes</translation>
    </message>
    <message>
        <source>Kommazahlen</source>
        <comment>what a level asks</comment>
        <translation>numbers with a point</translation>
    </message>
    <message>
        <source>%1 bis %2</source>
        <comment>a range of levels</comment>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>Multiplikationsverfahren</source>
        <translation>Repeated multiplication</translation>
    </message>
    <message>
        <source>Summe der Zweierpotenzen</source>
        <translation>Sum of powers of two</translation>
    </message>
    <message>
        <source>Aufgabe %1: %2 mal %3, als %4</source>
        <translation>Task %1: %2 times %3, in %4</translation>
    </message>
    <message>
        <source>Aufgabe %1: %2 geteilt durch %3, als %4 mit Rest</source>
        <translation>Task %1: %2 divided by %3, in %4 with remainder</translation>
    </message>
    <message>
        <source>Aufgabe %1: %2 %3 %4 in %5 Bit: Welche Flags sind gesetzt?</source>
        <translation>Task %1: %2 %3 %4 in %5 bits: which flags are set?</translation>
    </message>
    <message>
        <source>Aufgabe %1: %2 plus %3 in %4 Bit: Welche Flags sind gesetzt?</source>
        <translation>Task %1: %2 plus %3 in %4 bits: which flags are set?</translation>
    </message>
    <message>
        <source>Aufgabe %1: %2 minus %3 in %4 Bit: Welche Flags sind gesetzt?</source>
        <translation>Task %1: %2 minus %3 in %4 bits: which flags are set?</translation>
    </message>
    <message>
        <source>Schriftliche Multiplikation</source>
        <translation>Written multiplication</translation>
    </message>
    <message>
        <source>Schriftliche Division</source>
        <translation>Written division</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Flags</translation>
    </message>
    <message>
        <source>Ohne und mit Vorzeichen</source>
        <translation>Unsigned and signed</translation>
    </message>
    <message>
        <source>Aufgabe %1: %2 %3 %4 in %5 Bit: ohne und mit Vorzeichen?</source>
        <translation>Task %1: %2 %3 %4 in %5 bits: unsigned and signed?</translation>
    </message>
    <message>
        <source>Aufgabe %1: %2 plus %3 in %4 Bit: ohne und mit Vorzeichen?</source>
        <translation>Task %1: %2 plus %3 in %4 bits: unsigned and signed?</translation>
    </message>
    <message>
        <source>Aufgabe %1: %2 minus %3 in %4 Bit: ohne und mit Vorzeichen?</source>
        <translation>Task %1: %2 minus %3 in %4 bits: unsigned and signed?</translation>
    </message>
    <message>
        <source>Falsch. Hilfe: %1</source>
        <translation>Not quite. Help: %1</translation>
    </message>
</context>
<context>
    <name>QuestionBankTexts</name>
    <message>
        <source>Zahlensysteme</source>
        <translation>Number systems</translation>
    </message>
    <message>
        <source>Stufe %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>„Erneut versuchen“</source>
        <translation>“Try again”</translation>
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
    <message>
        <source>Zeichen %1 (%2): %3</source>
        <translation>Character %1 (%2): %3</translation>
    </message>
    <message>
        <source>„%1“ ist das Zeichen %2 (%3): %4</source>
        <translation>“%1” is the character %2 (%3): %4</translation>
    </message>
    <message>
        <source>Nach „U+“ fehlen die Ziffern.</source>
        <translation>The digits are missing after “U+”.</translation>
    </message>
    <message>
        <source>Nach „U+“ stehen 1 bis 6 Hexadezimalziffern, etwa U+20AC.</source>
        <translation>“U+” is followed by 1 to 6 hexadecimal digits, as in U+20AC.</translation>
    </message>
    <message>
        <source>Kein Codepunkt: höchstens U+10FFFF (als Zahl #%1 eingeben).</source>
        <translation>Not a code point: U+10FFFF at most (enter it as the number #%1).</translation>
    </message>
    <message>
        <source>„%1“ sind %2 Zeichen (%3): als Zeichen bitte nur eines.</source>
        <translation>“%1” is %2 characters (%3): please give only one character.</translation>
    </message>
    <message>
        <source>Brüche liest die Ansicht Brüche (%1).</source>
        <translation>Fractions are read in the Fractions view (%1).</translation>
    </message>
    <message>
        <source>(als Zeichen: %1)</source>
        <translation>(as a character: %1)</translation>
    </message>
    <message>
        <source>Dort wird ein Dezimalbruch auch zum Muster in Festkomma oder Gleitkomma, das %1 als Zahl übernimmt.</source>
        <translation>There a decimal fraction also becomes a pattern in fixed or floating point, which %1 adopts as the number.</translation>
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
        <source>Aufruf: velmiro [--zahl N] [--basis B] [--zoom F] [--ueben [--schriftlich] [--stufe S] [--seed Z]]</source>
        <translation>Usage: velmiro [--number N] [--base B] [--zoom F] [--practice [--written] [--level S] [--seed Z]]</translation>
    </message>
    <message>
        <source>--schriftlich, --written</source>
        <translation>--written, --schriftlich</translation>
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
        <source>Eine vorhandene gewöhnliche Datei ersetzen, auch wenn sie kein PDF von Velmiro ist oder seither verändert wurde; einen Ordner, ein Gerät oder einen Verweis nie.</source>
        <translation>Replace an existing regular file even if it is not a PDF written by Velmiro or has been changed since; never a folder, a device or a link.</translation>
    </message>
    <message>
        <source>--nur-loesungen, --solutions-only</source>
        <translation>--solutions-only, --nur-loesungen</translation>
    </message>
    <message>
        <source>Nur das Lösungsblatt schreiben, ohne die Seiten der Aufgaben (ohne --loesungen und --nur-loesungen nur die Aufgaben).</source>
        <translation>Write the solution sheet alone, without the pages of tasks (without --solutions and --solutions-only, the tasks alone).</translation>
    </message>
    <message>
        <source>--gruppen, --groups</source>
        <translation>--groups, --gruppen</translation>
    </message>
    <message>
        <source>Zwei Gruppen, A und B: andere Aufgaben derselben Arten, Basen und Stufe, die Gruppe B aus einem vom Startwert abgeleiteten; ein Lösungsblatt für beide.</source>
        <translation>Two groups, A and B: different tasks of the same kinds, bases and level, group B drawn from a seed derived from the given one; one solution sheet for both.</translation>
    </message>
    <message>
        <source>die Umwandlungen der Stufen 1 bis 5</source>
        <translation>the conversions of levels 1 to 5</translation>
    </message>
    <message>
        <source>beide Arten zum Zweierkomplement (Stufen 6 und 7)</source>
        <translation>both kinds of two&apos;s complement task (levels 6 and 7)</translation>
    </message>
    <message>
        <source>alle Arten, wie ohne --arten</source>
        <translation>every kind, as without --kinds</translation>
    </message>
    <message>
        <source>Arten für --arten (durch Kommas getrennt):</source>
        <translation>Kinds for --kinds (separated by commas):</translation>
    </message>
    <message>
        <source>--arten LISTE, --kinds LISTE</source>
        <translation>--kinds LIST, --arten LIST</translation>
    </message>
    <message>
        <source>--arten gilt nur mit --arbeitsblatt.</source>
        <translation>--kinds applies only with --worksheet.</translation>
    </message>
    <message>
        <source>--arten %1: Eine Art fehlt zwischen den Kommas. Die Arten nennt --help.</source>
        <translation>--kinds %1: A kind is missing between the commas. --help lists the kinds.</translation>
    </message>
    <message>
        <source>--arten %1: Eine Art „%2“ gibt es nicht. Die Arten nennt --help.</source>
        <translation>--kinds %1: There is no kind “%2”. --help lists the kinds.</translation>
    </message>
    <message>
        <source>--arten %1: Keine dieser Arten gibt es auf Stufe %2.</source>
        <translation>--kinds %1: None of these kinds is set at level %2.</translation>
    </message>
    <message>
        <source>--arten %1: Keine dieser Arten geht mit der Basis %2; Basis N zu und von binär braucht Basis 4 oder 8.</source>
        <translation>--kinds %1: None of these kinds works with base %2; base N to and from binary needs base 4 or 8.</translation>
    </message>
    <message>
        <source>--nur-loesungen und --gruppen gelten nur mit --arbeitsblatt.</source>
        <translation>--solutions-only and --groups apply only with --worksheet.</translation>
    </message>
    <message>
        <source>       velmiro --arbeitsblatt DATEI.pdf [--stufe S] [--seed Z] [--basis B] [--arten LISTE] [--aufgaben N] [--loesungen | --nur-loesungen [--rechenwege]] [--gruppen] [--ueberschreiben]</source>
        <translation>       velmiro --worksheet FILE.pdf [--level S] [--seed Z] [--base B] [--kinds LIST] [--tasks N] [--solutions | --solutions-only [--methods]] [--groups] [--overwrite]</translation>
    </message>
    <message>
        <source>%1 %2: Die Datei gibt es schon, und sie ist keine Fragensammlung von Velmiro; --ueberschreiben ersetzt sie.</source>
        <translation>%1 %2: The file exists and is no question bank of Velmiro; --overwrite replaces it.</translation>
    </message>
    <message>
        <source>%1 %2: Die Datei ist eine Fragensammlung von Velmiro, wurde aber seither verändert; --ueberschreiben ersetzt sie.</source>
        <translation>%1 %2: The file is a question bank from Velmiro but has been changed since; --overwrite replaces it.</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>%1 %2: Die Datei kann nicht geschrieben werden: %3</source>
        <translation>%1 %2: The file cannot be written: %3</translation>
    </message>
    <message>
        <source>Die Aufgaben des Arbeitsblatts als Fragensammlung im Format Moodle XML in &lt;DATEI&gt; schreiben, zum Import in eine Lernplattform: mit den Hilfen als Hinweisen, geprüft wie beim Üben. Mit denselben Optionen wie das Arbeitsblatt, auch zusammen mit --arbeitsblatt (dann mit denselben Aufgaben); eine vorhandene Datei wird nur ersetzt, wenn sie eine unveränderte Fragensammlung von Velmiro ist, sonst nur mit --ueberschreiben.</source>
        <translation>Write the worksheet&apos;s tasks as a question bank in Moodle XML to &lt;FILE&gt;, for import into a learning platform: with the help stages as hints, and checked as in practice. Takes the worksheet&apos;s options and goes with --worksheet too (then with the same tasks); an existing file is replaced only if it is a question bank written by Velmiro and unchanged since, otherwise only with --overwrite.</translation>
    </message>
    <message>
        <source>Dasselbe im Textformat GIFT, ohne die Hinweise (die behält Moodle XML).</source>
        <translation>The same in the plain-text format GIFT, without the hints (Moodle XML keeps them).</translation>
    </message>
    <message>
        <source>%1: Der Name der Datei fehlt.</source>
        <translation>%1: The file name is missing.</translation>
    </message>
    <message>
        <source>%1 schreibt eine Datei ohne Fenster: --ueben, --zahl und --zoom gehen nicht damit zusammen.</source>
        <translation>%1 writes a file without a window: --practice, --number and --zoom cannot be used with it.</translation>
    </message>
    <message>
        <source>--moodle DATEI</source>
        <translation>--moodle FILE</translation>
    </message>
    <message>
        <source>--gift DATEI</source>
        <translation>--gift FILE</translation>
    </message>
    <message>
        <source>--qti DATEI</source>
        <translation>--qti FILE</translation>
    </message>
    <message>
        <source>Dasselbe als Paket QTI 2.1 (ZIP), etwa für OPAL: eine Textlücke je Aufgabe, die jede Schreibweise genau so annimmt, ohne Hinweise.</source>
        <translation>The same as a QTI 2.1 package (ZIP), for OPAL for instance: one text gap a task that takes each form exactly as written, without hints.</translation>
    </message>
    <message>
        <source>       velmiro --moodle DATEI.xml | --gift DATEI.txt | --qti DATEI.zip [--stufe S] [--seed Z] [--basis B] [--arten LISTE] [--aufgaben N] [--ueberschreiben]</source>
        <translation>       velmiro --moodle FILE.xml | --gift FILE.txt | --qti FILE.zip [--level S] [--seed Z] [--base B] [--kinds LIST] [--tasks N] [--overwrite]</translation>
    </message>
    <message>
        <source>Ein Arbeitsblatt mit Aufgaben als PDF in &lt;DATEI&gt; schreiben und beenden, ohne Fenster. Papier nach dem Gebietsschema: Letter in den USA, sonst A4. Stufe, Startwert und Basis wie beim Üben; ohne --seed ein zufälliger, den das Blatt nennt. Eine vorhandene Datei wird nur ersetzt, wenn sie ein unverändertes PDF von Velmiro ist, sonst nur mit --ueberschreiben.</source>
        <translation>Write a worksheet of tasks as a PDF to &lt;FILE&gt; and exit, without a window. Paper by the locale: Letter in the US, A4 elsewhere. Level, seed and base as in practice; without --seed a random one, which the sheet names. An existing file is replaced only if it is a PDF written by Velmiro and unchanged since, otherwise only with --overwrite.</translation>
    </message>
    <message>
        <source>alle Arten zu Zeichen und Codes (Stufe 8)</source>
        <translation>every kind of character and code task (level 8)</translation>
    </message>
    <message>
        <source>alle Arten zu Kommazahlen (Stufe 9)</source>
        <translation>every kind of task on numbers with a point (level 9)</translation>
    </message>
    <message>
        <source>Mit dem Üben beginnen, auf Stufe 1 oder der von --stufe.</source>
        <translation>Start with practice, at level 1 or the one given by --level.</translation>
    </message>
    <message>
        <source>--stufe %1: Die Stufe muss 1 bis %2 sein.</source>
        <translation>--level %1: The level must be 1 to %2.</translation>
    </message>
    <message>
        <source>schriftliches Rechnen: Addition, Subtraktion, Multiplikation und Division (Stufen 1 bis 5)</source>
        <translation>written arithmetic: addition, subtraction, multiplication and division (levels 1 to 5)</translation>
    </message>
    <message>
        <source>Beim Üben schriftlich rechnen: Addition, Subtraktion, Multiplikation und Division mit Rest zur Basis N, hexadezimal und binär (Stufen 1 bis 5).</source>
        <translation>Practise written arithmetic: addition, subtraction, multiplication and division with remainder in base N, hexadecimal and binary (levels 1 to 5).</translation>
    </message>
    <message>
        <source>alle Arten zu Zahlen mit Vorzeichen und zum Rechenwerk (Stufen 6 und 7)</source>
        <translation>every kind of signed-number and arithmetic-unit task (levels 6 and 7)</translation>
    </message>
    <message>
        <source>Üben auf Stufe &lt;S&gt;, 1 bis 5: Zahlen bis 15, 255, 4&apos;095, 65&apos;535 oder 16&apos;777&apos;215; 6 und 7: Zahlen mit Vorzeichen in 8 und 16 Bit (Zweierkomplement, Vorzeichen und Betrag, Einerkomplement) und das Rechenwerk (Flags, Ergebnis ohne und mit Vorzeichen); 8: Zeichen und Codes; 9: Kommazahlen (sonst 1).</source>
        <translation>Practise at level &lt;S&gt;, 1 to 5: numbers up to 15, 255, 4,095, 65,535 or 16,777,215; 6 and 7: signed numbers in 8 and 16 bits (two&apos;s complement, sign and magnitude, one&apos;s complement) and the arithmetic unit (flags, a result unsigned and signed); 8: characters and codes; 9: numbers with a point (default 1).</translation>
    </message>
    <message>
        <source>Auf dem Arbeitsblatt nur Aufgaben dieser Arten, durch Kommas getrennt (unten); sonst alle Arten der Stufe, auf den Stufen 1 bis 5 auch schriftliches Rechnen.</source>
        <translation>Only tasks of these kinds on the worksheet, separated by commas (listed below); otherwise every kind of the level, with written arithmetic at levels 1 to 5.</translation>
    </message>
</context>
<context>
    <name>TAdderPicture</name>
    <message>
        <source>Übertrag</source>
        <translation>Carry</translation>
    </message>
    <message>
        <source>ein</source>
        <translation>in</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>out</translation>
    </message>
    <message>
        <source>Volladdierer %1</source>
        <translation>Full adder %1</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>b</source>
        <translation>b</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>c</source>
        <translation>c</translation>
    </message>
</context>
<context>
    <name>TAsciiTable</name>
    <message>
        <source>ASCII-Tabelle: Pfeiltasten wählen, Eingabe setzt die Zahl</source>
        <translation>ASCII table: choose with the arrow keys, Enter sets the number</translation>
    </message>
    <message>
        <source>ASCII-Tabelle …</source>
        <translation>ASCII table …</translation>
    </message>
</context>
<context>
    <name>TAsciiView</name>
    <message>
        <source>ASCII-Tabelle</source>
        <translation>ASCII table</translation>
    </message>
    <message>
        <source>ASCII-Tabelle: Zeile oberes Hex-Zeichen, Spalte unteres</source>
        <translation>ASCII table: the row is the high hex digit, the column the low one</translation>
    </message>
    <message>
        <source>80–9F: oben Windows-1252, unten Latin-1 (Steuerzeichen)</source>
        <translation>80–9F: Windows-1252 above, Latin-1 below (control characters)</translation>
    </message>
    <message>
        <source>80 bis 9F in Windows-1252 und Latin-1</source>
        <translation>80 to 9F in Windows-1252 and Latin-1</translation>
    </message>
    <message>
        <source>%1: Windows-1252 %2, Latin-1 Steuerzeichen %3</source>
        <translation>%1: Windows-1252 %2, Latin-1 control character %3</translation>
    </message>
    <message>
        <source>nicht belegt</source>
        <translation>not assigned</translation>
    </message>
    <message>
        <source>Steuerzeichen %1</source>
        <translation>control character %1</translation>
    </message>
    <message>
        <source>%1, %2, hex %3</source>
        <translation>%1, %2, hex %3</translation>
    </message>
    <message>
        <source>%1: dezimal %2, hex %3, binär %4</source>
        <translation>%1: decimal %2, hex %3, binary %4</translation>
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
    <message>
        <source>Flags in %1 Bit</source>
        <translation>Flags in %1 bits</translation>
    </message>
    <message>
        <source>Breite der Flags</source>
        <translation>Width of the flags</translation>
    </message>
    <message>
        <source>Breite der Flags und der Deutungen (Taste im Hauptfenster: %1)</source>
        <translation>Width of the flags and the readings (key in the main window: %1)</translation>
    </message>
    <message>
        <source>%1 Rest %2</source>
        <translation>%1 remainder %2</translation>
    </message>
    <message>
        <source>Addierwerk: aus</source>
        <translation>Adder: off</translation>
    </message>
    <message>
        <source>Addierwerk mit 4 Bit</source>
        <translation>Adder of 4 bits</translation>
    </message>
    <message>
        <source>Addierwerk mit 8 Bit</source>
        <translation>Adder of 8 bits</translation>
    </message>
    <message>
        <source>Addierwerk</source>
        <translation>Adder</translation>
    </message>
    <message>
        <source>Das Addierwerk einer Addition im Dualsystem zeigen (Taste: %1; 4 oder 8 Bit: %2)</source>
        <translation>Show the adder of a binary addition (key: %1; 4 or 8 bits: %2)</translation>
    </message>
    <message>
        <source>Addierwerk mit %1 Volladdierern: %2</source>
        <translation>Adder of %1 full adders: %2</translation>
    </message>
    <message>
        <source>Addierwerk verborgen</source>
        <translation>Adder hidden</translation>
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
    <name>TEndAroundBoard</name>
    <message>
        <source>Einerrücklauf</source>
        <translation>End-around carry</translation>
    </message>
</context>
<context>
    <name>TFractions</name>
    <message>
        <source>Brüche: Bruch eingeben, Basis wählen</source>
        <translation>Fractions: type a fraction, choose a base</translation>
    </message>
    <message>
        <source>Brüche in jeder Basis …</source>
        <translation>Fractions in any base …</translation>
    </message>
</context>
<context>
    <name>TFractionsView</name>
    <message>
        <source>Brüche</source>
        <translation>Fractions</translation>
    </message>
    <message>
        <source>Brüche in jeder Basis</source>
        <translation>Fractions in any base</translation>
    </message>
    <message>
        <source>0,1 oder 1/3</source>
        <translation>0.1 or 1/3</translation>
    </message>
    <message>
        <source>Dezimalbruch zur Basis B</source>
        <translation>Decimal fraction into base B</translation>
    </message>
    <message>
        <source>Zur Basis B gelesen, als Dezimalbruch</source>
        <translation>Read in base B, as a decimal fraction</translation>
    </message>
    <message>
        <source>Rechenweg des Bruchs</source>
        <translation>Working of the fraction</translation>
    </message>
    <message>
        <source>&amp;Bruch:</source>
        <translation>&amp;Fraction:</translation>
    </message>
    <message>
        <source>&amp;Weg:</source>
        <translation>&amp;Way:</translation>
    </message>
    <message>
        <source>Ba&amp;sis:</source>
        <translation>B&amp;ase:</translation>
    </message>
    <message>
        <source>Abschneiden nach &amp;Stellen:</source>
        <translation>Cut after &amp;places:</translation>
    </message>
    <message>
        <source>&amp;Zweierkomplement</source>
        <translation>&amp;Two&apos;s complement</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Adopt</translation>
    </message>
    <message>
        <source>Dezimalbruch als Festkomma-Muster</source>
        <translation>Decimal fraction as a fixed-point pattern</translation>
    </message>
    <message>
        <source>Dezimalbruch als Gleitkommazahl</source>
        <translation>Decimal fraction as a floating-point number</translation>
    </message>
    <message>
        <source>%1 Bit</source>
        <translation>%1 bits</translation>
    </message>
    <message>
        <source>Das Muster als Zahl des Fensters übernehmen (Taste: %1)</source>
        <translation>Adopt the pattern as the window&apos;s number (key: %1)</translation>
    </message>
    <message>
        <source>B&amp;reite:</source>
        <translation>&amp;Width:</translation>
    </message>
    <message>
        <source>Bits &amp;nach dem Komma:</source>
        <translation>Bits &amp;after the point:</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Format:</translation>
    </message>
    <message>
        <source>Weg: %1</source>
        <translation>Way: %1</translation>
    </message>
    <message>
        <source>Breite: %1</source>
        <translation>Width: %1</translation>
    </message>
    <message>
        <source>Format: %1</source>
        <translation>Format: %1</translation>
    </message>
    <message>
        <source>Nicht übernommen: zur Zahl des Fensters wird nur ein Muster in Festkomma oder Gleitkomma; dazu den Weg wählen.</source>
        <translation>Not adopted: only a pattern in fixed or floating point becomes the window&apos;s number; choose that way first.</translation>
    </message>
    <message>
        <source>Nicht übernommen.</source>
        <translation>Not adopted.</translation>
    </message>
    <message>
        <source>Nicht übernommen: %1</source>
        <translation>Not adopted: %1</translation>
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
    <message>
        <source>Schrift: %1</source>
        <translation>Font: %1</translation>
    </message>
    <message>
        <source>← Komma</source>
        <translation>← Point</translation>
    </message>
    <message>
        <source>Komma eine Stelle nach links</source>
        <translation>Binary point one place left</translation>
    </message>
    <message>
        <source>Komma →</source>
        <translation>Point →</translation>
    </message>
    <message>
        <source>Komma eine Stelle nach rechts</source>
        <translation>Binary point one place right</translation>
    </message>
    <message>
        <source>Zweierkomplement</source>
        <translation>Two&apos;s complement</translation>
    </message>
    <message>
        <source>Gleitkommaformat</source>
        <translation>Floating point format</translation>
    </message>
    <message>
        <source>Keine installierte Schrift hat dieses Zeichen: es wird nicht gezeichnet</source>
        <translation>No installed font has this character: it is not drawn</translation>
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
    <message>
        <source>Festkomma Q%1.%2</source>
        <translation>Fixed point Q%1.%2</translation>
    </message>
    <message>
        <source>Festkomma im Zweierkomplement</source>
        <translation>Fixed point in two&apos;s complement</translation>
    </message>
    <message>
        <source>Festkomma ohne Vorzeichen</source>
        <translation>Fixed point unsigned</translation>
    </message>
    <message>
        <source>Gleitkommaformat %1</source>
        <translation>Floating point format %1</translation>
    </message>
    <message>
        <source>Hamming-Code über %1 Datenbits</source>
        <translation>Hamming code over %1 data bits</translation>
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
    <message>
        <source>N&amp;ur das Lösungsblatt, ohne die Aufgaben</source>
        <translation>&amp;Only the solution sheet, without the tasks</translation>
    </message>
    <message>
        <source>&amp;Für Lernplattform exportieren …</source>
        <translation>Export for learning plat&amp;form …</translation>
    </message>
    <message>
        <source>Dieselben Aufgaben als Fragensammlung für Moodle und andere Lernplattformen</source>
        <translation>The same tasks as a question bank for Moodle and other learning platforms</translation>
    </message>
    <message>
        <source>Moodle XML, mit den Hilfen als Hinweisen (*.xml)</source>
        <translation>Moodle XML, with the help stages as hints (*.xml)</translation>
    </message>
    <message>
        <source>GIFT, ohne Hinweise: die behält nur Moodle XML (*.txt)</source>
        <translation>GIFT, without hints: only Moodle XML keeps them (*.txt)</translation>
    </message>
    <message>
        <source>Für Lernplattform exportieren</source>
        <translation>Export for a learning platform</translation>
    </message>
    <message>
        <source>fragen.xml</source>
        <translation>questions.xml</translation>
    </message>
    <message>
        <source>Exportiert: %1. In der Lernplattform: Fragensammlung → Import, Format %2, mit der Kategorie aus der Datei.</source>
        <translation>Exported: %1. On the learning platform: Question bank → Import, format %2, with “Get category from file”.</translation>
    </message>
    <message>
        <source>Nicht exportiert: %1: %2</source>
        <translation>Not exported: %1: %2</translation>
    </message>
    <message>
        <source>QTI 2.1 für OPAL, ohne Hinweise (*.zip)</source>
        <translation>QTI 2.1 for OPAL, without hints (*.zip)</translation>
    </message>
    <message>
        <source>Zwei &amp;Gruppen, A und B, mit einem Lösungsblatt</source>
        <translation>Two &amp;groups, A and B, with one solution sheet</translation>
    </message>
    <message>
        <source>&amp;Stufe (1 bis %1):</source>
        <translation>&amp;Level (1 to %1):</translation>
    </message>
    <message>
        <source>Die gewählten Aufgabenarten gibt es auf Stufe %1 nicht, nur auf %2: eine andere Art oder eine andere Stufe wählen.</source>
        <translation>The kinds chosen are not set at level %1, only at %2: choose another kind or another level.</translation>
    </message>
    <message>
        <source>Stufe %1</source>
        <translation>level %1</translation>
    </message>
    <message>
        <source>den Stufen %1</source>
        <translation>levels %1</translation>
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
        <source>Probe: %1 fortlaufend durch %2 geteilt gibt dieselben Zahlen,</source>
        <translation>Check: dividing %1 by %2 again and again gives the same numbers,</translation>
    </message>
    <message>
        <source>von unten nach oben.</source>
        <translation>read from bottom to top.</translation>
    </message>
    <message>
        <source>Zeichen (Unicode)</source>
        <translation>Character (Unicode)</translation>
    </message>
    <message>
        <source>UTF-8 lesen</source>
        <translation>Reading UTF-8</translation>
    </message>
    <message>
        <source>Parität und Hamming</source>
        <translation>Parity and Hamming</translation>
    </message>
    <message>
        <source>Gray-Code</source>
        <translation>Gray code</translation>
    </message>
    <message>
        <source>Ohne Vorzeichen gelesen: %1, mehr als %2, der größte Wert mit Vorzeichen in %3 Bit</source>
        <translation>Read without a sign: %1, more than %2, the largest signed value in %3 bits</translation>
    </message>
    <message>
        <source>Vorzeichenbit (Bit %1) ist 0: der Betrag ist das Muster</source>
        <translation>Sign bit (bit %1) is 0: the magnitude is the pattern</translation>
    </message>
    <message>
        <source>Vorzeichenbit (Bit %1) ist 1: negativ; Betrag in den %2 Bit darunter: %3</source>
        <translation>Sign bit (bit %1) is 1: negative; magnitude in the %2 bits below: %3</translation>
    </message>
    <message>
        <source>Vorzeichenbit (Bit %1) ist 1: negativ; invertiert %2, Betrag %3</source>
        <translation>Sign bit (bit %1) is 1: negative; inverted %2, magnitude %3</translation>
    </message>
    <message>
        <source>Bereich: %1 bis %2, zwei Nullen:</source>
        <translation>Range: %1 to %2, two zeros:</translation>
    </message>
    <message>
        <source>Vorzeichenbit</source>
        <translation>sign bit</translation>
    </message>
    <message>
        <source>Dasselbe Muster im Zweierkomplement: %1</source>
        <translation>The same pattern in two&apos;s complement: %1</translation>
    </message>
    <message>
        <source>minus 0</source>
        <translation>minus 0</translation>
    </message>
    <message>
        <source>Vorzeichenbit 1: negativ, Betrag %1</source>
        <translation>sign bit 1: negative, magnitude %1</translation>
    </message>
    <message>
        <source>Vorzeichenbit 0: der Betrag ist das Muster</source>
        <translation>sign bit 0: the magnitude is the pattern</translation>
    </message>
    <message>
        <source>Bereich %1 bis %2, plus 0 ist %3, minus 0 ist %4</source>
        <translation>range %1 to %2, plus 0 is %3, minus 0 is %4</translation>
    </message>
    <message>
        <source>im Zweierkomplement %1</source>
        <translation>in two&apos;s complement %1</translation>
    </message>
    <message>
        <source>Vorzeichen und Betrag</source>
        <translation>Sign and magnitude</translation>
    </message>
    <message>
        <source>Vorzeichen und Betrag mit %1 Bit</source>
        <translation>Sign and magnitude in %1 bits</translation>
    </message>
    <message>
        <source>Einerkomplement</source>
        <translation>One&apos;s complement</translation>
    </message>
    <message>
        <source>Festkomma</source>
        <translation>Fixed point</translation>
    </message>
    <message>
        <source>Festkomma mit %1 Bit</source>
        <translation>Fixed point in %1 bits</translation>
    </message>
    <message>
        <source>Gleitkomma</source>
        <translation>Floating point</translation>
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
    <message>
        <source>Einerkomplement mit %1 Bit</source>
        <translation>One&apos;s complement in %1 bits</translation>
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
        <source>Zweierkomplement → dezimal</source>
        <translation>Two&apos;s complement → decimal</translation>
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
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Stufe %1 (%2) · Basis %3 · Startwert %4 · %5</source>
        <translation>Level %1 (%2) · base %3 · seed %4 · %5</translation>
    </message>
    <message>
        <source>binär</source>
        <translation>in binary</translation>
    </message>
    <message>
        <source>hexadezimal</source>
        <translation>in hexadecimal</translation>
    </message>
    <message>
        <source>zur Basis %1</source>
        <translation>in base %1</translation>
    </message>
    <message>
        <source>Aufgabe %1: %2, %3</source>
        <translation>Task %1: %2 %3</translation>
    </message>
    <message>
        <source>Gruppe A</source>
        <translation>Group A</translation>
    </message>
    <message>
        <source>Gruppe B</source>
        <translation>Group B</translation>
    </message>
    <message>
        <source>%1 · Startwert %2</source>
        <translation>%1 · seed %2</translation>
    </message>
    <message>
        <source>Seite %1 von %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Aufgabe</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>Lösung</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Dezimal → Zweierkomplement</source>
        <translation>Decimal → two&apos;s complement</translation>
    </message>
    <message>
        <source>← Überträge</source>
        <translation>← carries</translation>
    </message>
    <message>
        <source>Dezimal → Vorzeichen und Betrag</source>
        <translation>Decimal → sign and magnitude</translation>
    </message>
    <message>
        <source>Vorzeichen und Betrag → dezimal</source>
        <translation>Sign and magnitude → decimal</translation>
    </message>
    <message>
        <source>Dezimal → Einerkomplement</source>
        <translation>Decimal → one&apos;s complement</translation>
    </message>
    <message>
        <source>Einerkomplement → dezimal</source>
        <translation>One&apos;s complement → decimal</translation>
    </message>
    <message>
        <source>Zeichen → ASCII-Code</source>
        <translation>Character → ASCII code</translation>
    </message>
    <message>
        <source>ASCII-Code → Zeichen</source>
        <translation>ASCII code → character</translation>
    </message>
    <message>
        <source>Codepunkt → UTF-8</source>
        <translation>Code point → UTF-8</translation>
    </message>
    <message>
        <source>UTF-8 → Codepunkt</source>
        <translation>UTF-8 → code point</translation>
    </message>
    <message>
        <source>Paritätsbit</source>
        <translation>Parity bit</translation>
    </message>
    <message>
        <source>Hamming: gekipptes Bit</source>
        <translation>Hamming: flipped bit</translation>
    </message>
    <message>
        <source>Binär → Gray-Code</source>
        <translation>Binary → Gray code</translation>
    </message>
    <message>
        <source>Dezimalbruch → binär</source>
        <translation>Decimal fraction → binary</translation>
    </message>
    <message>
        <source>Binärbruch → dezimal</source>
        <translation>Binary fraction → decimal</translation>
    </message>
    <message>
        <source>Periode eines Bruchs</source>
        <translation>Period of a fraction</translation>
    </message>
    <message>
        <source>Festkomma → dezimal</source>
        <translation>Fixed point → decimal</translation>
    </message>
    <message>
        <source>Dezimal → Festkomma</source>
        <translation>Decimal → fixed point</translation>
    </message>
    <message>
        <source>Gleitkomma → dezimal</source>
        <translation>Floating point → decimal</translation>
    </message>
    <message>
        <source>Dezimal → Gleitkomma</source>
        <translation>Decimal → floating point</translation>
    </message>
    <message>
        <source>Mantisse normalisieren</source>
        <translation>Normalise a mantissa</translation>
    </message>
    <message>
        <source>Schriftliche Multiplikation</source>
        <translation>Written multiplication</translation>
    </message>
    <message>
        <source>Schriftliche Division mit Rest</source>
        <translation>Written division with remainder</translation>
    </message>
    <message>
        <source>Flags einer 8-Bit-Rechnung</source>
        <translation>Flags of an 8-bit sum or difference</translation>
    </message>
    <message>
        <source>Ergebnis ohne und mit Vorzeichen</source>
        <translation>Result unsigned and signed</translation>
    </message>
    <message>
        <source>Gray-Code → binär</source>
        <translation>Gray code → binary</translation>
    </message>
    <message>
        <source>Stufe %1 (%2) · Startwert %3 · %4</source>
        <translation>Level %1 (%2) · seed %3 · %4</translation>
    </message>
</context>
</TS>
