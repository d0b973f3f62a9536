/*
 * Both dialogs log each request in their own list, then share next, which hands out scripted
 * results front first.
 */
#include "support/fake_file_dialogs.h"

#include <QFileInfo>

namespace velorim::test {

FileDialogResult FakeFileDialogs::showOpen(const FileDialogRequest& request) {
    openRequests.append(request);
    return next(request);
}

FileDialogResult FakeFileDialogs::showSave(const FileDialogRequest& request) {
    saveRequests.append(request);
    return next(request);
}

FileDialogResult FakeFileDialogs::chosen(const QString& path) {
    const QFileInfo info(path);
    return {path, info.fileName(), info.absolutePath()};
}

FileDialogResult FakeFileDialogs::next(const FileDialogRequest& request) {
    // With no answers left this is a cancel: empty path and name, still in the requested start
    // folder.
    if (results.isEmpty())
        return {QString(), QString(), request.startFolder};
    return results.takeFirst();
}

} // namespace velorim::test
