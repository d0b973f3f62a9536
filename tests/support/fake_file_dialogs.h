#pragma once
// File dialogs that record each request and return scripted results.

#include "core/ui/file_dialogs.h"

#include <QList>

namespace velorim::test {

class FakeFileDialogs : public FileDialogs {
public:
    FileDialogResult showOpen(const FileDialogRequest& request) override;
    FileDialogResult showSave(const FileDialogRequest& request) override;

    // Answers, taken from the front; a cancel in the start folder when empty.
    QList<FileDialogResult> results;
    QList<FileDialogRequest> openRequests;
    QList<FileDialogRequest> saveRequests;

    // A result for choosing `path`, in the folder that holds it.
    static FileDialogResult chosen(const QString& path);

private:
    FileDialogResult next(const FileDialogRequest& request);
};

} // namespace velorim::test
