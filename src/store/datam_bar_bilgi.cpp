// Rules of the barcode record cursors bar_bilgi, bar_bilgi2 and bar_bilgi_arama.
#include <cmath>

#include "barkod_kurallari.h"
#include "bayraklar.h"
#include "datam.h"
#include "demo_kayitlari.h"
#include "errors.h"
#include "i18n/mesajlar.h"
#include "kural_yardimcilari.h"
#include "prompter.h"

namespace {

const QString Numarasi = QStringLiteral("Numarasi");
const QString Formati = QStringLiteral("Formati");
const QString ALPHA3 = QStringLiteral("ALPHA3");
const QString DIZAYN_ADI = QStringLiteral("DIZAYN_ADI");
const QString code128 = QStringLiteral("Code 128");

// Name of the n-th text field, from YAZI_METNI_1 to YAZI_METNI_10.
QString yazi_alani(int n) {
  return QStringLiteral("YAZI_METNI_%1").arg(n);
}

}  // namespace

void TData::bar_bilgi_kurallarini_bagla() {
  bar_bilgi.AfterInsert = rule(&TData::bar_bilgiAfterInsert);
  bar_bilgi.BeforePost = rule(&TData::bar_bilgiBeforePost);
  bar_bilgi.AfterPost = rule(&TData::bar_bilgiAfterPost);
  bar_bilgi.BeforeDelete = rule(&TData::bar_bilgiBeforeDelete);
  bar_bilgi.AfterDelete = rule(&TData::bar_bilgiAfterDelete);
  bar_bilgi.AfterCancel = rule(&TData::bar_bilgiAfterCancel);
  bar_bilgi.AfterScroll = rule(&TData::bar_bilgiAfterScroll);
  bar_bilgi.OnFilterRecord = [this](Dataset& ds) { return bar_bilgiFilterRecord(ds); };
  // The filter is applied only while secilenleri_suz is set.
  bar_bilgi.FilterRecordActive = [] { return secilenleri_suz; };
  bar_bilgi.FieldByName(Numarasi).OnChange = [this](Field& f) { bar_bilgiNumarasiChange(f); };
  // Formati and each of the ten texts share one change rule, so changing any of them redraws the
  // label preview and checks the number again.
  bar_bilgi.FieldByName(Formati).OnChange = [this](Field& f) { bar_bilgiFormatiChange(f); };
  for (int n = 1; n <= 10; ++n)
    bar_bilgi.FieldByName(yazi_alani(n)).OnChange = [this](Field& f) { bar_bilgiFormatiChange(f); };
  // FindField returns null for a cursor without SEMBOL_ADI_40, and that cursor is then skipped.
  for (Dataset* ds : {&bar_bilgi, &bar_bilgi2})
    if (Field* f = ds->FindField(QStringLiteral("SEMBOL_ADI_40")))
      f->OnValidate = [this](Field& f, const QVariant& v) { SEMBOL_ADIValidate(f, v); };
  bar_bilgi2.AfterPost = rule(&TData::bar_bilgi2AfterPost);
  bar_bilgi2.AfterDelete = rule(&TData::bar_bilgi2AfterDelete);
  bar_bilgi_arama.OnFilterRecord = [this](Dataset& ds) { return bar_bilgi_aramaFilterRecord(ds); };
  // Both flags have to be set; bar_bilgi_aramaFilterRecord checks the same two flags once more for
  // each record.
  bar_bilgi_arama.FilterRecordActive = [] { return arama_formu_acik && arama_suzgeci_acik; };
}

EtiketKarti* TData::kart() const {
  return kart_acik ? etiket_karti : nullptr;
}

// Unfiltered, bar_bilgi answers for itself. Filtered, it may hide records, so bar_bilgi2 is
// refreshed and asked instead; when bar_bilgi2 is closed, bar_bilgi answers after all.
bool TData::barbilgi_bos() {
  if (!bar_bilgi.Filtered()) return bar_bilgi.IsEmpty();
  if (!bar_bilgi2.Active()) return bar_bilgi.IsEmpty();
  bar_bilgi2.Refresh();
  return bar_bilgi2.IsEmpty();
}

void TData::numara_kontrolu() {
  EtiketKarti* k = kart();
  if (!k) return;
  const QString N = bar_bilgi.FieldByName(Numarasi).AsString();
  const QString F = bar_bilgi.FieldByName(Formati).AsString();
  bool onizlemede = false;
  sessizce([&] { onizlemede = k->onizleme_metni() == N && k->onizleme_formati() == F; });
  // When the card's preview already shows this number in this format, the warning is cleared
  // without calling numara_uyarisi; otherwise a non-zero result from numara_uyarisi is shown.
  const int uyari = onizlemede ? 0 : numara_uyarisi(N, F);
  if (uyari)
    k->uyari_goster(uyari);
  else
    k->uyariyi_temizle();
}

