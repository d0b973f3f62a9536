#pragma once
// The worksheet print preview: the sheet's printed pages under a one-row toolbar of
// 17 slots (Next, Previous, Zoom, Print, Setup, the page count and Close), opened
// maximised over the main window. Its Print button opens the print dialog, its Setup
// button the page setup.

#include "gui/printing/sheet_print_job.h"

#include <QDialog>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace velorim::gui {

class SheetPreviewArea;

// The strip of slots across the top of the preview; slots count from 1.
class PreviewToolbar : public QTableWidget {
    Q_OBJECT
public:
    static constexpr int kSlots = 17;
    explicit PreviewToolbar(QWidget* parent = nullptr);

    QTableWidgetItem* slotItem(int slot) const { return item(0, slot - 1); }
    bool isButtonEnabled(int slot) const;
    QString slotText(int slot) const;
    // Where slot `slot` is on screen, for clicks.
    QRect slotRect(int slot) const;
    // The width slot `slot` needs for its picture and text, and the height the strip needs.
    int slotContentWidth(int slot) const { return sizeHintForColumn(slot - 1); }
    int contentHeight() const { return sizeHintForRow(0); }

Q_SIGNALS:
    void slotClicked(int slot);
};

class frmSpreadPreview : public QDialog {
    Q_OBJECT
public:
    // Slots of the toolbar.
    enum Slot {
        NextSlot = 2,
        PreviousSlot = 4,
        ZoomSlot = 6,
        PrintSlot = 8,
        SetupSlot = 10,
        PageCountSlot = 14,
        CloseSlot = 16
    };

    explicit frmSpreadPreview(SheetPrintJob& job, QWidget* parent = nullptr);
    ~frmSpreadPreview() override;

    SheetPreviewArea* previewArea() const { return fpSpreadPreview1; }
    PreviewToolbar* toolbar() const { return m_toolbar; }
    SheetPrintJob& job() const { return m_job; }

    void DisableButton(int Col, const QString& bitmapdirection);
    void EnableButton(int Col, const QString& bitmapdirection);
    void UpdatePageCount();
    // Opens the page setup over the preview; the view follows what it applies.
    void runPageSetup();

    // The windows that open over the preview; tests replace them to script them.
    std::function<void(frmSpreadPreview&)> openPrintDialog;
    std::function<void(frmSpreadPreview&)> openPageSetup;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetupToolbar();
    void BindPreviewToGrid();
    void placeChildren();
    // Widens the slot and heightens the strip where the slot's content needs it.
    void fitSlot(int slot);
    void updateArrows();
    void toolbarClick(int slot);
    void cmdNext_Click();
    void cmdPrevious_Click();
    void cmdZoom_Click();
    void cmdPrint_Click();

    SheetPrintJob& m_job;
    PreviewToolbar* m_toolbar = nullptr;
    SheetPreviewArea* fpSpreadPreview1 = nullptr;
};

} // namespace velorim::gui
