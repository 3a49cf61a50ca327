#pragma once
// TData: the data module. It owns every cursor of the program for the whole run, the query for
// table changes and the rules that run on the cursors' events. One instance is reachable as
// `Data` (the most recently created TData).
//
// Every dataset is created closed; tablolari_ac points them at their folders and opens them.
// The rules are member functions named as the product names them (<dataset><Event>) and are wired
// to the cursors' hooks by the constructor. Rules of each table live in their own file:
//   datam.cpp            creation, folders, tablolari_ac/_kapat, active company routines
//   datam_isyeri.cpp     isyeri and aktif rules
//   datam_g_ayar.cpp     g_ayar rules
//   datam_bar_bilgi.cpp  bar_bilgi, bar_bilgi2, bar_bilgi_arama rules (bar_bilgi_kurallarini_bagla)
//   datam_bar_dzyn.cpp   bar_dzyn, bar_dzyn2, bar_dzyn_dty rules (bar_dzyn_kurallarini_bagla)
// A rule that refuses an operation shows its message through prompter() and throws Abort.

#include <QString>
#include <functional>
#include <vector>

#include "alan_degeri.h"
#include "dataset.h"
#include "form_arayuzleri.h"
#include "genel_sorgu.h"

class TData {
 public:
  // Creates the datasets closed and wires the rules. A non-empty programFolder becomes
  // program_dizini (tests and the --root option); otherwise the folder resolves as usual.
  explicit TData(const QString& programFolder = {});
  ~TData();
  TData(const TData&) = delete;
  TData& operator=(const TData&) = delete;

  // In the data module's creation order (the order tablolari_ac works in).
  Dataset isyeri{DatasetId::isyeri};
  Dataset g_ayar{DatasetId::g_ayar};
  Dataset aktif{DatasetId::aktif};
  Dataset bar_dzyn{DatasetId::bar_dzyn};
  Dataset bar_bilgi_arama{DatasetId::bar_bilgi_arama};
  Dataset bar_bilgi2{DatasetId::bar_bilgi2};
  Dataset bar_bilgi{DatasetId::bar_bilgi};
  Dataset bar_dzyn2{DatasetId::bar_dzyn2};
  SchemaQuery genel_sorgu_Q;
  Dataset bar_dzyn_dty{DatasetId::bar_dzyn_dty};

  // Every dataset in creation order.
  std::vector<Dataset*> datasets();

  // The folder of the active company: veri_dizini/<KODU of aktif>. Throws DatabaseError when the
  // stored code is not a plain folder name.
  QString aktif_isyeri_klasoru();

  // Closes each table, sets its folder (isyeri, g_ayar, aktif: veri_dizini; the others and the
  // query: the active company's folder, read from the freshly opened aktif) and opens it, in
  // creation order. The first failure stops and propagates unchanged.
  void tablolari_ac();
  // Runs one table-alteration statement through genel_sorgu_Q on the tables in `klasor`.
  void genel_sorgu_calistir(const QString& klasor, const QString& sql);
  // Closes every table (an edit in progress is abandoned).
  void tablolari_kapat();
  // Makes the current isyeri record the active company (edits aktif, or inserts its record).
  void aktif_isyerini_yaz();
  // Empties the active company record: AKTIFISYERINO 0, the copied fields empty.
  void aktif_isyerini_sil();
  // When veri_dizini/<kodu> does not exist: creates it and copies every file of the template
  // folder into it. Copy failures are not reported (the open reports missing tables). Refuses
  // (DatabaseError) a code that is not a plain folder name.
  void isyeri_klasoru_olustur(const QString& kodu);

  // Windows that the rules talk to, registered only while they are open (nullptr otherwise).
  IsyeriFormu* isyeri_formu = nullptr;
  SifreAyarFormu* sifre_ayar_formu = nullptr;
  // The main window's session lock (menu_kilit), applied after the password settings are saved.
  std::function<void()> menu_kilit;
  // The label card, the picture dialog and the search dialog, registered while they are open.
  // The record and design rules reach the card only while kart_acik is set as well.
  EtiketKarti* etiket_karti = nullptr;
  // The open label card: etiket_karti while kart_acik is set, else nullptr.
  EtiketKarti* kart() const;
  ResimDiyalogu* resim_diyalogu = nullptr;
  AramaFormu* arama_formu = nullptr;

