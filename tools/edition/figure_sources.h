#pragma once

class Diagnostics;
class OutputFolder;
class QString;

// "figures.txt": whether each domain's figures are official or illustrative,
// and the notes that say so in each language (illustrative figures; the offer
// of a later course) -> ilustra, <language>/ilustra.
void compileFigureSources(const QString& sourceRoot, OutputFolder& out, Diagnostics& diagnostics);
