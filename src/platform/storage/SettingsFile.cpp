/*
 * Loads and saves the settings through three paths in one folder: the file, its backup and a
 * temporary. Load tries the file, then the backup, and records in fileGood_ whether the file may
 * later become the backup. Save encodes into a reused buffer, writes and syncs the temporary,
 * moves a good file to the backup name, then renames the temporary into place. That order matters:
 * nothing already stored is moved until the new bytes are complete on disk.
 */
#include "platform/storage/SettingsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include "platform/core/Log.h"
#include "platform/storage/SettingsCodec.h"

namespace vantage {

namespace {

// Missing means that the path does not exist; every other failure, such as denied access or a bad
// checksum, is Bad.
enum class ReadOutcome { Missing, Bad, Good };

std::string ErrnoText() {
    return std::generic_category().message(errno);
}

bool ReadAll(int fd, std::string& bytes, std::string& error) {
    // Asks about the open descriptor, not the path, so the checks apply to the very file that is
    // read.
    struct stat info {};
    if (fstat(fd, &info) != 0) {
        error = ErrnoText();
        return false;
    }
    // A folder can be opened read-only without an error, so it has to be caught here.
    if (!S_ISREG(info.st_mode)) {
        error = "not a regular file";
        return false;
    }
    // Tested before the resize, so an oversized file costs no memory.
    if (static_cast<std::uint64_t>(info.st_size) > SettingsCodec::kMaxFileBytes) {
        error = "larger than " + std::to_string(SettingsCodec::kMaxFileBytes) + " bytes";
        return false;
    }
    bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            error = ErrnoText();
            return false;
        }
        // The file became shorter after its size was taken. What was read is kept, and the decoder
        // judges whether it is whole.
        if (n == 0) {
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    bytes.resize(done);
    return true;
}

ReadOutcome Read(const std::filesystem::path& path, SettingsTable& table, std::string& error) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) {
            return ReadOutcome::Missing;
        }
        error = ErrnoText();
        return ReadOutcome::Bad;
    }
    std::string bytes;
    const bool read = ReadAll(fd, bytes, error);
    close(fd);
    if (!read || !SettingsCodec::Decode(bytes, table, error)) {
        return ReadOutcome::Bad;
    }
    return ReadOutcome::Good;
}

std::string Describe(const std::filesystem::path& path, ReadOutcome outcome, const std::string& error) {
    if (outcome == ReadOutcome::Missing) {
        return path.string() + " is missing";
    }
    return path.string() + " is damaged (" + error + ")";
}

bool WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            // A write that returns 0 sets no errno, so one is supplied for the caller's message.
            errno = n == 0 ? EIO : errno;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

SettingsFile::SettingsFile(std::filesystem::path path)
    : path_(std::move(path)),
      backupPath_(path_.string() + ".bak"),
      tempPath_(path_.string() + ".tmp"),
      folder_(path_.has_parent_path() ? path_.parent_path() : std::filesystem::path(".")) {}

SettingsTable SettingsFile::Load() {
    SettingsTable table;
    std::string error;
    const ReadOutcome file = Read(path_, table, error);
    fileGood_ = file == ReadOutcome::Good;
    if (fileGood_) {
        return table;
    }
    SettingsTable backup;
    std::string backupError;
    const ReadOutcome second = Read(backupPath_, backup, backupError);
    if (file == ReadOutcome::Missing && second == ReadOutcome::Missing) {
        return {};
    }
    std::string line = "Stored settings: " + Describe(path_, file, error);
    if (second == ReadOutcome::Good) {
        Log::Warning(line + "; using the backup " + backupPath_.string());
        // fileGood_ is false here, so the next Save does not move the bad file over this backup.
        return backup;
    }
    if (second == ReadOutcome::Missing) {
        Log::Warning(line + " and there is no backup; using the defaults");
    } else {
        Log::Warning(line + " and the backup " + Describe(backupPath_, second, backupError) +
                     "; using the defaults");
    }
    return {};
}

bool SettingsFile::Save(const SettingsTable& table) {
    SettingsCodec::Encode(table, buffer_);
    if (buffer_.size() > SettingsCodec::kMaxFileBytes) {
        Log::Error("Stored settings: not saved, " + std::to_string(buffer_.size()) + " bytes is more than " +
                   std::to_string(SettingsCodec::kMaxFileBytes));
        return false;
    }
    if (!WriteTemporary()) {
        return false;
    }
    // A backup that cannot be kept (its name taken by a folder, say) must not cost the save itself: the
    // rename below still replaces the old file whole.
    if (fileGood_) {
        // ENOENT means that the file has gone since it was loaded or saved, which leaves nothing
        // to back up. After a successful move, no file stands at path_ until the next rename; if
        // the program dies in between, Load finds the backup.
        if (rename(path_.c_str(), backupPath_.c_str()) == 0 || errno == ENOENT) {
            fileGood_ = false;
        } else if (!backupReported_) {
            const std::string why = ErrnoText();
            Log::Warning("Stored settings: could not keep " + path_.string() + " as the backup " +
                         backupPath_.string() + " (" + why + "); saving without a backup");
            backupReported_ = true;
        }
    }
    if (rename(tempPath_.c_str(), path_.c_str()) != 0) {
        // The reason is taken first because unlink may change errno.
        const std::string why = ErrnoText();
        unlink(tempPath_.c_str());
        if (!replaceReported_) {
            Log::Error("Stored settings: " + path_.string() + " cannot be replaced (" + why +
                       "); this run's progress is kept in memory only");
            replaceReported_ = true;
        }
        return false;
    }
    // Set before the folder sync, whose failure does not alter the new file: it is whole and may
    // become the next backup.
    fileGood_ = true;
    // The renames last through a power cut only once the folder is synced.
    const int folder = open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = folder >= 0 && fsync(folder) == 0;
    if (!synced) {
        Log::Error("Stored settings: could not sync " + folder_.string() + ": " + ErrnoText());
    }
    if (folder >= 0) {
        close(folder);
    }
    // A failed folder sync counts as a failed save, so SettingsStore keeps its values marked as
    // unsaved.
    return synced;
}

bool SettingsFile::WriteTemporary() {
    const int fd = open(tempPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("Stored settings: could not write " + tempPath_.string() + ": " + ErrnoText());
        return false;
    }
    // The bytes must reach the disk before Save renames the file; otherwise a power cut could
    // leave the final name on incomplete contents.
    bool written = WriteAll(fd, buffer_) && fsync(fd) == 0;
    std::string why = written ? std::string() : ErrnoText();
    // Closing can report a late write error. It is closed in any case, but its error is used only
    // when nothing failed earlier.
    if (close(fd) != 0 && written) {
        written = false;
        why = ErrnoText();
    }
    if (!written) {
        Log::Error("Stored settings: could not write " + tempPath_.string() + ": " + why);
        unlink(tempPath_.c_str());
    }
    return written;
}

}  // namespace vantage
