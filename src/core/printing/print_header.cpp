#include "core/printing/print_header.h"

#include "core/calc/input_rules.h"
#include "core/model/worksheet.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace velorim {

namespace {

const QChar kQuote(34);

QString quoted(const QString& text) {
    return kQuote + text + kQuote;
}

// Builds header lines run by run, keeping the font state across lines as the codes do.
class HeaderLineBuilder {
public:
    void addText(const QString& text) {
        if (text.isEmpty())
            return;
        QList<HeaderRun>& runs = m_line.runs;
        if (!runs.isEmpty() && runs.last().fontFace == m_face && runs.last().pointSize == m_size &&
            runs.last().bold == m_bold) {
            runs.last().text += text;
        } else {
            runs.append({text, m_face, m_size, m_bold});
        }
        m_open = true;
    }
    void endLine() {
        m_lines.append(m_line);
        m_line = {};
        m_open = false;
    }
    void centre() {
        m_line.centred = true;
        m_open = true;
    }
    void setFace(const QString& face) { m_face = face; }
    void setSize(double size) { m_size = size; }
    void setBold(bool bold) { m_bold = bold; }

    // Text with codes.
    void addCoded(const QString& text);
    // Text as typed: only its line breaks count.
    void addLiteral(const QString& text) {
        QString normalised = text;
        normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        normalised.replace(u'\r', u'\n');
        const QStringList parts = normalised.split(u'\n');
        for (qsizetype i = 0; i < parts.size(); ++i) {
            if (i > 0)
                endLine();
            addText(parts[i]);
        }
    }

    QList<HeaderLine> finish() {
        if (m_open)
            endLine();
        return m_lines;
    }

private:
    QList<HeaderLine> m_lines;
    HeaderLine m_line;
    bool m_open = false;
    QString m_face;
    double m_size = 0;
    bool m_bold = false;
};

// The value between double quotes right after position `at`; false when there is none.
bool quotedValue(const QString& text, qsizetype at, QString* value, qsizetype* end) {
    if (at >= text.size() || text[at] != kQuote)
        return false;
    const qsizetype close = text.indexOf(kQuote, at + 1);
    if (close < 0)
        return false;
    *value = text.mid(at + 1, close - at - 1);
    *end = close + 1;
    return true;
}

void HeaderLineBuilder::addCoded(const QString& text) {
    QString plain;
    auto flush = [&] {
        addText(plain);
        plain.clear();
    };
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            // A line break in a coded text is taken as the end of a line too.
            flush();
            endLine();
            i += (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ? 2 : 1;
            continue;
        }
        if (c != u'/') {
            plain += c;
            ++i;
            continue;
        }
        const QStringView rest = QStringView(text).mid(i + 1);
        QString value;
        qsizetype end = 0;
        if (rest.startsWith(u"fn") && quotedValue(text, i + 3, &value, &end)) {
            flush();
            setFace(value);
            i = end;
        } else if (rest.startsWith(u"fz") && quotedValue(text, i + 3, &value, &end)) {
            bool ok = false;
            const double size = value.trimmed().toDouble(&ok);
            if (!ok || size <= 0) {
                plain += c;
                ++i;
                continue;
            }
            flush();
            setSize(size);
            i = end;
        } else if (rest.startsWith(u"fb1") || rest.startsWith(u"fb0")) {
            flush();
            setBold(rest[2] == u'1');
            i += 4;
        } else if (rest.startsWith(u"c")) {
            flush();
            centre();
            i += 2;
        } else if (rest.startsWith(u"n")) {
            flush();
            endLine();
            i += 2;
        } else {
            // Not a code: the slash prints.
            plain += c;
            ++i;
        }
    }
    flush();
}

} // namespace

QString HeaderLine::plainText() const {
    QString text;
    for (const HeaderRun& run : runs)
        text += run.text;
    return text;
}

