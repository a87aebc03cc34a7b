// Makes the media of the sample tests (they are kept in the repo; run this only to remake them,
// through make-media.sh beside it):
//
//   examiner_samplepainter <samples folder> <frames folder>
//
// writes the picture "Строение Земли" and the sound "Хлопки по слогам" into the samples, and
// the frames of the video "Смена дня и ночи" as numbered PNG files into the frames folder.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtEndian>

#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

constexpr int kFrames = 50;  // one turn of the Earth at 10 frames a second
constexpr int kSampleRate = 11025;

QFont font(int pixels, bool bold = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// Concentric layers with numbers: 1 the crust, 2 the mantle, 3 the core.
bool paintEarthLayers(const QString& path) {
    QImage image(360, 320, QImage::Format_RGB32);
    image.fill(QColor(250, 250, 245));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(font(20, true));
    p.setPen(QColor(40, 40, 40));
    p.drawText(QRect(0, 6, 360, 30), Qt::AlignCenter, QStringLiteral("Строение Земли"));

    const QPointF centre(150, 175);
    const struct {
        double radius;
        QColor color;
    } layers[] = {{130, QColor(120, 85, 50)}, {120, QColor(230, 110, 40)}, {58, QColor(250, 215, 70)}};
    p.setPen(QPen(QColor(60, 40, 20), 1.5));
    for (const auto& layer : layers) {
        p.setBrush(layer.color);
        p.drawEllipse(centre, layer.radius, layer.radius);
    }
    // Leader lines from a point of each layer to its number at the right.
    const QPointF marks[] = {centre + QPointF(88, -93), centre + QPointF(70, 30), centre + QPointF(15, 10)};
    const int labelY[] = {60, 175, 270};
    p.setFont(font(18, true));
    for (int i = 0; i < 3; ++i) {
        const QPointF label(320, labelY[i]);
        p.setPen(QPen(QColor(30, 30, 30), 1.5));
        p.drawLine(marks[i], label - QPointF(16, 0));
        p.setBrush(Qt::white);
        p.drawEllipse(label, 15, 15);
        p.drawText(QRectF(label - QPointF(15, 15), QSizeF(30, 30)), Qt::AlignCenter, QString::number(i + 1));
        p.setBrush(QColor(30, 30, 30));
        p.drawEllipse(marks[i], 3, 3);
    }
    p.end();
    return image.save(path, "PNG", 9);
}

// The Earth seen from above the North Pole, the Sun on the left; a town on the equator turns
// with the Earth from day into night and back.
bool paintDayNightFrame(const QString& path, int frame) {
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(QColor(12, 16, 40));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 210, 60));
    p.drawEllipse(QPointF(-20, 125), 60, 60);
    p.setPen(QPen(QColor(255, 230, 120), 2));
    for (int y = 70; y <= 180; y += 22)
        p.drawLine(QPointF(55, y), QPointF(110, y));

    const QPointF earth(205, 125);
    const double radius = 72;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 40, 90));
    p.drawEllipse(earth, radius, radius);
    QPainterPath day;
    day.moveTo(earth);
    day.arcTo(QRectF(earth.x() - radius, earth.y() - radius, 2 * radius, 2 * radius), 90, 180);
    p.setBrush(QColor(70, 160, 230));
    p.drawPath(day);
    p.setBrush(Qt::white);
    p.drawEllipse(earth, 3, 3);

    // Counter-clockwise seen from the north: the town starts at noon, facing the Sun.
    const double angle = std::numbers::pi + 2 * std::numbers::pi * frame / kFrames;
    const QPointF town = earth + QPointF(std::cos(angle), -std::sin(angle)) * (radius - 10);
    p.setBrush(QColor(230, 40, 40));
    p.setPen(QPen(Qt::white, 1.5));
    p.drawEllipse(town, 6, 6);

    QPainterPath arrow;
    arrow.arcMoveTo(QRectF(earth.x() - radius - 12, earth.y() - radius - 12, 2 * radius + 24, 2 * radius + 24), 20);
    arrow.arcTo(QRectF(earth.x() - radius - 12, earth.y() - radius - 12, 2 * radius + 24, 2 * radius + 24), 20, 60);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(220, 220, 220), 2));
    p.drawPath(arrow);
    const QPointF tip = arrow.currentPosition();
    p.drawLine(tip, tip + QPointF(10, -2));
    p.drawLine(tip, tip + QPointF(4, 9));

    p.setPen(Qt::white);
    p.setFont(font(14, true));
    p.drawText(QRect(0, 4, 320, 22), Qt::AlignCenter, QStringLiteral("Земля вращается вокруг своей оси"));
    p.setFont(font(16, true));
    const bool daylight = town.x() < earth.x();
    p.setPen(daylight ? QColor(255, 230, 120) : QColor(160, 180, 255));
    p.drawText(QRect(0, 210, 320, 26), Qt::AlignCenter,
               daylight ? QStringLiteral("В городе день") : QStringLiteral("В городе ночь"));
    p.end();
    return image.save(path, "PNG");
}

void appendLittleEndian(QByteArray& out, quint32 value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out += char((value >> (8 * i)) & 0xFF);
}

// Three claps, one per syllable of "ма-ли-на": a noise burst over a low thump, each dying away.
bool writeClaps(const QString& path) {
    const double seconds = 2.2;
    const int samples = int(seconds * kSampleRate);
    QByteArray pcm;
    quint32 noise = 12345;
    for (int i = 0; i < samples; ++i) {
        const double t = double(i) / kSampleRate;
        double value = 0;
        for (int clap = 0; clap < 3; ++clap) {
            const double since = t - 0.3 - 0.6 * clap;
            if (since < 0 || since > 0.25)
                continue;
            noise = noise * 1103515245u + 12345u;
            const double white = double((noise >> 16) & 0x7FFF) / 16384.0 - 1.0;
            value += std::exp(-since * 30) * (0.6 * white + 0.4 * std::sin(2 * std::numbers::pi * 160 * since));
        }
        appendLittleEndian(pcm, quint32(qint16(std::lround(value * 26000))) & 0xFFFF, 2);
    }
    QByteArray wav("RIFF");
    appendLittleEndian(wav, 36 + pcm.size(), 4);
    wav += "WAVEfmt ";
    appendLittleEndian(wav, 16, 4);
    appendLittleEndian(wav, 1, 2);  // PCM
    appendLittleEndian(wav, 1, 2);  // mono
    appendLittleEndian(wav, kSampleRate, 4);
    appendLittleEndian(wav, kSampleRate * 2, 4);
    appendLittleEndian(wav, 2, 2);
    appendLittleEndian(wav, 16, 2);
    wav += "data";
    appendLittleEndian(wav, pcm.size(), 4);
    wav += pcm;
    QFile out(path);
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(wav) == wav.size();
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: examiner_samplepainter <samples folder> <frames folder>\n");
        return 2;
    }
    const QString samples = QString::fromLocal8Bit(argv[1]);
    const QString frames = QString::fromLocal8Bit(argv[2]);
    bool ok = paintEarthLayers(samples + QStringLiteral("/География/Материалы/строение-земли.png"));
    ok = writeClaps(samples + QStringLiteral("/Русский язык/Материалы/три-слога.wav")) && ok;
    ok = QDir().mkpath(frames) && ok;
    for (int frame = 0; frame < kFrames; ++frame)
        ok = paintDayNightFrame(frames + QStringLiteral("/frame-%1.png").arg(frame, 3, 10, QLatin1Char('0')), frame) && ok;
    return ok ? 0 : 1;
}
