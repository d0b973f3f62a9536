#include "gui/shell/message_box_prompter.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace velorim::gui {

QString messageBoxText(const QString& text) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

QWidget* MessageBoxPrompter::owner() const {
    return m_parent ? m_parent : QApplication::activeWindow();
}

void MessageBoxPrompter::message(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(kApplicationTitle), messageBoxText(text),
                    QMessageBox::Ok, owner());
    box.exec();
}

bool MessageBoxPrompter::confirm(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(kApplicationTitle), messageBoxText(text),
                    QMessageBox::Yes | QMessageBox::No, owner());
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

SaveChoice MessageBoxPrompter::askSave(const QString& text) {
    QMessageBox box(QMessageBox::Warning, QString::fromLatin1(kApplicationTitle), messageBoxText(text),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, owner());
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveChoice::Save;
    case QMessageBox::Discard:
        return SaveChoice::Discard;
    default:
        return SaveChoice::Cancel;
    }
}

StaleChoice MessageBoxPrompter::askStaleResults(const QString& text) {
    QMessageBox box(QMessageBox::Question, QString::fromLatin1(kApplicationTitle), messageBoxText(text),
                    QMessageBox::NoButton, owner());
    QPushButton* calculate = box.addButton(QMessageBox::tr("&Calculate First"), QMessageBox::AcceptRole);
    QPushButton* asItIs = box.addButton(QMessageBox::tr("&Print As It Is"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(calculate);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == calculate)
        return StaleChoice::CalculateFirst;
    if (box.clickedButton() == asItIs)
        return StaleChoice::AsItIs;
    return StaleChoice::Cancel;
}

} // namespace velorim::gui
