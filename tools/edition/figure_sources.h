#pragma once

class Diagnostics;
class OutputFolder;
class QString;

// "figures.txt": whether each domain's figures are official or illustrative,
// and the note that says so in each language -> ilustra, <language>/ilustra.
void compileFigureSources(const QString& sourceRoot, OutputFolder& out, Diagnostics& diagnostics);
