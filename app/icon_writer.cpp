// Writes the window's icon for installing: a PNG for the icon theme, a
// Windows .ico (the picture at 16, 32, 48 and 256 pixels, each stored as PNG),
// or the installer's two pictures with the icon on them: the tall one of the
// welcome and finish pages and the one in the other pages' headers.
#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QtEndian>
#include <cstdio>

#include "app/WindowIcon.h"

namespace {

QByteArray Png(const QImage &image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void Append16(QByteArray &out, quint16 v) {
    const quint16 le = qToLittleEndian(v);
    out.append(reinterpret_cast<const char *>(&le), 2);
}

void Append32(QByteArray &out, quint32 v) {
    const quint32 le = qToLittleEndian(v);
    out.append(reinterpret_cast<const char *>(&le), 4);
}

QByteArray Ico(const QImage &picture) {
    const int sizes[] = {16, 32, 48, 256};
    QList<QByteArray> images;
    for (int size : sizes) {
        const QImage scaled = size == picture.width()
                                  ? picture
                                  : picture.scaled(size, size, Qt::IgnoreAspectRatio,
                                                   size < picture.width() ? Qt::SmoothTransformation
                                                                          : Qt::FastTransformation);
        images.append(Png(scaled.convertToFormat(QImage::Format_ARGB32)));
    }
    QByteArray out;
    Append16(out, 0);  // reserved
    Append16(out, 1);  // an icon
    Append16(out, quint16(images.size()));
    quint32 offset = 6 + 16 * quint32(images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        const int size = sizes[i];
        out.append(char(size == 256 ? 0 : size));  // 0 stands for 256
        out.append(char(size == 256 ? 0 : size));
        out.append(char(0));  // no palette
        out.append(char(0));
        Append16(out, 1);   // colour planes
        Append16(out, 32);  // bits per pixel
        Append32(out, quint32(images[i].size()));
        Append32(out, offset);
        offset += quint32(images[i].size());
    }
    for (const QByteArray &image : images) out.append(image);
    return out;
}

// The icon on a white picture of the given size, scaled by whole pixels so that
// it stays as sharp as the window's, at (x, y).
QImage InstallerPicture(QSize size, int scale, QPoint at) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const QImage icon = QuorvaneIconImage();
    QPainter painter(&picture);
    painter.drawImage(QRect(at, icon.size() * scale), icon);
    painter.end();
    return picture;
}

// The installer's pictures are 24-bit BMP files, as its pages load them.
bool WriteInstallerPictures(const QString &welcome, const QString &header) {
    // 164 x 314 and 150 x 57 are the sizes the pages show them at 96 DPI.
    const QImage tall = InstallerPicture(QSize(164, 314), 3, QPoint(34, 40));
    const QImage wide = InstallerPicture(QSize(150, 57), 1, QPoint(12, 12));
    return tall.convertToFormat(QImage::Format_RGB888).save(welcome, "BMP") &&
           wide.convertToFormat(QImage::Format_RGB888).save(header, "BMP");
}

}  // namespace

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc == 4 && QByteArray(argv[1]) == "--installer-pictures") {
        const QString welcome = QString::fromLocal8Bit(argv[2]);
        const QString header = QString::fromLocal8Bit(argv[3]);
        return WriteInstallerPictures(welcome, header) ? 0 : 1;
    }
    if (argc != 2) {
        std::fprintf(stderr,
                     "usage: quorvane-icon-writer OUTPUT.png|OUTPUT.ico\n"
                     "       quorvane-icon-writer --installer-pictures WELCOME.bmp HEADER.bmp\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    if (!path.endsWith(QStringLiteral(".ico"))) return QuorvaneIconImage().save(path) ? 0 : 1;
    QFile file(path);
    const QByteArray ico = Ico(QuorvaneIconImage());
    return file.open(QIODevice::WriteOnly) && file.write(ico) == ico.size() ? 0 : 1;
}
