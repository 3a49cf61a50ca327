/*
 * Builds the data module: it creates the datasets closed, links bar_dzyn_dty to its master, wires
 * the rules of each table and publishes itself as `Data`. tablolari_ac opens the datasets in
 * creation order, taking shared tables from veri_dizini and the rest from the active company's
 * folder, which it reads from aktif once aktif is open. The destructor closes them in reverse
 * order. The other routines copy the current isyeri record into aktif or empty it, run one
 * statement through genel_sorgu_Q, and create a company's folder or server schema.
 */
#include "datam.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "dizinler.h"
#include "errors.h"
#include "isyeri_kodu.h"
#include "server.h"

TData* Data = nullptr;

TData::TData(const QString& programFolder) {
  if (!programFolder.isEmpty()) program_dizinini_ata(programFolder);
  // Links bar_dzyn_dty to bar_dzyn as its master over AUTO_BARDZYN_NO and BARDZYN_NO.
  bar_dzyn_dty.setMaster(&bar_dzyn, QStringLiteral("AUTO_BARDZYN_NO"),
                         QStringLiteral("BARDZYN_NO"));
  isyeri_kurallarini_bagla();
  g_ayar_kurallarini_bagla();
  bar_bilgi_kurallarini_bagla();
  bar_dzyn_kurallarini_bagla();
  // Set last, so `Data` only ever names a fully wired module; a later TData replaces it.
  Data = this;
}

TData::~TData() {
  // Details first, so no master move reaches a closed detail.
  const std::vector<Dataset*> all = datasets();
  for (auto it = all.rbegin(); it != all.rend(); ++it) (*it)->Close();
  // Cleared only when it still names this instance, so destroying an older module leaves the newer
  // one reachable.
  if (Data == this) Data = nullptr;
}

std::vector<Dataset*> TData::datasets() {
  return {&isyeri,     &g_ayar,    &aktif,     &bar_dzyn,    &bar_bilgi_arama,
          &bar_bilgi2, &bar_bilgi, &bar_dzyn2, &bar_dzyn_dty};
}

QString TData::aktif_isyeri_klasoru() {
  const QString kodu =
      aktif.Active() ? aktif.FieldByName(QStringLiteral("KODU")).AsString() : QString();
  // An empty KODU (aktif closed or holding no company) is passed through unchecked; isyeri_klasoru
  // decides which folder that gives.
  if (!kodu.isEmpty() && !isyeri_kodu_gecerli(kodu))
    throw DatabaseError(
        QStringLiteral("aktif: Company code '%1' is not a plain folder name").arg(kodu));
  return isyeri_klasoru(kodu);
}

void TData::tablolari_ac() {
  for (Dataset* ds : datasets()) {
    ds->Close();
    if (ds == &bar_dzyn_dty) {  // the query comes just before it in creation order
      // The query's folder is set here, not earlier, because aktif was opened earlier in this loop
      // and now holds the company code.
      genel_sorgu_Q.Close();
      genel_sorgu_Q.setDatabaseName(aktif_isyeri_klasoru());
    }
    ds->setDatabaseName(ds->table().shared ? veri_dizini() : aktif_isyeri_klasoru());
    ds->Open();
  }
}

void TData::genel_sorgu_calistir(const QString& klasor, const QString& sql) {
  genel_sorgu_Q.Close();
  genel_sorgu_Q.setDatabaseName(klasor);
  genel_sorgu_Q.SQL = sql;
  genel_sorgu_Q.ExecSQL();
  genel_sorgu_Q.Close();
  genel_sorgu_Q.SQL.clear();
}

void TData::tablolari_kapat() {
  for (auto* ds : datasets()) ds->Close();
  genel_sorgu_Q.Close();
}

void TData::aktif_isyerini_yaz() {
  if (aktif.IsEmpty())
    aktif.Insert();
  else
    aktif.Edit();
  aktif.FieldByName(QStringLiteral("AKTIFISYERINO"))
      .setValue(isyeri.FieldByName(QStringLiteral("AUTO_ISYERINO")).Value());
  for (const char* name : {"KODU", "ADI", "TEL1", "FAX", "EMAIL", "WEB", "ADRES"}) {
    const QString f = QString::fromLatin1(name);
    aktif.FieldByName(f).setValue(isyeri.FieldByName(f).Value());
  }
  aktif.Post();
}

void TData::aktif_isyerini_sil() {
  aktif.Edit();
  aktif.FieldByName(QStringLiteral("AKTIFISYERINO")).setAsInteger(0);
  for (const char* name : {"KODU", "ADI", "TEL1", "FAX", "EMAIL", "WEB", "ADRES"})
    aktif.FieldByName(QString::fromLatin1(name)).Clear();
  aktif.Post();
}

void TData::isyeri_klasoru_olustur(const QString& kodu) {
  if (!isyeri_kodu_gecerli(kodu))
    throw DatabaseError(
        QStringLiteral("isyeri: Company code '%1' is not a plain folder name").arg(kodu));
  if (catalogueServer()) return createCompanySchema(kodu);  // a schema, not template files
  const QString folder = isyeri_klasoru(kodu);
  if (QFileInfo::exists(folder)) return;
  if (!QDir().mkpath(folder)) return;  // the open reports the missing tables
  const QDir templ(sablon_klasoru());
  for (const QString& name : templ.entryList(QDir::Files)) {
    const QString dest = QDir(folder).filePath(name);
    // Any existing file is removed first, because QFile::copy does not overwrite.
    QFile::remove(dest);
    QFile::copy(templ.filePath(name), dest);
  }
}
