// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/safewrite.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Puts new content at a path so that the name stands for either the old file or the whole new one,
// and tells the program's own files by a digest inside them. writeFileSafely first judges what
// stands at the path, then the folder, and asks for the content only when neither forbids the
// write; QSaveFile then gives the new file its name on commit. withDigest and digestOrigin are two
// halves of one scheme: both hash the content while the digits after the mark are zeros, so the
// second can check what the first wrote.
QByteArray nameOf(const QString &path) { return QFile::encodeName(path); }

// The reasons were first the worksheet's: they keep its context, and so their translations.

// Why something that is not a regular file is not replaced; empty for a regular file.
QString notAFile(const QString &path, mode_t mode) {
    // The empty string is the go-ahead: the caller tests isEmpty() and refuses with whatever other
    // text comes back.
    if (S_ISREG(mode)) {
        return {};
    }
    if (S_ISDIR(mode)) {
        return QCoreApplication::translate("WorksheetTexts",
                                           "Das ist keine gewöhnliche Datei, sondern ein Ordner: "
                                           "bitte den Namen einer Datei darin angeben.");
    }
    // This can be true only because the mode comes from lstat; stat would report the type of the
    // link's target instead.
    if (S_ISLNK(mode)) {
        return QCoreApplication::translate("WorksheetTexts",
                                           "Das ist keine gewöhnliche Datei, sondern ein "
                                           "symbolischer Verweis auf %1; ersetzt wird nur eine "
                                           "gewöhnliche Datei, also bitte das Ziel selbst angeben.")
            .arg(QFileInfo(path).symLinkTarget());
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return QCoreApplication::translate("WorksheetTexts",
                                           "Das ist keine gewöhnliche Datei, sondern ein Gerät; "
                                           "ersetzt wird nur eine gewöhnliche Datei.");
    }
    if (S_ISFIFO(mode)) {
        return QCoreApplication::translate("WorksheetTexts",
                                           "Das ist keine gewöhnliche Datei, sondern eine benannte "
                                           "Pipe (FIFO); ersetzt wird nur eine gewöhnliche Datei.");
    }
    // After the tests above, a socket is the one POSIX file type that is left.
    return QCoreApplication::translate("WorksheetTexts",
                                       "Das ist keine gewöhnliche Datei, sondern ein Socket; "
                                       "ersetzt wird nur eine gewöhnliche Datei.");
}

// Why no new file can be made in the folder; empty where one can.
QString folderProblem(const QString &folder) {
    const QString shown = QDir::toNativeSeparators(folder);
    struct stat status {};
    // stat follows links, so a symbolic link to a folder counts as a folder here, although a link
    // at the file's own name is refused.
    if (stat(nameOf(folder).constData(), &status) != 0) {
        // ENOTDIR means that an earlier part of the path is a file, as with a.txt/b where a.txt is
        // a regular file.
        return errno == ENOTDIR
                   ? QCoreApplication::translate(
                         "WorksheetTexts",
                         "Auf dem Weg zum Ordner %1 steht eine Datei, kein Ordner.")
                         .arg(shown)
                   : QCoreApplication::translate("WorksheetTexts", "Den Ordner %1 gibt es nicht.")
                         .arg(shown);
    }
    if (!S_ISDIR(status.st_mode)) {
        return QCoreApplication::translate("WorksheetTexts", "%1 ist kein Ordner.").arg(shown);
    }
    // Making and renaming an entry in a folder needs write and search permission on it, hence both
    // flags.
    if (access(nameOf(folder).constData(), W_OK | X_OK) != 0) {
        return errno == EROFS
                   ? QCoreApplication::translate("WorksheetTexts",
                                                 "Der Ordner %1 liegt auf einem "
                                                 "Datenträger, der nur gelesen werden "
                                                 "kann.")
                         .arg(shown)
                   : QCoreApplication::translate("WorksheetTexts",
                                                 "In den Ordner %1 darf nicht geschrieben werden.")
                         .arg(shown);
    }
    return {};
}

} // namespace

