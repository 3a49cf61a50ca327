#include "etiket_sayfasi.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QLocale>
#include <cmath>

#include "barkod_cizimi.h"
#include "birim.h"
#include "etiket_resmi.h"
#include "i18n/mesajlar.h"
#include "kagit.h"
#include "renkler.h"
#include "sekil_adlari.h"
#include "store/barkod_kurallari.h"
#include "store/bayraklar.h"
#include "store/prompter.h"

using birim::R;

namespace {

// Field readers: an empty field reads as "", nullopt or false.
struct Alanlar {
  const AlanOku& oku;
  QVariant ham(const QString& ad) const { return oku ? oku(ad) : QVariant(); }
  QString metin(const QString& ad) const {
    const QVariant v = ham(ad);
    return v.isNull() ? QString() : v.toString();
  }
  std::optional<double> sayi(const QString& ad) const {
    const QVariant v = ham(ad);
    if (v.isNull()) return std::nullopt;
    bool ok = false;
    const double d = v.toString().trimmed().isEmpty() ? 0 : v.toDouble(&ok);
    if (!ok) return std::nullopt;
    return d;
  }
  double sayi0(const QString& ad) const { return sayi(ad).value_or(0); }
  bool mantik(const QString& ad) const {
    const QVariant v = ham(ad);
    return !v.isNull() && v.toBool();
  }
};

QString n(const char* ad, int slot) {
  return QLatin1String(ad) + QString::number(slot);
}

// Fonts are measured on a 96 ppi surface, the unit of the report.
QSize dogal_boyut(const QFont& f, const QString& metin) {
  static const QImage yuzey = [] {
    QImage i(1, 1, QImage::Format_ARGB32);
    i.setDotsPerMeterX(3780);  // 96 ppi
    i.setDotsPerMeterY(3780);
    return i;
  }();
  const QFontMetricsF fm(f, &yuzey);
  return QSize(static_cast<int>(std::ceil(fm.horizontalAdvance(metin))),
               static_cast<int>(std::ceil(fm.height())));
}

QFont font_kur(const Alanlar& a, const QString& ad, const QString& boyut, const QString& kalin,
               const QString& italik, const QString& alti, const QString& ustu) {
  QFont f;
  const QString isim = a.metin(ad);
  if (!isim.isEmpty()) f.setFamily(isim);
  if (const auto s = a.sayi(boyut); s && *s > 0) f.setPointSize(std::max(1, R(*s)));
  f.setBold(a.mantik(kalin));
  f.setItalic(a.mantik(italik));
  f.setUnderline(a.mantik(alti));
  f.setStrikeOut(a.mantik(ustu));
  return f;
}

int piksel(const Alanlar& a, const QString& ad) {
  return std::max(0, R(a.sayi0(ad)));
}

}  // namespace

int etiket_sayisi_yatayda(const AlanOku& dizayn) {
  return std::max(1, R(Alanlar{dizayn}.sayi0("Syf_Etiket_Sayisi_Yatayda")));
}

int etiket_sayisi_dikeyde(const AlanOku& dizayn) {
  return std::max(1, R(Alanlar{dizayn}.sayi0("Syf_Etiket_Sayisi_Dikeyde")));
}

int etiket_sayisi_sayfada(const AlanOku& dizayn) {
  return etiket_sayisi_yatayda(dizayn) * etiket_sayisi_dikeyde(dizayn);
}

