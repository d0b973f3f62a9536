/*
 * Reads and edits an INI settings file as raw bytes, indexing only the settings of the [General]
 * section and those before any section header, so single values can be read or rewritten in place
 * while all other bytes stay as they are. parse copies the bytes and calls index, which checks the
 * text and records each entry's start, end, '=' offset and unescaped key, and m_generalEnd, where
 * the last line of that part ends. value decodes an entry the way QSettings reads it; setValue
 * rewrites or inserts one line and then indexes again, so Entry offsets hold only until the next
 * setValue.
 */
#include "core/settings/ini_document.h"

#include <QCoreApplication>
#include <QMetaType>
#include <QStringList>
#include <QUtf8StringView>

namespace velorim {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

bool isSpace(char c) {
    // A blank or any of tab, line feed, vertical tab, form feed or carriage return (9 to 13).
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool isHexDigit(char32_t c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    // Expects a hex digit already checked; OR-ing 0x20 makes 'C' into 'c', giving 12 for either
    // case.
    return (c | 0x20) - 'a' + 10;
}

// QSettings reads "/" and "\" in a key as group separators and drops doubled or
// outer ones; escaped, every key text stays one value name of its own.
QString valueName(const QString& key) {
    QString name;
    name.reserve(key.size());
    // Escaping '%' as well keeps a typed "%2F" apart from an escaped slash: "%2F" becomes "%252F",
    // "a/b" becomes "a%2Fb".
    for (const QChar c : key) {
        if (c == u'%')
            name += QStringLiteral("%25");
        else if (c == u'/')
            name += QStringLiteral("%2F");
        else if (c == u'\\')
            name += QStringLiteral("%5C");
        else
            name += c;
    }
    return name;
}

// A value name as the file holds it: letters, digits and "_-." as they are,
// any other character as %XX or %UXXXX.
QByteArray escapedKey(const QString& name) {
    QByteArray out;
    for (const QChar qc : name) {
        const char16_t c = qc.unicode();
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
            c == '-' || c == '.') {
            out += static_cast<char>(c);
        } else if (c <= 0xFF) {
            out += '%';
            out += kHexDigits[c >> 4];
            out += kHexDigits[c & 0xF];
        } else {
            // Beyond 0xFF, "%U" and always four hex digits.
            out += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += kHexDigits[(c >> shift) & 0xF];
        }
    }
    return out;
}

// The value name a key in the file stands for, read as QSettings reads it.
QString unescapedKey(QByteArrayView raw) {
    QString key;
    qsizetype i = 0;
    while (i < raw.size()) {
        const char c = raw[i];
        if (c == '\\') {
            // A backslash in a key read from the file reads as a slash.
            key += u'/';
            ++i;
            continue;
        }
        if (c == '%' && i + 1 < raw.size()) {
            // "%U" takes four hex digits after the U, any other '%' two.
            const int digits = raw[i + 1] == 'U' ? 4 : 2;
            const qsizetype first = i + 1 + (digits == 4 ? 1 : 0);
            bool valid = first + digits <= raw.size();
            char16_t value = 0;
            for (qsizetype k = first; valid && k < first + digits; ++k) {
                valid = isHexDigit(static_cast<unsigned char>(raw[k]));
                value = static_cast<char16_t>((value << 4) | (valid ? hexValue(raw[k]) : 0));
            }
            // With too few or non-hex digits the '%' stays a plain character and reading goes on
            // at the next byte.
            if (valid) {
                key += QChar(value);
                i = first + digits;
                continue;
            }
        }
        // Any other byte becomes one character of that code, without UTF-8 decoding.
        key += QChar(static_cast<char16_t>(static_cast<unsigned char>(c)));
        ++i;
    }
    return key;
}

// A text as the file holds it: C escapes for control characters, quotes where
// the text holds ";", "," or "=" or starts or ends with a blank, UTF-8 for the
// rest. A lone surrogate (a file name byte that is not UTF-8) is kept as \x.
QByteArray escapedValue(const QString& value) {
    // A text starting with "@" gets a second one, since typedValue reads "@..." as a typed form
    // and strips one '@' from "@@".
    const QString text = value.startsWith(u'@') ? QStringLiteral("@") + value : value;
    QByteArray out;
    bool needsQuotes = false;
    bool escapeNextHexDigit = false; // a digit after \x.. or \0 would join the escape
    const auto escapeHex = [&out, &escapeNextHexDigit](char16_t c) {
        // Lowercase hex without leading zeros: a character 1 gives "\x1".
        out += "\\x" + QByteArray::number(c, 16);
        escapeNextHexDigit = true;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == ';' || c == ',' || c == '=')
            needsQuotes = true;
        // Example: character 1 then 'A' is written "\x1\x41"; an unescaped 'A' would be read as
        // part of the escape, giving the single character 0x1A.
        if (escapeNextHexDigit && isHexDigit(c)) {
            escapeHex(c);
            continue;
        }
        escapeNextHexDigit = false;
        switch (c) {
        case '\0':
            out += "\\0";
            escapeNextHexDigit = true;
            break;
        case '\a':
            out += "\\a";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\v':
            out += "\\v";
            break;
        case '"':
        case '\\':
            out += '\\';
            out += static_cast<char>(c);
            break;
        default:
            if (c <= 0x1F) {
                escapeHex(c);
            } else if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                out += text.mid(i, 2).toUtf8();
                ++i;
            } else if (QChar::isSurrogate(c)) {
                escapeHex(c);
            } else {
                out += QString(QChar(c)).toUtf8();
            }
        }
    }
    // Tabs are always escaped, so only a plain blank at either end calls for quotes.
    if (needsQuotes || out.startsWith(' ') || out.endsWith(' '))
        return '"' + out + '"';
    return out;
}

