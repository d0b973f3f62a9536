#pragma once
// One tab of the main window over one SheetDocument: the set header boxes, the
// headless-club boxes (length sheet), Set Rows, the buttons and the grid. The page
// checks its boxes, keeps the focus in a box that refuses its value, and runs its
// sheet's Calculate and Optimize.

#include "core/calc/sheet_calculation.h"
#include "core/printing/sheet_print_settings.h"

#include <QList>
#include <QWidget>

#include <array>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace velorim {
class Prompter;
}

namespace velorim::gui {

class SheetDocument;
class WorksheetGrid;

// The window's outline in twips, which the pages are laid out against.
namespace outline {
inline constexpr int kWindowWidth = 10440;
inline constexpr int kWindowHeight = 6900;
inline constexpr int kTabLeft = 90;
inline constexpr int kTabTop = 135;
inline constexpr int kGridWidth = 9915;
} // namespace outline

class WorksheetPage : public QWidget {
    Q_OBJECT
public:
    WorksheetPage(SheetDocument& document, Prompter& prompter, QWidget* parent = nullptr);

    SheetDocument& document() const { return m_document; }
    SheetKind kind() const;
    WorksheetGrid* grid() const { return m_grid; }

    // Every command starts here: the cell being typed into is committed, the box
    // being edited is checked and the typing becomes an undo step. False when the
    // box refused its value; the command then does nothing.
    bool commitPendingEdits();
    // A click on a control outside the page (the tab bar) waits for the focused
    // box's check: true when that click must do nothing.
    bool refusesClick();

    // Runs Calculate or Optimize as one undoable step. A refused value gets the
    // focus; false then, and when a box refused to be left.
    bool runCommand(CalcCommand command);

    // What the last Calculate or Optimize on this page did, in one line for the
    // status bar. A change of the sheet after it ages the line (or clears it, when
    // the run was refused); empty before the first run.
    QString calculationLine() const { return m_calculationLine; }
    // The sheet is another one now (New, Open): the line says nothing of it.
    void clearCalculationLine();

    // The selected block of the grid, or its current cell when nothing is selected.
    PrintBlock selectedBlock() const;
    // How much wider than the outline's grid this page's grid must be to show
    // every column whole.
    int extraGridWidth() const;
    // How tall the grid must be to show `rows` rows with no scrolling.
    int gridHeightFor(int rows) const;

Q_SIGNALS:
    // calculationLine() changed.
    void calculationLineChanged();
    void plotRequested();
    // The page must be the one on show (a box on it keeps the focus).
    void showRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControls();
    void buildHeadlessFrame();
    QPushButton* addButton(const char* name, const QString& caption);
    void setTabOrder();
    // Accessible names and descriptions, for screen readers.
    void nameControls();
    void placeControls();
    void refreshHeader();

    void setRowsChosen(int index);
    void calculateClicked();
    void optimizeClicked();
    void plotClicked();
    void focusRefusal(const CalcRefusal& refusal);
    void sheetChanged();

    // The four headless-club boxes and the Favorite Club MOI box refuse to lose
    // the focus with a bad value.
    QLineEdit* checkedBoxOf(QObject* object) const;
    // The box was typed into: leaving it judges what it holds.
    void noteTyped(QLineEdit* box);
    QLineEdit* focusedCheckedBox() const;
    bool checkBox(QLineEdit* box);
    bool checkFavoriteMoiBox();
    void keepFocusIn(QLineEdit* box);
    void checkedBoxFocusOut(QLineEdit* box, Qt::FocusReason reason);

    SheetDocument& m_document;
    Prompter& m_prompter;
    QLineEdit* m_clubSet = nullptr;
    QPlainTextEdit* m_description = nullptr;
    QComboBox* m_clubs = nullptr;
    QLineEdit* m_favoriteClub = nullptr;
    QLineEdit* m_favoriteClubMoi = nullptr;
    QList<QPushButton*> m_buttons; // left to right
    WorksheetGrid* m_grid = nullptr;
    QGroupBox* m_headlessFrame = nullptr;
    std::array<QLineEdit*, 4> m_headlessBoxes{}; // in HeadlessField order; length sheet only
    QList<QObject*> m_clicksAfterCheck;          // their clicks wait for the box check
    QList<QLineEdit*> m_editedBoxes;             // typed into since last judged
    bool m_checkingBox = false;
    bool m_boxRefused = false; // a box took the focus back during this event
    QString m_calculationLine;
    bool m_lineCurrent = false; // the sheet is as the run left it
    bool m_lineAges = false;    // a change keeps the line, saying it came before (a refusal's goes)
};

} // namespace velorim::gui
