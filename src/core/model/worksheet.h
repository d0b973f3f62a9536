#pragma once
// One worksheet: its set header, the headless-club block (length sheet only) and
// its club rows, every value held as the text shown. Rows and columns count from 1.

#include "core/model/columns.h"
#include "core/model/sheet_kind.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

namespace velorim {

inline constexpr int kMinSetRows = 1;
inline constexpr int kMaxSetRows = 12;

struct SetHeader {
    QString clubSet;
    QString description;
    int setRows = 1;
    QString favoriteClub;
    QString favoriteClubMoi;
    friend bool operator==(const SetHeader&, const SetHeader&) = default;
};

enum class HeaderField { ClubSet, Description, FavoriteClub, FavoriteClubMoi };

struct HeadlessClubData {
    QString headlessClubMoi;
    QString shaftLength;
    QString tipLength;
    QString tipWeight;
    friend bool operator==(const HeadlessClubData&, const HeadlessClubData&) = default;
};

enum class HeadlessField { HeadlessClubMoi, ShaftLength, TipLength, TipWeight };

struct ClubRow {
    QStringList cells; // one text per column
    friend bool operator==(const ClubRow&, const ClubRow&) = default;
};

// A copy of everything a sheet holds, for comparisons and snapshots. `stale`
// holds the result cells whose inputs changed since a calculation wrote them
// (keys of staleKey); the files do not keep it.
struct SheetData {
    SetHeader header;
    HeadlessClubData headless;
    QList<ClubRow> rows;
    QSet<quint32> stale;
    friend bool operator==(const SheetData&, const SheetData&) = default;
};

inline quint32 staleKey(int col, int row) {
    return static_cast<quint32>(col) << 16 | static_cast<quint32>(row);
}

// How many significant digits a written result keeps.
enum class Precision { Double, Single };

class Worksheet : public QObject {
    Q_OBJECT
public:
    explicit Worksheet(SheetKind kind, QObject* parent = nullptr);

    SheetKind kind() const { return m_kind; }
    int columnCount() const;
    const ColumnSpec& column(int col) const { return columnSpec(m_kind, col); }

    int rowCount() const { return static_cast<int>(m_data.rows.size()); }
    // Growing adds empty rows at the end, shrinking drops rows from the end.
    void setRowCount(int rows);

    // "" for a cell never written or outside the sheet.
    QString cellText(int col, int row) const;
    // Cells outside the sheet are ignored.
    void setCellText(int col, int row, const QString& text);
    // Two-decimal columns store their two-decimal text, others the plain decimal text.
    void setCellNumber(int col, int row, double value, Precision precision = Precision::Double);
    static QString numberTextFor(const ColumnSpec& spec, double value,
                                 Precision precision = Precision::Double);

    const SetHeader& header() const { return m_data.header; }
    QString headerField(HeaderField field) const;
    void setHeaderField(HeaderField field, const QString& text);

    // The Set Rows choice: records it and sets the row count to it.
    int setRows() const { return m_data.header.setRows; }
    void selectSetRows(int rows);

    const HeadlessClubData& headless() const { return m_data.headless; }
    QString headlessField(HeadlessField field) const;
    void setHeadlessField(HeadlessField field, const QString& text);

    // A result cell that shows a value calculated from inputs that have changed
    // since. Typing into an input cell makes its row's results stale, a change of
    // the favourite MOI or a headless value all results; a calculation writing a
    // cell makes it current again.
    bool isStale(int col, int row) const;
    bool hasStaleResults() const;
    // Makes the row's written results stale, except column `exceptCol` (a typed
    // Length +/- is the user's own value, not a stale one).
    void markRowStale(int row, int exceptCol = 0);

    const SheetData& data() const { return m_data; }
    // Puts a whole sheet in place at once (undo, redo, a file read in full). Rows
    // are padded or cut to this sheet's columns.
    void replaceData(const SheetData& data);

Q_SIGNALS:
    void cellChanged(int col, int row);
    // Every write of a cell, also one that leaves its text as it was.
    void cellWritten(int col, int row);
    void rowCountChanged(int rows);
    void headerChanged();
    // Everything may change / has changed: views read the sheet again.
    void aboutToReplaceData();
    void dataReplaced();
    // The stale marks of a row changed (0: of every row).
    void staleChanged(int row);

private:
    bool validCell(int col, int row) const;
    void markAllStale();

    SheetKind m_kind;
    SheetData m_data;
};

} // namespace velorim
