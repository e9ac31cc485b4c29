#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later

"""The question banks of the real program, read by readers of their own: Python's XML parser
for Moodle XML, and a small GIFT reader written here after the format's rules (blocks apart by
blank lines, // comments, $CATEGORY:, ::name::, [html], {…} with =%n% answers, #feedback and
####general feedback, a backslash before ~ = # { } : \\ and \\n for a line break).

Each Moodle XML file has the structure of Moodle's own fixtures (question/format/xml/tests:
the category question first, then per question name, questiontext, generalfeedback,
defaultgrade, penalty, hidden, idnumber, usecase for a short answer, the answers with their
feedback and a numerical answer's tolerance, the numerical's unit fields, the hints), one
question a task, in categories $course$/Zahlensysteme/<kind>/Stufe <n>; the GIFT file holds the
same categories, questions and answers; the same seed gives the same bytes; the English run
names its categories in English; hostile texts leave both files readable.

Usage: questionbank_files.py PROGRAM QUESTIONBANK_TEST
"""

import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
import zipfile

program, bank_test = sys.argv[1], sys.argv[2]
failures = []

GERMAN = {"LC_ALL": "", "LC_MESSAGES": "", "LANG": "de_DE.UTF-8", "LANGUAGE": "de"}
ENGLISH = {"LC_ALL": "", "LC_MESSAGES": "", "LANG": "en_US.UTF-8", "LANGUAGE": "en"}

# The children of a question, in the order of Moodle's own exports.
QUESTION_ORDER = {
    "shortanswer": ["name", "questiontext", "generalfeedback", "defaultgrade", "penalty",
                    "hidden", "idnumber", "usecase", "answer", "hint"],
    "numerical": ["name", "questiontext", "generalfeedback", "defaultgrade", "penalty",
                  "hidden", "idnumber", "answer", "unitgradingtype", "unitpenalty",
                  "showunits", "unitsleft", "hint"],
}


def check(condition, what):
    if not condition:
        failures.append(what)
    return condition


def run(arguments, language, folder):
    environment = dict(os.environ, **language)
    for name in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
        environment.pop(name, None)
    done = subprocess.run([program, *arguments], cwd=folder, env=environment,
                          capture_output=True, timeout=60)
    check(done.returncode == 0, f"velmiro {' '.join(arguments)} ended with {done.returncode}: "
                                f"{done.stderr.decode(errors='replace')}")


# --- a GIFT reader ---------------------------------------------------------------------------

SPECIAL = "~=#{}:\\"


def tokens(text):
    """The text as (character, escaped) pairs: a backslash makes the next character plain."""
    out = []
    i = 0
    while i < len(text):
        c = text[i]
        if c == "\\" and i + 1 < len(text):
            following = text[i + 1]
            out.append(("\n" if following == "n" else following, True))
            i += 2
            continue
        out.append((c, False))
        i += 1
    return out


def plain(pairs):
    return "".join(c for c, _ in pairs)


def split_at(pairs, mark):
    """Splits at every unescaped `mark` (a string of one or more characters)."""
    parts, current, i = [], [], 0
    while i < len(pairs):
        if all(i + k < len(pairs) and pairs[i + k] == (m, False) for k, m in enumerate(mark)):
            parts.append(current)
            current = []
            i += len(mark)
            continue
        current.append(pairs[i])
        i += 1
    parts.append(current)
    return parts


def read_gift(text):
    """Categories with their questions: {path: [question]}, in the file's order."""
    categories = []
    blocks, block = [], []
    for line in text.split("\n"):
        if line.strip().startswith("//"):
            continue
        if line.strip() == "":
            if block:
                blocks.append("\n".join(block))
            block = []
        else:
            block.append(line)
    if block:
        blocks.append("\n".join(block))
    for block in blocks:
        if block.startswith("$CATEGORY:"):
            categories.append((block[len("$CATEGORY:"):].strip(), []))
            continue
        pairs = tokens(block)
        check(plain(pairs[:2]) == "::" and not pairs[0][1], f"GIFT question without a name: {block[:60]}")
        rest = pairs[2:]
        name_parts = split_at(rest, "::")
        name, body = plain(name_parts[0]), [p for part in name_parts[1:] for p in part]
        opening = [i for i, p in enumerate(body) if p == ("{", False)]
        closing = [i for i, p in enumerate(body) if p == ("}", False)]
        if not check(len(opening) == 1 and len(closing) == 1 and closing[0] == len(body) - 1,
                     f"GIFT question {name}: not one answer part at its end"):
            continue
        text_part, answers = body[:opening[0]], body[opening[0] + 1:closing[0]]
        question_text = plain(text_part)
        check(question_text.startswith("[html]"), f"GIFT question {name}: not [html]")
        general = split_at(answers, "####")
        check(len(general) == 2, f"GIFT question {name}: no general feedback")
        answers = general[0]
        numerical = bool(answers) and answers[0] == ("#", False) or \
            (plain(answers).strip().startswith("#") and not answers[0][1])
        if numerical:
            answers = answers[[i for i, p in enumerate(answers) if p == ("#", False)][0] + 1:]
        read = []
        for part in split_at(answers, "=")[1:]:
            feedback_parts = split_at(part, "#")
            answer = plain(feedback_parts[0]).strip()
            feedback = plain(feedback_parts[1]).strip() if len(feedback_parts) > 1 else ""
            fraction = 100
            if answer.startswith("%"):
                fraction = int(answer[1:answer.index("%", 1)])
                answer = answer[answer.index("%", 1) + 1:]
            if numerical:
                answer, tolerance = answer.rsplit(":", 1)
                check(tolerance == "0", f"GIFT question {name}: tolerance {tolerance}")
            read.append((answer, fraction, feedback))
        categories[-1][1].append({
            "name": name, "text": question_text[len("[html]"):],
            "general": plain(general[-1]).strip(), "answers": read,
            "type": "numerical" if numerical else "shortanswer"})
    return categories


