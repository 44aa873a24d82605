#include "support/bundled_edition.h"

#include "data/screen_files.h"
#include "data/settings.h"

#include <QDir>
#include <QTemporaryDir>

std::unique_ptr<DataStore> bundledEdition(const QString& buildFolder, const QStringList& arguments)
{
    const QString home = QDir::currentPath();
    QTemporaryDir config;
    const SettingsStore settings(config.filePath(QStringLiteral("trazela16_17.ini")));
    auto store = std::make_unique<DataStore>();
    store->initialise({arguments, buildFolder, buildFolder, &settings});
    if (!store->run.startupAborted)
        screen_files::loadAll(*store);
    QDir::setCurrent(home);
    return store;
}
