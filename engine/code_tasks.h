// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Practice in characters and codes: the kinds of task of the level of codes, posed, judged,
// solved and helped by the functions below, which their rows in the table of kinds name.
//
// What each kind's task holds, and how its answer is typed and judged:
// - CharacterToCode: zahl a printable ASCII character (21 .. 7E, given in words), asked as its
//   code in decimal or hexadecimal (`to`, drawn for each task); judged as a conversion's digits.
// - CodeToCharacter: zahl the code, given in decimal or hexadecimal (`from`, drawn); the answer
//   is the one character, blanks around it dropped. Case counts: the letter in the other case
//   is WrongCase; several characters or none are NotOfForm.
// - CodePointToUtf8: zahl a code point whose UTF-8 has 2, 3 or 4 bytes, each as likely, drawn
//   among blocks of assigned characters (Latin, Greek, Cyrillic, symbols, CJK, Hangul, emoji);
//   the answer is its bytes in hexadecimal, two digits each, with or without blanks between the
//   bytes, small or capital letters. The first wrong byte is WrongDigit with `digit` the byte
//   (from 1) and `position` its first digit; bytes missing or too many are MissingDigits and
//   ExtraDigits counted in bytes (`missing`, `extra`); a text that is no whole bytes NotOfForm.
// - Utf8ToCodePoint: zahl the UTF-8 bytes of such a code point of 2 or 3 bytes, as one number
//   (E2 82 AC is 0xE282AC: the 24 bits hold three bytes); the answer is the code point in
//   hexadecimal, "U+20AC", "u+20ac" or "20AC" (any form a hexadecimal number takes), judged as
//   a conversion's digits after the "U+".
// - ParityBitOfWord: zahl the data, `width` 7 or 8 data bits, `second` 0 for even parity and 1
//   for odd; the answer is the parity bit, 0 or 1 (a binary number of one digit).
// - FlippedHammingBit: zahl a received word of the Hamming code with the overall parity bit
//   (error_codes.h) over `width` 4, 8, 11 or 16 data bits, in which one bit of the code word of
//   data drawn at random was flipped (the overall parity bit too, at position length + 1); the
//   answer is its position, a decimal number. One below it is CountedFromZero, a number that is
//   no position of the word NotOfForm, any other position WrongAnswer.
// - BinaryToGray and GrayToBinary: zahl the binary number b of 4 .. 8 bits, its top bit 1; the
//   task gives b (or its Gray code g) in words and asks for g (or b), judged as binary digits
//   from the left.
//
// Every kind is posed at CodesLevel only. Nothing here allocates.

#include "engine/short_text.h"
#include "engine/task.h"
#include "engine/task_kinds.h"

#include <cstdint>
#include <string_view>

namespace engine {

inline constexpr int CodesLevel = 8;

// The printable ASCII characters without the space: what the two ASCII kinds pose.
inline constexpr std::int32_t FirstPrintableAscii = 0x21;
inline constexpr std::int32_t LastPrintableAscii = 0x7E;

// A kind of characters and codes.
bool IsCodeKind(TaskKind kind) noexcept;
// Whether the answer's small and capital letters differ (a character, not digits).
bool AnswerCaseCounts(TaskKind kind) noexcept;

// The code point of a UTF-8 task (its zahl for CodePointToUtf8, the code point its bytes
// give for Utf8ToCodePoint); the Gray code of a Gray task's zahl; the parity bit asked for;
// the position that was flipped, from 1 (the overall parity bit's is length + 1).
std::int32_t TaskCodePoint(const Task &task) noexcept;
std::int32_t TaskGray(const Task &task) noexcept;
bool TaskOddParity(const Task &task) noexcept;
std::uint8_t TaskParityBit(const Task &task) noexcept;
std::uint8_t TaskFlippedPosition(const Task &task) noexcept;
// The bits of a Hamming task's word (length + 1), and of a Gray task's numbers.
std::uint8_t TaskWordBits(const Task &task) noexcept;

// The rest of each kind's task, once kind, from and to are set.
void PoseCharacterToCode(Task &task, SplitMix64 &random, int level, BaseSet bases) noexcept;
void PoseCodeToCharacter(Task &task, SplitMix64 &random, int level, BaseSet bases) noexcept;
void PoseCodePointToUtf8(Task &task, SplitMix64 &random, int level, BaseSet bases) noexcept;
void PoseUtf8ToCodePoint(Task &task, SplitMix64 &random, int level, BaseSet bases) noexcept;
void PoseParityBit(Task &task, SplitMix64 &random, int level, BaseSet bases) noexcept;
void PoseFlippedBit(Task &task, SplitMix64 &random, int level, BaseSet bases) noexcept;
void PoseGray(Task &task, SplitMix64 &random, int level, BaseSet bases) noexcept;

AnswerJudgement JudgeCharacter(std::string_view utf8, const Task &task) noexcept;
AnswerJudgement JudgeUtf8Bytes(std::string_view utf8, const Task &task) noexcept;
AnswerJudgement JudgeCodePoint(std::string_view utf8, const Task &task) noexcept;
AnswerJudgement JudgeParityBit(std::string_view utf8, const Task &task) noexcept;
AnswerJudgement JudgeFlippedPosition(std::string_view utf8, const Task &task) noexcept;
AnswerJudgement JudgeGray(std::string_view utf8, const Task &task) noexcept;

// The answers as written: "A"; "E2 82 AC"; "U+20AC" (at least four digits); "0" or "1"; "13";
// the Gray code's or the binary number's digits.
ShortText<24> CharacterSolution(const Task &task) noexcept;
ShortText<24> Utf8Solution(const Task &task) noexcept;
ShortText<24> CodePointSolution(const Task &task) noexcept;
ShortText<24> ParitySolution(const Task &task) noexcept;
ShortText<24> PositionSolution(const Task &task) noexcept;
ShortText<24> GraySolution(const Task &task) noexcept;

// The first steps (FirstStepKind says what each holds):
// - both ASCII kinds: the nearest of the space (20), "0" (30), "A" (41) and "a" (61) below the
//   character, and how far the character lies beyond it (AsciiLandmark);
// - a code point to UTF-8: how many bytes and how many of its bits they carry (Utf8Form);
// - UTF-8 to a code point: what the first byte's marker asks for (Utf8Lead);
// - parity: the count of ones in the data bits (ParityOnes);
// - Hamming: the check of P1 over the received word (HammingCheck);
// - binary to Gray: b shifted one place right (GrayShift); Gray to binary: the top two bits of
//   the running XOR (GrayTopBits).
FirstStep AsciiFirstStep(const Task &task) noexcept;
FirstStep Utf8FormFirstStep(const Task &task) noexcept;
FirstStep Utf8LeadFirstStep(const Task &task) noexcept;
FirstStep ParityFirstStep(const Task &task) noexcept;
FirstStep HammingFirstStep(const Task &task) noexcept;
FirstStep GrayFirstStep(const Task &task) noexcept;

// The most characters that an answer of the task's kind and asked system has as the solution
// writes it ("U+FFFF", "F0 9F 98 80"): the answer boxes of a sheet are one more.
int LongestCodeAnswer(const Task &task) noexcept;

} // namespace engine
