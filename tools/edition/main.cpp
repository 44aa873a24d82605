// The edition compiler:
//   trazela-edition compile SOURCES DATAFOLDER   writes every file of the data folder
//   trazela-edition check DATAFOLDER             loads it with the program's loaders
//   trazela-edition images FOLDER                draws the screens' image lists
//   trazela-edition uses SRC DATAFOLDER OUT.md   where the code uses each interface text line
#include "check.h"
#include "compile.h"
#include "diagnostics.h"
#include "pictures.h"
#include "ui_text_uses.h"

#include "platform/cp1252.h"
#include "platform/save_file.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

namespace {

// Reads the compiled Castilian interface texts and splits them at CR LF, the line end OutputFolder
// writes. It then writes the Markdown cross-reference of where the sources use each line, as
// UTF-8.
bool writeUiTextUses(const QString& sourceRoot, const QString& dataFolder, const QString& outputPath)
{
    QFile texts(dataFolder + QStringLiteral("/cas/textos"));
    if (!texts.open(QIODevice::ReadOnly)) {
        QTextStream(stderr) << outputPath << ": error: cannot read the texts\n";
        return false;
    }
    const QByteArray bytes = texts.readAll();
    const QStringList castilian =
        cp1252::decode(std::string_view(bytes.constData(), size_t(bytes.size()))).split(QStringLiteral("\r\n"));
    if (!save_file::write(outputPath, uiTextUsesMarkdown(scanUiTextUses(sourceRoot), castilian).toUtf8())) {
        QTextStream(stderr) << outputPath << ": error: cannot write the cross-reference\n";
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // Setting the platform before the QGuiApplication is constructed lets the tool run without a
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    QTextStream err(stderr);
    // The argument list includes the program name, so "compile" needs four entries.
    if (args.size() == 4 && args.at(1) == QLatin1String("compile")) {
        QElapsedTimer timer;
        timer.start();
        Diagnostics diagnostics;
        const bool ok = compileEdition(args.at(2), args.at(3), diagnostics);
        QTextStream(stdout) << "edition compiled in " << timer.elapsed() << " ms: " << diagnostics.errors()
                            << " errors, " << diagnostics.warnings() << " warnings\n";
        // Exit codes: 0 on success, 1 on failure, 2 for usage.
        return ok ? 0 : 1;
    }
    if (args.size() == 3 && args.at(1) == QLatin1String("check"))
        return checkDataFolder(args.at(2)) ? 0 : 1;
    if (args.size() == 3 && args.at(1) == QLatin1String("images")) {
        if (writeImageLists(args.at(2)))
            return 0;
        err << args.at(2) << ": error: cannot write the image lists\n";
        return 1;
    }
    if (args.size() == 5 && args.at(1) == QLatin1String("uses"))
        return writeUiTextUses(args.at(2), args.at(3), args.at(4)) ? 0 : 1;
    err << "usage: trazela-edition compile SOURCES DATAFOLDER\n"
           "       trazela-edition check DATAFOLDER\n"
           "       trazela-edition images FOLDER\n"
           "       trazela-edition uses SRC DATAFOLDER OUT.md\n";
    return 2;
}
