// A known curve lands on the expected pixels of the rendered picture.
#include "graphs/model/line_graphic.h"
#include "model_test_support.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace marv;
using namespace marv::test;

TEST(Pixels, KnownCurveLandsOnItsPixels) {
    TGraphic1D graph;
    TGraphOptions o = BareOptions();
    o.Func[0].ClrLine = 0x0000FF; // red
    o.Func[0].StlPoint = MarkerNone;
    o.ViewLeftX = 1;
    o.ViewRightX = 11;
    o.LowY = 0;
    o.TopY = 10;
    // A falling line from 10 to 0 and a flat line at 5 after it.
    std::vector<double> v = {10, 9, 8, 7, 6, 5, 5, 5, 5, 5, 5};
    const TSeriesView view = TSeriesView::Of(v);
    const QImage image = graph.BuildPicture(QRect(0, 0, 215, 218), o, view).RenderImage();
    ASSERT_EQ(image.size(), QSize(215, 218));
    ASSERT_EQ(graph.GraphRect, (TGRect{9, 7, 200, 200}));
    const QRgb red = qRgb(255, 0, 0), white = qRgb(255, 255, 255);
    for (int k = 1; k <= 11; ++k) {
        const int x = graph.XToPixel(k), y = graph.YToPixel(v[k - 1]);
        if (k < 11) { // the last end point is excluded
            EXPECT_EQ(image.pixel(x, y), red) << k;
        }
    }
    // The flat part is one row of red; the rows around it stay white.
    const int y5 = graph.YToPixel(5);
    for (int x = graph.XToPixel(6); x < graph.XToPixel(11); ++x) {
        EXPECT_EQ(image.pixel(x, y5), red) << x;
        EXPECT_EQ(image.pixel(x, y5 - 2), white) << x;
        EXPECT_EQ(image.pixel(x, y5 + 2), white) << x;
    }
    // Internal frame just outside the region, black; the region itself white away from the curve.
    EXPECT_EQ(image.pixel(6, 100), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(150, 30), white);
}
