// Rules of the design cursors bar_dzyn, bar_dzyn2 and bar_dzyn_dty.
#include <QHash>

#include "barkod_kurallari.h"
#include "bayraklar.h"
#include "datam.h"
#include "dizinler.h"
#include "errors.h"
#include "i18n/mesajlar.h"
#include "kural_yardimcilari.h"
#include "prompter.h"
#include "schema.h"
#include "varsayilan_dizayn.h"

namespace {

const QString DIZAYN_ADI = QStringLiteral("DIZAYN_ADI");
// The colour text written into an empty F_COLOR_ field.
const QString sistem_yazi_rengi = QStringLiteral("-16777208");

// What a change of a design field does on the open card.
enum class DizaynDegisimi {
  SayfaTemizle,      // page layout: the page preview is cleared
  EtiketGeometrisi,  // label and barcode geometry: the label preview is redrawn
  NesneAnahtari,     // object switches: the label preview is redrawn
};

const QHash<QString, DizaynDegisimi>& dizayn_degisimleri() {
  // Built once on first use. Its keys are exactly the design fields that
  // bar_dzyn_kurallarini_bagla hooks, each mapped to what its change does.
  static const QHash<QString, DizaynDegisimi> tablo = [] {
    QHash<QString, DizaynDegisimi> t;
    for (const char* a :
         {"Syf_Etiket_Sayisi_Yatayda", "Syf_Etiket_Sayisi_Dikeyde", "Etiketlerin_Arasi_Yatayda",
          "Etiketlerin_Arasi_Dikeyde", "Sayfa_Kenar_Bosluk_Sol", "Sayfa_Kenar_Bosluk_Ust",
          "Kagit_Boyutu", "KAGIT_BOYU", "KAGIT_ENI"})
      t.insert(QString::fromLatin1(a), DizaynDegisimi::SayfaTemizle);
    for (const char* a :
         {"Barkod_No_Yazsin", "ETIKET_BOYU", "ETIKET_ENI", "BARKOD_ACI", "BARKOD_SOL_MESAFE",
          "BARKOD_UST_MESAFE", "BARKOD_SOL_MARGIN", "BARKOD_SAG_MARGIN", "BARKOD_UST_MARGIN",
          "BARKOD_ALT_MARGIN", "BAR_BOYU", "BAR_KALINLIGI", "BAR_CIZGILERINI_GOSTERME"})
      t.insert(QString::fromLatin1(a), DizaynDegisimi::EtiketGeometrisi);
    // The symbol option fields from the schema also redraw the label preview.
    for (const FieldDef& f : sembolSecenegiAlanlari())
      t.insert(f.name, DizaynDegisimi::EtiketGeometrisi);
    for (int n = 1; n <= 10; ++n)
      t.insert(QStringLiteral("Yazi_Ekle_%1").arg(n), DizaynDegisimi::NesneAnahtari);
    for (const char* a :
         {"Rsm_Ekle_31", "Rsm_Ekle_32", "Rsm_Ekle_33", "Rsm_Ekle_34_Grafik", "Rsm_Ekle_35_Grafik",
          "Rsm_Ekle_36_Simge", "Rsm_Ekle_37_Simge", "Rsm_Ekle_38_Ozel", "Rsm_Ekle_39_Grafik_Ozel",
          "Rsm_Ekle_40_Simge_Ozel", "Yazi_Ekle_21", "Yazi_Ekle_22"})
      t.insert(QString::fromLatin1(a), DizaynDegisimi::NesneAnahtari);
    return t;
  }();
  return tablo;
}

// Detail fields whose change updates the picture dialog's preview.
const QHash<QString, ResimDiyalogu::Olcu>& detay_olculeri() {
  static const QHash<QString, ResimDiyalogu::Olcu> tablo = [] {
    QHash<QString, ResimDiyalogu::Olcu> t;
    // Height and width cover slots 31 to 40; STRECH_ is hooked only for the listed slots, so 34,
    // 35 and 39 have no stretch entry.
    for (int s = 31; s <= 40; ++s) {
      t.insert(QStringLiteral("YUKSEKLIK_%1").arg(s), ResimDiyalogu::Olcu::Yukseklik);
      t.insert(QStringLiteral("GENISLIK_%1").arg(s), ResimDiyalogu::Olcu::Genislik);
    }
    for (int s : {31, 32, 33, 36, 37, 38, 40})
      t.insert(QStringLiteral("STRECH_%1").arg(s), ResimDiyalogu::Olcu::Uzat);
    return t;
  }();
  return tablo;
}

// An empty field gets its value before a save.
struct BosDegeri {
  const char* alan;
  QVariant deger;
};

// Fills only those of the five fields ending in `sonek` that are null. For example, sonek "3" sets
// F_COLOR_3, F_NAME_3 to Arial, F_SIZE_3 to 10, and UST_3 and SOL_3 to 0.
void boslari_doldur(Dataset& ds, const QString& sonek) {
  const BosDegeri degerler[] = {{"F_COLOR_", sistem_yazi_rengi},
                                {"F_NAME_", QStringLiteral("Arial")},
                                {"F_SIZE_", 10},
                                {"UST_", 0},
                                {"SOL_", 0}};
  for (const BosDegeri& b : degerler) {
    Field& f = ds.FieldByName(QString::fromLatin1(b.alan) + sonek);
    if (f.IsNull()) f.setValue(b.deger);
  }
}

}  // namespace

