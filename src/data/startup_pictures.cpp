#include "data/startup_pictures.h"

#include "platform/picture_reading.h"

#include <QFile>
#include <utility>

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

void checkPicture(const LoadContext& ctx, const char* file, DeferredPicture& picture, OnFailure onFailure,
                  DeferredPicture::Decoding decoding = DeferredPicture::Decoding::WhenDrawn)
{
    const QString path = QString::fromLatin1(file);
    if (!picture.check(ctx, path, decoding))
        reportFailure(ctx, path, onFailure);
}

QImage decoded(const QString& file)
{
    QFile device(file);
    return device.open(QIODevice::ReadOnly) ? picture_reading::read(device) : QImage();
}

} // namespace

bool DeferredPicture::check(const LoadContext& ctx, const QString& path, Decoding decoding)
{
    if (!ctx.exists(path))
        return false;
    QFile file(ctx.absolutePath(path));
    if (!file.open(QIODevice::ReadOnly) || !picture_reading::sizeOf(file).isValid())
        return false;
    file_ = file.fileName();
    image_ = QImage();
    decoded_ = false;
    aside_ = decoding == Decoding::Aside ? std::async(std::launch::async, decoded, file_).share()
                                         : std::shared_future<QImage>();
    return true;
}

const QImage& DeferredPicture::image() const
{
    if (!decoded_ && !file_.isEmpty()) {
        decoded_ = true;
        image_ = aside_.valid() ? aside_.get() : decoded(file_);
    }
    return image_;
}

bool readPicture(const LoadContext& ctx, const QString& path, QImage& picture)
{
    const auto bytes = ctx.tryReadFile(path);
    if (!bytes)
        return false;
    QImage read = picture_reading::fromData(*bytes);
    if (read.isNull())
        return false;
    picture = std::move(read);
    return true;
}

void StartupPictures::load(const LoadContext& ctx)
{
    loadPicture(ctx, "chica.bmp", chica, OnFailure::NameTheFile);
    checkPicture(ctx, "parte", parte_, OnFailure::NameTheFile, DeferredPicture::Decoding::Aside);
    checkPicture(ctx, "heli.bmp", heli_, OnFailure::NameTheFile);
    checkPicture(ctx, "mapa", mapa_, OnFailure::MapMessage);
    checkPicture(ctx, "mapac", mapac_, OnFailure::MapMessage);
    checkPicture(ctx, "mapam", mapam_, OnFailure::MapMessage);
    checkPicture(ctx, "suelo", suelo_, OnFailure::NameTheFile);
    checkPicture(ctx, "marcod", marcod_, OnFailure::NameTheFile);
    checkPicture(ctx, "marcoar", marcoar_, OnFailure::NameTheFile);
    checkPicture(ctx, kMenuSign, menuSign_, OnFailure::NameTheFile);
    checkPicture(ctx, kMenuPicture, menuPicture_, OnFailure::NameTheFile);
}