void TData::tekli_dizayni_sec() {
  EtiketKarti* k = kart();
  const QString ad = bar_bilgi.FieldByName(ALPHA3).AsString();
  // Does nothing without an open card, an ALPHA3 name or an active bar_dzyn. Locate moves bar_dzyn
  // to the design named in ALPHA3, and the card selects it only when Locate finds it.
  if (!k || ad.isEmpty() || !bar_dzyn.Active()) return;
  if (bar_dzyn.Locate(DIZAYN_ADI, ad)) k->dizayn_secicide_sec(ad);
}

void TData::dizayn_listelerini_doldur(Dataset& kaynak) {
  EtiketKarti* k = kart();
  if (!k || !kaynak.Active()) return;
  // The walk must not change the design the card names: that one is printed and edited next.
  const qint64 gecerli = kaynak.IsEmpty() ? -1 : kaynak.RowId();
  QStringList adlar;
  for (kaynak.First(); !kaynak.Eof(); kaynak.Next())
    adlar << kaynak.FieldByName(DIZAYN_ADI).AsString();
  // The loop leaves the cursor at Eof, so a non-empty source is moved back to the row it was on
  // before.
  if (gecerli >= 0 && kaynak.RowId() != gecerli) kaynak.GotoRowId(gecerli);
  k->dizayn_listelerini_doldur(adlar);
}

std::vector<AlanDegeri> TData::yeni_barkod_alanlari() {
  const bool ayar = g_ayar.Active() && !g_ayar.IsEmpty();
  const QString D_F =
      ayar ? g_ayar.FieldByName(QStringLiteral("DEFAULT_BAR_FORMAT")).AsString() : QString();
  // For example, with g_ayar closed or DEFAULT_BAR_FORMAT empty, Formati becomes "Code 128". Grubu
  // is always first and Formati second, and bar_bilgiAfterInsert reads them by that position.
  return {{QStringLiteral("Grubu"), QStringLiteral("A")}, {Formati, D_F.isEmpty() ? code128 : D_F}};
}

QString TData::aktif_dizayn_adi() {
  if (!bar_dzyn.Active() || bar_dzyn.IsEmpty()) return {};
  return bar_dzyn.FieldByName(DIZAYN_ADI).AsString();
}

void TData::ilk_dizayni_olustur() {
  // This runs after every barcode save; it skips a closed or non-empty bar_dzyn, so only a save
  // into a company with no design creates one, and bar_dzynAfterInsert names it.
  if (!bar_dzyn.Active() || !bar_dzyn.IsEmpty()) return;
  bar_dzyn.Insert();
  bar_dzyn.Post();
}

void TData::bar_bilgiAfterInsert(Dataset& DataSet) {
  {
    // onizleme_kilidi is held while the defaults are written and is released before the page
    // preview is drawn below.
    BayrakTut kilit(onizleme_kilidi);
    const std::vector<AlanDegeri> varsayilan = yeni_barkod_alanlari();
    EtiketKarti* k = kart();
    // With no card open the defaults are written plainly. With a card, each value is set only when
    // it differs from the field, after the preview text is set to "1" and then to the default
    // number.
    if (!k) {
      alanlari_yaz(DataSet, varsayilan);
    } else {
      // Grubu is written directly; Formati goes through the comparison below, and the number comes
      // from DEFAULT_BAR_NO in g_ayar.
      DataSet.FieldByName(varsayilan[0].alan).setValue(varsayilan[0].deger);
      const QString D_F = varsayilan[1].deger.toString();
      const QString D_N = g_ayar.Active() && !g_ayar.IsEmpty()
                              ? g_ayar.FieldByName(QStringLiteral("DEFAULT_BAR_NO")).AsString()
                              : QString();
      Field& format = DataSet.FieldByName(Formati);
      Field& numara = DataSet.FieldByName(Numarasi);
      auto alanlar = [&] {
        if (D_F != format.AsString()) format.setAsString(D_F);
      };
      auto numara_ver = [&] {
        // An empty DEFAULT_BAR_NO leaves Numarasi as the insert left it.
        if (!D_N.isEmpty() && D_N != numara.AsString()) numara.setAsString(D_N);
      };
      try {
        k->onizleme_metni_ver(QStringLiteral("1"));
        alanlar();
        k->onizleme_metni_ver(D_N);
        numara_ver();
      } catch (...) {
        // If a preview call throws, the format and number are still written.
        alanlar();
        numara_ver();
      }
      // Demo records are added only when barbilgi holds no saved record yet and excel_giris_modu
      // is off.
      if (!excel_giris_modu && barbilgi_bos()) Demo_Kayitlari_Ekle(*this);
    }
  }
  // Outside the block, so the page preview is drawn after the lock has been released.
  if (EtiketKarti* k = kart()) sessizce([&] { k->sayfa_onizlemesini_ciz(); });
}

