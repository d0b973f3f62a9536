#include "core/documents/document_controller.h"

#include "core/documents/document_sheet.h"
#include "core/documents/sheet_file.h"
#include "core/io/file_io.h"
#include "core/model/worksheet.h"
#include "core/settings/settings_store.h"
#include "core/ui/file_dialogs.h"
#include "core/ui/prompter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace velorim {

namespace {

const QString kLastPath = QStringLiteral("LastPath");

// The filter of one sheet's files, as that sheet's dialogs have always listed them.
QString sheetFilter(SheetKind kind) {
    switch (kind) {
    case SheetKind::AssembledClubMoi:
        return QCoreApplication::translate("DocumentController", "Mass Adjustment Datas") +
               QStringLiteral("(*.cm1)|*.cm1");
    case SheetKind::MoiMatchingByLength:
        return QCoreApplication::translate("DocumentController", "Trim Adjustment Datas") +
               QStringLiteral("(*.cm2)|*.cm2");
    case SheetKind::ComponentMoiMatching:
        return QCoreApplication::translate("DocumentController", "BP MOI") + QStringLiteral("(*.cm3)|*.cm3");
    }
    return {};
}

// Open lists every worksheet at first, then each sheet's files: a file opens on
// the sheet of its kind, whichever tab is in view.
QString openFilter() {
    QStringList filters{QCoreApplication::translate("DocumentController", "Velorim worksheets") +
                        QStringLiteral(" (*.cm1 *.cm2 *.cm3)|*.cm1;*.cm2;*.cm3")};
    for (SheetKind kind : kAllSheetKinds)
        filters.append(sheetFilter(kind));
    return filters.join(u'|');
}

QString saveFilter(SheetKind kind) {
    if (kind == SheetKind::ComponentMoiMatching)
        return QCoreApplication::translate("DocumentController", "BP MOI Datas") +
               QStringLiteral("(*.cm3)|*.cm3");
    return sheetFilter(kind);
}

QString newConfirmation(SheetKind kind) {
    switch (kind) {
    case SheetKind::AssembledClubMoi:
        return QCoreApplication::translate(
            "DocumentController",
            "This will erase all the datas for the 'MOI Matching by Weight', continue?");
    case SheetKind::MoiMatchingByLength:
        return QCoreApplication::translate(
            "DocumentController",
            "This will erase all the datas for the 'MOI Matching by Length', continue?");
    case SheetKind::ComponentMoiMatching:
        return QCoreApplication::translate(
            "DocumentController",
            "This will erase all the datas for the 'Swing Weight Calculation', continue?");
    }
    return {};
}

// The type is told by the last three characters alone, whatever their case.
bool hasFileType(const QString& name, SheetKind kind) {
    return name.right(3).toLower() == fileType(kind);
}

// A remembered folder longer than any real path, or one that is gone, is not
// worth starting a dialog in.
bool usableFolder(const QString& folder) {
    constexpr qsizetype kMaxPathBytes = 4096;
    if (folder.isEmpty() || folder.size() > kMaxPathBytes || nativePath(folder).size() > kMaxPathBytes)
        return false;
    return QFileInfo(folder).isDir();
}

} // namespace

DocumentController::DocumentController(std::array<DocumentSheet*, 3> documents, FileDialogs& dialogs,
                                       Prompter& prompter, SettingsStore& settings, QString firstFolder)
    : m_documents(documents), m_dialogs(dialogs), m_prompter(prompter), m_settings(settings),
      m_firstFolder(std::move(firstFolder)) {}

QString userDocumentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

Worksheet& DocumentController::sheet(SheetKind kind) const {
    return document(kind).sheet();
}

QString DocumentController::fileName(SheetKind kind) const {
    return document(kind).fileName();
}

QString DocumentController::filePath(SheetKind kind) const {
    return document(kind).filePath();
}

bool DocumentController::isModified(SheetKind kind) const {
    return document(kind).isModified();
}

QString DocumentController::windowTitle(SheetKind kind) const {
    const QString name = fileName(kind);
    if (name.isEmpty())
        return QStringLiteral("Velorim");
    return QStringLiteral("Velorim - ") + name;
}

QString DocumentController::rememberedFolder() {
    // A settings file that cannot be read only costs the remembered folder; the
    // write at the end of the command reports the problem.
    const SettingsResult stored =
        m_settings.ReadSetting(kProgramSettingsApp, kProgramSettingsSection, kLastPath, QString());
    if (!stored.ok || !usableFolder(stored.value))
        return m_firstFolder;
    return stored.value;
}

void DocumentController::rememberFolder(const FileDialogResult& chosen) {
    // A typed path may lead elsewhere than the folder the dialog was showing: the
    // chosen file's folder is the one to come back to.
    const QString folder =
        chosen.path.isEmpty() ? chosen.currentFolder : QFileInfo(chosen.path).absolutePath();
    const SettingsResult written =
        m_settings.WriteSetting(kProgramSettingsApp, kProgramSettingsSection, kLastPath, folder);
    if (!written.ok)
        m_prompter.messageAbout(written.message, written.detail);
}

