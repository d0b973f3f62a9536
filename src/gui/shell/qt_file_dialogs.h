#pragma once
// The open and save dialogs of the document commands, shown with QFileDialog.

#include "core/ui/file_dialogs.h"

#include <QString>

class QWidget;

namespace velorim::gui {

// "Shown text|*.ext" (pairs may repeat, patterns separated by ";") in QFileDialog's
// "Shown text (*.ext)" form; a shown text that already ends with its patterns in
// brackets is kept as it is.
QString qtNameFilters(const QString& filter);

class QtFileDialogs : public FileDialogs {
public:
    // Without a parent the dialogs open over the active window.
    explicit QtFileDialogs(QWidget* parent = nullptr) : m_parent(parent) {}

    FileDialogResult showOpen(const FileDialogRequest& request) override;
    FileDialogResult showSave(const FileDialogRequest& request) override;

private:
    FileDialogResult show(const FileDialogRequest& request, bool save);

    QWidget* m_parent;
};

} // namespace velorim::gui
