#pragma once
// Where the tests find their fixtures, the command-line tool and the program.

#include <QString>

namespace velorim::test {

inline QString dataPath(const QString& name) {
    return QStringLiteral(VELORIM_TEST_DATA_DIR "/") + name;
}

#ifdef VELORIM_CLI_PATH
inline QString cliPath() {
    return QStringLiteral(VELORIM_CLI_PATH);
}
#endif

#ifdef VELORIM_APP_PATH
inline QString appPath() {
    return QStringLiteral(VELORIM_APP_PATH);
}
#endif

} // namespace velorim::test