void sayfa_onizlemesini_temizle(EtiketKarti& kart) {
  BayrakTut suruyor(sayfa_onizleme_suruyor);
  kart.sayfa_onizleme_bilesenlerini_sil();
}

void TData::bar_dzyn_kurallarini_bagla() {
  bar_dzyn.AfterInsert = rule(&TData::bar_dzynAfterInsert);
  bar_dzyn.BeforePost = rule(&TData::bar_dzynBeforePost);
  bar_dzyn.AfterPost = rule(&TData::bar_dzynAfterPost);
  bar_dzyn.BeforeDelete = rule(&TData::bar_dzynBeforeDelete);
  bar_dzyn.AfterDelete = rule(&TData::bar_dzynAfterDelete);
  bar_dzyn.AfterScroll = rule(&TData::bar_dzynAfterScroll);
  // Every key of the change table gets the same rule, which looks up the field's name again to
  // pick the action.
  for (auto it = dizayn_degisimleri().cbegin(); it != dizayn_degisimleri().cend(); ++it)
    bar_dzyn.FieldByName(it.key()).OnChange = [this](Field& f) { bar_dzynFieldChange(f); };

  bar_dzyn_dty.AfterInsert = rule(&TData::bar_dzyn_dtyAfterInsert);
  bar_dzyn_dty.BeforePost = rule(&TData::bar_dzyn_dtyBeforePost);
  bar_dzyn_dty.AfterPost = rule(&TData::bar_dzyn_dtyAfterPost);
  bar_dzyn_dty.AfterDelete = rule(&TData::bar_dzyn_dtyAfterDelete);
  for (auto it = detay_olculeri().cbegin(); it != detay_olculeri().cend(); ++it)
    bar_dzyn_dty.FieldByName(it.key()).OnChange = [this](Field& f) { bar_dzyn_dtyFieldChange(f); };
  for (const char* a : {"SEMBOL_ADI_36", "SEMBOL_ADI_37"})
    bar_dzyn_dty.FieldByName(QLatin1String(a)).OnValidate = [this](Field& f, const QVariant& v) {
      SEMBOL_ADIValidate(f, v);
    };
}

void TData::SEMBOL_ADIValidate(Field& Sender, const QVariant& deger) {
  const QString ad = deger.isValid() ? deger.toString() : QString();
  // An invalid or empty value is accepted; otherwise simge_adi_gecerli decides. A refused name
  // shows the field and the value, and Abort then stops the change.
  if (ad.isEmpty() || simge_adi_gecerli(ad)) return;
  prompter().message(QStringLiteral("Hata"),
                     QStringLiteral("Simge, simge klasöründeki bir dosyanın adıyla seçilir; adda "
                                    "klasör yolu olamaz.\r\r%1: \"%2\"")
                         .arg(Sender.FieldName(), ad),
                     PromptIcon::Error);
  throw Abort();
}

void TData::bar_dzynAfterInsert(Dataset& DataSet) {
  EtiketKarti* k = kart();
  // The printer type is asked on an open card before the defaults are written, because the
  // defaults depend on yazici_tipi.
  if (k) k->yazici_tipini_sor();
  alanlari_yaz(DataSet, varsayilan_dizayn_alanlari(yazici_tipi));
  // Whether this is the company's first design is checked through bar_dzyn2 when it is open,
  // otherwise through this cursor. The first design is named Dizayn-1 without asking; any later
  // one makes the user type a name.
  const bool ilk = bar_dzyn2.Active() ? bar_dzyn2.IsEmpty() : DataSet.IsEmpty();
  if (ilk) {
    DataSet.FieldByName(DIZAYN_ADI).setAsString(QStringLiteral("Dizayn-1"));
    return;
  }
  prompter().information(QStringLiteral("Dizayn İsmi"), mesaj(2436));
  if (k) k->dizayn_adina_git();
}

void TData::bar_dzynBeforePost(Dataset& DataSet) {
  // Fills the empty font and position fields of texts 1 to 10, then passes each Yazi_n_Tanim that
  // contains an apostrophe through kesme_isaretsiz.
  for (int n = 1; n <= 10; ++n) boslari_doldur(DataSet, QString::number(n));
  for (int n = 1; n <= 10; ++n) {
    Field& tanim = DataSet.FieldByName(QStringLiteral("Yazi_%1_Tanim").arg(n));
    const QString metin = tanim.AsString();
    if (metin.contains(QLatin1Char('\''))) tanim.setAsString(kesme_isaretsiz(metin));
  }
}

