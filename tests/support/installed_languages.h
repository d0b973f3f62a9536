#pragma once
// Back to English after a test installed a language: every catalogue the
// application holds goes.

#include <QCoreApplication>
#include <QTranslator>

namespace velorim::test {

inline void removeLanguages() {
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

} // namespace velorim::test
