#pragma once
// Result files written aside and moved into place only once the whole run has succeeded, so
// that a failed run leaves no partial results where the user looks for them. The files wait
// in hidden temporary folders on the same file system as their places, so that the final
// step only renames them.
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace marv::cli {

class TStagedFiles {
public:
    TStagedFiles() = default;
    TStagedFiles(const TStagedFiles&) = delete;
    TStagedFiles& operator=(const TStagedFiles&) = delete;
    // Whatever was not committed is removed.
    ~TStagedFiles();

    // Where to write the file `name` that belongs in the result folder `folder` (created at
    // Commit when missing). Throws std::runtime_error when `folder` names something else than
    // a folder, or nothing can be written there.
    QString InFolder(const QString& folder, const QString& name);
    // Checks now what InFolder would check for `folder`, for files whose names are known only
    // later.
    void CheckFolder(const QString& folder) { StagingFor(folder); }
    // Where to write the file that belongs at `target`, whose folder must exist. Throws
    // std::runtime_error when that folder cannot be written.
    QString File(const QString& target);

    // Moves every staged file to its place, replacing a file of the same name; the other files
    // of a folder stay as they were. Throws std::runtime_error when a move fails.
    void Commit();

private:
    struct Staging {
        QString dir;
        std::unique_ptr<QTemporaryDir> temp;
    };
    struct Move {
        QString staged;
        QString target;
    };

    // The temporary folder in dir, made on first use; nullptr when dir cannot be written.
    QTemporaryDir* StagingIn(const QString& dir);
    QString Add(QTemporaryDir& staging, const QString& target);
    // The temporary folder for files of the result folder `folder`; throws as InFolder does.
    QTemporaryDir& StagingFor(const QString& folder);

    std::vector<Staging> stagings_;
    std::vector<Move> moves_;
};

} // namespace marv::cli
