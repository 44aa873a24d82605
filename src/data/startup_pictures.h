#pragma once

#include "data/load_context.h"

#include <QImage>
#include <QString>
#include <future>

// A picture of the data folder that start-up only checks (present, a regular
// file, a picture format with a readable size) and that is decoded the first
// time a screen draws it.
class DeferredPicture {
public:
    enum class Decoding { WhenDrawn, Aside };

    // False when the file is missing, not a regular file or not a picture.
    // Decoding::Aside starts decoding it on another thread at once.
    bool check(const LoadContext& ctx, const QString& path, Decoding decoding = Decoding::WhenDrawn);
    // Null when unchecked, or when the file can no longer be decoded. Only
    // for the GUI thread.
    const QImage& image() const;

private:
    QString file_;
    std::shared_future<QImage> aside_;
    mutable QImage image_;
    mutable bool decoded_ = false;
};

// The pictures loaded at start-up and shared by the screens: the splash's
// decoded at once, the main menu's building aside while the start goes on, the
// others when first drawn.
struct StartupPictures {
    static constexpr const char* kWorldArchives[] = {"segdxg1.DXG", "india.DXG"};
    static constexpr const char* kMenuPicture = "imagen";
    static constexpr const char* kMenuSign = "rotulon.bmp";

    QImage chica; // splash picture, logo of printed headers

    const QImage& parte() const { return parte_.image(); } // building front tile
    const QImage& heli() const { return heli_.image(); }   // guidance assistant picture
    const QImage& mapa() const { return mapa_.image(); }   // communities map
    const QImage& mapac() const { return mapac_.image(); } // Catalonia map
    const QImage& mapam() const { return mapam_.image(); } // Madrid map
    const QImage& suelo() const { return suelo_.image(); } // background tile
    const QImage& marcodLeft() const { return marcod_.image(); }
    const QImage& marcodRight() const { return marcod_.image(); }
    const QImage& marcoar() const { return marcoar_.image(); } // top frame strip
    const QImage& menuSign() const { return menuSign_.image(); }
    const QImage& menuPicture() const { return menuPicture_.image(); }

    // Loads or checks every picture; a missing or unreadable one sets the
    // abort flag, and a missing map also shows "Faltan ficheros". A failure
    // does not stop the checks that follow.
    void load(const LoadContext& ctx);

private:
    DeferredPicture parte_;
    DeferredPicture heli_;
    DeferredPicture mapa_;
    DeferredPicture mapac_;
    DeferredPicture mapam_;
    DeferredPicture suelo_;
    DeferredPicture marcod_;
    DeferredPicture marcoar_;
    DeferredPicture menuSign_;
    DeferredPicture menuPicture_;
};

// A picture of the data folder, decoded; false (and the picture untouched) when
// the file is missing, not a regular file or not a picture.
bool readPicture(const LoadContext& ctx, const QString& path, QImage& picture);

