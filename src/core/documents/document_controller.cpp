#include "core/documents/document_controller.h"

#include "core/documents/sheet_file.h"
#include "core/model/worksheet.h"
#include "core/settings/settings_store.h"
#include "core/ui/file_dialogs.h"
#include "core/ui/prompter.h"

#include <QFileInfo>

namespace velorim {

namespace {

const QString kAppName = QStringLiteral("BrightKeel");
const QString kSection = QStringLiteral("Q583916");
const QString kLastPath = QStringLiteral("LastPath");

QString openFilter(SheetKind kind) {
    switch (kind) {
    case SheetKind::AssembledClubMoi:
        return QStringLiteral("Mass Adjustment Datas(*.cm1)|*.cm1");
    case SheetKind::MoiMatchingByLength:
        return QStringLiteral("Trim Adjustment Datas(*.cm2)|*.cm2");
    case SheetKind::ComponentMoiMatching:
        return QStringLiteral("BP MOI(*.cm3)|*.cm3");
    }
    return {};
}

QString saveFilter(SheetKind kind) {
    if (kind == SheetKind::ComponentMoiMatching)
        return QStringLiteral("BP MOI Datas(*.cm3)|*.cm3");
    return openFilter(kind);
}

QString newConfirmation(SheetKind kind) {
    switch (kind) {
    case SheetKind::AssembledClubMoi:
        return QStringLiteral("This will erase all the datas for the 'MOI Matching by Weight', continue?");
    case SheetKind::MoiMatchingByLength:
        return QStringLiteral("This will erase all the datas for the 'MOI Matching by Length', continue?");
    case SheetKind::ComponentMoiMatching:
        return QStringLiteral("This will erase all the datas for the 'Swing Weight Calculation', continue?");
    }
    return {};
}

// The type is told by the last three characters alone, whatever their case.
bool hasFileType(const QString& name, SheetKind kind) {
    return name.right(3).toLower() == fileType(kind);
}

std::size_t index(SheetKind kind) {
    return static_cast<std::size_t>(kind);
}

} // namespace

DocumentController::DocumentController(std::array<Worksheet*, 3> sheets, FileDialogs& dialogs,
                                       Prompter& prompter, SettingsStore& settings, QString programFolder)
    : m_sheets(sheets), m_dialogs(dialogs), m_prompter(prompter), m_settings(settings),
      m_programFolder(std::move(programFolder)) {}

QString DocumentController::fileName(SheetKind kind) const {
    return m_documents[index(kind)].fileName;
}

QString DocumentController::filePath(SheetKind kind) const {
    return m_documents[index(kind)].filePath;
}

QString DocumentController::windowTitle(SheetKind kind) const {
    const QString& name = m_documents[index(kind)].fileName;
    if (name.isEmpty())
        return QStringLiteral("Velorim");
    return QStringLiteral("Velorim - ") + name;
}

QString DocumentController::rememberedFolder() {
    // A settings file that cannot be read only costs the remembered folder; the
    // write at the end of the command reports the problem.
    const SettingsResult stored = m_settings.ReadSetting(kAppName, kSection, kLastPath, QString());
    if (!stored.ok || stored.value.isEmpty())
        return m_programFolder;
    return stored.value;
}

void DocumentController::rememberFolder(const QString& folder) {
    const SettingsResult written = m_settings.WriteSetting(kAppName, kSection, kLastPath, folder);
    if (!written.ok)
        m_prompter.message(written.message);
}

void DocumentController::New(SheetKind kind) {
    if (!m_prompter.confirm(newConfirmation(kind)))
        return;
    Worksheet& target = sheet(kind);
    target.setHeaderField(HeaderField::ClubSet, QString());
    target.setHeaderField(HeaderField::Description, QString());
    target.setHeaderField(HeaderField::FavoriteClubMoi, QString());
    target.setHeaderField(HeaderField::FavoriteClub, QString());
    target.selectSetRows(1);
    target.setRowCount(0);
    target.setRowCount(1);
}

void DocumentController::fileUsed(SheetKind kind, const QString& path) const {
    if (m_fileUsed)
        m_fileUsed(kind, path);
}

void DocumentController::Open(SheetKind kind) {
    const FileDialogResult chosen = m_dialogs.showOpen({rememberedFolder(), openFilter(kind), QString()});
    if (!chosen.path.isEmpty())
        OpenPath(kind, chosen.path);
    rememberFolder(chosen.currentFolder);
}

bool DocumentController::OpenPath(SheetKind kind, const QString& path) {
    if (!hasFileType(path, kind)) {
        m_prompter.message(QStringLiteral("The file type is not correct!"));
        return false;
    }
    if (!LoadSheetFile(sheet(kind), path, m_prompter))
        return false;
    m_documents[index(kind)] = {QFileInfo(path).fileName(), path};
    fileUsed(kind, path);
    return true;
}

void DocumentController::SaveSheet(SheetKind kind) {
    const Document& document = m_documents[index(kind)];
    if (!hasFileType(document.fileName, kind)) {
        SaveSheetAs(kind);
        return;
    }
    const FileWriteResult written = WriteSheetFile(sheet(kind), document.filePath);
    if (!written.ok) {
        m_prompter.message(written.error);
        return;
    }
    fileUsed(kind, document.filePath);
}

void DocumentController::SaveSheetAs(SheetKind kind) {
    const FileDialogResult chosen =
        m_dialogs.showSave({rememberedFolder(), saveFilter(kind), fileType(kind)});
    if (!chosen.path.isEmpty()) {
        if (!hasFileType(chosen.path, kind)) {
            m_prompter.message(QStringLiteral("The file type is not support!"));
        } else {
            const FileWriteResult written = WriteSheetFile(sheet(kind), chosen.path);
            if (!written.ok) {
                // The command ends here; the folder is not remembered.
                m_prompter.message(written.error);
                return;
            }
            fileUsed(kind, chosen.path);
        }
    }
    rememberFolder(chosen.currentFolder);
}

} // namespace velorim
