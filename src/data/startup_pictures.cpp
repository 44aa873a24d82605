#include "data/startup_pictures.h"

namespace {

// The maps have a message of their own; any other picture is named, so that a
// start that ends is never silent.
enum class OnFailure { NameTheFile, MapMessage };

void loadPicture(const LoadContext& ctx, const char* file, QImage& picture, OnFailure onFailure)
{
    const QString path = QString::fromLatin1(file);
    if (readPicture(ctx, path, picture))
        return;
    if (onFailure == OnFailure::MapMessage) {
        ctx.say(QStringLiteral("Faltan ficheros"));
        ctx.abort();
        return;
    }
    ctx.reportMissing(path);
}

} // namespace

bool readPicture(const LoadContext& ctx, const QString& path, QImage& picture)
{
    const auto bytes = ctx.tryReadFile(path);
    return bytes && picture.loadFromData(*bytes);
}

void StartupPictures::load(const LoadContext& ctx)
{
    loadPicture(ctx, "chica.bmp", chica, OnFailure::NameTheFile);
    loadPicture(ctx, "parte", parte, OnFailure::NameTheFile);
    loadPicture(ctx, "heli.bmp", heli, OnFailure::NameTheFile);
    loadPicture(ctx, "mapa", mapa, OnFailure::MapMessage);
    loadPicture(ctx, "mapac", mapac, OnFailure::MapMessage);
    loadPicture(ctx, "mapam", mapam, OnFailure::MapMessage);
    loadPicture(ctx, "suelo", suelo, OnFailure::NameTheFile);
    loadPicture(ctx, "marcod", marcodLeft, OnFailure::NameTheFile);
    if (!marcodLeft.isNull())
        loadPicture(ctx, "marcod", marcodRight, OnFailure::NameTheFile);
    loadPicture(ctx, "marcoar", marcoar, OnFailure::NameTheFile);
}