EtiketSablonu::EtiketSablonu(const SayfaGirdisi& g, const KayitKaynagi& kayit) : g_(g) {
  const Alanlar dz{g_.dizayn};
  const Alanlar dt{g_.detay};

  duzen_.solKenar = dz.sayi0("Sayfa_Kenar_Bosluk_Sol");
  duzen_.ustKenar = dz.sayi0("Sayfa_Kenar_Bosluk_Ust");
  duzen_.etiketEni = dz.sayi0("ETIKET_ENI");
  duzen_.etiketBoyu = dz.sayi0("ETIKET_BOYU");
  duzen_.araYatay = dz.sayi0("Etiketlerin_Arasi_Yatayda");
  duzen_.araDikey = dz.sayi0("Etiketlerin_Arasi_Dikeyde");
  duzen_.yatayda = etiket_sayisi_yatayda(g_.dizayn);
  dikeyde_ = etiket_sayisi_dikeyde(g_.dizayn);

  // The page starts as A4 portrait with 10 mm margins; paper, source and orientation apply only
  // when the sheet is drawn, so a measuring build measures A4 portrait.
  sayfa_.kagitAdi = QStringLiteral("A4");
  sayfa_.kagitMm = QSizeF(210, 297);
  if (const auto v = dz.sayi("Sayfa_Kenar_Bosluk_Sol")) sayfa_.solKenarMm = *v;
  if (const auto v = dz.sayi("Sayfa_Kenar_Bosluk_Ust")) sayfa_.ustKenarMm = *v;

  barkod_sablonu_kur(kayit);

  // The paper is described in the measuring build too, so the page preview measures the page
  // as it prints (a landscape or custom page is not measured as A4 portrait); a device takes it
  // only when the sheet is drawn (sayfa_kur).
  const QString kagit = dz.metin("Kagit_Boyutu");
  if (!kagit.isEmpty()) {
    const KagitSecimi k = kagit_sec(kagit, dz.sayi0("KAGIT_ENI"), dz.sayi0("KAGIT_BOYU"));
    sayfa_.kagitAdi = k.ad;
    sayfa_.kagitMm = k.tur == KagitTuru::Varsayilan ? std::nullopt : std::optional(k.boyutMm);
  }
  sayfa_.kaynak = kagit_kaynagi_sec(dz.metin("Kagit_Cikis_Birimi"));
  sayfa_.yon = dz.metin("KAGIT_YONU").toUpper() == QLatin1String("YATAY") ? SayfaYonu::Yatay
                                                                          : SayfaYonu::Dikey;
  if (g_.olcum) return;

  // Barcode look.
  hizalamaNo_ = R(dz.sayi0("NUMBER1"));
  barkodSol_ = dz.sayi0("BARKOD_SOL_MESAFE");
  barkodUst_ = dz.sayi0("BARKOD_UST_MESAFE");
  barkodFont_ = font_kur(dz, "BAR_F_NAME", "BAR_F_SIZE", "BAR_F_BOLD", "BAR_F_ITALIC",
                         "BAR_F_UNDERLINE", "BAR_F_STRIKEOUT");
  if (const auto c = yazi_rengi(dz.metin("BAR_F_COLOR"))) barkodRengi_ = *c;
  barkodGorunur_ = !dz.mantik("BAR_CIZGILERINI_GOSTERME");

  // Pictures 31-33 and symbols 36-37 of the design: left out for the whole sheet when missing
  // (and told once).
  for (int s : {31, 32, 33}) {
    const QString yol = dt.metin(n("Resim_Yolu_", s));
    if (yol.isEmpty() || !dz.mantik(n("Rsm_Ekle_", s))) continue;
    QImage r = etiket_resmi(yol);
    if (r.isNull()) continue;
    resimler_.push_back({s, std::move(r), dt.sayi0(n("SOL_", s)), dt.sayi0(n("UST_", s)),
                         QSize(piksel(dt, n("GENISLIK_", s)), piksel(dt, n("YUKSEKLIK_", s))),
                         dt.mantik(n("STRECH_", s))});
  }
  for (int s : {34, 35}) {
    const QString tur = dt.metin(n("SHAPE_", s));
    if (tur.isEmpty() || !dz.mantik(n("Rsm_Ekle_", s) + QLatin1String("_Grafik"))) continue;
    sekiller_.push_back({s, sekil_turu(tur), kalem_stili(dt.metin(n("STYLE_", s))),
                         piksel(dt, n("KALINLIK_", s)),
                         renk_adi(dt.metin(n("RENK_", s))).value_or(Qt::black),
                         dt.sayi0(n("SOL_", s)), dt.sayi0(n("UST_", s)),
                         QSize(piksel(dt, n("GENISLIK_", s)), piksel(dt, n("YUKSEKLIK_", s)))});
  }
  for (int s : {36, 37}) {
    const QString ad = dt.metin(n("SEMBOL_ADI_", s));
    if (ad.isEmpty() || !dz.mantik(n("Rsm_Ekle_", s) + QLatin1String("_Simge"))) continue;
    QImage r = etiket_simgesi(g_.simgeDizini, ad);
    if (r.isNull()) continue;
    resimler_.push_back({s, std::move(r), dt.sayi0(n("SOL_", s)), dt.sayi0(n("UST_", s)),
                         QSize(piksel(dt, n("GENISLIK_", s)), piksel(dt, n("YUKSEKLIK_", s))),
                         dt.mantik(n("STRECH_", s))});
  }
  auto ozel = [&](int s, const char* anahtar) {
    OzelSlot o;
    o.acik = dz.mantik(QLatin1String(anahtar));
    o.sol = dt.sayi0(n("SOL_", s));
    o.ust = dt.sayi0(n("UST_", s));
    o.boyut = QSize(piksel(dt, n("GENISLIK_", s)), piksel(dt, n("YUKSEKLIK_", s)));
    o.sigdir = dt.mantik(n("STRECH_", s));
    return o;
  };
  ozel38_ = ozel(38, "Rsm_Ekle_38_Ozel");
  ozel39_ = ozel(39, "Rsm_Ekle_39_Grafik_Ozel");
  ozel40_ = ozel(40, "Rsm_Ekle_40_Simge_Ozel");
  // The kind of shape 39 is the one of the record current now, for every label of the sheet.
  sekil39_ = {39,
              sekil_turu(kayit.alan(QStringLiteral("SHAPE_39")).toString()),
              kalem_stili(dt.metin("STYLE_39")),
              piksel(dt, "KALINLIK_39"),
              renk_adi(dt.metin("RENK_39")).value_or(Qt::black),
              ozel39_.sol,
              ozel39_.ust,
              ozel39_.boyut};

  // Texts 1-10.
  for (int s = 1; s <= 10; ++s) {
    if (!dz.mantik(n("Yazi_Ekle_", s))) continue;
    Metin m;
    m.slot = s;
    m.font = font_kur(dz, n("F_NAME_", s), n("F_SIZE_", s), n("F_BOLD_", s), n("F_ITALIC_", s),
                      n("F_UNDERLINE_", s), n("F_STRIKEOUT_", s));
    m.renk = yazi_rengi(dz.metin(n("F_COLOR_", s))).value_or(Qt::black);
    m.sol = dz.sayi0(n("SOL_", s));
    m.ust = dz.sayi0(n("UST_", s));
    m.genislik = dz.sayi0(n("GENISLIK_", s));
    m.kural = tasma_kurali(R(dz.sayi0(n("SIGMAYINCA_", s))));
    m.hiza = metin_hizalamasi(R(dz.sayi0(n("HIZALAMA_", s))));
    if (dz.mantik(QStringLiteral("Tanim_%1_Ekle").arg(s)))
      m.tanim = dz.metin(QStringLiteral("Yazi_%1_Tanim").arg(s)) + QStringLiteral(": ");
    metinler_.push_back(std::move(m));
  }

  // Date and time (21).
  tarihVar_ = dz.mantik("Yazi_Ekle_21");
  saatVar_ = dz.mantik("Yazi_Ekle_22");
  tarihTanim_ = dz.mantik("Tanim_21_Ekle");
  if (tarihVar_ || saatVar_) {
    Metin m;
    m.slot = 21;
    m.font = font_kur(dt, "F_NAME_21", "F_SIZE_21", "F_BOLD_21", "F_ITALIC_21", "F_UNDERLINE_21",
                      "F_STRIKEOUT_21");
    m.renk = yazi_rengi(dt.metin("F_COLOR_21")).value_or(Qt::black);
    m.sol = dt.sayi0("SOL_21");
    m.ust = dt.sayi0("UST_21");
    m.genislik = 0;
    m.kural = tasma_kurali(R(dt.sayi0("SIGMAYINCA_21")));
    m.hiza = metin_hizalamasi(R(dt.sayi0("HIZALAMA_21")));
    if (tarihTanim_)
      m.tanim =
          (tarihVar_ ? QStringLiteral("Tarih") : QStringLiteral("Saat")) + QStringLiteral(": ");
    tarih_ = std::move(m);
  }

  // Nothing to fit when no label ahead prints a barcode; the card's preview has its own warning.
  if (barkodGorunur_ && barkodKontrolu_ && barkodBasilir_ && !g_.onizleme && g_.sigmaUyarisi)
    sigma_kontrolu();
}

