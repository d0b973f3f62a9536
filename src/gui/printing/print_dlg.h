#pragma once
// The print dialog of the worksheet print preview: which part of the sheet to print
// (all, the selected cells, the current page or a span of pages) and the seven print
// options; Print carries them into the sheet's settings and prints.

#include <QDialog>
#include <QList>
#include <QMarginsF>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velorim::gui {

class frmSpreadPreview;

class PrintDlg : public QDialog {
    Q_OBJECT
public:
    explicit PrintDlg(frmSpreadPreview& preview);

    // Carries the choices into the sheet's settings and prints; false when nothing
    // was printed (the user has been told why, or cancelled the PDF offer).
    bool PrintSpread();

    QList<QRadioButton*> Option1; // All, Selected Cells, Current Page, Pages
    QList<QLineEdit*> Text1;      // from, to
    QList<QCheckBox*> Check1;     // the seven options

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Option1_Click(int index);
    void Text1_KeyUp(int index);
    void cmdPrint_Click();
    void cmdSetup_Click();
    void cmdPrinterSetup_Click();
    // The paper and orientation chosen in Printer Setup become the sheet's, as if
    // chosen in the page setup: the preview, the page setup and the print show them.
    void takePrinterPage(const QMarginsF& offered);

    frmSpreadPreview& m_preview;
};

} // namespace velorim::gui