bool DocumentController::maybeSave(SheetKind kind) {
    if (!isModified(kind))
        return true;
    //: %1 is the sheet's tab caption, %2 its file name.
    const QString question =
        fileName(kind).isEmpty()
            ? QCoreApplication::translate("DocumentController",
                                          "The sheet '%1' has changes that are not saved. Save them?")
                  .arg(tabCaption(kind))
            : QCoreApplication::translate("DocumentController",
                                          "The sheet '%1' (%2) has changes that are not saved. Save them?")
                  .arg(tabCaption(kind), fileName(kind));
    switch (m_prompter.askSave(question)) {
    case SaveChoice::Save:
        return SaveSheet(kind);
    case SaveChoice::Discard:
        return true;
    case SaveChoice::Cancel:
        break;
    }
    return false;
}

bool DocumentController::New(SheetKind kind) {
    if (!m_prompter.confirm(newConfirmation(kind)))
        return false;
    Worksheet& target = sheet(kind);
    target.setHeaderField(HeaderField::ClubSet, QString());
    target.setHeaderField(HeaderField::Description, QString());
    target.setHeaderField(HeaderField::FavoriteClubMoi, QString());
    target.setHeaderField(HeaderField::FavoriteClub, QString());
    target.selectSetRows(1);
    target.setRowCount(0);
    target.setRowCount(1);
    // The emptied sheet belongs to no file: a later Save asks for a name instead of
    // writing it over the file opened before.
    document(kind).setFile(QString(), QString());
    return true;
}

void DocumentController::fileUsed(SheetKind kind, const QString& path) const {
    if (m_fileUsed)
        m_fileUsed(kind, path);
}

bool DocumentController::Open(SheetKind shown) {
    const FileDialogResult chosen = m_dialogs.showOpen({rememberedFolder(), openFilter(), QString()});
    bool loaded = false;
    if (!chosen.path.isEmpty()) {
        // A name of no worksheet type is the sheet in view's to refuse.
        SheetKind kind = shown;
        sheetKindOfFile(chosen.path, &kind);
        loaded = m_openOn ? m_openOn(kind, chosen.path) : maybeSave(kind) && OpenPath(kind, chosen.path);
    }
    rememberFolder(chosen);
    return loaded;
}

bool DocumentController::OpenPath(SheetKind kind, const QString& path) {
    if (!hasFileType(path, kind)) {
        m_prompter.messageAbout(
            QCoreApplication::translate("DocumentController", "The file type is not correct!"), path);
        return false;
    }
    // The sheet changes only once the whole file has been read.
    const SheetLoadResult read = LoadSheetFile(kind, path);
    if (!read.ok) {
        m_prompter.messageAbout(read.message, pathAndReason(path, read.reason));
        return false;
    }
    applySheetData(sheet(kind), read.data);
    document(kind).setFile(QFileInfo(path).fileName(), path);
    fileUsed(kind, path);
    return true;
}

DocumentController::WriteCheck DocumentController::checkBeforeWriting(SheetKind kind) {
    // What the file refuses is said first: a question about texts would be in vain.
    QByteArray record;
    QString error;
    if (!encodeSheetRecord(sheet(kind), &record, &error)) {
        m_prompter.message(error);
        return WriteCheck::Refused;
    }
    const QList<UnheldText> unheld = unheldTexts(sheet(kind));
    if (unheld.isEmpty() || m_prompter.confirmDefaultNo(unheldTextsQuestion(sheet(kind), unheld)))
        return WriteCheck::Go;
    return WriteCheck::Declined;
}

bool DocumentController::SaveSheet(SheetKind kind) {
    if (!hasFileType(fileName(kind), kind))
        return SaveSheetAs(kind);
    if (checkBeforeWriting(kind) != WriteCheck::Go)
        return false;
    const QString path = filePath(kind);
    const FileWriteResult written = WriteSheetFile(sheet(kind), path);
    if (!written.ok) {
        m_prompter.message(written.error);
        return false;
    }
    document(kind).markSaved();
    fileUsed(kind, path);
    return true;
}

bool DocumentController::SaveSheetAs(SheetKind kind) {
    const FileDialogResult chosen =
        m_dialogs.showSave({rememberedFolder(), saveFilter(kind), fileType(kind)});
    bool saved = false;
    if (!chosen.path.isEmpty()) {
        if (!hasFileType(chosen.path, kind)) {
            m_prompter.messageAbout(
                QCoreApplication::translate("DocumentController", "The file type is not support!"),
                chosen.path);
        } else {
            switch (checkBeforeWriting(kind)) {
            case WriteCheck::Refused:
                // The command ends here; the folder is not remembered.
                return false;
            case WriteCheck::Declined:
                // Nothing is written; the folder is remembered as after a cancelled
                // dialog, for the save that follows once the text is mended.
                break;
            case WriteCheck::Go: {
                const FileWriteResult written = WriteSheetFile(sheet(kind), chosen.path);
                if (!written.ok) {
                    // The command ends here; the folder is not remembered.
                    m_prompter.message(written.error);
                    return false;
                }
                // The sheet now belongs to the file it was saved as, so the next Save
                // writes there and not into the file it came from.
                document(kind).setFile(QFileInfo(chosen.path).fileName(), chosen.path);
                saved = true;
                fileUsed(kind, chosen.path);
                break;
            }
            }
        }
    }
    rememberFolder(chosen);
    return saved;
}

} // namespace velorim
