#include "yedekleme.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <optional>

#include "datam.h"
#include "dizinler.h"
#include "dosya_islemleri.h"
#include "errors.h"
#include "i18n/mesajlar.h"
#include "isyeri_kodu.h"
#include "prompter.h"
#include "server.h"
#include "tablo_kopyasi.h"
#include "tarih.h"

namespace {

// The messages that differ between the backup on demand and the automatic one.
struct Metinler {
  int kaynak_yok;
  int hedef_yok;
  int gecersiz_ad;
  bool otomatik;
};
constexpr Metinler istege_bagli{2438, 2439, 2444, false};
constexpr Metinler otomatik{2449, 2450, 2454, true};

const QString uyari = QStringLiteral("Uyarı");
const QString soru = QStringLiteral("Soru");
const QString bilgi = QStringLiteral("Bilgi");
const QString ad_sorusu = QStringLiteral("Klasör Adını Giriniz ");

QDate bugun() {
  const YedeklemeOrtami& o = yedekleme_ortami();
  return o.bugun ? o.bugun() : QDate::currentDate();
}

Field& ayar(TData& d, const char* ad) {
  return d.g_ayar.FieldByName(QString::fromLatin1(ad));
}

bool evet_mi(int mesaj_no) {
  return prompter().question(soru, mesaj(mesaj_no), PromptIcon::Question,
                             PromptButton::Yes | PromptButton::No) == PromptButton::Yes;
}

void iptal_bildirimi() {
  prompter().information(bilgi, mesaj(2443));
}

// The user's name for a backup must name a folder directly inside the target.
bool duz_klasor_adi(const QString& ad) {
  static const QString yasak = QStringLiteral("/\\:*?\"<>|");
  if (ad.trimmed() != ad || ad.isEmpty() || ad == QLatin1String(".") || ad == QLatin1String(".."))
    return false;
  for (const QChar c : ad)
    if (yasak.contains(c) || c.unicode() < 0x20) return false;
  return true;
}

// The name of the backup folder, asking when a folder of today exists. Empty when the user
// cancelled (the cancel notice has been shown). `bos_olusturuldu` tells that the name loop made
// the folder, so a backup that fails afterwards can take it away again.
QString yedek_adi(const QDir& hedef, bool sor, const Metinler& m, bool& bos_olusturuldu) {
  bos_olusturuldu = false;
  const QString ad = tarihi_yil_ay_gun_dondur(bugun());
  if (!hedef.exists(ad) || !sor || evet_mi(2440)) return ad;
  if (!evet_mi(2441)) {
    iptal_bildirimi();
    return {};
  }
  for (;;) {
    const QString cevap = prompter().input(QStringLiteral("Yedekleme"), ad_sorusu, QString());
    if (cevap.isEmpty()) {
      iptal_bildirimi();
      return {};
    }
    if (duz_klasor_adi(cevap) && hedef.exists(cevap)) {
      if (evet_mi(2442)) continue;
      iptal_bildirimi();
      return {};
    }
    if (duz_klasor_adi(cevap) && hedef.mkdir(cevap)) {
      bos_olusturuldu = true;
      return cevap;
    }
    if (evet_mi(m.gecersiz_ad)) continue;
    iptal_bildirimi();
    return {};
  }
}

// The company folders to copy, by code, or nullopt when the active company has none (the user
// has been told).
std::optional<QStringList> isyeri_kodlari(TData& d, const QString& kaynak,
                                          const YedekKapsami& kapsam) {
  const QDir veri(kaynak);
  const bool sunucuda = catalogueServer().has_value();
  bool tumu = kapsam.tur == YedekKapsami::Tur::Tumu;
  if (kapsam.tur == YedekKapsami::Tur::Ayarlar)
    tumu = !d.g_ayar.IsEmpty() && ayar(d, "TUMUNUYEDEKLE").AsBoolean();
  if (tumu) {
    QStringList kodlar;
    const int adet = d.isyeri.RecordCount();
    for (int i = 0; i < adet; ++i) {
      const QString kodu = d.isyeri.ValueAt(i, QStringLiteral("KODU")).toString();
      // A stored code that is not a plain folder name is never followed out of the data folder.
      if (isyeri_kodu_gecerli(kodu) && !kodlar.contains(kodu) &&
          (sunucuda ? companyDataExists(kodu) : veri.exists(kodu)))
        kodlar << kodu;
    }
    return kodlar;
  }
  const QString kodu =
      kapsam.tur == YedekKapsami::Tur::Isyeri
          ? kapsam.kodu
          : (d.aktif.IsEmpty() ? QString()
                               : d.aktif.FieldByName(QStringLiteral("KODU")).AsString());
  if (!isyeri_kodu_gecerli(kodu) ||
      !(sunucuda ? companyDataExists(kodu) : QFileInfo(veri.filePath(kodu)).isDir())) {
    prompter().warning(QStringLiteral("Dikkat"), mesaj(2446));
    return std::nullopt;
  }
  return QStringList{kodu};
}

// One file into the backup: tables as snapshots, anything else as it is.
void kopyala(const QString& kaynak, const QString& hedef) {
  if (sqlite_dosyasi_mi(kaynak))
    tabloyu_kopyala(kaynak, hedef, false);
  else
    dosyayi_kopyala(kaynak, hedef);
}

void klasoru_kopyala(const QString& kaynak, const QString& hedef, YedekIlerlemesi* ilerleme) {
  const QDir k(kaynak), h(hedef);
  for (const QString& ad : ust_duzey_dosyalari(kaynak)) {
    kopyala(k.filePath(ad), h.filePath(ad));
    if (ilerleme) ilerleme->ilerle();
  }
  diske_yaz(hedef);
}

// Copies into `hedef` whatever `kaynak` holds that `hedef` has not, sub-folders included.
void eksikleri_kopyala(const QString& kaynak, const QString& hedef) {
  const QDir k(kaynak), h(hedef);
  for (const QString& ad : k.entryList(QDir::Files | QDir::Hidden | QDir::System))
    if (!h.exists(ad)) dosyayi_kopyala(k.filePath(ad), h.filePath(ad));
  for (const QString& ad : k.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
    klasor_olustur(h.filePath(ad));
    eksikleri_kopyala(k.filePath(ad), h.filePath(ad));
  }
  diske_yaz(hedef);
}

// Puts the finished backup from its working folder in place under its name. A second backup of
// the day replaces the files of the same name and keeps the rest, as the backup on demand has
// always done: the rest is copied into the working folder first, and then the two folders trade
// places by renames, so the folder of that name holds the earlier backup or the new one, never a
// mix of both.
void yerlestir(const QString& calisma, const QString& son) {
  const QString hedef = QFileInfo(son).absolutePath();
  if (QFileInfo(son).isDir() && QDir(son).isEmpty()) QDir().rmdir(son);
  if (QFileInfo::exists(son)) {
    eksikleri_kopyala(son, calisma);
    // A hidden name apart from any backup for the earlier one while the new one takes its place.
    QTemporaryDir onceki(QDir(hedef).filePath(QStringLiteral(".") + QFileInfo(son).fileName() +
                                              QStringLiteral(".onceki-XXXXXX")));
    if (!onceki.isValid())
      throw DatabaseError(QDir::toNativeSeparators(hedef) + QStringLiteral(": ") +
                          yazma_hatasi_nedeni(hedef, onceki.errorString()));
    QDir().rmdir(onceki.path());
    yeniden_adlandir(son, onceki.path());
    try {
      yeniden_adlandir(calisma, son);
    } catch (const DatabaseError&) {
      yeniden_adlandir(onceki.path(), son);  // the earlier backup goes back to its name
      throw;
    }
    diske_yaz(hedef);
    return;  // `onceki` removes the earlier backup now that the new one holds all of it
  }
  yeniden_adlandir(calisma, son);
  diske_yaz(hedef);
}

void hata_goster(const QString& neden) {
  prompter().warning(uyari, mesaj(2445) + QStringLiteral("\r\r") + neden);
}

YedekSonucu yedek_al(TData& d, const QString& kaynak, const QString& hedef,
                     const YedekKapsami& kapsam, const Metinler& m) {
  YedekIlerlemesi* ilerleme = yedekleme_ortami().ilerleme;
  YedekSonucu sonuc;
  // A catalogue on a server is written into the backup as the table files a data folder holds,
  // so that one restore reads both.
  const bool sunucuda = catalogueServer().has_value();
  disk_doluluk_uyarisi(d);
  if (m.otomatik && ilerleme) {
    const bool tumu = !d.g_ayar.IsEmpty() && ayar(d, "TUMUNUYEDEKLE").AsBoolean();
    ilerleme->durum_yaz(tumu ? QStringLiteral("Tüm İşyerleri Yedekleniyor..")
                             : QStringLiteral("Aktif İşyeri Yedekleniyor.."));
  }
  if (kaynak.isEmpty() || !QFileInfo(kaynak).isDir()) {
    sonuc.hata = mesaj(m.kaynak_yok);
    prompter().warning(uyari, sonuc.hata);
    return sonuc;
  }
  if (hedef.isEmpty() || !QFileInfo(hedef).isDir()) {
    sonuc.hata = mesaj(m.hedef_yok);
    prompter().warning(uyari, sonuc.hata);
    return sonuc;
  }
  const QDir hedef_klasoru(hedef);
  const bool sor =
      !m.otomatik || d.g_ayar.IsEmpty() || ayar(d, "AYNITARIHLIYEDEKTEUYAR").AsBoolean();
  bool bos_olusturuldu = false;
  const QString ad = yedek_adi(hedef_klasoru, sor, m, bos_olusturuldu);
  if (ad.isEmpty()) {
    sonuc.durum = YedekSonucu::Durum::Iptal;
    return sonuc;
  }
  const QString son = hedef_klasoru.filePath(ad);
  auto bos_klasoru_kaldir = [&] {
    if (bos_olusturuldu) QDir().rmdir(son);
  };

  const auto kodlar = isyeri_kodlari(d, kaynak, kapsam);
  if (!kodlar) {
    bos_klasoru_kaldir();
    sonuc.hata = mesaj(2446);
    return sonuc;
  }

  // Hidden and named apart from any backup until it is whole.
  QTemporaryDir calisma(
      hedef_klasoru.filePath(QStringLiteral(".") + ad + QStringLiteral(".yedekleniyor-XXXXXX")));
  if (!calisma.isValid()) {
    bos_klasoru_kaldir();
    sonuc.hata = QDir::toNativeSeparators(hedef) + QStringLiteral(": ") +
                 yazma_hatasi_nedeni(hedef, calisma.errorString());
    hata_goster(sonuc.hata);
    return sonuc;
  }
  try {
    const QDir veri(kaynak);
    if (ilerleme) {
      const int ust = int(ust_duzey_dosyalari(kaynak).size());
      const int son_isyeri = kodlar->isEmpty() ? 0
                             : sunucuda
                                 ? 3  // the company tables, from the server
                                 : int(ust_duzey_dosyalari(veri.filePath(kodlar->last())).size());
      ilerleme->en_cok(ust + int(kodlar->size()) * son_isyeri);
      ilerleme->baslik_yaz(QStringLiteral("Data"));
    }
    klasoru_kopyala(kaynak, calisma.path(), ilerleme);
    if (sunucuda) {
      const TableDef& isyeri = tableDef(TableId::isyeri);
      sunucu_tablosunu_yaz(kaynak, isyeri, QDir(calisma.path()).filePath(isyeri.fileName));
    }
    for (const QString& kodu : *kodlar) {
      if (ilerleme) ilerleme->baslik_yaz(kodu);
      const QString alt = QDir(calisma.path()).filePath(kodu);
      klasor_olustur(alt);
      if (!sunucuda) {
        klasoru_kopyala(veri.filePath(kodu), alt, ilerleme);
        continue;
      }
      for (const TableDef& t : tables())
        if (!t.shared) {
          sunucu_tablosunu_yaz(veri.filePath(kodu), t, QDir(alt).filePath(t.fileName));
          if (ilerleme) ilerleme->ilerle();
        }
    }
    diske_yaz(calisma.path());
    QFile::setPermissions(calisma.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                              QFile::ReadGroup | QFile::ExeGroup |
                                              QFile::ReadOther | QFile::ExeOther);
    yerlestir(calisma.path(), son);
  } catch (const DatabaseError& e) {
    calisma.remove();
    bos_klasoru_kaldir();
    // The working folder is an inner detail: name the file as the backup would have it.
    sonuc.hata = e.message();
    sonuc.hata.replace(QDir::toNativeSeparators(calisma.path()), QDir::toNativeSeparators(son));
    hata_goster(sonuc.hata);
    return sonuc;
  }
  calisma.setAutoRemove(false);

  Dataset& g = d.g_ayar;
  if (g.State() == DatasetState::Browse) g.Edit();
  ayar(d, "SONYEDEKTARIHI").setAsDate(bugun());
  g.Post();

  sonuc.durum = YedekSonucu::Durum::Tamamlandi;
  sonuc.klasor = son;
  if (!m.otomatik)
    prompter().information(bilgi, mesaj(2447));
  else if (!ilerleme)
    prompter().information(bilgi, mesaj(2448));
  return sonuc;
}

}  // namespace

