// velorim-cli convert IN OUT: IN written as OUT, in the kind of file OUT's name says.
#include "cli.h"
#include "commands.h"
#include "option_reader.h"
#include "sheet_files.h"

namespace velorim::cli {

int convertCommand(const QStringList& arguments, QTextStream&, QTextStream& err) {
    OptionReader reader{{"lossy-text"}};
    QString problem;
    if (!reader.read(arguments, &problem))
        return usageError(problem, err);
    const QStringList files = reader.files();
    if (files.size() != 2)
        return usageError(QStringLiteral("convert takes an input and an output file"), err);
    const std::unique_ptr<Worksheet> sheet = loadSheetOrSay(files[0], err);
    if (!sheet)
        return InputError;
    if (QString error; !writeSheet(*sheet, files[1], reader.isSet("lossy-text"), &error)) {
        err << "velorim-cli: " << error << "\n";
        return InputError;
    }
    return Ok;
}

} // namespace velorim::cli
