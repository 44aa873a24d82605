#include "data/startup_pictures.h"

#include <QImageReader>

namespace {

// The maps have a message of their own; any other picture is named, so that a
// start that ends is never silent.
enum class OnFailure { NameTheFile, MapMessage };

void reportFailure(const LoadContext& ctx, const QString& path, OnFailure onFailure)
{
    if (onFailure == OnFailure::MapMessage) {
        ctx.say(QStringLiteral("Faltan ficheros"));
        ctx.abort();
        return;
    }
    ctx.reportMissing(path);
}

void loadPicture(const LoadContext& ctx, const char* file, QImage& picture, OnFailure onFailure)
{
    const QString path = QString::fromLatin1(file);
    if (!readPicture(ctx, path, picture))
        reportFailure(ctx, path, onFailure);
}

void checkPicture(const LoadContext& ctx, const char* file, DeferredPicture& picture, OnFailure onFailure)
{
    const QString path = QString::fromLatin1(file);
    if (!picture.check(ctx, path))
        reportFailure(ctx, path, onFailure);
}

} // namespace

bool DeferredPicture::check(const LoadContext& ctx, const QString& path)
{
    if (!ctx.exists(path))
        return false;
    QImageReader reader(ctx.absolutePath(path));
    if (!reader.canRead() || !reader.size().isValid())
        return false;
    file_ = ctx.absolutePath(path);
    image_ = QImage();
    decoded_ = false;
    return true;
}

const QImage& DeferredPicture::image() const
{
    if (!decoded_ && !file_.isEmpty()) {
        decoded_ = true;
        image_.load(file_);
    }
    return image_;
}

bool readPicture(const LoadContext& ctx, const QString& path, QImage& picture)
{
    const auto bytes = ctx.tryReadFile(path);
    return bytes && picture.loadFromData(*bytes);
}

void StartupPictures::load(const LoadContext& ctx)
{
    loadPicture(ctx, "chica.bmp", chica, OnFailure::NameTheFile);
    loadPicture(ctx, "parte", parte, OnFailure::NameTheFile);
    checkPicture(ctx, "heli.bmp", heli_, OnFailure::NameTheFile);
    checkPicture(ctx, "mapa", mapa_, OnFailure::MapMessage);
    checkPicture(ctx, "mapac", mapac_, OnFailure::MapMessage);
    checkPicture(ctx, "mapam", mapam_, OnFailure::MapMessage);
    checkPicture(ctx, "suelo", suelo_, OnFailure::NameTheFile);
    checkPicture(ctx, "marcod", marcod_, OnFailure::NameTheFile);
    checkPicture(ctx, "marcoar", marcoar_, OnFailure::NameTheFile);
}