int EtiketSablonu::etiket_sayisi_sayfada() const {
  return duzen_.yatayda * dikeyde_;
}

void EtiketSablonu::barkod_sablonu_kur(const KayitKaynagi& kayit) {
  const Alanlar dz{g_.dizayn};
  marjin_[0] = R(dz.sayi("BARKOD_SOL_MARGIN").value_or(5));
  marjin_[1] = R(dz.sayi("BARKOD_UST_MARGIN").value_or(5));
  marjin_[2] = R(dz.sayi("BARKOD_SAG_MARGIN").value_or(5));
  marjin_[3] = R(dz.sayi("BARKOD_ALT_MARGIN").value_or(5));
  if (const auto b = dz.sayi("BAR_BOYU")) barBoyu_ = R(*b);
  secenekler_ = sembol_secenekleri(g_.dizayn);

  // The template is sized from the current record, or from the next one whose number prints when
  // the current one's does not (a record without a number or with a refused one would size the
  // template to nothing or to the kit's sample).
  QString format = kayit.alan(QStringLiteral("Formati")).toString();
  QString numara = barkod_numarasi(kayit);
  barkodBasilir_ = etiket_barkodu(format, numara, secenekler_).tamam();
  for (int n = 1; n < kIleriBakma && !barkodBasilir_; ++n) {
    const QString f = kayit.ilerideki_alan(n, QStringLiteral("Formati")).toString();
    const QString s = kayit.ilerideki_alan(n, QStringLiteral("Numarasi")).toString();
    if (f.isEmpty() && s.isEmpty()) break;  // past the end
    if (etiket_barkodu(f, s, secenekler_).tamam()) {
      format = f;
      numara = s;
      barkodBasilir_ = true;
    }
  }
  const QByteArray metin = barkod_metni(ean_veri_kismi(numara, format));
  const QString aci = dz.metin("BARKOD_ACI").trimmed();
  const int bar = barBoyu_.value_or(50);
  // Room across the bars inside the margins (a two-dimensional symbol's height).
  const int yatayEn = bar - marjin_[1] - marjin_[3];
  const int dikeyEn = bar - marjin_[0] - marjin_[2];

  if (aci.isEmpty() || aci == QLatin1String("0")) {
    barkodYonu_ = BarkodYonu::Normal;
    barkodBoyutu_ = QSize(
        barkod_dogal_genislik(format, metin, marjin_[0], marjin_[2], yatayEn, secenekler_), bar);
  } else if (aci == QLatin1String("90") || aci == QLatin1String("270")) {
    barkodYonu_ = aci == QLatin1String("90") ? BarkodYonu::D90 : BarkodYonu::D270;
    dikey_ = true;
    // The control sizes itself along the bars: the natural length plus top and bottom margins.
    barkodBoyutu_ = QSize(
        bar, barkod_dogal_genislik(format, metin, marjin_[1], marjin_[3], dikeyEn, secenekler_));
  } else if (aci == QLatin1String("180")) {
    barkodYonu_ = BarkodYonu::D180;
    barkodBoyutu_ = QSize(
        barkod_dogal_genislik(format, metin, marjin_[0], marjin_[2], yatayEn, secenekler_), bar);
  } else {
    barkodKontrolu_ = false;  // unknown rotation: size and rotation stay, no check
    barkodBoyutu_ = QSize(
        barkod_dogal_genislik(format, metin, marjin_[0], marjin_[2], yatayEn, secenekler_), bar);
  }
  if (numara.isEmpty()) barkodBoyutu_ = QSize(0, 0);
}

