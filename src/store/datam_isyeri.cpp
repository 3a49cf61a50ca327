// Rules of the company table isyeri and of the active company record aktif.
#include <QDir>
#include <QFileInfo>

#include "bayraklar.h"
#include "datam.h"
#include "dizinler.h"
#include "errors.h"
#include "i18n/mesajlar.h"
#include "isyeri_kodu.h"
#include "prompter.h"
#include "server.h"

namespace {

const QString KODU = QStringLiteral("KODU");
const QString ADI = QStringLiteral("ADI");
const QString uyari = QStringLiteral("Uyarı");

}  // namespace

void TData::isyeri_kurallarini_bagla() {
  isyeri.AfterInsert = rule(&TData::isyeriAfterInsert);
  isyeri.BeforePost = rule(&TData::isyeriBeforePost);
  isyeri.AfterPost = rule(&TData::isyeriAfterPost);
  isyeri.AfterCancel = rule(&TData::isyeriAfterCancel);
  isyeri.AfterScroll = rule(&TData::isyeriAfterScroll);
  isyeri.BeforeDelete = rule(&TData::isyeriBeforeDelete);
  isyeri.AfterDelete = rule(&TData::isyeriAfterDelete);
  aktif.AfterPost = rule(&TData::aktifAfterPost);
  aktif.AfterDelete = rule(&TData::aktifAfterDelete);
}

void TData::isyeriAfterInsert(Dataset&) {
  if (!isyeri_formu_acik || !isyeri_formu) return;
  isyeri_formu->kodu_duzenlenebilir(true);
  isyeri_formu->alana_git(KODU);
}

void TData::isyeriBeforePost(Dataset& DataSet) {
  // The code names a folder inside the data folder: keep it to a plain folder name whatever
  // typed it, and never let it be empty (that would be the data folder itself).
  Field& kodu = DataSet.FieldByName(KODU);
  const QString temiz = isyeri_kodu_temizle(kodu.AsString());
  if (temiz != kodu.AsString()) kodu.setAsString(temiz);

  const bool formda = isyeri_formu_acik && isyeri_formu;
  auto refuse = [&](int message, const QString& field) {
    prompter().warning(uyari, mesaj(message));
    if (formda) isyeri_formu->alana_git(field);
    throw Abort();
  };
  if (kodu.IsNull()) refuse(2419, KODU);
  if (isyeri_formu_acik && DataSet.FieldByName(ADI).IsNull()) refuse(2420, ADI);

  const bool inserting = DataSet.State() == DatasetState::Insert;
  if (companyDataExists(temiz)) {
    if (inserting && prompter().question(uyari, mesaj(2421), PromptIcon::Warning,
                                         PromptButton::Yes | PromptButton::No) != PromptButton::Yes)
      refuse(2422, KODU);
    return;
  }
  if (!inserting)
    prompter().warning(QStringLiteral("Dikkat"), companyDataPlace(temiz) + mesaj(2423));
  isyeri_klasoru_olustur(temiz);
}

void TData::isyeriAfterPost(Dataset& DataSet) {
  DataSet.FlushBuffers();
  if (aktif.Active() && !aktif.IsEmpty() &&
      DataSet.FieldByName(QStringLiteral("AUTO_ISYERINO")).AsInteger() ==
          aktif.FieldByName(QStringLiteral("AKTIFISYERINO")).AsInteger())
    aktif_isyerini_yaz();
  if (isyeri_formu_acik && isyeri_formu) {
    isyeri_formu->kodu_duzenlenebilir(false);
    if (acilis_suruyor && !DataSet.IsEmpty()) isyeri_formu->formu_kapat();
  }
}

void TData::isyeriAfterCancel(Dataset& DataSet) {
  if (!isyeri_formu_acik || !isyeri_formu) return;
  isyeri_formu->kodu_duzenlenebilir(DataSet.FieldByName(KODU).IsNull());
  isyeri_formu->logoyu_goster();
}

void TData::isyeriAfterScroll(Dataset&) {
  if (isyeri_formu_acik && isyeri_formu) isyeri_formu->logoyu_goster();
}

void TData::isyeriBeforeDelete(Dataset& DataSet) {
  const bool aktifIsyeri = aktif.Active() && !aktif.IsEmpty() &&
                           DataSet.FieldByName(QStringLiteral("AUTO_ISYERINO")).AsInteger() ==
                               aktif.FieldByName(QStringLiteral("AKTIFISYERINO")).AsInteger();
  const PromptButton answer = prompter().question(
      aktifIsyeri ? QStringLiteral("Dikkat") : QStringLiteral("Onayla"),
      mesaj(aktifIsyeri ? 2424 : 2425), PromptIcon::Question,
      PromptButton::Yes | PromptButton::No | PromptButton::Cancel, PromptButton::No);
  if (answer != PromptButton::Yes) throw Abort();
  if (!aktifIsyeri) return;
  aktif_isyerini_sil();  // the company's folder stays on disk
  // Its tables are no longer the active company's: working on in them until a restart would
  // write into a company that is gone. The next company chosen opens its own.
  for (Dataset* ds : datasets())
    if (!ds->table().shared) ds->Close();
}

void TData::isyeriAfterDelete(Dataset& DataSet) {
  DataSet.FlushBuffers();
}

void TData::aktifAfterPost(Dataset& DataSet) {
  DataSet.FlushBuffers();
}
void TData::aktifAfterDelete(Dataset& DataSet) {
  DataSet.FlushBuffers();
}