void TData::bar_bilgiBeforePost(Dataset& DataSet) {
  const auto oku = [&](const QString& alan) { return DataSet.FieldByName(alan).AsString(); };
  // kayit_oncesi_degisiklikler works out, from the record's texts and the current design's name,
  // which fields change; each returned pair is written before the save.
  for (const AlanDegeri& d : kayit_oncesi_degisiklikler(oku, aktif_dizayn_adi()))
    DataSet.FieldByName(d.alan).setValue(d.deger);
}

void TData::bar_bilgiAfterPost(Dataset& DataSet) {
  DataSet.FlushBuffers();
  ilk_dizayni_olustur();
  // During a bulk operation the other cursors are not refreshed after each post.
  if (!toplu_islem_suruyor) {
    yenile(bar_bilgi_arama);
    yenile(bar_bilgi2);
  }
  if (EtiketKarti* k = kart()) {
    k->gereksiz_buton_gorunumleri_olmasin();
    dizayn_listelerini_doldur(bar_dzyn);
  }
}

void TData::bar_bilgiBeforeDelete(Dataset&) {
  if (toplu_silme_suruyor) return;
  // Any answer other than Yes, including Cancel or closing the box, throws Abort and the delete
  // does not happen; bulk deletes skip the question.
  if (prompter().question(QStringLiteral("Onayla"), mesaj(2433), PromptIcon::Question,
                          PromptButton::Yes | PromptButton::No | PromptButton::Cancel,
                          PromptButton::No) != PromptButton::Yes)
    throw Abort();
}

void TData::bar_bilgiAfterDelete(Dataset& DataSet) {
  DataSet.FlushBuffers();
  if (!toplu_islem_suruyor) {
    yenile(bar_bilgi_arama);
    yenile(bar_bilgi2);
  }
  if (EtiketKarti* k = kart()) {
    k->gereksiz_buton_gorunumleri_olmasin();
    dizayn_listelerini_doldur(bar_dzyn);
    // After the delete, the design of the record that is now current gets selected again.
    if (!toplu_islem_suruyor) tekli_dizayni_sec();
  }
}

void TData::bar_bilgiAfterCancel(Dataset&) {
  if (kart() && !toplu_islem_suruyor) tekli_dizayni_sec();
}

void TData::bar_bilgiAfterScroll(Dataset& DataSet) {
  // Every move to another record sets the copy counter back to zero, even when no card is open.
  baski_durumu.kopya_sayaci = 0;
  EtiketKarti* k = kart();
  if (!k) return;

  // Except while acilis_suruyor is set, the preview is first set to text "1" in Code 128 before
  // the record's own values. If that throws, the two are set again in the other order.
  if (!acilis_suruyor) {
    try {
      k->onizleme_metni_ver(QStringLiteral("1"));
      k->onizleme_formati_ver(code128);
    } catch (...) {
      sessizce([&] {
        k->onizleme_formati_ver(code128);
        k->onizleme_metni_ver(QStringLiteral("1"));
      });
    }
  }

  sessizce([&] {
    const QString N = DataSet.FieldByName(Numarasi).AsString();
    const QString F = DataSet.FieldByName(Formati).AsString();
    QString metin = N;
    // EAN 13 previews the first 12 characters and EAN 8 the first 7, so a typed check digit is
    // dropped. For example, "5901234123457" under EAN 13 shows as "590123412345". Shorter numbers
    // are shown as typed.
    if (F == QLatin1String("EAN 13") && N.size() > 11)
      metin = N.left(12);
    else if (F == QLatin1String("EAN 8") && N.size() > 6)
      metin = N.left(7);
    else if (F == QLatin1String("UPC A"))
      metin = ean_veri_kismi(N, F);  // without a typed check digit
    k->onizleme_metni_ver(metin);
    k->onizleme_formati_ver(F);
    const bool dizayn = bar_dzyn.Active() && !bar_dzyn.IsEmpty();
    const qint64 hizalama =
        dizayn ? bar_dzyn.FieldByName(QStringLiteral("NUMBER1")).AsInteger() : 0;
    // NUMBER1 of the design selects the alignment. For 1 or 2 the width is the label width minus
    // the barcode's left distance, converted to pixels, and one pixel less for 2: 50 mm minus 5 mm
    // at 4 px/mm gives 180, or 179. Any other value, or no design, gives 0, 0.
    if (hizalama == 1 || hizalama == 2) {
      const double mm = bar_dzyn.FieldByName(QStringLiteral("ETIKET_ENI")).AsFloat() -
                        bar_dzyn.FieldByName(QStringLiteral("BARKOD_SOL_MESAFE")).AsFloat();
      const int genislik = static_cast<int>(std::nearbyint(mm * k->mm_px()));
      k->onizleme_hizalamasi_ver(static_cast<int>(hizalama),
                                 hizalama == 1 ? genislik : genislik - 1);
    } else {
      k->onizleme_hizalamasi_ver(0, 0);
    }
  });

  numara_kontrolu();

  // While onizleme_kilidi is held, as during bar_bilgiAfterInsert, the design selection, margins,
  // font and page clearing are left untouched.
  if (!onizleme_kilidi) {
    if (!toplu_islem_suruyor) tekli_dizayni_sec();
    if (bar_dzyn.Active()) {
      auto kenar = [&](const char* alan) {
        const Field& f = bar_dzyn.FieldByName(QString::fromLatin1(alan));
        // A null margin field counts as 5.
        return f.IsNull() ? 5 : static_cast<int>(f.AsInteger());
      };
      k->onizleme_kenarlari_ver(kenar("BARKOD_SOL_MARGIN"), kenar("BARKOD_UST_MARGIN"),
                                kenar("BARKOD_SAG_MARGIN"), kenar("BARKOD_ALT_MARGIN"));
      OnizlemeFontu font;
      auto alan = [&](const char* ad) -> Field& {
        return bar_dzyn.FieldByName(QString::fromLatin1(ad));
      };
      bool sayi = false;
      // BAR_F_COLOR is used only when its trimmed text parses as a whole number; otherwise the
      // font keeps the colour it was built with.
      const qint64 renk = alan("BAR_F_COLOR").AsString().trimmed().toLongLong(&sayi);
      if (sayi) font.renk = renk;
      if (!alan("BAR_F_NAME").IsNull()) font.ad = alan("BAR_F_NAME").AsString();
      if (!alan("BAR_F_SIZE").IsNull()) font.boyut = alan("BAR_F_SIZE").AsFloat();
      font.kalin = alan("BAR_F_BOLD").AsBoolean();
      font.egik = alan("BAR_F_ITALIC").AsBoolean();
      font.alti_cizili = alan("BAR_F_UNDERLINE").AsBoolean();
      font.ustu_cizili = alan("BAR_F_STRIKEOUT").AsBoolean();
      k->onizleme_fontu_ver(font);
    }
    sayfa_onizlemesini_temizle(*k);
  }
  k->gereksiz_buton_gorunumleri_olmasin();
  sessizce([&] { k->etiket_onizlemesini_ciz(); });
}

