#include "core/io/runtime_folder.h"

#include <QByteArray>
#include <QtGlobal>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace velorim {

void provideRuntimeFolder() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const QByteArray temp = qgetenv("TMPDIR");
    const QByteArray folder = (temp.isEmpty() ? QByteArray("/tmp") : temp) + "/runtime-velorim-" +
                              QByteArray::number(static_cast<qulonglong>(getuid()));
    if (mkdir(folder.constData(), 0700) != 0 && errno != EEXIST)
        return;
    struct stat info {};
    if (lstat(folder.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid() ||
        (info.st_mode & 0777) != 0700)
        return;
    qputenv("XDG_RUNTIME_DIR", folder);
}

} // namespace velorim
