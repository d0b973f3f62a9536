// velorim-cli: the worksheets' calculations without a window.
#include "cli.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int code = velorim::cli::run(arguments, out, err);
    out.flush();
    err.flush();
    return code;
}
