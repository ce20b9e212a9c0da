#include "app/AsideFile.h"

#include "app/KeptFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <unistd.h>

namespace {

// More damaged files than anyone keeps in one second: the numbering stops.
constexpr int MostAsideInOneSecond = 99;

} // namespace

QString MoveFileAside(const QString& Path, const QString& Stem, const QDateTime& When, QString* Problem)
{
    const QByteArray from = QFile::encodeName(Path);
    const QString stem = Stem + QStringLiteral(".damaged-") + When.toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    // rename() would replace a file set aside earlier in the same second;
    // link() never replaces, so each damaged file keeps a name of its own.
    for (int n = 1; n <= MostAsideInOneSecond; ++n) {
        const QString aside = n == 1 ? stem : stem + QStringLiteral("-%1").arg(n);
        const QByteArray to = QFile::encodeName(aside);
        if (::link(from.constData(), to.constData()) == 0) {
            if (::unlink(from.constData()) == 0)
                return aside;
            // Still in its place: the second name goes again, so that the
            // file is either moved or left as it was.
            const int error = errno;
            ::unlink(to.constData());
            if (Problem)
                *Problem = KeptFileFault(error);
            return {};
        }
        const int error = errno;
        if (error == EEXIST)
            continue;
        // A file system without hard links: a rename that does not overwrite.
        if (!QFileInfo::exists(aside) && !QFileInfo(aside).isSymLink() && QFile::rename(Path, aside))
            return aside;
        if (Problem)
            *Problem = KeptFileFault(error);
        return {};
    }
    if (Problem)
        *Problem = QCoreApplication::translate("AsideFile", "too many damaged files beside it");
    return {};
}