void TData::bar_bilgiNumarasiChange(Field&) {
  EtiketKarti* k = kart();
  if (!k) return;
  sessizce([&] { k->etiket_onizlemesini_ciz(); });
  numara_kontrolu();
}

void TData::bar_bilgiFormatiChange(Field&) {
  EtiketKarti* k = kart();
  // Unlike the number rule, the format and text rule does nothing while a bulk operation runs.
  if (!k || toplu_islem_suruyor) return;
  sessizce([&] { k->etiket_onizlemesini_ciz(); });
  numara_kontrolu();
}

bool TData::bar_bilgiFilterRecord(Dataset& DataSet) {
  // Every record passes while secilenleri_suz is off; otherwise only records with SECILDI set
  // pass.
  return !secilenleri_suz || DataSet.FieldByName(QStringLiteral("SECILDI")).AsBoolean();
}

void TData::bar_bilgi2AfterPost(Dataset& DataSet) {
  DataSet.FlushBuffers();
  yenile(bar_bilgi_arama);
  yenile(bar_bilgi);
}

void TData::bar_bilgi2AfterDelete(Dataset& DataSet) {
  // A delete through bar_bilgi2 does the same as a save: it flushes, then refreshes the other two
  // cursors.
  bar_bilgi2AfterPost(DataSet);
}

bool TData::bar_bilgi_aramaFilterRecord(Dataset& DataSet) {
  // With the dialog closed or its filter off, every record passes.
  if (!arama_formu_acik || !arama_suzgeci_acik) return true;
  const QString aranan = arama_formu ? arama_formu->arama_metni() : QString();
  auto alanlar = [&](std::initializer_list<QString> adlar) {
    QStringList l;
    for (const QString& ad : adlar) l << DataSet.FieldByName(ad).AsString();
    return l;
  };
  // Numarasi, the first three texts and Grubu form one group for arama_eslesir, and texts 4 to 10
  // form the other; arama_eslesir decides how each group is matched.
  const QStringList ilk =
      alanlar({Numarasi, yazi_alani(1), yazi_alani(2), yazi_alani(3), QStringLiteral("Grubu")});
  const QStringList son = alanlar({yazi_alani(4), yazi_alani(5), yazi_alani(6), yazi_alani(7),
                                   yazi_alani(8), yazi_alani(9), yazi_alani(10)});
  return arama_eslesir(ilk, son, aranan);
}