QString sheetPrintTitle(SheetKind kind, const QString& fileName) {
    if (fileName.isEmpty())
        return tabCaption(kind);
    return tabCaption(kind) + QStringLiteral(" - ") + fileName;
}

QString proposedPdfName(const QString& filePath, const QString& tabCaption) {
    const QString name = QFileInfo(filePath).fileName();
    if (name.isEmpty())
        return tabCaption + QStringLiteral(".pdf");
    const QString base = QFileInfo(name).completeBaseName();
    return (base.isEmpty() ? name : base) + QStringLiteral(".pdf");
}

QList<HeaderPiece> sheetPrintHeaderPieces(const Worksheet& sheet, const QString& fileName,
                                          const QString& fontFace) {
    const SetHeader& header = sheet.header();
    // The face is the program's own (a face name holds no quote); the title, the
    // labels (in the user's language) and the three boxes are taken as they stand.
    QList<HeaderPiece> pieces = {
        {QStringLiteral("/fn") + quoted(fontFace) + QStringLiteral("/fz") + quoted(QStringLiteral("18")) +
             QStringLiteral("/fb1/c"),
         false},
        {sheetPrintTitle(sheet.kind(), fileName), true},
        {QStringLiteral("/fb0/n/fz") + quoted(QStringLiteral("12")) + QStringLiteral("/fb1"), false},
        {QCoreApplication::translate("PrintHeader", "Club Set: "), true},
        {QStringLiteral("/fb0"), false},
        {header.clubSet, true},
        {QStringLiteral("/n/fb1"), false},
        {QCoreApplication::translate("PrintHeader", "Description: "), true},
        {QStringLiteral("/fb0"), false},
        {header.description, true},
        {QStringLiteral("/n/fb1"), false},
        {QCoreApplication::translate("PrintHeader", "Favorite MOI: "), true},
        {QStringLiteral("/fb0"), false},
        {header.favoriteClubMoi, true},
        {QStringLiteral("/n"), false},
    };
    if (sheet.kind() == SheetKind::MoiMatchingByLength) {
        // The headless club's values produced the sheet's results: with them on paper,
        // the customer's copy can be checked and worked out again. Each box prints as
        // typed under the name its messages give it, an empty one as its name alone.
        for (const HeadlessRule& rule : headlessRules()) {
            pieces.append({QStringLiteral("/fb1"), false});
            //: A headless club box's name on the printed page, followed by the box's text.
            pieces.append({QCoreApplication::translate("PrintHeader", "%1: ")
                               .arg(QCoreApplication::translate("InputRules", rule.label)),
                           true});
            pieces.append({QStringLiteral("/fb0"), false});
            pieces.append({sheet.headlessField(rule.field), true});
            pieces.append({QStringLiteral("/n"), false});
        }
    }
    return pieces;
}

QString BuildSheetPrintHeader(const Worksheet& sheet, const QString& fileName, const QString& fontFace) {
    QString text;
    for (const HeaderPiece& piece : sheetPrintHeaderPieces(sheet, fileName, fontFace))
        text += piece.text;
    return text;
}

QList<HeaderLine> parseHeaderPieces(const QList<HeaderPiece>& pieces) {
    HeaderLineBuilder builder;
    for (const HeaderPiece& piece : pieces) {
        if (piece.literal)
            builder.addLiteral(piece.text);
        else
            builder.addCoded(piece.text);
    }
    return builder.finish();
}

QList<HeaderLine> parseHeaderText(const QString& text) {
    HeaderLineBuilder builder;
    builder.addCoded(text);
    return builder.finish();
}

void setSheetPrintHeader(SheetPrintSettings& settings, const Worksheet& sheet, const QString& fileName,
                         const QString& fontFace) {
    const QList<HeaderPiece> pieces = sheetPrintHeaderPieces(sheet, fileName, fontFace);
    settings.headerText.clear();
    for (const HeaderPiece& piece : pieces)
        settings.headerText += piece.text;
    settings.headerLines = parseHeaderPieces(pieces);
}

} // namespace velorim
