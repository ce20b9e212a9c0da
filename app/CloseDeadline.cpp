#include "app/CloseDeadline.h"

#include <QCoreApplication>
#include <QFile>
#include <QSysInfo>

#include <atomic>
#include <chrono>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// What the watch needs, made in full before it starts: when it acts, the
// rest of the program may be stuck anywhere, even half way through its own
// end, so it reads nothing of Qt's and nothing shared.
struct TDeadlineWatch {
    std::chrono::milliseconds Wait;
    std::vector<std::string> Folders;
    std::string HolderPid;   // the first line of a lock this process holds
    std::string HolderHost;  // its third line
    std::string Line;        // the message, with its line end
};

// QLockFile writes its holder as lines: the process number, the program's
// name, the host's name, and more after them.
bool HeldBy(const std::string& LockPath, const TDeadlineWatch& Watch)
{
    const int fd = ::open(LockPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    char text[512];
    const ssize_t count = ::read(fd, text, sizeof text);
    ::close(fd);
    if (count <= 0)
        return false;
    std::string_view rest(text, std::size_t(count));
    std::string_view lines[3];
    for (std::string_view& line : lines) {
        const std::size_t end = rest.find('\n');
        if (end == std::string_view::npos)
            return false;
        line = rest.substr(0, end);
        rest.remove_prefix(end + 1);
    }
    return lines[0] == Watch.HolderPid && lines[2] == Watch.HolderHost;
}

void RemoveOwnLocks(const TDeadlineWatch& Watch)
{
    constexpr std::string_view lockEnd = ".lock";
    for (const std::string& folder : Watch.Folders) {
        DIR* entries = ::opendir(folder.c_str());
        if (!entries)
            continue;
        while (const dirent* entry = ::readdir(entries)) {
            const std::string_view name = entry->d_name;
            if (name.size() <= lockEnd.size() || !name.ends_with(lockEnd))
                continue;
            const std::string path = folder + '/' + std::string(name);
            if (HeldBy(path, Watch))
                ::unlink(path.c_str());
        }
        ::closedir(entries);
    }
}

void WatchUntilDeadline(const TDeadlineWatch& Watch)
{
    std::this_thread::sleep_for(Watch.Wait);
    RemoveOwnLocks(Watch);
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, Watch.Line.data(), Watch.Line.size());
    // _exit, not exit: the handlers exit runs belong to the part of the
    // program that does not end, and would wait on it.
    ::_exit(CloseCutShortExitCode);
}

} // namespace

void ArmCloseDeadline(int Ms, const QStringList& LockFolders, const QString& Message)
{
    static std::atomic<bool> armed = false;
    if (armed.exchange(true))
        return;
    TDeadlineWatch watch;
    watch.Wait = std::chrono::milliseconds(Ms);
    for (const QString& folder : LockFolders)
        if (!folder.isEmpty())
            watch.Folders.push_back(QFile::encodeName(folder).toStdString());
    watch.HolderPid = std::to_string(QCoreApplication::applicationPid());
    watch.HolderHost = QSysInfo::machineHostName().toStdString();
    watch.Line = Message.toLocal8Bit().toStdString() + '\n';
    // Detached: a program that ends in time ends with the watch still
    // asleep, and nothing waits for it.
    std::thread(WatchUntilDeadline, std::move(watch)).detach();
}
