#include "sifre_kurallari.h"

#include <QLocale>

#include "datam.h"
#include "dialect.h"
#include "sifre_ozeti.h"
#include "table_file.h"

namespace {

const QString alan_aktif = QStringLiteral("ACILISTA_SIFRELEMEAKTIF");
const QString alan_sifre = QStringLiteral("PWD");
const QString alan_tekrar = QStringLiteral("PWDTEKRAR");
const QString alan_soru = QStringLiteral("PWDSORU");
const QString alan_cevap = QStringLiteral("PWDCEVAP");

bool kayit_var(TData& d) {
  return d.g_ayar.Active() && !d.g_ayar.IsEmpty();
}

QString deger(TData& d, const QString& alan) {
  return kayit_var(d) ? d.g_ayar.FieldByName(alan).AsString() : QString();
}

// A value typed into the form (not yet a hash).
bool duz_giris(const QString& deger) {
  return !deger.isEmpty() && !ozet_mi(deger);
}

bool duz_sir_var(Dataset& g) {
  return duz_giris(g.FieldByName(alan_sifre).AsString()) ||
         duz_giris(g.FieldByName(alan_cevap).AsString()) ||
         !g.FieldByName(alan_tekrar).AsString().isEmpty();
}

}  // namespace

QString cevap_bicimi(const QString& cevap) {
  return QLocale(QLocale::Turkish, QLocale::Turkey).toLower(cevap);
}

bool sifre_aktif(TData& d) {
  return kayit_var(d) && d.g_ayar.FieldByName(alan_aktif).AsBoolean();
}

bool sifre_kayitli(TData& d) {
  return !deger(d, alan_sifre).isEmpty();
}

QString sifre_sorusu(TData& d) {
  return deger(d, alan_soru);
}

bool sifre_dogrula(TData& d, const QString& girilen) {
  return sir_tutar(deger(d, alan_sifre), girilen);
}

bool cevap_dogrula(TData& d, const QString& cevap) {
  const QString kayitli = deger(d, alan_cevap);
  // An empty answer must not open the way to a new password.
  if (kayitli.isEmpty()) return false;
  return sir_tutar(ozet_mi(kayitli) ? kayitli : cevap_bicimi(kayitli), cevap_bicimi(cevap));
}

int yeni_sifre_hatasi(const QString& sifre, const QString& tekrar) {
  if (sifre.isEmpty()) return 2427;
  if (tekrar.isEmpty()) return 2428;
  if (sifre != tekrar) return 2431;
  return 0;
}

void sifreyi_degistir(TData& d, const QString& yeni) {
  Dataset& g = d.g_ayar;
  if (g.State() == DatasetState::Browse) g.Edit();
  g.FieldByName(alan_sifre).setAsString(yeni);
  g.FieldByName(alan_tekrar).setAsString(yeni);
  g.Post();
}

SifreReddi sifre_ayarlarini_denetle(Dataset& g) {
  const QString sifre = g.FieldByName(alan_sifre).AsString();
  const QString tekrar = g.FieldByName(alan_tekrar).AsString();
  const bool yeni_sifre = duz_giris(sifre);
  if (g.FieldByName(alan_aktif).AsBoolean()) {
    if (sifre.isEmpty()) return {2427, "PWD"};
    if (yeni_sifre && tekrar.isEmpty()) return {2428, "PWDTEKRAR"};
    if (g.FieldByName(alan_soru).AsString().isEmpty()) return {2429, "PWDSORU"};
    if (g.FieldByName(alan_cevap).AsString().isEmpty()) return {2430, "PWDCEVAP"};
  }
  // A stored hash stands for itself: only a repetition typed without a new password differs.
  if (yeni_sifre ? sifre != tekrar : !tekrar.isEmpty()) return {2431, "PWDTEKRAR"};
  return {};
}

void sirlari_ozetle(Dataset& g) {
  Field& sifre = g.FieldByName(alan_sifre);
  if (duz_giris(sifre.AsString())) sifre.setAsString(sifre_ozeti(sifre.AsString()));
  Field& cevap = g.FieldByName(alan_cevap);
  if (duz_giris(cevap.AsString())) cevap.setAsString(sifre_ozeti(cevap_bicimi(cevap.AsString())));
  Field& tekrar = g.FieldByName(alan_tekrar);
  if (!tekrar.IsNull()) tekrar.Clear();
}

bool duz_sirlari_donustur(TData& d) {
  Dataset& g = d.g_ayar;
  if (!g.Active() || g.IsEmpty()) return false;
  const QString yol = g.FilePath();
  bool donustu = false;
  {
    // The cursor's own connection: space freed by the replaced texts is overwritten with zeros
    // (not every SQLite build does so by default).
    const auto dosya = TableFile::open(yol, g.Name());
    if (const QString sil = dosya->dialect().eraseFreedSpace(); !sil.isEmpty()) dosya->exec(sil);
    for (g.First(); !g.Eof(); g.Next()) {
      if (!duz_sir_var(g)) continue;
      g.Edit();
      g.Post();  // the save rule hashes the plain entries
      donustu = true;
    }
  }
  g.First();
  if (!donustu) return false;
  // Then the file is rebuilt, so no page of it keeps the old texts. The cursor lets go of the
  // file first so the rebuild has it to itself.
  g.Close();
  const auto dosya = TableFile::open(yol, g.Name());
  dosya->exec(dosya->dialect().rewriteTable(g.table()));
  g.Open();
  return true;
}
