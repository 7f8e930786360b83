#pragma once
#include <cstddef>
#include <string>

namespace Tolvaran::Save {

// The save file on disk. A save is written whole to a temporary file beside it and flushed to
// the disk before it replaces the old one with one rename, so a crash or a full disk never
// leaves a half file and never costs the save that was there. The replaced saves are kept as
// "<name>.1" (the latest) to "<name>.<backups>". The old save's backup is made before it is
// replaced, and the older backups move along only once the new file is in place: a save that
// fails, at any step, leaves every file as it was.
class SaveFileStore {
public:
    SaveFileStore(std::string folder, std::string fileName, int backups)
        : _folder(std::move(folder)), _fileName(std::move(fileName)), _backups(backups) {}

    std::string Path() const;
    std::string BackupPath(int index) const;
    std::string TemporaryPath() const;
    bool Exists() const;

    // False with the reason when the text could not be written; the existing save and its
    // backups are then exactly as they were.
    bool Write(const std::string& text, std::string& reason) const;
    // Reads the file, refusing anything but a regular file of at most maxBytes.
    bool Read(std::string& text, std::size_t maxBytes, std::string& reason) const;
    // Removes what an interrupted save left beside the file (its temporary file and the backup
    // that was waiting to be moved into place). Only plain files and links are removed, never
    // what a link points to. The number removed.
    int RemoveLeftovers() const;

private:
    std::string PendingBackupPath() const;
    bool WriteTemporary(const std::string& text, std::string& reason) const;
    bool KeepPendingBackup(std::string& reason) const;
    void RotateBackups() const;

    std::string _folder;
    std::string _fileName;
    int _backups;
};

}  // namespace Tolvaran::Save
