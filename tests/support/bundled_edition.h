#pragma once

#include "data/data_store.h"

#include <QString>
#include <QStringList>
#include <memory>

// A store over the edition compiled in the build folder, started with settings
// of its own and every table loaded, as at the end of start-up. The working
// folder is left as it was. Check run.startupAborted before use. `arguments`
// is the command line ("N", "3": no animation, Basque).
std::unique_ptr<DataStore> bundledEdition(const QString& buildFolder, const QStringList& arguments = {});
