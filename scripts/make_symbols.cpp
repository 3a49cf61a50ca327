// Draws the symbol pictures shipped in resources/symbols. Run once when they change:
//   g++ -std=c++20 -fPIC scripts/make_symbols.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/ms
//   QT_QPA_PLATFORM=offscreen /tmp/ms resources/symbols
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <functional>
#include <utility>
#include <vector>

// Each symbol gets its own image and painter, and is saved as a PNG under the directory named by
// the first argument.
int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  using Draw = std::function<void(QPainter&)>;
  // Used by the lambdas that capture by reference; it outlives every drawing call because they all
  // run before main returns.
  const QPen thick(Qt::black, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  // Each entry pairs the PNG base name with a function drawing in 64 by 64 pixel coordinates,
  // called with a painter whose pen is off.
  const std::vector<std::pair<const char*, Draw>> symbols{
      {"yukari_ok",
       [](QPainter& p) {  // this side up
         // With the pen off, filled shapes get no outline.
         p.setBrush(Qt::black);
         p.drawPolygon(
             QPolygonF{{32, 4}, {58, 30}, {42, 30}, {42, 60}, {22, 60}, {22, 30}, {6, 30}});
       }},
      {"yildiz",
       [](QPainter& p) {
         p.setBrush(Qt::black);
         p.drawPolygon(QPolygonF{{32, 3},
                                 {39, 24},
                                 {61, 24},
                                 {43, 37},
                                 {50, 59},
                                 {32, 46},
                                 {14, 59},
                                 {21, 37},
                                 {3, 24},
                                 {25, 24}});
       }},
      {"onay",
       [&](QPainter& p) {
         // This pen replaces the loop's NoPen; no brush is set, so only the stroke shows.
         p.setPen(thick);
         p.drawPolyline(QPolygonF{{8, 34}, {26, 52}, {56, 14}});
       }},
      {"carpi",
       [&](QPainter& p) {
         p.setPen(thick);
         p.drawLine(10, 10, 54, 54);
         p.drawLine(54, 10, 10, 54);
       }},
      {"uyari",
       [](QPainter& p) {  // warning triangle
         p.setPen(QPen(Qt::black, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
         // No brush is set, so the triangle is only outlined; fillRect paints the two marks inside
         // whatever the pen and brush.
         p.drawPolygon(QPolygonF{{32, 5}, {60, 58}, {4, 58}});
         p.fillRect(29, 22, 7, 20, Qt::black);
         p.fillRect(29, 47, 7, 6, Qt::black);
       }},
      {"damla",
       [](QPainter& p) {  // keep dry
         QPainterPath drop;
         drop.moveTo(32, 4);
         drop.cubicTo(26, 18, 12, 30, 12, 42);
         // The box puts the circle's centre at (32, 42) with radius 20; starting at 180 degrees
         // and sweeping 180 draws the lower half from (12, 42), where the previous curve ends, to
         // (52, 42).
         drop.arcTo(12, 22, 40, 40, 180, 180);
         drop.cubicTo(52, 30, 38, 18, 32, 4);
         p.setBrush(Qt::black);
         p.drawPath(drop);
       }},
      {"kirilir",
       [](QPainter& p) {  // fragile: a glass
         p.setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
         QPainterPath bowl;
         bowl.moveTo(18, 6);
         bowl.lineTo(46, 6);
         // The two curves return to (18, 6), closing the bowl under its top edge.
         bowl.cubicTo(46, 26, 40, 36, 32, 36);
         bowl.cubicTo(24, 36, 18, 26, 18, 6);
         p.drawPath(bowl);
         p.drawLine(32, 36, 32, 56);
         p.drawLine(20, 58, 44, 58);
       }},
  };
  for (const auto& [name, draw] : symbols) {
    QImage img(64, 64, QImage::Format_ARGB32);
    // Together with Format_ARGB32, every pixel the drawing leaves untouched stays transparent.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    draw(p);
    // Painting has to be finished before the image is saved.
    p.end();
    // The first failed save ends the program with status 1; PNGs already written stay.
    if (!img.save(out + QLatin1Char('/') + QString::fromLatin1(name) + QStringLiteral(".png")))
      return 1;
  }
  return 0;
}
