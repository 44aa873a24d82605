#pragma once

#include "diagnostics.h"
#include "languages.h"

#include <QString>
#include <utility>
#include <vector>

// A language's translation of a keyed table: the "key<TAB>text" file at `path`
// (optional; messages name it `shown`) and the Castilian table it translates,
// as messages name it.
struct TranslationFile {
    QString path;
    QString shown;
    QString table;
};

// The texts of a keyed table in one language, in the order of `castilian`
// (key, text): each entry the text the translation gives for its key, else the
// Castilian text. Unknown and repeated keys and texts wider than `width` are
// errors. Prints the language's coverage of the table.
std::vector<QString> keyedTranslation(const Language& language, const TranslationFile& translation,
                                      const std::vector<std::pair<QString, QString>>& castilian, int width,
                                      Diagnostics& diagnostics);
