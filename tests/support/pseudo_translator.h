#pragma once
// A made-up language for tests: every text a translator is asked for comes back
// accented, about 40% longer and in brackets ("[Çlúb Sét: ·~·~]"), so that a
// window shown in it tells at a glance, and to a test, which of its texts went
// through a translator, and whether the room for each is enough for a language
// that runs longer than English.

#include <QCoreApplication>
#include <QRegularExpression>
#include <QString>
#include <QTranslator>

namespace velorim::test {

class PseudoTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        if (!sourceText || !*sourceText)
            return QString();
        const QByteArray where(context ? context : "");
        // Qt asks for the layout direction and for key names it also parses.
        if (qstrcmp(sourceText, "QT_LAYOUT_DIRECTION") == 0 || where == "QShortcut")
            return QString();
        return pseudo(QString::fromUtf8(sourceText));
    }

    // The text with its letters accented, each line padded to about 1.4 times its
    // length, all in brackets. Placeholders (%1, %n), accelerators (&F), markup
    // (<b>, &amp;) and line breaks keep working.
    static QString pseudo(const QString& text) {
        static const QString plain = QStringLiteral("aceinouyACEINOUY");
        static const QString accented = QString::fromUtf8("áçéíñóúýÁÇÉÍÑÓÚÝ");
        QString out;
        qsizetype lineLength = 0;
        auto endLine = [&out, &lineLength] {
            const qsizetype pad = (lineLength * 2 + 4) / 5; // 40%, rounded up
            for (qsizetype i = 0; i < pad; ++i)
                out.append(i % 2 ? u'~' : u'\u00B7');
            lineLength = 0;
        };
        out.append(u'[');
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (c == u'\r' || c == u'\n') {
                if (lineLength)
                    endLine();
                out.append(c);
                continue;
            }
            if (c == u'<') { // markup stays as it is
                const qsizetype close = text.indexOf(u'>', i);
                if (close > i) {
                    out.append(text.mid(i, close - i + 1));
                    i = close;
                    continue;
                }
            }
            if (c == u'%' && i + 1 < text.size()) { // %1, %L1, %n, %%
                qsizetype end = i + 1;
                if (text[end] == u'L' && end + 1 < text.size())
                    ++end;
                if (text[end] == u'n' || text[end] == u'%')
                    ++end;
                else
                    while (end < text.size() && text[end].isDigit())
                        ++end;
                out.append(text.mid(i, end - i));
                lineLength += 2;
                i = end - 1;
                continue;
            }
            if (c == u'&' && i + 1 < text.size()) { // &File keeps its key, &amp; its entity
                const qsizetype semicolon = text.indexOf(u';', i);
                if (semicolon > i && semicolon - i <= 6 && text.mid(i + 1, semicolon - i - 1).isLower()) {
                    out.append(text.mid(i, semicolon - i + 1));
                    i = semicolon;
                } else {
                    out.append(text.mid(i, 2));
                    ++i;
                }
                ++lineLength;
                continue;
            }
            const qsizetype at = plain.indexOf(c);
            out.append(at >= 0 ? accented[at] : c);
            ++lineLength;
        }
        if (lineLength)
            endLine();
        out.append(u']');
        return out;
    }

    // What is left of a shown text once every pseudo part is taken out: the words
    // no translator was asked for (numbers, file names and the like aside).
    static QString untranslatedPart(const QString& shown) {
        QString rest;
        int depth = 0;
        for (QChar c : shown) {
            if (c == u'[')
                ++depth;
            else if (c == u']' && depth > 0)
                --depth;
            else if (depth == 0)
                rest.append(c);
        }
        return rest;
    }

    // True when the shown text has a word of two or more letters outside the
    // pseudo parts.
    static bool hasUntranslatedWords(const QString& shown) {
        static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
        return word.match(untranslatedPart(shown)).hasMatch();
    }
};

} // namespace velorim::test
