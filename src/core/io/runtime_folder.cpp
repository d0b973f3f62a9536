#include "core/io/runtime_folder.h"

#include "core/platform/private_folder.h"

#include <QByteArray>
#include <QtGlobal>

namespace velorim {

void provideRuntimeFolder() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const platform::PrivateFolder folder = platform::userPrivateFolder();
    if (folder.ok())
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(folder.path));
}

} // namespace velorim
