#pragma once
// A settings file in the INI form QSettings reads and writes, held and changed
// in memory. Only values outside any group (the [General] section) are reached;
// every other byte of the file (comments, other sections) is kept as it was.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace velorim {

// A value as QSettings would read it: a text, or some other type (a list, a
// byte array, "@Variant(...)" data) given by its QMetaType number.
struct IniValue {
    bool present = false;
    int typeId = 0;
    QString text; // the value, when it is a text
    bool isText() const;
};

class IniDocument {
public:
    // An empty file.
    IniDocument() = default;

    // The file's bytes, or false and why (the end of a sentence, "its line 3 is
    // not a setting") when they are not an INI text: bytes that are not UTF-8
    // text, or a line that is neither a section, a comment nor "key=value".
    static bool parse(QByteArrayView bytes, IniDocument* document, QString* why);

    // The value stored under key. Any text is a key of its own: "/" and "\"
    // make no groups.
    IniValue value(const QString& key) const;
    // Stores text under key, replacing the value there.
    void setValue(const QString& key, const QString& text);

    QByteArray bytes() const { return m_bytes; }

private:
    struct Entry {
        qsizetype start = 0; // the line's bytes in m_bytes
        qsizetype end = 0;
        qsizetype equals = 0;
        QString key; // as QSettings reads it; entries of other sections are not kept
    };

    bool index(QString* why);
    const Entry* find(const QString& fileKey) const;

    QByteArray m_bytes;
    QList<Entry> m_entries;      // of the [General] section, in file order
    qsizetype m_generalEnd = -1; // where the last [General] line ends; -1 without one
};

} // namespace velorim