# --- Moodle XML ------------------------------------------------------------------------------

def read_xml(data, label):
    """Categories with their questions, as the GIFT reader gives them, and the hints."""
    try:
        quiz = ET.fromstring(data)
    except ET.ParseError as error:
        check(False, f"{label}: not well-formed: {error}")
        return []
    check(quiz.tag == "quiz", f"{label}: the root is {quiz.tag}")
    questions = list(quiz)
    check(questions and questions[0].get("type") == "category", f"{label}: no category first")
    categories = []
    for question in questions:
        kind = question.get("type")
        if kind == "category":
            check([c.tag for c in question] == ["category", "info", "idnumber"],
                  f"{label}: category children {[c.tag for c in question]}")
            categories.append((question.findtext("category/text"), []))
            continue
        name = question.findtext("name/text")
        if not check(kind in QUESTION_ORDER, f"{label}: question {name} of type {kind}"):
            continue
        order = [c.tag for c in question]
        compact = [t for i, t in enumerate(order) if i == 0 or order[i - 1] != t]
        check(compact == QUESTION_ORDER[kind], f"{label}: {name}: children {compact}")
        for field in ("questiontext", "generalfeedback"):
            check(question.find(field).get("format") == "html", f"{label}: {name}: {field} format")
        check(question.findtext("defaultgrade") == "1" and question.findtext("penalty") == "0.5",
              f"{label}: {name}: grade and penalty")
        hints = [h.findtext("text") for h in question.findall("hint")]
        check(len(hints) == 2 and all(hints), f"{label}: {name}: hints {hints}")
        answers = []
        for answer in question.findall("answer"):
            text = answer.findtext("text")
            fraction = int(answer.get("fraction"))
            check(fraction in (0, 100), f"{label}: {name}: fraction {fraction}")
            if kind == "numerical":
                check(answer.findtext("tolerance") == "0", f"{label}: {name}: tolerance")
                check(text.lstrip("-").isdigit(), f"{label}: {name}: numerical answer {text}")
            answers.append((text, fraction, answer.findtext("feedback/text") or ""))
        check(answers and answers[0][1] == 100, f"{label}: {name}: no right answer first")
        if kind == "shortanswer":
            check(question.findtext("usecase") == "0", f"{label}: {name}: usecase")
        categories[-1][1].append({
            "name": name, "text": question.findtext("questiontext/text"),
            "general": question.findtext("generalfeedback/text"), "answers": answers,
            "type": kind, "hints": hints})
    return categories


QTI = "{http://www.imsglobal.org/xsd/imsqti_v2p1}"
CP = "{http://www.imsglobal.org/xsd/imscp_v1p1}"


def read_qti(path, label):
    """The items of a QTI 2.1 package, by title: its right answers and whether each is exact."""
    items = {}
    with zipfile.ZipFile(path) as package:
        check(package.testzip() is None, f"{label}: a zip entry with a wrong checksum")
        manifest = ET.fromstring(package.read("imsmanifest.xml"))
        check(manifest.tag == CP + "manifest", f"{label}: manifest root {manifest.tag}")
        for resource in manifest.iter(CP + "resource"):
            check(resource.get("type") == "imsqti_item_xmlv2p1", f"{label}: resource type")
            item = ET.fromstring(package.read(resource.get("href")))
            check(item.tag == QTI + "assessmentItem", f"{label}: item root {item.tag}")
            check(item.find(f"{QTI}itemBody//{QTI}textEntryInteraction") is not None,
                  f"{label}: {item.get('title')}: no text gap")
            entries = list(item.iter(QTI + "mapEntry"))
            check(all(e.get("caseSensitive") == "true" and e.get("mappedValue") == "1"
                      for e in entries), f"{label}: {item.get('title')}: a tolerant entry")
            correct = item.findtext(f"{QTI}responseDeclaration/{QTI}correctResponse/{QTI}value")
            keys = [e.get("mapKey") for e in entries]
            check(keys and keys[0] == correct, f"{label}: {item.get('title')}: correct {correct}")
            items[item.get("title")] = keys
    return items


