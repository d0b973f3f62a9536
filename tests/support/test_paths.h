#pragma once
// Where the tests find their fixtures and the command-line tool.

#include <QString>

namespace velorim::test {

inline QString dataPath(const QString& name) {
    return QStringLiteral(VELORIM_TEST_DATA_DIR "/") + name;
}

inline QString cliPath() {
    return QStringLiteral(VELORIM_CLI_PATH);
}

} // namespace velorim::test
