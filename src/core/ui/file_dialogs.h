#pragma once
// The open and save dialogs the document commands show. The program uses the
// platform's dialogs; tests script the answers.

#include <QString>

namespace velorim {

struct FileDialogRequest {
    QString startFolder;
    QString filter;           // "Shown text|*.ext"
    QString defaultExtension; // save only: added to a name typed without one
    QString fileName = {};    // save only: the name proposed in the start folder
};

struct FileDialogResult {
    QString path;          // full path of the chosen file; empty when cancelled
    QString fileName;      // the chosen file's name without its folder
    QString currentFolder; // the folder the dialog was showing when it closed
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    virtual FileDialogResult showOpen(const FileDialogRequest& request) = 0;
    virtual FileDialogResult showSave(const FileDialogRequest& request) = 0;
};

} // namespace velorim