void TData::bar_dzynAfterPost(Dataset& DataSet) {
  DataSet.FlushBuffers();
  yenile(bar_dzyn2);
  if (EtiketKarti* k = kart()) {
    dizayn_listelerini_doldur(bar_dzyn2);
    k->dizayn_secici_metni_ver(DataSet.FieldByName(DIZAYN_ADI).AsString());
  }
  // Keeps the detail in step with its saved master: an empty detail in Browse gets one record, and
  // a pending edit or insert is posted. Any other state is left as it is.
  if (bar_dzyn_dty.Active()) {
    const DatasetState durum = bar_dzyn_dty.State();
    if (durum == DatasetState::Browse && bar_dzyn_dty.IsEmpty()) {
      bar_dzyn_dty.Insert();
      bar_dzyn_dty.Post();
    } else if (durum == DatasetState::Edit || durum == DatasetState::Insert) {
      bar_dzyn_dty.Post();
    }
  }
  if (EtiketKarti* k = kart()) sessizce([&] { k->sayfa_onizlemesini_ciz(); });
}

void TData::bar_dzynBeforeDelete(Dataset&) {
  if (toplu_silme_suruyor) return;
  if (prompter().question(QStringLiteral("Onayla"), mesaj(2437), PromptIcon::Question,
                          PromptButton::Yes | PromptButton::No | PromptButton::Cancel,
                          PromptButton::No) != PromptButton::Yes)
    throw Abort();
}

void TData::bar_dzynAfterDelete(Dataset& DataSet) {
  DataSet.FlushBuffers();
  yenile(bar_dzyn2);
  if (EtiketKarti* k = kart()) {
    dizayn_listelerini_doldur(bar_dzyn2);
    // After a delete, the cursor is on the record it moved to, and that record's name goes into
    // the selector.
    k->dizayn_secici_metni_ver(DataSet.FieldByName(DIZAYN_ADI).AsString());
  }
}

void TData::bar_dzynAfterScroll(Dataset& DataSet) {
  if (EtiketKarti* k = kart())
    k->kagit_boyutu_grubunu_ayarla(DataSet.FieldByName(QStringLiteral("Kagit_Boyutu")).AsString());
}

void TData::bar_dzynFieldChange(Field& Sender) {
  EtiketKarti* k = kart();
  if (!k) return;
  // An unknown name would give the first enumerator, SayfaTemizle, but only fields that have an
  // entry in the table are hooked to this rule.
  switch (dizayn_degisimleri().value(Sender.FieldName())) {
    case DizaynDegisimi::SayfaTemizle:
      // Page and geometry changes wait while onizleme_kilidi is held; object switches redraw even
      // then, and only a bulk operation stops them.
      if (!onizleme_kilidi) sayfa_onizlemesini_temizle(*k);
      break;
    case DizaynDegisimi::EtiketGeometrisi:
      if (!onizleme_kilidi && !toplu_islem_suruyor) sessizce([&] { k->etiket_onizlemesini_ciz(); });
      break;
    case DizaynDegisimi::NesneAnahtari:
      if (!toplu_islem_suruyor) sessizce([&] { k->etiket_onizlemesini_ciz(); });
      break;
  }
}

void TData::bar_dzyn_dtyAfterInsert(Dataset& DataSet) {
  // The detail defaults depend on the label width; with bar_dzyn closed they are built from a
  // width of 0.
  const double eni =
      bar_dzyn.Active() ? bar_dzyn.FieldByName(QStringLiteral("ETIKET_ENI")).AsFloat() : 0.0;
  alanlari_yaz(DataSet, varsayilan_detay_alanlari(eni));
}

void TData::bar_dzyn_dtyBeforePost(Dataset& DataSet) {
  // The detail's own text uses suffix 21, giving F_COLOR_21, F_NAME_21 and so on.
  boslari_doldur(DataSet, QStringLiteral("21"));
}

void TData::bar_dzyn_dtyAfterPost(Dataset& DataSet) {
  DataSet.FlushBuffers();
}

void TData::bar_dzyn_dtyAfterDelete(Dataset& DataSet) {
  DataSet.FlushBuffers();
}

void TData::bar_dzyn_dtyFieldChange(Field& Sender) {
  // Acts only while the picture dialog is open and registered. The dialog is told which measure
  // changed: height, width or stretch.
  if (!resim_diyalogu_acik || !resim_diyalogu) return;
  resim_diyalogu->onizleme_olcusunu_al(detay_olculeri().value(Sender.FieldName()));
}