// The text, or the texts of a list, that a value in the file spells, read as
// QSettings reads it: escapes, quotes, and commas outside quotes between the
// items of a list. True for a list.
bool unescapedValue(QByteArrayView raw, QString* text, QStringList* list) {
    // The text is built in *text, which the caller passes in empty; list items are moved out of it
    // into *list at each comma.
    bool isList = false;
    bool inQuotes = false;
    bool quoted = false;        // the current item had quotes: its blanks stay
    qsizetype keepBlanksTo = 0; // blanks written by escapes stay
    qsizetype i = 0;
    const auto skipBlanks = [&] {
        while (i < raw.size() && (raw[i] == ' ' || raw[i] == '\t'))
            ++i;
        // Blanks already in the text up to here are never chopped.
        keepBlanksTo = text->size();
    };
    const auto chopBlanks = [&] {
        // An item that had quotes anywhere keeps its trailing blanks.
        if (quoted)
            return;
        qsizetype end = text->size();
        while (end > keepBlanksTo && (text->at(end - 1) == u' ' || text->at(end - 1) == u'\t'))
            --end;
        text->truncate(end);
    };
    skipBlanks();
    while (i < raw.size()) {
        const char c = raw[i];
        if (c == '\\') {
            if (++i >= raw.size())
                break;
            const char e = raw[i++];
            static constexpr char kEscapes[][2] = {{'a', '\a'}, {'b', '\b'},  {'f', '\f'}, {'n', '\n'},
                                                   {'r', '\r'}, {'t', '\t'},  {'v', '\v'}, {'"', '"'},
                                                   {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
            bool simple = false;
            for (const auto& pair : kEscapes) {
                if (e == pair[0]) {
                    *text += QChar(static_cast<char16_t>(pair[1]));
                    simple = true;
                }
            }
            // For octal the escape letter is the first digit; a "\x" with no hex digit after it
            // adds nothing.
            if (!simple && (e == 'x' || (e >= '0' && e <= '7'))) {
                const bool hex = e == 'x';
                if (!hex || (i < raw.size() && isHexDigit(static_cast<unsigned char>(raw[i])))) {
                    unsigned value = hex ? 0 : static_cast<unsigned>(e - '0');
                    while (i < raw.size() && (hex ? isHexDigit(static_cast<unsigned char>(raw[i]))
                                                  : (raw[i] >= '0' && raw[i] <= '7'))) {
                        // hexValue also serves octal digits; "\101" gives 1, then 8, then 65, an
                        // 'A'. The value is cut to 16 bits.
                        value = ((value << (hex ? 4 : 3)) | static_cast<unsigned>(hexValue(raw[i]))) & 0xFFFF;
                        ++i;
                    }
                    *text += QChar(static_cast<char16_t>(value));
                }
            } else if (!simple && (e == '\n' || e == '\r')) {
                // A line continued: the line break goes.
                if (i < raw.size() && (raw[i] == '\n' || raw[i] == '\r') && raw[i] != e)
                    ++i;
            }
            // Characters written by escapes, blanks included, are kept from chopBlanks.
            keepBlanksTo = text->size();
        } else if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes)
                skipBlanks();
        } else if (c == ',' && !inQuotes) {
            // A comma outside quotes ends an item: "a, b" gives "a" and "b", and "a," gives "a"
            // and an empty item.
            chopBlanks();
            isList = true;
            list->append(*text);
            text->clear();
            quoted = false;
            ++i;
            skipBlanks();
        } else {
            // Inside quotes a comma is reached here as a plain character and taken into the text.
            qsizetype j = i + 1;
            while (j < raw.size() && raw[j] != '\\' && raw[j] != '"' && raw[j] != ',')
                ++j;
            *text += QString::fromUtf8(raw.sliced(i, j - i));
            i = j;
        }
    }
    // Without any comma the value is one text, left in *text, and false is returned.
    chopBlanks();
    if (isList) {
        list->append(*text);
        text->clear();
    }
    return isList;
}

