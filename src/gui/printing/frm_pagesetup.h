#pragma once
// Page setup of the worksheet being previewed: its paper size, orientation and four
// margins, and the zoom of the print preview (one choice for every sheet).

#include "core/printing/sheet_print_settings.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace velorim {
class Prompter;
}

namespace velorim::gui {

class SheetPreviewArea;

class frmPagesetup : public QDialog {
    Q_OBJECT
public:
    // `settings` are the previewed sheet's; `area` shows them and takes the zoom.
    frmPagesetup(SheetPreviewArea& area, SheetPrintSettings& settings, Prompter& prompter,
                 QWidget* parent = nullptr);

    QList<QRadioButton*> porientation; // Portrait, Landscape
    QList<QLineEdit*> pagemargin;      // left, right, top, bottom, in inches
    QComboBox* Combo1 = nullptr;
    QComboBox* paperSize = nullptr; // Letter, Legal, A4, A5

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cmdOK_Click();

    SheetPreviewArea& m_area;
    SheetPrintSettings& m_settings;
    Prompter& m_prompter;
};

} // namespace velorim::gui