void EtiketSablonu::sigma_kontrolu() const {
  const Alanlar dz{g_.dizayn};
  const auto mmTam = [](int px) { return R(birim::mmFromUnits(px)); };
  const QString yildiz = QStringLiteral("******** ******** ******** ******** ******** ******** \r");

  struct Kontrol {
    std::optional<int> b;
    int d;
    int e;
    int boyutMsj, mesafeMsj, toplamMsj, etiketMsj;
    int oneri[3];
  };
  std::optional<int> genislik;
  if (dikey_)
    genislik = mmTam(barkodBoyutu_.width());
  else if (g_.kartAcik && g_.kartBarkodGenisligi)
    if (const auto w = g_.kartBarkodGenisligi()) genislik = mmTam(*w);
  const Kontrol kontroller[] = {
      {genislik,
       R(dz.sayi0("BARKOD_SOL_MESAFE")),
       R(dz.sayi0("ETIKET_ENI")),
       1048,
       1049,
       1051,
       1052,
       {dikey_ ? 1061 : 1058, 1059, 1060}},
      {mmTam(barkodBoyutu_.height()),
       R(dz.sayi0("BARKOD_UST_MESAFE")),
       R(dz.sayi0("ETIKET_BOYU")),
       1054,
       1055,
       1056,
       1053,
       {dikey_ ? 1058 : 1061, 1062, 1063}},
  };
  for (const Kontrol& k : kontroller) {
    if (!k.b || *k.b + k.d <= k.e) continue;
    const int b = *k.b;
    QString t = mesaj(1047) + QStringLiteral("\r\r");
    t += mesaj(k.boyutMsj) + QString::number(b) + QStringLiteral(" mm\r");
    t += mesaj(k.mesafeMsj) + QString::number(k.d) + mesaj(1050) + QStringLiteral("\r");
    t += mesaj(k.toplamMsj) + QString::number(b + k.d) + QStringLiteral(" mm\r\r");
    t += mesaj(k.etiketMsj) + QString::number(k.e) + mesaj(1050) + QStringLiteral("\r");
    t += yildiz + QStringLiteral("\r\r\r") + mesaj(1057) + QStringLiteral("\r");
    if (b > 0) t += QStringLiteral("* ") + mesaj(k.oneri[0]) + QStringLiteral("\r");
    if (k.d > 0) t += QStringLiteral("* ") + mesaj(k.oneri[1]) + QStringLiteral("\r");
    t += QStringLiteral("* ") + mesaj(k.oneri[2]) + QStringLiteral("\r");
    prompter().message(QStringLiteral("Bilgi"), t, PromptIcon::Warning);
  }
}

