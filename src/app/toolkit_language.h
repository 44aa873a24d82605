#pragma once

#include <QStringList>

class UiText;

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

// Installs the first translation found in the toolkit's translation folder
// and gives question boxes the yes and no of the interface texts. False when
// no translation was found (the toolkit then speaks English).
bool install(int languageCode, const UiText& texts);

} // namespace toolkit_language