  // --- isyeri and aktif rules (datam_isyeri.cpp)
  void isyeriAfterInsert(Dataset& DataSet);
  void isyeriBeforePost(Dataset& DataSet);
  void isyeriAfterPost(Dataset& DataSet);
  void isyeriAfterCancel(Dataset& DataSet);
  void isyeriAfterScroll(Dataset& DataSet);
  void isyeriBeforeDelete(Dataset& DataSet);
  void isyeriAfterDelete(Dataset& DataSet);
  void aktifAfterPost(Dataset& DataSet);
  void aktifAfterDelete(Dataset& DataSet);

  // --- g_ayar rules (datam_g_ayar.cpp)
  void g_ayarAfterInsert(Dataset& DataSet);
  void g_ayarBeforePost(Dataset& DataSet);
  void g_ayarAfterPost(Dataset& DataSet);
  void g_ayarAfterDelete(Dataset& DataSet);

  // --- bar_bilgi, bar_bilgi2, bar_bilgi_arama rules (datam_bar_bilgi.cpp)
  void bar_bilgiAfterInsert(Dataset& DataSet);
  void bar_bilgiBeforePost(Dataset& DataSet);
  void bar_bilgiAfterPost(Dataset& DataSet);
  void bar_bilgiBeforeDelete(Dataset& DataSet);
  void bar_bilgiAfterDelete(Dataset& DataSet);
  void bar_bilgiAfterCancel(Dataset& DataSet);
  void bar_bilgiAfterScroll(Dataset& DataSet);
  void bar_bilgiNumarasiChange(Field& Sender);
  void bar_bilgiFormatiChange(Field& Sender);  // also the ten texts
  bool bar_bilgiFilterRecord(Dataset& DataSet);
  void bar_bilgi2AfterPost(Dataset& DataSet);
  void bar_bilgi2AfterDelete(Dataset& DataSet);
  // The search filter; the search dialog switches the cursor's filtering on while it is open.
  bool bar_bilgi_aramaFilterRecord(Dataset& DataSet);
  // The number check: clears or shows the card's warning for the current record.
  void numara_kontrolu();
  // The values the insert rule gives a new barcode record with no card open: group "A" and the
  // settings' default format ("Code 128" when none). Series get their defaults from here too.
  std::vector<AlanDegeri> yeni_barkod_alanlari();
  // The current design's name, which a saved record without a single-print design takes.
  QString aktif_dizayn_adi();
  // When bardzyn holds no design: inserts one and posts it (the first design of the company).
  void ilk_dizayni_olustur();

  // --- bar_dzyn, bar_dzyn2, bar_dzyn_dty rules (datam_bar_dzyn.cpp)
  void bar_dzynAfterInsert(Dataset& DataSet);
  void bar_dzynBeforePost(Dataset& DataSet);
  void bar_dzynAfterPost(Dataset& DataSet);
  void bar_dzynBeforeDelete(Dataset& DataSet);
  void bar_dzynAfterDelete(Dataset& DataSet);
  void bar_dzynAfterScroll(Dataset& DataSet);
  void bar_dzynFieldChange(Field& Sender);
  void bar_dzyn_dtyAfterInsert(Dataset& DataSet);
  void bar_dzyn_dtyBeforePost(Dataset& DataSet);
  void bar_dzyn_dtyAfterPost(Dataset& DataSet);
  void bar_dzyn_dtyAfterDelete(Dataset& DataSet);
  void bar_dzyn_dtyFieldChange(Field& Sender);
  // SEMBOL_ADI_36, SEMBOL_ADI_37 (bar_dzyn_dty) and SEMBOL_ADI_40 (bar_bilgi, bar_bilgi2): a
  // name that is not a plain file name of the symbol folder is refused with an error box.
  void SEMBOL_ADIValidate(Field& Sender, const QVariant& deger);

 private:
  // The single-print design of the current record becomes the current design and is selected on
  // the card.
  void tekli_dizayni_sec();
  // Fills the card's design lists from a walk over `kaynak`.
  void dizayn_listelerini_doldur(Dataset& kaynak);
  // Whether barbilgi holds no record (bar_bilgi may be filtered).
  bool barbilgi_bos();

  // Wire one rule to a hook: hook = rule(&TData::isyeriBeforePost).
  Dataset::Hook rule(void (TData::*member)(Dataset&)) {
    return [this, member](Dataset& ds) { (this->*member)(ds); };
  }
  void isyeri_kurallarini_bagla();
  void g_ayar_kurallarini_bagla();
  void bar_bilgi_kurallarini_bagla();
  void bar_dzyn_kurallarini_bagla();
};

// Clears the card's page preview with sayfa_onizleme_suruyor held, released also on error.
void sayfa_onizlemesini_temizle(EtiketKarti& kart);

// The data module of the running program (the most recently created TData), or nullptr.
extern TData* Data;