QString EtiketSablonu::barkod_numarasi(const KayitKaynagi& kayit) const {
  const QString numara = kayit.alan(QStringLiteral("Numarasi")).toString();
  return numara.isEmpty() && g_.onizleme ? QStringLiteral("0") : numara;
}

QString tarih_saat_metnini_kur(bool tarih, bool saat, const QDateTime& an) {
  QString t;
  if (tarih) t = an.date().toString(QStringLiteral("dd.MM.yyyy"));
  if (saat) t += QLatin1Char(' ') + an.time().toString(QStringLiteral("HH:mm:ss"));
  ::tarih_saat_metni = t;  // the text settings dialog shows it
  return t;
}

QString EtiketSablonu::tarih_saat_metni() const {
  return tarih_saat_metnini_kur(tarihVar_, saatVar_,
                                g_.saat ? g_.saat() : QDateTime::currentDateTime());
}

Sheet EtiketSablonu::sayfa_olustur(KayitKaynagi& kayit, BaskiDurumu& d) const {
  Sheet s;
  s.page = sayfa_;
  if (g_.olcum) return s;
  s.items.reserve(static_cast<size_t>(std::max(0, d.etiket_sayisi)) * (metinler_.size() + 4));
  const int son = d.basetiket + d.etiket_sayisi - 1;
  QString ilkNumara, sonNumara;
  for (int i = d.basetiket; i <= son; ++i) {
    if (d.liste_modu && !siradaki_kayda_gel(kayit)) break;  // every copy is placed
    sonNumara = kayit.alan(QStringLiteral("Numarasi")).toString();
    if (s.etiketler == 0) ilkNumara = sonNumara;
    etiket_ekle(s, i, kayit);
    ++s.etiketler;
    if (d.liste_modu) {
      if (i >= d.basetiket + d.topetiket - 1) break;
      etiket_basildi(kayit, d);
    }
  }
  s.page.baslik =
      is_basligi(g_.dizayn(QStringLiteral("DIZAYN_ADI")).toString(), ilkNumara, sonNumara);
  return s;
}

QString is_basligi(const QString& dizayn, const QString& ilk, const QString& son) {
  QString t = QStringLiteral("Kartelon - ") + dizayn;
  if (!ilk.isEmpty() || !son.isEmpty())
    t += QStringLiteral(": ") + (ilk == son ? ilk : ilk + QStringLiteral(" - ") + son);
  return t;
}