YedeklemeOrtami& yedekleme_ortami() {
  static YedeklemeOrtami o;
  return o;
}

YedekSonucu yedekle(TData& d, const QString& kaynak, const QString& hedef,
                    const YedekKapsami& kapsam) {
  return yedek_al(d, kaynak, hedef, kapsam, istege_bagli);
}

YedekSonucu otomatik_yedekle(TData& d) {
  // The window's closing timer starts however the backup ends.
  struct Bitir {
    ~Bitir() {
      if (YedekIlerlemesi* i = yedekleme_ortami().ilerleme) i->bitti();
    }
  } bitir;
  const QString hedef = d.g_ayar.IsEmpty() ? QString() : ayar(d, "YEDEKLENECEKDIZIN").AsString();
  return yedek_al(d, veri_dizini(), hedef, {}, otomatik);
}

void disk_doluluk_uyarisi(TData& d) {
  // The check never stops a backup: whatever fails here ends it without a word.
  try {
    const YedeklemeOrtami& o = yedekleme_ortami();
    const QString yedek = d.g_ayar.Active() && !d.g_ayar.IsEmpty()
                              ? ayar(d, "YEDEKLENECEKDIZIN").AsString()
                              : QString();
    const auto uyari_metni =
        disk_doluluk_metni(veri_dizini(), yedek, o.disk ? o.disk : sistem_disk_durumu);
    if (!uyari_metni) return;
    if (!uyari_metni->soru) {
      prompter().warning(disk_uyarisi_basligi, uyari_metni->metin);
      return;
    }
    const PromptButton cevap =
        prompter().question(disk_uyarisi_basligi, uyari_metni->metin, PromptIcon::Warning,
                            PromptButton::Yes | PromptButton::No | PromptButton::Cancel);
    if (cevap == PromptButton::Yes && o.seyreltme_onerisi) o.seyreltme_onerisi();
  } catch (const std::exception&) {
  }
}