WriteResult writeFileSafely(const QString &path, bool overwrite,
                            FileOrigin (*origin)(const QString &path), const FileContent &content,
                            QString *reason) {
    // The caller may pass no reason. NotOurs and Changed come with an empty one, which clears what
    // stood in the string before.
    const auto refuse = [reason](WriteResult result, const QString &why) {
        if (reason) {
            *reason = why;
        }
        return result;
    };
    // Opening a FIFO waits for a writer, a device has effects of its own: lstat, not open.
    struct stat status {};
    if (lstat(nameOf(path).constData(), &status) == 0) {
        // Tested before overwrite is looked at, so that overwrite cannot get a folder, device or
        // link replaced.
        if (const QString why = notAFile(path, status.st_mode); !why.isEmpty()) {
            return refuse(WriteResult::NotAFile, why);
        }
        // origin is called only here, once the path is known to be a regular file, so it may open
        // it.
        if (!overwrite) {
            switch (origin(path)) {
            case FileOrigin::Other:
                return refuse(WriteResult::NotOurs, {});
            case FileOrigin::Changed:
                return refuse(WriteResult::Changed, {});
            case FileOrigin::Own:
                break;
            }
        }
        // A rename would replace a write-protected file, since it needs permission on the folder
        // only; this test makes the protection count. Errors other than EACCES, such as a
        // read-only file system, are left to folderProblem.
        if (access(nameOf(path).constData(), W_OK) != 0 && errno == EACCES) {
            return refuse(
                WriteResult::Failed,
                QCoreApplication::translate("WorksheetTexts", "Die Datei ist schreibgeschützt."));
        }
    }
    // absolutePath() turns a bare name such as blatt.pdf into the current folder, so there is a
    // folder to test.
    if (const QString why = folderProblem(QFileInfo(path).absolutePath()); !why.isEmpty()) {
        return refuse(WriteResult::Failed, why);
    }
    QString why;
    // Made only after the checks, so a refused path costs no work; where there is no content, its
    // maker supplies the reason.
    const std::optional<QByteArray> bytes = content(why);
    if (!bytes) {
        return refuse(WriteResult::Failed, why);
    }
    // A new file in the same folder, renamed into place once it is whole.
    QSaveFile file(path);
    // With the fallback, QSaveFile would write straight into the old file where it can make no
    // temporary one, and a failure half way would leave it damaged.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        return refuse(WriteResult::Failed, file.errorString());
    }
    // A short write counts as a failure. The error text is taken before cancelWriting(), so
    // nothing that call does can change it.
    if (file.write(*bytes) != bytes->size()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return refuse(WriteResult::Failed, error);
    }
    // The new file takes the name only here; when commit() fails, the old file still stands.
    if (!file.commit()) {
        return refuse(WriteResult::Failed, file.errorString());
    }
    return WriteResult::Written;
}

QByteArray sha256Hex(const QByteArray &content) {
    // SHA-256 gives 32 bytes, hence 64 digits, which is DigestDigits; toHex() writes them in lower
    // case.
    return QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex();
}

FileOrigin digestOrigin(QByteArray content, QByteArrayView mark, qsizetype from) {
    // QByteArray counts a negative start from the end; the clamp makes -1, say from a search that
    // found nothing, mean the beginning.
    const qsizetype at = content.indexOf(mark, std::max<qsizetype>(0, from));
    if (at < 0) {
        return FileOrigin::Other;
    }
    const qsizetype digits = at + mark.size();
    // mid() returns fewer bytes where the content ends early: with 40 bytes after the mark the
    // size is 40, so the file counts as Changed.
    const QByteArray written = content.mid(digits, DigestDigits);
    if (written.size() != DigestDigits) {
        return FileOrigin::Changed;
    }
    // Restores the state in which withDigest took the hash. The parameter is a copy, so the
    // caller's content keeps its digits.
    content.replace(digits, DigestDigits, QByteArray(DigestDigits, '0'));
    return sha256Hex(content) == written ? FileOrigin::Own : FileOrigin::Changed;
}

QByteArray withDigest(QByteArray content, QByteArrayView mark, qsizetype from) {
    const qsizetype at = content.indexOf(mark, std::max<qsizetype>(0, from));
    if (at >= 0) {
        // The digest is computed from the content as it stands before replace() alters it, so the
        // 64 zeros must already be there. Without a mark the content comes back as it was, and
        // digestOrigin calls it Other.
        content.replace(at + mark.size(), DigestDigits, sha256Hex(content));
    }
    return content;
}