// How many arguments "@Size(1 2)" and its kin hold.
qsizetype argumentCount(const QString& value) {
    const qsizetype open = value.indexOf(u'(');
    // Counts blanks between the brackets: "@Size(1 2)" holds 2, "@Rect(0 0 10 20)" holds 4.
    // typedValue only calls it on texts that start with a form's "(" prefix and end with ")".
    return value.sliced(open + 1, value.size() - open - 2).count(u' ') + 1;
}

// A single text as QSettings turns it into a value: "@..." forms name other
// types, "@@" stands for a text starting with "@".
IniValue typedValue(const QString& s) {
    IniValue value;
    value.present = true;
    value.typeId = QMetaType::QString;
    if (s.startsWith(u'@') && s.endsWith(u')')) {
        struct Form {
            QLatin1String prefix;
            int typeId;
            qsizetype arguments; // 0: any
        };
        static const Form kForms[] = {
            {QLatin1String("@ByteArray("), QMetaType::QByteArray, 0},
            {QLatin1String("@Variant("), QMetaType::QVariant, 0},
            {QLatin1String("@DateTime("), QMetaType::QDateTime, 0},
            {QLatin1String("@Rect("), QMetaType::QRect, 4},
            {QLatin1String("@Size("), QMetaType::QSize, 2},
            {QLatin1String("@Point("), QMetaType::QPoint, 2},
        };
        if (s.startsWith(QLatin1String("@String("))) {
            // Eight characters of "@String(" and the closing ")" go: "@String(abc)" gives "abc".
            value.text = s.sliced(8, s.size() - 9);
            return value;
        }
        if (s == QLatin1String("@Invalid()")) {
            value.typeId = QMetaType::UnknownType;
            return value;
        }
        for (const Form& form : kForms) {
            // A form with the wrong number of arguments, such as "@Size(1)", matches nothing and
            // is taken as plain text.
            if (s.startsWith(form.prefix) && (form.arguments == 0 || argumentCount(s) == form.arguments)) {
                value.typeId = form.typeId;
                return value;
            }
        }
    }
    // Only "@@" loses an '@'; any other "@..." that matched no form stays whole as text.
    value.text = s.startsWith(QLatin1String("@@")) ? s.sliced(1) : s;
    return value;
}

} // namespace

bool IniValue::isText() const {
    // A list or a typed form is never text.
    return present && typeId == QMetaType::QString;
}

bool IniDocument::parse(QByteArrayView bytes, IniDocument* document, QString* why) {
    // Parsing into a local leaves *document untouched when index fails.
    IniDocument parsed;
    parsed.m_bytes = bytes.toByteArray();
    if (!parsed.index(why))
        return false;
    *document = std::move(parsed);
    return true;
}

