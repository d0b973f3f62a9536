#include "core/io/runtime_folder.h"

#include "core/platform/private_folder.h"

#include <QByteArray>
#include <QtGlobal>

namespace velorim {

void provideRuntimeFolder() {
#ifdef Q_OS_UNIX // the only systems where Qt asks for one
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const platform::PrivateFolder folder = platform::userPrivateFolder();
    if (folder.ok())
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(folder.path));
#endif
}

} // namespace velorim