void EtiketSablonu::etiket_ekle(Sheet& s, int i, const KayitKaynagi& kayit) const {
  const EtiketKosesi k = etiket_kosesi(duzen_, i);
  if (g_.cerceve) s.items.emplace_back(FrameItem{etiket_cercevesi(duzen_, k)});
  bool barkodsuz = false;
  for (EtiketNesnesi& n : etiket_nesneleri(k, kayit, &barkodsuz))
    s.items.push_back(std::move(n.item));
  if (barkodsuz) ++s.barkodsuz;
}

std::vector<EtiketNesnesi> EtiketSablonu::etiket_nesneleri(const EtiketKosesi& k,
                                                           const KayitKaynagi& kayit,
                                                           bool* barkodsuz) const {
  std::vector<EtiketNesnesi> out;
  out.reserve(metinler_.size() + resimler_.size() + sekiller_.size() + 5);

  auto resimKoy = [&](int slot, const QImage& r, double sol, double ust, QSize boyut, bool sigdir) {
    const YerlesikKutu y = nesne_yerlestir(duzen_, k, sol, ust, boyut.width(), boyut.height());
    out.push_back({slot, PictureItem{y.rect, r, sigdir}});
  };
  auto sekilKoy = [&](const Sekil& sk) {
    const YerlesikKutu y =
        nesne_yerlestir(duzen_, k, sk.sol, sk.ust, sk.boyut.width(), sk.boyut.height());
    out.push_back({sk.slot, ShapeItem{y.rect, sk.tur, sk.cizgi, sk.kalinlik, sk.renk}});
  };

  // Graphics lie under the barcode and the texts: the design's pictures, the record's picture,
  // the design's shapes and symbols, the record's shape and symbol.
  for (const Resim& r : resimler_)
    if (r.slot <= 33) resimKoy(r.slot, r.resim, r.sol, r.ust, r.boyut, r.sigdir);
  if (ozel38_.acik) {
    const QImage r = etiket_resmi(kayit.alan(QStringLiteral("Resim_Yolu_38")).toString());
    if (!r.isNull()) resimKoy(38, r, ozel38_.sol, ozel38_.ust, ozel38_.boyut, ozel38_.sigdir);
  }
  for (const Sekil& sk : sekiller_) sekilKoy(sk);
  for (const Resim& r : resimler_)
    if (r.slot >= 36) resimKoy(r.slot, r.resim, r.sol, r.ust, r.boyut, r.sigdir);
  if (ozel39_.acik && !kayit.alan(QStringLiteral("SHAPE_39")).toString().isEmpty())
    sekilKoy(sekil39_);
  if (ozel40_.acik) {
    const QImage r =
        etiket_simgesi(g_.simgeDizini, kayit.alan(QStringLiteral("SEMBOL_ADI_40")).toString());
    if (!r.isNull()) resimKoy(40, r, ozel40_.sol, ozel40_.ust, ozel40_.boyut, ozel40_.sigdir);
  }

  // Barcode: on paper the label's own, or none when its number cannot be printed as it is. The
  // card's preview shows what the kit shows on screen (its sample for a refused number, beside
  // the card's warning).
  const QString format = kayit.alan(QStringLiteral("Formati")).toString();
  const QString numara = barkod_numarasi(kayit);
  EtiketBarkodu barkod;
  if (barkodGorunur_ && g_.onizleme && !numara.isEmpty())
    barkod = {EtiketBarkodu::Durum::Tamam, barkod_metni(ean_veri_kismi(numara, format)), {}};
  else if (barkodGorunur_ && !g_.onizleme)
    barkod = etiket_barkodu(format, numara, secenekler_);
  QSize boyut;
  if (barkod.tamam()) boyut = barkod_olcusu(format, barkod.metin);
  // On paper a barcode that does not fit its label is left out: it would cover the next label or
  // run off the page, and not scan. The run has named it before printing.
  if (barkod.tamam() && !g_.onizleme && !tasma_nedeni(boyut).isEmpty())
    barkod.durum = EtiketBarkodu::Durum::Gecersiz;
  if (barkodsuz) *barkodsuz = barkod.durum == EtiketBarkodu::Durum::Gecersiz;
  if (barkod.tamam()) {
    BarcodeItem b;
    b.symbology = format;
    b.caption = barkod.metin;
    b.yon = barkodYonu_;
    b.solMargin = marjin_[0];
    b.ustMargin = marjin_[1];
    b.sagMargin = marjin_[2];
    b.altMargin = marjin_[3];
    b.font = barkodFont_;
    b.fontRengi = barkodRengi_;
    b.secenekler = secenekler_;
    const BarkodKutusu kutu = barkod_kutusu(duzen_, k, barkodSol_, barkodUst_, hizalamaNo_, boyut);
    b.rect = kutu.rect;
    b.hizalama = kutu.hizalama;
    // A module is 10 mils, just under one report unit: the zone is taken a unit a module, along
    // the bars' run from both ends of the box.
    const double bolge = sessiz_bolge_modulu(format);
    b.sessizBolge =
        dikey_ ? kutu.rect.adjusted(0, -bolge, 0, bolge) : kutu.rect.adjusted(-bolge, 0, bolge, 0);
    out.push_back({0, std::move(b)});
  }

  // Texts.
  auto metinKoy = [&](const Metin& m, const QString& metin) {
    const QSize dogal = dogal_boyut(m.font, metin);
    const MetinKutusu kutu =
        metin_kutusu(duzen_, k, m.sol, m.ust, dogal, m.kural, m.genislik, m.slot == 21);
    // Measured in whole units, as the text was.
    const QRect tamKutu = birim::tam(kutu.rect);
    const bool sigar =
        dogal.width() <= tamKutu.width() && (kutu.uzar || dogal.height() <= tamKutu.height());
    out.push_back({m.slot, TextItem{kutu.rect, metin, m.font, m.renk, m.hiza, kutu.kaydir,
                                    kutu.uzar, sigar}});
  };
  for (const Metin& m : metinler_)
    metinKoy(m, m.tanim + kayit.alan(QStringLiteral("YAZI_METNI_%1").arg(m.slot)).toString());
  if (tarih_) metinKoy(*tarih_, tarih_->tanim + tarih_saat_metni());
  return out;
}

