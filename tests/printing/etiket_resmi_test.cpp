// Pictures of labels: the four common formats load; a missing or unreadable picture is told once
// with its path, and the sheet goes on without it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>

#include "kayitlar.h"
#include "printing/etiket_resmi.h"
#include "scripted_prompter.h"

namespace {

template <class T>
std::vector<T> ogeler(const Sheet& s) {
  std::vector<T> out;
  for (const SheetItem& i : s.items)
    if (const T* t = std::get_if<T>(&i)) out.push_back(*t);
  return out;
}

// A 4 x 2 picture: left half pure red, right half pure blue.
QImage iki_renk() {
  QImage r(4, 2, QImage::Format_RGB32);
  r.fill(Qt::red);
  for (int y = 0; y < 2; ++y)
    for (int x = 2; x < 4; ++x) r.setPixelColor(x, y, Qt::blue);
  return r;
}

bool yakin(const QColor& a, const QColor& b) {
  // JPEG is lossy: each channel within 40 of the written one.
  return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 &&
         std::abs(a.blue() - b.blue()) < 40;
}

}  // namespace

TEST(EtiketResmi, CommonFormatsLoad) {
  ScriptedPrompter p;
  resim_bildirimlerini_unut();
  QTemporaryDir tmp;
  for (const char* bicim : {"png", "jpg", "bmp", "gif"}) {
    ASSERT_TRUE(QImageWriter::supportedImageFormats().contains(bicim) ||
                QByteArray(bicim) == "gif")
        << bicim;
    const QString yol = tmp.filePath(QStringLiteral("r.") + QLatin1String(bicim));
    if (QByteArray(bicim) == "gif") {
      // Qt reads GIF but does not write it: a 2 x 1 GIF89a (red, blue) written byte by byte from
      // the format's layout: header, screen descriptor with a 2-colour table, image descriptor,
      // LZW data (minimum code size 2: clear 4, indices 0 and 1, end 5).
      const unsigned char gif[] = {
          'G',  'I',  'F',  '8',  '9',  'a',  2,    0,    1,    0,    0x80, 0,    0,
          0xFF, 0,    0,    0,    0,    0xFF, ',',  0,    0,    0,    0,    2,    0,
          1,    0,    0,    2,    2,    0x44, 0x0A, 0,    ';'};
      QFile f(yol);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(reinterpret_cast<const char*>(gif), sizeof gif);
      f.close();
      const QImage r = etiket_resmi(yol);
      ASSERT_FALSE(r.isNull()) << "gif";
      EXPECT_EQ(r.size(), QSize(2, 1));
      EXPECT_EQ(r.pixelColor(0, 0), QColor(Qt::red));
      EXPECT_EQ(r.pixelColor(1, 0), QColor(Qt::blue));
      continue;
    }
    QImageWriter w(yol, bicim);
    w.setQuality(100);
    ASSERT_TRUE(w.write(iki_renk())) << bicim << w.errorString().toStdString();
    const QImage r = etiket_resmi(yol);
    ASSERT_FALSE(r.isNull()) << bicim;
    EXPECT_EQ(r.size(), QSize(4, 2)) << bicim;
    EXPECT_TRUE(yakin(r.pixelColor(0, 0), Qt::red)) << bicim;
    EXPECT_TRUE(yakin(r.pixelColor(3, 1), Qt::blue)) << bicim;
  }
  EXPECT_TRUE(p.shown.empty());
}

TEST(EtiketResmi, MissingOrUnreadablePictureIsToldOncePerPathAndTheSheetGoesOn) {
  ScriptedPrompter p;
  resim_bildirimlerini_unut();
  QTemporaryDir tmp;
  const QString yok = tmp.filePath("logo_yok.png");
  const QString bozuk = tmp.filePath("bozuk.png");
  {
    QFile f(bozuk);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("bu bir resim degil");
  }
  QVariantMap dz = a4_3x8();
  for (const char* a : {"Rsm_Ekle_31", "Rsm_Ekle_38_Ozel", "Rsm_Ekle_36_Simge", "Yazi_Ekle_1"})
    dz[a] = true;
  QVariantMap dt{{"Resim_Yolu_31", yok},   {"SEMBOL_ADI_36", "../disari.png"},
                 {"GENISLIK_31", 30},      {"YUKSEKLIK_31", 20},
                 {"GENISLIK_38", 30},      {"YUKSEKLIK_38", 20}};
  std::vector<QVariantMap> kayitlar;
  for (int i = 0; i < 24; ++i) {
    QVariantMap r = kayit(QString::number(1000 + i), 1);
    r["YAZI_METNI_1"] = QStringLiteral("metin %1").arg(i);
    r["Resim_Yolu_38"] = bozuk;  // every record names the same unreadable picture
    kayitlar.push_back(r);
  }
  BellekKayitlari k(kayitlar);
  SayfaGirdisi g;
  g.dizayn = haritadan(dz);
  g.detay = haritadan(dt);
  g.simgeDizini = tmp.path();
  BaskiDurumu d;
  d.liste_modu = true;
  d.basetiket = 1;
  d.etiket_sayisi = 24;
  d.bitetiket = 24;
  d.topetiket = 24;
  const Sheet s = etiket_sayfasi_kur(g, k, d);

  // Every label keeps its barcode and text; the three pictures are left out.
  EXPECT_EQ(ogeler<BarcodeItem>(s).size(), 24u);
  EXPECT_EQ(ogeler<TextItem>(s).size(), 24u);
  EXPECT_TRUE(ogeler<PictureItem>(s).empty());

  // One warning per path, each naming it.
  ASSERT_EQ(p.shown.size(), 3u) << p.texts().join(" | ").toStdString();
  for (const QString& yol : {yok, bozuk, QStringLiteral("../disari.png")}) {
    int kac = 0;
    for (const PromptRecord& r : p.shown)
      if (r.text.contains(QDir::toNativeSeparators(yol))) ++kac;
    EXPECT_EQ(kac, 1) << yol.toStdString();
  }
  for (const PromptRecord& r : p.shown) EXPECT_EQ(r.icon, PromptIcon::Warning);

  // A second run over the same pictures tells nothing new.
  BellekKayitlari k2(kayitlar);
  BaskiDurumu d2 = d;
  etiket_sayfasi_kur(g, k2, d2);
  EXPECT_EQ(p.shown.size(), 3u);

  // Once the file is there it loads; gone again, it is told again.
  ASSERT_TRUE(iki_renk().save(yok));
  EXPECT_FALSE(etiket_resmi(yok).isNull());
  QFile::remove(yok);
  EXPECT_TRUE(etiket_resmi(yok).isNull());
  EXPECT_EQ(p.shown.size(), 4u);
}
