#include "gui/shell/message_box_prompter.h"

#include "gui/shell/application_identity.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

namespace velorim::gui {

QString messageBoxText(const QString& text) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

QWidget* MessageBoxPrompter::owner() const {
    return m_parent ? m_parent : QApplication::activeWindow();
}

namespace {

// A short message makes a narrow box, and a window manager then cuts its title
// ("V... m"): a text narrower than the title and the title bar's buttons is given
// that room. A wider text needs none, and must not be held to less than its own
// width, or it is cut.
void keepTitleWhole(QMessageBox& box) {
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const int title = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle());
    constexpr int kTitleBarButtons = 160;
    int text = 0;
    for (const QString& line : box.text().split(u'\n'))
        text = std::max(text, box.fontMetrics().horizontalAdvance(line));
    if (text < title + kTitleBarButtons)
        box.setStyleSheet(
            QStringLiteral("QLabel#qt_msgbox_label { min-width: %1px; }").arg(title + kTitleBarButtons));
}

} // namespace

void MessageBoxPrompter::message(const QString& text) {
    messageAbout(text, QString());
}

void MessageBoxPrompter::messageAbout(const QString& text, const QString& detail) {
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(), messageBoxText(text), QMessageBox::Ok, owner());
    if (!detail.isEmpty())
        box.setInformativeText(detail);
    keepTitleWhole(box);
    box.exec();
}

bool MessageBoxPrompter::confirm(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(), messageBoxText(text),
                    QMessageBox::Yes | QMessageBox::No, owner());
    keepTitleWhole(box);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

bool MessageBoxPrompter::confirmDefaultNo(const QString& text) {
    QMessageBox box(QMessageBox::Warning, applicationTitle(), messageBoxText(text),
                    QMessageBox::Yes | QMessageBox::No, owner());
    keepTitleWhole(box);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

SaveChoice MessageBoxPrompter::askSave(const QString& text) {
    QMessageBox box(QMessageBox::Warning, applicationTitle(), messageBoxText(text),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, owner());
    // Qt's own texts for these two carry no access key: Alt+S and Alt+D answer
    // without the mouse, as Escape answers Cancel.
    box.button(QMessageBox::Save)->setText(QCoreApplication::translate("MessageBoxPrompter", "&Save"));
    box.button(QMessageBox::Discard)->setText(QCoreApplication::translate("MessageBoxPrompter", "&Discard"));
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
    QMessageBox box(QMessageBox::Question, applicationTitle(), messageBoxText(text), QMessageBox::NoButton,
                    owner());
    QPushButton* calculate = box.addButton(
        QCoreApplication::translate("MessageBoxPrompter", "&Calculate First"), QMessageBox::AcceptRole);
    QPushButton* asItIs = box.addButton(QCoreApplication::translate("MessageBoxPrompter", "&Print As It Is"),
                                        QMessageBox::DestructiveRole);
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
