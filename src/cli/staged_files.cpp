/*
 * Stages result files in hidden temporary folders and moves them to their targets only on Commit.
 * Each target is handed out as a path inside a QTemporaryDir made in an existing folder at or
 * above it. There is one staging folder per folder string, shared by later files there. Add
 * records each staged path and target pair and refuses a repeat of either. Commit creates missing
 * target folders and renames the files in the order they were added, so a run that fails before
 * Commit leaves the targets untouched.
 */
#include "cli/staged_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace marv::cli {
namespace {

[[noreturn]] void Fail(const QString& text) {
    throw std::runtime_error(text.toStdString());
}

std::filesystem::path FsPath(const QString& path) {
    // encodeName gives the local 8-bit bytes of the name, so std::filesystem sees the same file
    // name Qt would use.
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// The nearest folder above path that exists (path itself excluded).
QString ExistingAncestor(const QString& path) {
    QString dir = QFileInfo(path).absolutePath();
    // Climbs one level at a time; at the root absolutePath returns itself, which ends the loop
    // even when nothing exists. For /a/b/c with only /a present, the result is /a.
    while (!QFileInfo::exists(dir)) {
        const QString up = QFileInfo(dir).absolutePath();
        if (up == dir) break;
        dir = up;
    }
    return dir;
}

} // namespace

TStagedFiles::~TStagedFiles() = default;

QTemporaryDir* TStagedFiles::StagingIn(const QString& dir) {
    // Staging folders are matched by the folder string exactly as passed.
    for (Staging& s : stagings_)
        if (s.dir == dir) return s.temp.get();
    // QTemporaryDir replaces XXXXXX with a unique part; the leading dot hides the folder on
    // Unix-like systems.
    auto temp = std::make_unique<QTemporaryDir>(QDir(dir).filePath(".marvolenti-cli-XXXXXX"));
    // A failed staging folder is not remembered, so a later call tries again.
    if (!temp->isValid()) return nullptr;
    stagings_.push_back({dir, std::move(temp)});
    return stagings_.back().temp.get();
}

QString TStagedFiles::Add(QTemporaryDir& staging, const QString& target) {
    // Only the file name is kept. Two targets with the same name that share one staging folder
    // therefore get the same staged path, and the second throws.
    const QString staged = staging.filePath(QFileInfo(target).fileName());
    for (const Move& m : moves_)
        if (m.staged == staged || m.target == target)
            throw std::logic_error("a result file is staged twice");
    moves_.push_back({staged, target});
    return staged;
}

QString TStagedFiles::InFolder(const QString& folder, const QString& name) {
    QTemporaryDir& staging = StagingFor(folder);
    return Add(staging, QDir(folder).filePath(name));
}

QTemporaryDir& TStagedFiles::StagingFor(const QString& folder) {
    const QFileInfo info(folder);
    // cleanPath drops "." and ".." parts, so ExistingAncestor climbs real levels.
    const QString absolute = QDir::cleanPath(QDir(folder).absolutePath());
    // A folder that does not exist yet is accepted; Commit creates it.
    if (info.exists()) {
        if (!info.isDir()) Fail(QStringLiteral("%1 is not a folder").arg(folder));
        if (!info.isWritable()) Fail(QStringLiteral("cannot write in the folder %1").arg(folder));
    }
    // Beside the folder, or inside it when only the folder itself can be written.
    const QString ancestor = ExistingAncestor(absolute);
    if (!QFileInfo(ancestor).isDir())
        Fail(QStringLiteral("cannot create the folder %1").arg(folder));
    QTemporaryDir* staging = StagingIn(ancestor);
    // If no staging folder can be made above an existing folder, one is tried inside it. A folder
    // that does not exist has no such second try.
    if (!staging && info.exists()) staging = StagingIn(absolute);
    if (!staging) Fail(QStringLiteral("cannot create the folder %1").arg(folder));
    return *staging;
}

QString TStagedFiles::File(const QString& target) {
    const QFileInfo info(target);
    const QString dir = info.absolutePath();
    // Unlike InFolder, a single file's folder must already exist.
    if (!QFileInfo(dir).isDir()) Fail(QStringLiteral("no folder %1").arg(dir));
    if (info.isDir()) Fail(QStringLiteral("%1 is a folder").arg(target));
    QTemporaryDir* staging = StagingIn(dir);
    if (!staging) Fail(QStringLiteral("cannot write in the folder %1").arg(dir));
    return Add(*staging, target);
}

void TStagedFiles::Commit() {
    for (const Move& m : moves_) {
        const QString dir = QFileInfo(m.target).absolutePath();
        // mkpath also succeeds when the folder is already there.
        if (!QDir().mkpath(dir)) Fail(QStringLiteral("cannot create the folder %1").arg(dir));
        std::error_code error;
        // The error_code form reports failure instead of throwing. Files moved before a failure
        // stay at their targets.
        std::filesystem::rename(FsPath(m.staged), FsPath(m.target), error);
        if (error)
            Fail(QStringLiteral("cannot write %1: %2")
                     .arg(m.target, QString::fromStdString(error.message())));
    }
    // Clearing makes a second Commit do nothing. A failure throws before this point, so the list
    // is kept.
    moves_.clear();
}

} // namespace marv::cli
