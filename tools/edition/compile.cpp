/*
 * Builds a whole edition from the source tree by running each compiler in a fixed order, all
 * writing through one OutputFolder and reporting to one Diagnostics. Every step runs even after
 * errors, and the manifest is written last. The result is true only when no error was recorded.
 */
#include "compile.h"

#include "figure_sources.h"
#include "fp.h"
#include "geography.h"
#include "guidance.h"
#include "interface_texts.h"
#include "output_folder.h"
#include "pictures.h"
#include "university.h"

bool compileEdition(const QString& sourceRoot, const QString& outputRoot, Diagnostics& diagnostics)
{
    OutputFolder out(outputRoot, diagnostics);
    compileInterfaceTexts(sourceRoot, out, diagnostics);
    compileFigureSources(sourceRoot, out, diagnostics);
    writeStartupPictures(out);
    writeSpriteArchives(out, diagnostics);
    writeEngineSound(out);
    compileGeography(sourceRoot, out, diagnostics);
    compileVocationalTraining(sourceRoot, out, diagnostics);
    compileUniversity(sourceRoot, out, diagnostics);
    compileGuidance(sourceRoot, out, diagnostics);
    out.writeManifest();
    return diagnostics.errors() == 0;
}
