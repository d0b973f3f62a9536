// Text painted in the weight its font asks for. Where the face drawn has that weight
// itself, the text is painted exactly as Qt paints it and measures the same; the
// thickening of a face without a bold is seen on paper, in test_sheet_print_layout.
#include "render/weighted_text.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <functional>

using namespace velorim::render;

namespace {

QImage painted(const std::function<void(QPainter&)>& paint) {
    QImage image(400, 48, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    paint(painter);
    return image;
}

} // namespace

TEST(WeightedText, TextInAFaceWithItsOwnWeightIsPaintedAsQtPaintsIt) {
    const struct {
        const char* text;
        bool bold;
    } cases[] = {
        {"Club Set:", true},
        {"Favorite MOI: 2850.0", false},
        {"Schlägersatz:", true},
        {"クラブセット:", false},
        {"クラブセット:", true},
        {"기준 MOI:", true},
        {"", true},
    };
    for (const auto& c : cases) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(24);
        font.setBold(c.bold);
        const QString text = QString::fromUtf8(c.text);
        const QPointF baseline(4, 32);
        const QImage expected = painted([&](QPainter& painter) {
            painter.setFont(font);
            painter.drawText(baseline, text);
        });
        const QImage actual =
            painted([&](QPainter& painter) { drawWeightedText(painter, baseline, text, font); });
        EXPECT_EQ(actual, expected) << c.text << (c.bold ? ", bold" : "");
        EXPECT_DOUBLE_EQ(weightedTextWidth(text, font), QFontMetricsF(font).horizontalAdvance(text))
            << c.text;
    }
}
