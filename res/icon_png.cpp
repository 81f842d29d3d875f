// Renders the application icon as a square PNG of the given size, for the desktop's icon theme.
// The icon is pixel art, so a larger size repeats each pixel rather than blurring it.
#include <QImage>
#include <cstdio>
#include <string>

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: icon_png ICON.xpm SIZE OUT.png\n");
        return 2;
    }
    const QImage icon(QString::fromLocal8Bit(argv[1]));
    const int size = std::stoi(argv[2]);
    if (icon.isNull() || size <= 0 || size % icon.width() != 0) {
        std::fprintf(stderr, "icon_png: cannot render %s at %d pixels\n", argv[1], size);
        return 1;
    }
    const QImage rendered = icon.convertToFormat(QImage::Format_ARGB32)
                                .scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (!rendered.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "icon_png: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
