#pragma once

#include <QStringList>

// The toolkit's own texts (the buttons of message boxes, the print and save
// dialogs) in the run's language.
namespace toolkit_language {

// The toolkit translation files to try for a language code (0 Castilian,
// 1 Catalan/Valencian, 2 Galician, 3 Basque), best first: Galician and Basque
// fall back to Castilian, which their pupils read better than English.
QStringList translationNames(int languageCode);

// The language of the run (its language folder, which the command line can
// choose for one run), as a language code.
int runLanguage(const QString& languageFolder);

// Installs the first translation found in the toolkit's translation folder in
// place of the one installed before. False when no translation was found (the
// toolkit then speaks English). The buttons of message boxes take the
// interface texts' own words once they are loaded (DataStore).
bool install(int languageCode);

} // namespace toolkit_language