QSize EtiketSablonu::barkod_olcusu(const QString& format, const QByteArray& metin) const {
  // The control sizes itself along the bars to its own text; across them it is the bar length.
  const int bar = barBoyu_.value_or(50);
  return dikey_ ? QSize(bar, barkod_dogal_genislik(format, metin, marjin_[1], marjin_[3],
                                                   bar - marjin_[0] - marjin_[2], secenekler_))
                : QSize(barkod_dogal_genislik(format, metin, marjin_[0], marjin_[2],
                                              bar - marjin_[1] - marjin_[3], secenekler_),
                        bar);
}

QString EtiketSablonu::barkod_tasmasi(const QString& format, const QByteArray& metin) const {
  return tasma_nedeni(barkod_olcusu(format, metin));
}

QString EtiketSablonu::tasma_nedeni(QSize boyut) const {
  if (!barkodGorunur_ || !barkodKontrolu_) return {};
  const double kk = birim::k();
  // The room the bars have, report units: across the label from where the barcode stands
  // (centred and right-aligned barcodes are given the label's width), or down the label when
  // turned. The control's margins are blank and may reach beyond; its bars may not.
  double yer = 0;
  int uzunluk = 0;
  if (dikey_) {
    yer = (duzen_.etiketBoyu - barkodUst_) * kk;
    uzunluk = boyut.height() - marjin_[1] - marjin_[3];
  } else {
    const BarkodKutusu kutu =
        barkod_kutusu(duzen_, EtiketKosesi{0, 0}, barkodSol_, barkodUst_, hizalamaNo_, boyut);
    yer = hizalamaNo_ == 0 ? (duzen_.etiketEni - barkodSol_) * kk : kutu.rect.width();
    uzunluk = boyut.width() - marjin_[0] - marjin_[2];
  }
  // Half a unit of slack: the design's own rounding, not an overflow.
  if (uzunluk <= yer + 0.5) return {};
  const auto mm = [](double u) {
    return QLocale(QLocale::Turkish).toString(birim::mmFromUnits(u), 'f', 1);
  };
  return QStringLiteral("barkod %1 mm, etikette %2 mm yer var").arg(mm(uzunluk), mm(yer));
}

Sheet etiket_sayfasi_kur(const SayfaGirdisi& g, KayitKaynagi& kayit, BaskiDurumu& d) {
  const EtiketSablonu sablon(g, kayit);
  return sablon.sayfa_olustur(kayit, d);
}