QString yedek_dizini(TData& d) {
  const QString alan = QStringLiteral("YEDEKLENECEKDIZIN");
  if (d.g_ayar.Active())
    return d.g_ayar.IsEmpty() ? QString() : d.g_ayar.FieldByName(alan).AsString();
  QString klasor;
  try {
    d.g_ayar.setDatabaseName(veri_dizini());
    d.g_ayar.Open();
    if (!d.g_ayar.IsEmpty()) klasor = d.g_ayar.FieldByName(alan).AsString();
  } catch (const std::exception&) {
  }
  d.g_ayar.Close();
  return klasor;
}

std::array<std::vector<SeyreltmeOnerisi>, 3> yedek_seyreltme_listeleri(const QDate& bugun) {
  struct Aralik {
    int ilk, son;  // days before today
    bool (*sakla)(const QDate&);
  };
  static constexpr Aralik araliklar[] = {
      {0, 60, [](const QDate&) { return true; }},
      {61, 120, [](const QDate& t) { return t.day() == 1 || t.day() == 15; }},
      {365, 465, [](const QDate& t) { return t.day() == 1; }},
  };
  std::array<std::vector<SeyreltmeOnerisi>, 3> listeler;
  for (int i = 0; i < 3; ++i)
    for (int gun = araliklar[i].ilk; gun <= araliklar[i].son; ++gun) {
      const QDate t = bugun.addDays(-gun);
      listeler[i].push_back({tarihi_yil_ay_gun_dondur(t), araliklar[i].sakla(t)});
    }
  return listeler;
}