bool IniDocument::index(QString* why) {
    m_entries.clear();
    // -1: no [General] section and no entry before any section header.
    m_generalEnd = -1;
    const QByteArrayView data(m_bytes);
    if (data.contains('\0') || !QUtf8StringView(data).isValidUtf8()) {
        *why = QCoreApplication::translate("IniDocument", "it is not text");
        return false;
    }
    // Counts only '\n', so lines ended by a lone carriage return are not counted.
    const auto lineNumber = [&data](qsizetype at) { return data.first(at).count('\n') + 1; };
    // A UTF-8 byte order mark is skipped.
    qsizetype i = data.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    bool general = true; // before any section header, and in [General]
    while (true) {
        while (i < data.size() && isSpace(data[i]))
            ++i;
        if (i >= data.size())
            break;
        const qsizetype start = i;
        // Lines end at a line break or at a ";" (a comment to the end of the
        // line) outside quotes; "\" takes the next character, line break and all.
        if (data[i] == ';' || data[i] == '#') {
            while (i < data.size() && data[i] != '\n' && data[i] != '\r')
                ++i;
            continue;
        }
        qsizetype equals = -1;
        bool inQuotes = false;
        while (i < data.size()) {
            const char c = data[i];
            if (((c == '\n' || c == '\r') || c == ';') && !inQuotes)
                break;
            // Only the first '=' outside quotes splits key from value.
            if (c == '=' && !inQuotes && equals < 0) {
                equals = i;
            } else if (c == '"') {
                inQuotes = !inQuotes;
            } else if (c == '\\' && i + 1 < data.size()) {
                // The character after a backslash never ends the line or toggles quotes; a CR LF
                // or LF CR pair after it is skipped as one break.
                const char next = data[++i];
                if (i + 1 < data.size() && (next == '\n' || next == '\r') &&
                    (data[i + 1] == '\n' || data[i + 1] == '\r') && data[i + 1] != next)
                    ++i;
            }
            ++i;
        }
        const qsizetype end = i;
        // A remark after the line stays on it.
        qsizetype lineEnd = end;
        while (lineEnd < data.size() && data[lineEnd] != '\n' && data[lineEnd] != '\r')
            ++lineEnd;
        if (data[start] == '[') {
            // Only the part before any remark is searched for ']'.
            const qsizetype close = data.sliced(start, end - start).indexOf(']');
            if (close < 0) {
                *why = QCoreApplication::translate("IniDocument",
                                                   "its line %1 opens a section without closing it")
                           .arg(lineNumber(start));
                return false;
            }
            // close counts from the '[', so close - 1 characters lie between the brackets.
            const QString section = unescapedKey(data.sliced(start + 1, close - 1)).trimmed();
            // A later section clears general, and a further [General] sets it again.
            general = section.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0;
            if (general)
                m_generalEnd = lineEnd;
            continue;
        }
        // Checked before the section test, so a bad line in any section fails the whole file.
        if (equals < 0) {
            *why = QCoreApplication::translate("IniDocument",
                                               "its line %1 is neither a section, a setting nor a comment")
                       .arg(lineNumber(start));
            return false;
        }
        if (!general)
            continue;
        qsizetype keyEnd = equals;
        // Leading blanks were skipped above; trailing blanks before '=' are trimmed here.
        while (keyEnd > start && (data[keyEnd - 1] == ' ' || data[keyEnd - 1] == '\t'))
            --keyEnd;
        m_entries.append({start, end, equals, unescapedKey(data.sliced(start, keyEnd - start))});
        // New entries are inserted after the last line of General, behind its remark.
        m_generalEnd = lineEnd;
    }
    return true;
}

const IniDocument::Entry* IniDocument::find(const QString& fileKey) const {
    // Of a key given twice, QSettings reads the last.
    for (qsizetype n = m_entries.size() - 1; n >= 0; --n) {
        // The returned pointer lies in m_entries and goes stale when index runs again.
        if (m_entries[n].key == fileKey)
            return &m_entries[n];
    }
    return nullptr;
}

IniValue IniDocument::value(const QString& key) const {
    const Entry* entry = find(valueName(key));
    // An absent key gives a default IniValue.
    if (!entry)
        return {};
    QString text;
    QStringList list;
    // The raw value runs from after '=' to the line's end, with any ';' remark left out.
    const QByteArrayView raw =
        QByteArrayView(m_bytes).sliced(entry->equals + 1, entry->end - entry->equals - 1);
    if (!unescapedValue(raw, &text, &list))
        return typedValue(text);
    // For a list only the type is returned, not its items.
    IniValue value;
    value.present = true;
    value.typeId = QMetaType::QStringList;
    for (const QString& item : list) {
        // Any item starting with a single '@' makes the whole list a QVariantList; "@@" items stay
        // text.
        if (item.startsWith(u'@') && !item.startsWith(QLatin1String("@@")))
            value.typeId = QMetaType::QVariantList;
    }
    return value;
}

void IniDocument::setValue(const QString& key, const QString& text) {
    const QString fileKey = valueName(key);
    const QByteArray line = escapedKey(fileKey) + '=' + escapedValue(text);
    // Only the last of duplicate keys is rewritten; the line's remark and line break stay.
    if (const Entry* entry = find(fileKey))
        m_bytes.replace(entry->start, entry->end - entry->start, line);
    else if (m_generalEnd >= 0)
        m_bytes.insert(m_generalEnd, '\n' + line);
    else
        m_bytes.prepend("[General]\n" + line + (m_bytes.isEmpty() ? "\n" : "\n\n"));
    QString why;
    // Indexing again brings every offset after the edit up to date.
    const bool indexed = index(&why);
    Q_ASSERT(indexed); // what is written here always reads back
    Q_UNUSED(indexed);
}

} // namespace velorim
