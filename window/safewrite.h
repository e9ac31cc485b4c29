// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

// Writing a file the program makes (a worksheet, a question bank) where something may already
// stand. Only a regular file is ever replaced, and only through a new file in its folder that
// is renamed into place once it is whole; what stands there is looked at itself (a symbolic
// link too) and never opened unless it is a regular file.
//
// What happened to a file that was to be written:
//   NotOurs    a file that this program did not write (replaced only with `overwrite`);
//   Changed    a file that this program wrote, changed since (replaced only with `overwrite`);
//   NotAFile   a folder, device, FIFO, socket or symbolic link: never replaced;
//   Failed     the folder is missing or cannot be written, or writing failed.
enum class WriteResult { Written, NotOurs, Changed, NotAFile, Failed };

// Where a file came from: another program, this one and changed since, or this one as written.
enum class FileOrigin { Other, Changed, Own };

// The content to write, or none with the reason why it cannot be made.
using FileContent = std::function<std::optional<QByteArray>(QString &why)>;

// Writes the content to the path unless something there forbids it: `origin` tells whether an
// existing regular file is the program's own unchanged output, which is replaced without
// `overwrite`. Where it is not written, `reason` (if given) says why, in the program's
// language, for NotAFile and Failed.
WriteResult writeFileSafely(const QString &path, bool overwrite,
                            FileOrigin (*origin)(const QString &path), const FileContent &content,
                            QString *reason = nullptr);

// The SHA-256 digest of the content in 64 small hexadecimal digits.
QByteArray sha256Hex(const QByteArray &content);
// The 64 digits that stand in `content` after `mark` made the digest of the content with those
// digits as zeros: Own; a mark without 64 such digits, or another digest: Changed; no mark:
// Other. A file of this program's carries its digest that way, so that any change shows.
// The mark is looked for from `from` on.
FileOrigin digestOrigin(QByteArray content, QByteArrayView mark, qsizetype from = 0);
// The content with the digits after `mark` (64 zeros as written) set to its digest.
QByteArray withDigest(QByteArray content, QByteArrayView mark, qsizetype from = 0);
inline constexpr qsizetype DigestDigits = 64;