def compare(xml_categories, gift_categories, label):
    check([c for c, _ in xml_categories] == [c for c, _ in gift_categories],
          f"{label}: the categories differ between XML and GIFT")
    for (_, xml_questions), (_, gift_questions) in zip(xml_categories, gift_categories):
        check(len(xml_questions) == len(gift_questions), f"{label}: question counts differ")
        for x, g in zip(xml_questions, gift_questions):
            for field in ("name", "text", "general", "answers", "type"):
                check(x[field] == g[field],
                      f"{label}: {x['name']}: {field} differs: {x[field]!r} / {g[field]!r}")


with tempfile.TemporaryDirectory() as folder:
    for level in range(1, 8):
        for seed in (3, 11):
            label = f"level {level} seed {seed}"
            arguments = ["--stufe", str(level), "--seed", str(seed), "--aufgaben", "40"]
            run(["--moodle", "a.xml", "--gift", "a.txt", "--qti", "a.zip", *arguments], GERMAN,
                folder)
            with open(os.path.join(folder, "a.xml"), "rb") as f:
                xml_data = f.read()
            with open(os.path.join(folder, "a.txt"), "rb") as f:
                gift_data = f.read()
            # The same seed again, into other files: the same bytes.
            run(["--moodle", "b.xml", "--gift", "b.txt", "--qti", "b.zip", *arguments], GERMAN,
                folder)
            for first, second in (("a.xml", "b.xml"), ("a.txt", "b.txt"), ("a.zip", "b.zip")):
                with open(os.path.join(folder, first), "rb") as f, \
                        open(os.path.join(folder, second), "rb") as g:
                    check(f.read() == g.read(), f"{label}: {second} is not {first} byte for byte")
            check(xml_data.count(b"<questiontext format=\"html\">\n      <text><![CDATA[") == 40,
                  f"{label}: a question text outside CDATA")
            xml_categories = read_xml(xml_data, label)
            gift_categories = read_gift(gift_data.decode("utf-8"))
            check(sum(len(q) for _, q in xml_categories) == 40, f"{label}: not 40 questions")
            for path, questions in xml_categories:
                parts = path.split("/")
                check(len(parts) == 4 and parts[0] == "$course$" and parts[1] == "Zahlensysteme"
                      and parts[3] == f"Stufe {level}" and questions,
                      f"{label}: category {path}")
            compare(xml_categories, gift_categories, label)
            # QTI: the same questions with the same right answers, matched exactly.
            qti = read_qti(os.path.join(folder, "a.zip"), label)
            right = {q["name"]: [a for a, f, _ in q["answers"] if f == 100]
                     for _, questions in xml_categories for q in questions}
            check(qti == right, f"{label}: the QTI items differ from the XML's questions")

    # English: the categories in English, the same tasks.
    run(["--moodle", "en.xml", "--stufe", "2", "--seed", "3"], ENGLISH, folder)
    with open(os.path.join(folder, "en.xml"), "rb") as f:
        for path, _ in read_xml(f.read(), "English"):
            check(path.startswith("$course$/Number systems/") and path.endswith("/Level 2"),
                  f"English category {path}")

    # Hostile texts, written by the writers' test.
    environment = dict(os.environ, QT_QPA_PLATFORM="offscreen", QUESTIONBANK_HOSTILE_DIR=folder)
    done = subprocess.run([bank_test, "hostileText"], env=environment, capture_output=True,
                          timeout=60)
    check(done.returncode == 0, f"questionbank_test hostileText: {done.stdout.decode()}")
    with open(os.path.join(folder, "hostile.xml"), "rb") as f:
        data = f.read()
    data.decode("utf-8")  # strict: raises on a byte that is no UTF-8
    hostile = read_xml(data, "hostile")
    check(len(hostile) == 1 and hostile[0][1][0]["name"].startswith("a<b>&c]]>d]]]]>e"),
          f"hostile XML: {hostile!r}")
    with open(os.path.join(folder, "hostile.txt"), "rb") as f:
        gift = read_gift(f.read().decode("utf-8"))
    check(len(gift) == 1 and len(gift[0][1]) == 1 and "\n" not in gift[0][0],
          f"hostile GIFT: {gift!r}")
    if gift and gift[0][1]:
        question = gift[0][1][0]
        check(question["name"].startswith("a<b>&c]]>d]]]]>e\"f'g ~=#{}: \\ -> // %1 \nline"),
              f"hostile GIFT name: {question['name']!r}")
        check([a[:2] for a in question["answers"]][1] == ("x]]>y", 0),
              f"hostile GIFT answers: {question['answers']!r}")

    hostile_qti = read_qti(os.path.join(folder, "hostile.zip"), "hostile QTI")
    check(len(hostile_qti) == 1 and any(t.startswith("a<b>&c]]>d") for t in hostile_qti),
          f"hostile QTI: {hostile_qti!r}")

for failure in failures:
    print("FAIL:", failure)
print(f"{len(failures)} failures")
sys.exit(1 if failures else 0)
