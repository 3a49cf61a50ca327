// Stored shape and pen style names: the report's numbers and what the painter draws.
#include "printing/sekil_adlari.h"

#include <gtest/gtest.h>

// Each stored name goes through all four converters. Only exact names are known: a different case
// or a missing prefix gives 0, a rectangle and a solid line.
TEST(SekilAdlari, ShapeAndPenNames) {
  // Values of the report's shape kinds and of the standard pen styles; names compare exactly.
  const struct {
    const char* ad;
    // sekil and kalem are the numbers the two converters should return. A shape name gives pen 0
    // and a pen name gives shape 0, since each converter answers only its own names.
    int sekil, kalem;
    SekilTuru tur;
    Qt::PenStyle stil;
  } satirlar[] = {
      {"qrsRectangle", 0, 0, SekilTuru::Dikdortgen, Qt::SolidLine},
      {"qrsCircle", 1, 0, SekilTuru::Daire, Qt::SolidLine},
      {"qrsVertLine", 2, 0, SekilTuru::DikeyCizgi, Qt::SolidLine},
      {"qrsHorLine", 3, 0, SekilTuru::YatayCizgi, Qt::SolidLine},
      {"qrsTopAndBottom", 4, 0, SekilTuru::UstAlt, Qt::SolidLine},
      {"qrsRightAndLeft", 5, 0, SekilTuru::SagSol, Qt::SolidLine},
      {"Circle", 0, 0, SekilTuru::Dikdortgen, Qt::SolidLine},
      {"QRSCIRCLE", 0, 0, SekilTuru::Dikdortgen, Qt::SolidLine},
      {"psSolid", 0, 0, SekilTuru::Dikdortgen, Qt::SolidLine},
      {"psDash", 0, 1, SekilTuru::Dikdortgen, Qt::DashLine},
      {"psDot", 0, 2, SekilTuru::Dikdortgen, Qt::DotLine},
      {"psDashDot", 0, 3, SekilTuru::Dikdortgen, Qt::DashDotLine},
      {"psDashDotDot", 0, 4, SekilTuru::Dikdortgen, Qt::DashDotDotLine},
      {"psInsideFrame", 0, 6, SekilTuru::Dikdortgen, Qt::SolidLine},
      {"psClear", 0, 0, SekilTuru::Dikdortgen, Qt::SolidLine},
      {"PSDASH", 0, 0, SekilTuru::Dikdortgen, Qt::SolidLine},
      {"", 0, 0, SekilTuru::Dikdortgen, Qt::SolidLine},
  };
  // Two rows stand out: psInsideFrame is stored as 6 yet draws as a solid line, and psClear reads
  // as 0, the same as an unknown name.
  for (const auto& s : satirlar) {
    EXPECT_EQ(QRShapeType_donustur(s.ad), s.sekil) << s.ad;
    EXPECT_EQ(QRPenStyle_donustur(s.ad), s.kalem) << s.ad;
    EXPECT_EQ(sekil_turu(s.ad), s.tur) << s.ad;
    EXPECT_EQ(kalem_stili(s.ad), s.stil) << s.ad;
  }
}
