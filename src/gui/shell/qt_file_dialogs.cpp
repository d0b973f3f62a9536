/*
 * Shows the document commands' open and save dialogs with QFileDialog, over the given parent or
 * else the active window. A request's "text|patterns" filter is turned into Qt's "text (patterns)"
 * form. The caller gets back the chosen path, its file name, and the folder the dialog ended in.
 */
#include "gui/shell/qt_file_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

namespace velorim::gui {

QString qtNameFilters(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    // Parts are taken in pairs; a last text with no pattern part after it is dropped. For example,
    // "Sheets|*.cm1;*.cm2" gives "Sheets (*.cm1 *.cm2)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString shown = parts[i].trimmed();
        QStringList patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts);
        for (QString& pattern : patterns)
            pattern = pattern.trimmed();
        const QString bracketed = u'(' + patterns.join(u' ') + u')';
        // A text already ending in exactly "(*.cm1 *.cm2)" is kept as it is, so the patterns are
        // not shown twice.
        filters.append(shown.endsWith(bracketed) ? shown : shown + u' ' + bracketed);
    }
    return filters.join(QStringLiteral(";;"));
}

FileDialogResult QtFileDialogs::showOpen(const FileDialogRequest& request) {
    return show(request, false);
}

FileDialogResult QtFileDialogs::showSave(const FileDialogRequest& request) {
    return show(request, true);
}

FileDialogResult QtFileDialogs::show(const FileDialogRequest& request, bool save) {
    QFileDialog dialog(m_parent ? m_parent : QApplication::activeWindow());
    dialog.setDirectory(request.startFolder);
    dialog.setNameFilter(qtNameFilters(request.filter));
    if (save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(request.defaultExtension);
        if (!request.fileName.isEmpty())
            dialog.selectFile(request.fileName);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }

    FileDialogResult result;
    // On cancel, path and fileName stay empty.
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        result.path = dialog.selectedFiles().constFirst();
        result.fileName = QFileInfo(result.path).fileName();
    }
    // The folder is reported even after a cancel, so the caller can start the next dialog where
    // the user left off.
    result.currentFolder = dialog.directory().absolutePath();
    return result;
}

} // namespace velorim::gui
