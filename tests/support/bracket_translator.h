#pragma once
// A translator for tests: every text it is asked for comes back in brackets, so a
// test can tell a text that went through translation from one that did not.
// Installed for its lifetime; a context limits it to the texts of one class.

#include <QCoreApplication>
#include <QTranslator>

namespace velorim::test {

class BracketTranslator : public QTranslator {
public:
    explicit BracketTranslator(const char* onlyContext = nullptr) : m_context(onlyContext) {
        QCoreApplication::installTranslator(this);
    }
    ~BracketTranslator() override { QCoreApplication::removeTranslator(this); }

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* = nullptr,
                      int = -1) const override {
        if (!sourceText || !*sourceText || (m_context && qstrcmp(context, m_context) != 0))
            return {};
        return u'[' + QString::fromUtf8(sourceText) + u']';
    }

private:
    const char* m_context;
};

} // namespace velorim::test
